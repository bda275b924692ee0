// Drives the VDP through its ports, as a game does.
#pragma once

#include <cstdint>
#include <vector>

#include "vdp/vdp.h"

namespace tavok {

// Access codes
constexpr int vram_read = 0, vram_write = 1, cram_write = 3, vsram_read = 4, vsram_write = 5, cram_read = 8;
constexpr int with_dma = 0x20, vram_copy = 0x30;

inline void set_register(int r, int value) { vdp_control_write(0x8000 | r << 8 | value); }

inline void command(int code, int address) {
    vdp_control_write((code & 3) << 14 | (address & 0x3FFF));
    vdp_control_write((code & 0x3C) << 2 | address >> 14);
}

inline void write_words(int code, int address, const std::vector<int>& words) {
    command(code, address);
    for (const int word : words) vdp_data_write(word);
}

inline std::vector<int> read_words(int code, int address, int n) {
    command(code, address);
    std::vector<int> words(n);
    for (int& word : words) word = vdp_data_read();
    return words;
}

// Makes every pixel of a tile the same colour.
inline void fill_tile(int tile, int color) { write_words(vram_write, 32 * tile, std::vector(16, color * 0x1111)); }

}  // namespace tavok
