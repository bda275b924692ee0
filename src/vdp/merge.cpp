// Which of two pixels shows.
#include "vdp/layers.h"
#include "vdp/render.h"

namespace tavok {
namespace {

// In shadow and highlight mode, the last two colours of the last palette line change the pixel under them.
constexpr uint8_t highlight_operator = 0x3E, shadow_operator = 0x3F;

bool opaque(uint8_t pixel) { return pixel & pixel_color; }

// Only priority can bring a pixel from behind another to the front.
bool outranks(uint8_t behind, uint8_t front) { return behind & pixel_priority && !(front & pixel_priority); }

bool shows_in_front(uint8_t front, uint8_t behind) { return outranks(behind, front) ? !opaque(behind) : opaque(front); }

uint8_t merge_planes_pixel(uint8_t plane_b, uint8_t plane_a) {
    const uint8_t chosen = shows_in_front(plane_a, plane_b) ? plane_a : plane_b;
    return opaque(chosen) ? chosen & ~pixel_from_sprite : 0;
}

uint8_t merge_sprite_sprite_pixel(uint8_t earlier, uint8_t later) {
    return earlier & pixel_from_sprite ? earlier : later | pixel_from_sprite;
}

uint8_t merge_sprite_pixel(uint8_t sprite, uint8_t plane) {
    return shows_in_front(sprite, plane) ? sprite_colors + (sprite & pixel_index) : plane & pixel_index;
}

uint8_t merge_sprite_sh_pixel(uint8_t sprite, uint8_t plane) {
    const uint8_t index = sprite & pixel_index;
    if (index != shadow_operator && index != highlight_operator) return merge_sprite_pixel(sprite, plane);
    if (outranks(plane, sprite)) return plane & pixel_index;
    return (index == shadow_operator ? shadow_colors : highlight_colors) + (plane & pixel_index);
}

void build(merge_table& table, uint8_t (*rule)(uint8_t, uint8_t)) {
    for (size_t pair = 0; pair < table.size(); pair++) table[pair] = rule(pair >> 8, pair & 0xFF);
}

}  // namespace

void build_merge_tables() {
    build(merge_planes_table, merge_planes_pixel);
    build(merge_sprite_sprite_table, merge_sprite_sprite_pixel);
    build(merge_sprite_table, merge_sprite_pixel);
    build(merge_sprite_sh_table, merge_sprite_sh_pixel);
}

// Pairing the pixels is a loop of its own because the compiler can do that sixteen at a time.
void merge_line(uint8_t* destination, const uint8_t* source, int n, const merge_table& table) {
    static std::array<uint16_t, widest_picture> pairs;
    for (int x = 0; x < n; x++) pairs[x] = source[x] << 8 | destination[x];
#pragma GCC unroll 16
    for (int x = 0; x < n; x++) destination[x] = table[pairs[x]];
}

}  // namespace tavok
