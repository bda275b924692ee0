// The storm: every line and column of both planes scrolls on its own, under a full table of the largest sprites.
#include "scenes.h"

static void scroll_planes(struct frame* frame, uint16_t time) {
    for (int16_t line = 0; line < screen_height; line++) {
        const int16_t gust = sine(line + 2 * time) >> 2;
        frame->hscroll[line] = (struct scroll){gust - 3 * time, time - gust};
    }
    for (int16_t column = 0; column < scroll_columns; column++) {
        const int16_t gust = sine(8 * column + 3 * time) >> 4;
        frame->column_vscroll[column] = (struct scroll){gust - time, time - gust};
    }
}

// Every ball stays wholly above the panel.
static void whirl_balls(struct frame* frame, uint16_t time) {
    for (uint16_t n = 0; n < most_sprites; n++) {
        const int16_t across = sine(16 * n + n / 16 * 3 + time), along = sine(13 * n + 2 * time);
        add_sprite(frame, (screen_width - 32) / 2 + across + (across >> 3),
                   (panel_top - 32) / 2 + (along >> 1) + (along >> 3),
                   in_front | gold_line * palette_line | (ball_tile + n % ball_kinds * sprite_tiles));
    }
}

void draw_storm(struct frame* frame, uint16_t time) {
    scroll_planes(frame, time);
    whirl_balls(frame, time);
}

// The plasma is 32 x 32 pixels, laid out as a sprite is. This does eight of them, in colours 1 to 14.
void stir_plasma(uint16_t time) {
    static uint8_t strip;
    const int16_t first_x = strip / 32 * 8, y = strip % 32, sideways = sine(8 * y + time) >> 1;
    uint32_t pixels = 0;
    for (int16_t x = first_x; x < first_x + 8; x++) {
        const int16_t height = sine(8 * x + sideways) + sine(8 * (x + y) - time);
        pixels = pixels << 4 | (1 + ((int16_t)((height + 256) * 14) >> 9));
    }
    plasma[2 * strip] = pixels >> 16;
    plasma[2 * strip + 1] = pixels;
    strip = (strip + 1) % 128;
}
