/*
 * Draws one line into a row of eight-bit indices: the target itself at a depth of 8, otherwise a
 * scratch line, which at a depth of 16 is then turned into pixels. The planes are merged first and
 * the sprites over the result. The scratch lines are shared between calls, so two lines must not
 * be drawn at once.
 */
#include "vdp/render.h"

#include <algorithm>

#include "vdp/layers.h"
#include "vdp/tile_cache.h"
#include "vdp/vdp.h"

namespace tavok {
namespace {

std::array<uint8_t, line_width> plane_b_line, sprite_line, line_buffer;

void draw_layers(int line, uint8_t* picture) {
    // Sprite entries live in VRAM too, so a flagged tile may mean that the list has changed.
    if (dirty_count != 0) {
        update_tile_cache();
        forget_sprite_list();
    }

    const line_split split = window_split(line);
    draw_plane_a(line, picture, split.plane_a);
    draw_window(line, picture, split.window);  // covers what plane A's scrolling has pushed under it

    uint8_t* const plane_b = &plane_b_line[left_margin];
    draw_plane_b(line, plane_b);
    merge_planes(picture, plane_b, active_width);

    uint8_t* const sprites = &sprite_line[left_margin];
    // draw_sprites takes a pixel with the sprite bit set as already claimed, so leftovers from the
    // last line would hide sprites.
    std::fill_n(sprites, active_width, 0);
    draw_sprites(line, sprites);
    const bool operators = vdp.reg[vdp_reg::mode_4] & vdp_reg::shadow_highlight;
    merge_line(picture, sprites, active_width, operators ? merge_sprite_sh_table : merge_sprite_table);
}

void convert_line16(const uint8_t* indices, uint8_t* pixels, int n) {
    for (int x = 0; x < n; x++, pixels += sizeof(uint16_t)) store(pixels, color16_table[indices[x]]);
}

uint8_t* target_row(int line) { return render_target.base + ptrdiff_t{line} * render_target.pitch; }

}  // namespace

void render_line(int line) {
    uint8_t* const picture = (render_target.depth == 8 ? target_row(line) : line_buffer.data()) + left_margin;
    if (vdp.reg[vdp_reg::mode_2] & vdp_reg::display_enable) draw_layers(line, picture);
    else std::fill_n(picture, active_width, 0);

    if (render_target.depth == 16)
        convert_line16(picture, target_row(line) + left_margin * sizeof(uint16_t), active_width);
}

}  // namespace tavok
