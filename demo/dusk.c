// The lake at dusk.
#include "scenes.h"

// Moves the craft by the held inputs and fills a frame with the scene. fly_craft keeps the craft's
// offset from home, from which draw_dusk places its sprites. The landscape's scroll has to be set
// before the lake's, which is worked out from it.
enum { craft_style = craft_line * palette_line, gold_style = gold_line * palette_line };

enum { title_x = (screen_width - 32 * title_columns) / 2, title_y = 8 };
enum { craft_home_x = 44, craft_home_y = 78, craft_speed = 2 };
enum { craft_last_x = screen_width - 64, craft_last_y = lake_top - 12 };

// How far the craft is from home
static int16_t flown_x, flown_y;

static int16_t clamp(int16_t value, int16_t low, int16_t high) {
    return value < low ? low : value > high ? high : value;
}

static int16_t steer(uint8_t held, uint8_t back, uint8_t forth) {
    return (held & forth ? craft_speed : 0) - (held & back ? craft_speed : 0);
}

void fly_craft(uint8_t held) {
    // With home at x 44, the offset runs from -44 to 212, so the craft's left edge stays within 0
    // to 256 and all its 64 pixels on the screen.
    flown_x = clamp(flown_x + steer(held, left, right), -craft_home_x, craft_last_x - craft_home_x);
    flown_y = clamp(flown_y + steer(held, up, down), -craft_home_y, craft_last_y - craft_home_y);
}

// The nearer a band is, the faster it passes. The sun stays where it is.
static void scroll_landscape(struct frame* frame, uint16_t time) {
    const struct {
        int16_t end;
        struct scroll scroll;
    } bands[] = {
        {glow_top, {0, -(time / 16)}},
        {mountains_top, {-(time / 8), 0}},
        {shore_top, {-(time / 4), 0}},
        {lake_top, {-(time / 2), 0}},
    };
    // `line` carries on from band to band, so the ends must ascend and the last must be lake_top,
    // or `band` would run past the array.
    for (int band = 0, line = 0; line < lake_top; band++)
        for (; line < bands[band].end; line++) frame->hscroll[line] = bands[band].scroll;
}

// Each line of the lake shows a line of the landscape, upside down and foreshortened. The waves, which grow towards
// the viewer, choose that line and push it sideways.
static void reflect_in_lake(struct frame* frame, uint16_t time) {
    uint8_t phase = -2 * time;
    for (int16_t depth = 0; depth < panel_top - lake_top; depth++) {
        // The step shrinks from 100 to 45 with depth, so the waves lengthen towards the viewer.
        // The phase wraps at 256, a full turn.
        phase += 100 - depth;
        const int16_t strength = depth + 8, swell = sine(phase) + sine(11 * depth + time) / 2;
        const int16_t rise = (int16_t)(swell * strength) >> 10, sway = (int16_t)(sine(phase + 64) * strength) >> 11;
        // At depth 40, without waves, the mirrored line is 143 - 40 - 10 = 93. Close to the shore
        // a wave could push it past 143, hence the clamp.
        const int16_t line = lake_top + depth,
                      mirrored = clamp(lake_top - 1 - depth - depth / 4 + rise, 0, lake_top - 1);

        frame->line_vscroll[line] = mirrored + reflection_offset - line;
        frame->hscroll[line] = (struct scroll){frame->hscroll[mirrored].a + sway, frame->hscroll[mirrored].b + sway};
    }
}

static void add_figure(struct frame* frame, int16_t x, int16_t y, int columns, int rows, uint16_t tile_word) {
    for (int row = 0; row < rows; row++)
        for (int column = 0; column < columns; column++, tile_word += sprite_tiles)
            add_sprite(frame, x + 32 * column, y + 32 * row, tile_word);
}

void draw_dusk(struct frame* frame, uint16_t time) {
    scroll_landscape(frame, time);
    reflect_in_lake(frame, time);

    const int16_t x = craft_home_x + flown_x, y = craft_home_y + flown_y;
    const int16_t flock_x = screen_width - (time / 2 + 48) % plane_width, flock_y = 70 + sine(time) / 32;
    add_figure(frame, x, y, 2, 1, craft_style | craft_tile);
    add_figure(frame, title_x, title_y + sine(time) / 48, title_columns, 2, gold_style | title_tile);
    add_sprite(frame, flock_x, flock_y, craft_style | (flock_tile + time / 8 % flock_poses * sprite_tiles));
    add_figure(frame, x + 36, y + 27, 2, 2, gold_style | beam_tile);
    add_figure(frame, x - 8, lake_top + 32 - y / 8, 2, 1, gold_style | shadow_tile);
}
