// Which of two pixels shows.
#include "common/bytes.h"
#include "vdp/layers.h"
#include "vdp/render.h"

namespace tavok {
namespace {

// In shadow and highlight mode, the last two colours of the last palette line change the pixel under them.
constexpr uint8_t highlight_operator = 0x3E, shadow_operator = 0x3F;

bool opaque(uint8_t pixel) { return pixel & pixel_color; }

// Only priority can bring a pixel from behind another to the front.
bool outranks(uint8_t behind, uint8_t front) { return behind & ~front & pixel_priority; }

// The planes' rule is simple enough to need no table, and is applied to sixteen pixels at once.
using pixel_vector [[gnu::vector_size(16)]] = uint8_t;

pixel_vector merge_planes_pixel(pixel_vector plane_b, pixel_vector plane_a) {
    const pixel_vector back = (plane_b & pixel_color) == 0 ? pixel_vector{} : plane_b;
    const auto front_shows = ((plane_a & pixel_color) != 0) & ((back & ~plane_a & pixel_priority) == 0);
    return front_shows ? plane_a : back;
}

uint8_t merge_sprite_pixel(uint8_t sprite, uint8_t plane) {
    const bool sprite_shows = outranks(plane, sprite) ? !opaque(plane) : opaque(sprite);
    return sprite_shows ? sprite_colors + (sprite & pixel_index) : plane & pixel_index;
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
    build(merge_sprite_table, merge_sprite_pixel);
    build(merge_sprite_sh_table, merge_sprite_sh_pixel);
}

void merge_planes(uint8_t* plane_a, const uint8_t* plane_b, int n) {
    for (int x = 0; x < n; x += sizeof(pixel_vector))
        store(plane_a + x, merge_planes_pixel(load<pixel_vector>(plane_b + x), load<pixel_vector>(plane_a + x)));
}

// Pairing the pixels is a loop of its own because the compiler can do that sixteen at a time.
void merge_line(uint8_t* destination, const uint8_t* source, int n, const merge_table& table) {
    static std::array<std::array<uint8_t, 2>, widest_picture> pairs;
    for (int x = 0; x < n; x++) {
        pairs[x][0] = destination[x];
        pairs[x][1] = source[x];
    }
#pragma GCC unroll 16
    for (int x = 0; x < n; x++) destination[x] = table[load<uint16_t>(pairs[x].data())];
}

}  // namespace tavok
