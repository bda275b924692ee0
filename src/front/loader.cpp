/*
 * Brings a game into memory and takes it out again, along with its DIP switch settings. Loading
 * sets the current game first, because the paths are built from its name, then copies each ROM
 * file through a temporary buffer into its region, and last reads the saved switches. The ROM
 * files come from the game's ZIP archive if there is one, else from its directory. Unloading saves
 * the switches while the game is still known, then clears both regions.
 */
#include "front/loader.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <new>
#include <string>

#include "board/board.h"
#include "board/io.h"
#include "common/log.h"
#include "front/archive.h"
#include "front/files.h"
#include "front/options.h"
#include "sound/sound.h"

namespace tavok {
namespace {

// Needs a current game, as dip_path does.
std::string zip_path() { return zip_dir + '/' + current_game->name + ".zip"; }
std::string dip_path() { return dip_dir + '/' + current_game->name + ".dip"; }

void place(const rom_entry& rom, std::span<const uint8_t> contents) {
    const auto region = rom.region == rom_region::program ? std::span<uint8_t>(program_rom) : sample_rom;
    const size_t stride = rom.mode == load_mode::every_byte ? 1 : 2;
    const size_t start = rom.offset + (rom.mode == load_mode::odd_bytes ? 1 : 0);
    // An odd file at 0x40000 puts its first byte at 0x40001, the next at 0x40003, and with 128 KB
    // its last at 0x7FFFF.
    for (size_t n = 0; n < contents.size(); n++) region[start + n * stride] = contents[n];
}

// Gives `read` a buffer of zeros to fill, and places that.
template <class Read> bool load_rom(const rom_entry& rom, Read read) {
    const std::unique_ptr<uint8_t[]> storage(new (std::nothrow) uint8_t[rom.size]());
    if (!storage) {
        std::printf("Couldn't allocate %d bytes for file buffer\n", rom.size);
        return false;
    }
    const std::span buffer(storage.get(), rom.size);
    // Nothing reaches the region unless the read succeeded.
    if (!read(buffer)) return false;
    place(rom, buffer);
    return true;
}

bool load_from_archive(const rom_entry& rom) {
    const std::string path = zip_path();
    std::printf("Loading file `%s' from `%s'\n", rom.file_name, path.c_str());
    return load_rom(rom, [&](std::span<uint8_t> buffer) {
        const bool intact = read_zip_member(path, rom.file_name, buffer);
        if (!intact) std::printf("Error loading file `%s' from archive `%s'\n", rom.file_name, path.c_str());
        return intact;
    });
}

// Stored sets may rely on a short file loading.
bool load_from_directory(const rom_entry& rom) {
    // The inner call finds the game's directory, the outer one the file in it.
    const std::string path = find_in_any_case(find_in_any_case(rom_dir, current_game->name), rom.file_name);
    std::printf("Loading file `%s'\n", path.c_str());
    return load_rom(rom, [&](std::span<uint8_t> buffer) {
        const std::optional<size_t> length = read_file(path, buffer);
        if (!length) std::printf("Error loading file`%s'\n", path.c_str());
        else if (*length < buffer.size())
            std::fprintf(stderr, "Warning: `%s' has %zu bytes instead of %d\n", path.c_str(), *length, rom.size);
        return length.has_value();
    });
}

bool load_rom_files(std::span<const rom_entry> roms) {
    // Chosen once for the whole set: a file missing from the archive is not looked for in the
    // directory.
    const auto load_file = file_exists(zip_path()) ? load_from_archive : load_from_directory;
    for (const rom_entry& rom : roms)
        if (!load_file(rom)) return false;
    return true;
}

}  // namespace

bool load_game(std::string_view name) {
    dip_bank = 0;
    dip_dirty = false;
    // Set before the saved file is read over them, so a short file leaves the remaining switches
    // at 0xFF.
    dip_switch = {0xFF, 0xFF};
    current_game = find_game(name);
    if (!current_game) return false;

    log_message("Loading game `%s'\n", current_game->description);
    if (!load_rom_files(current_game->roms)) return false;
    // A game whose settings were read is marked for saving. Without a file the flag stays false,
    // and nothing is written unless something else sets it.
    dip_dirty = read_file(dip_path(), dip_switch).has_value();
    return true;
}

void save_dip_switches() {
    static std::mutex saving;
    const std::lock_guard lock(saving);
    // Clears the flag and claims the save in one step. A second caller waits for the lock, so when
    // it returns the first one's write is over.
    if (!dip_dirty.exchange(false)) return;

    const std::string path = dip_path();
    if (write_file(path, dip_switch))
        log_message("saved dip_switch to `%s' for `%s'\n", path.c_str(), current_game->description);
    else std::fprintf(stderr, "Couldn't save the DIP switches to `%s'\n", path.c_str());
}

void unload_game() {
    // Must come before current_game is cleared, because the path and the log message use it.
    save_dip_switches();
    current_game = nullptr;
    program_rom.fill(0);
    sample_rom.fill(0);
}

}  // namespace tavok
