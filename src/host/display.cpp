/*
 * Sets up the screen and copies each finished frame onto it from an off-screen buffer.
 * open_display sets the mode, then the colours, then the buffer, because the later steps use what
 * the earlier ones set up. update_screen refreshes the palette, blurs the buffer in place if
 * asked, and copies it plain, stretched or with scanlines. It holds a frame back only when sound
 * is not already setting the pace.
 */
#include "host/display.h"

#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "front/counters.h"
#include "front/options.h"
#include "host/blur.h"
#include "host/colors.h"
#include "host/update_sound.h"
#include "platform/drivers.h"
#include "vdp/render.h"
#include "vdp/vdp.h"

namespace tavok {
namespace {

constexpr int tallest_picture = 240;
constexpr int largest_screen = 8192;  // in either direction; X aborts the program over a window that it cannot make

unsigned last_tick;

// ---- Starting

bool refuse(const char* reason) {
    std::snprintf(allegro_error, ALLEGRO_ERROR_SIZE, "%s", reason);
    return false;
}

bool set_graphics_mode() {
    // Each row is to be followed by a blank line, so 240 becomes 480. The clamp keeps the doubling
    // from overflowing before the size is checked.
    if (scanlines_on) screen_height = 2 * std::clamp(screen_height, INT_MIN / 2, INT_MAX / 2);
    if (std::min(screen_width, screen_height) < 1 || std::max(screen_width, screen_height) > largest_screen)
        return refuse("Resolution not supported");
    if (install_allegro(SYSTEM_AUTODETECT, &errno, std::atexit) != 0) return refuse("No display is available");

    set_window_title("tavok");
    set_color_depth(color_depth);
    return set_gfx_mode(host_video_driver(video_driver), screen_width, screen_height, 0, 0) == 0;
}

bool create_screen_buffer() {
    screen_buffer = create_bitmap(line_width, tallest_picture);
    if (!screen_buffer) return refuse("Not enough memory");
    clear_to_color(screen_buffer, outline_color);
    // Clips Allegro's drawing to the rendered lines, so that the ones below keep the outline
    // colour.
    set_clip_rect(screen_buffer, 0, 0, line_width - 1, rendered_lines - 1);
    render_target = {.base = screen_buffer->line[0],
                     .width = line_width,
                     .height = rendered_lines,
                     .depth = color_depth,
                     .pitch = color_depth / 8 * line_width};
    return true;
}

// ---- Showing a frame

void blur_picture() {
    constexpr int pixel_bytes = 2;
    blur_rgb565(&render_target.base[ptrdiff_t{left_margin} * pixel_bytes], widest_picture, rendered_lines,
                (line_width - widest_picture) * pixel_bytes);
}

void copy_picture() {
    const int width = SCREEN_W, height = SCREEN_H, x = width / 2 - active_width / 2;
    if (scanlines_on) {
        const int y = height / 4 - active_height / 2;
        for (int row = 0; row < active_height; row++)
            blit(screen_buffer, screen, left_margin, row, x, 2 * (y + row), active_width, 1);
    } else if (scale_on) {
        stretch_blit(screen_buffer, screen, left_margin, 0, active_width, active_height, 0, 0, width, height);
    } else {
        blit(screen_buffer, screen, left_margin, 0, x, height / 2 - active_height / 2, active_width, active_height);
    }
}

void wait_for_tick() {
    // Returns at once if a tick has passed since the last frame. Taking the present count
    // afterwards means that a late frame is not made up for by hurrying the next ones.
    tick_count.wait(last_tick);
    last_tick = tick_count;
}

}  // namespace

bool open_display() {
    if (!set_graphics_mode()) return false;
    start_colors();
    clear_to_color(screen, outline_color);
    return create_screen_buffer();
}

void close_display() {
    destroy_bitmap(screen_buffer);
    screen_buffer = nullptr;
    render_target = {};
    clear_bitmap(screen);
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
}

void update_screen() {
    // The new picture may be smaller, and would leave the old one's edges around it.
    if (active_size_changed) {
        active_size_changed = false;
        clear_to_color(screen, outline_color);
    }

    // Two clocks never quite agree: waiting for another as well as the card's would starve the card sooner or later.
    const bool may_wait = !paced_by_sound();
    if (vsync_on && may_wait) vsync();
    update_palette();
    if (blur_on && color_depth == 16) blur_picture();
    copy_picture();
    if (throttle_on && may_wait) wait_for_tick();
}

}  // namespace tavok
