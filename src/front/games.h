// The games, and the ROM files that each needs.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "board/palette.h"

namespace tavok {

enum class rom_region { program, samples };

// Which addresses from the offset on take a file's bytes. Program ROMs come in pairs, one for each half of the bus.
enum class load_mode { every_byte, even_bytes, odd_bytes };

struct rom_entry {
    const char* file_name;
    rom_region region;
    int size;
    int offset;
    load_mode mode;
};

struct game_driver {
    const char* name;
    const char* description;
    std::span<const rom_entry> roms;
    std::optional<palette_config> palette;
};

extern const std::span<const game_driver> game_list;

// By short name in any letter case. Null if there is no such game.
const game_driver* find_game(std::string_view name);

void print_game_list();
void print_game_info(std::string_view name);

}  // namespace tavok
