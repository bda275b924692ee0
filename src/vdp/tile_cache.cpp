#include "vdp/tile_cache.h"

#include <span>

namespace tavok {
namespace {

// Gives each of eight nibbles a byte of its own, the lowest nibble the lowest byte.
constexpr pixel_row spread_nibbles(uint32_t nibbles) {
    pixel_row row = nibbles;
    row = (row | row << 16) & 0x0000FFFF0000FFFF;
    row = (row | row << 8) & 0x00FF00FF00FF00FF;
    return (row | row << 4) & each_pixel(0x0F);
}

void decode_tile(int tile) {
    for (int row = 0; row < 8; row++) {
        const uint32_t packed = __builtin_bswap32(load<uint32_t>(&vdp.vram[tile * tile_bytes + row * 4]));
        const pixel_row mirrored = spread_nibbles(packed), plain = __builtin_bswap64(mirrored);
        tile_cache[tile][row] = tile_cache[flip_v | tile][7 - row] = plain;
        tile_cache[flip_h | tile][row] = tile_cache[flip_v | flip_h | tile][7 - row] = mirrored;
    }
}

}  // namespace

void update_tile_cache() {
    for (const uint16_t tile : std::span(dirty_list).first(dirty_count)) {
        tile_dirty[tile] = false;
        decode_tile(tile);
    }
    dirty_count = 0;
}

}  // namespace tavok
