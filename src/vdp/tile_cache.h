// Every tile of VRAM, decoded to a byte a pixel and flipped in all four ways.
//
// In VRAM a tile is 8 rows of 4 bytes, the left pixel of each pair in the high nibble. Name tables and sprites refer
// to tiles with one kind of word:
//
//   15         14-13          12       11       10-0
//   priority   palette line   V flip   H flip   tile
#pragma once

#include <array>
#include <cstdint>

#include "common/bytes.h"
#include "vdp/vdp.h"

namespace tavok {

constexpr int tile_count = 2048;
constexpr int tile_bytes = 32;
constexpr int cell_size = 8;  // in pixels, each way

constexpr uint16_t tile_number = 0x07FF;
constexpr uint16_t flip_h = 0x0800, flip_v = 0x1000;

// Eight pixels, the leftmost in the lowest byte.
using pixel_row = uint64_t;

constexpr pixel_row each_pixel(uint8_t bits) { return bits * 0x0101010101010101U; }

// By the low 13 bits of a tile word, then by row.
inline std::array<std::array<pixel_row, 8>, 4 * tile_count> tile_cache;

// The tiles that have been written since they were last decoded
inline std::array<bool, tile_count> tile_dirty;
inline std::array<uint16_t, tile_count> dirty_list;
inline int dirty_count;

inline void flag_tile_at(uint16_t address) {
    const uint16_t tile = address / tile_bytes;
    if (tile_dirty[tile]) return;
    tile_dirty[tile] = true;
    dirty_list[dirty_count++] = tile;
}

void update_tile_cache();

// The word at an even address, which wraps at the end of VRAM.
inline uint16_t vram_word(unsigned address) { return load_big_endian(&vdp.vram[address & 0xFFFF]); }

// The colours of one row of a tile, as it is shown.
inline pixel_row tile_colors(unsigned tile_word, unsigned row) {
    return tile_cache[tile_word & (flip_v | flip_h | tile_number)][row];
}

// The priority and the palette line, for each pixel of a row.
constexpr pixel_row tile_attributes(unsigned tile_word) { return (tile_word >> 13) * each_pixel(0x10); }

}  // namespace tavok
