// Brings a game's ROM files and DIP switches onto the board, and takes them off again.
//
//   zip_dir/<game>.zip      if it exists, the source of every ROM file
//   rom_dir/<game>/<file>   otherwise
//   dip_dir/<game>.dip      two bytes: bank 0, then bank 1
#pragma once

#include <atomic>
#include <string_view>

#include "front/games.h"

namespace tavok {

inline const game_driver* current_game;

inline int dip_bank;                 // the bank that the hotkeys edit
inline std::atomic<bool> dip_dirty;  // the DIP file is to be written when the game is unloaded

// Prints its progress. False if there is no such game or one of its files fails.
bool load_game(std::string_view name);

// Writes the DIP file if it is dirty. Any thread may call this, and then knows that the file is whole.
void save_dip_switches();

void unload_game();

}  // namespace tavok
