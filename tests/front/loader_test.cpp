/*
 * Loads games from ROM files and archives made in a scratch directory, then checks the memory
 * regions, the messages and the DIP file that result. The fixture's tests go through load(), which
 * captures both output streams around load_game. The regions, options and DIP switches are
 * globals, so the options are reset before a test and the game is unloaded after it. Tests that
 * load several games in a row rely on a new load leaving nothing of the one before.
 */
#include "front/loader.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "board/board.h"
#include "board/io.h"
#include "front/files.h"
#include "front/options.h"
#include "sound/sound.h"
#include "support/files.h"

namespace tavok {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

struct loader : testing::Test {
    scratch_directory scratch;
    std::string output, errors;

    // Both files are 128 KiB, one all e and the other all o, so a byte in memory tells which file
    // it came from.
    std::map<std::string, std::string> columns{{"epr13112.32", std::string(0x20000, 'e')},
                                               {"epr13111.31", std::string(0x20000, 'o')}};

    void SetUp() override { set_default_options(); }

    void TearDown() override {
        dip_dirty = false;
        unload_game();
    }

    void make_columns_directory() {
        for (const auto& [name, contents] : columns) make_file("roms/columns/" + name, contents);
    }

    // Ends both captures before it returns, also when loading fails, and leaves the judgement to
    // the caller. The texts replace those of the previous call.
    bool load(const char* name) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const bool loaded = load_game(name);
        output = testing::internal::GetCapturedStdout();
        errors = testing::internal::GetCapturedStderr();
        return loaded;
    }
};

TEST_F(loader, every_game_s_files_fit_their_regions_without_overlapping) {
    for (const game_driver& game : game_list) {
        int total = 0;
        for (const rom_entry& rom : game.roms) {
            // Files full of ones make the check a count: two files that overlap leave fewer ones
            // in memory than the sum of their sizes.
            make_file(rom_dir + '/' + game.name + '/' + rom.file_name, std::string(rom.size, 1));
            total += rom.size;
        }
        ASSERT_TRUE(load(game.name)) << output;
        EXPECT_EQ(std::ranges::count(program_rom, 1) + std::ranges::count(sample_rom, 1), total) << game.name;
        unload_game();
    }
}

TEST_F(loader, places_each_file_by_its_mode_and_offset) {
    char mark = 'a';
    // Files get the letters a, b, c and so on in the order of the game's list.
    for (const rom_entry& rom : find_game("tfacbl")->roms)
        make_file(std::string("roms/tfacbl/") + rom.file_name, std::string(rom.size, mark++));
    ASSERT_TRUE(load("TFACBL"));
    // The files a and b share 0 to 0x7FFFF, at even and odd addresses. The zero at 0x80000 shows
    // the gap before the next pair, which starts at 0x100000.
    EXPECT_THAT((std::array{program_rom[0], program_rom[0x7FFFF], program_rom[0x80000], program_rom[0x100000],
                            program_rom[0x17FFFF], sample_rom[0x1FFFF], sample_rom[0x20000], sample_rom[0x40000]}),
                ElementsAre('a', 'b', 0, 'c', 'd', 'e', 'f', 0));
    EXPECT_THAT(output,
                testing::StartsWith("Loading file `./roms/tfacbl/4.bin'\nLoading file `./roms/tfacbl/3.bin'\n"));
    EXPECT_EQ(errors, "");
}

TEST_F(loader, finds_files_in_any_letter_case_and_fills_a_short_one_with_zeros) {
    // Two bytes land at the even addresses 0 and 2, so address 4 is the first to be filled with
    // zero.
    make_file("roms/Columns/EPR13112.32", "AB");
    // This file is too long. Only its first 0x20000 bytes are used, the last at 0x3FFFF, so
    // 0x40001 stays zero, and no warning is given.
    make_file("roms/Columns/epr13111.31", std::string(0x30000, 'o'));
    ASSERT_TRUE(load("columns"));
    EXPECT_THAT(std::vector(program_rom.begin(), program_rom.begin() + 6), ElementsAre('A', 'o', 'B', 'o', 0, 'o'));
    EXPECT_EQ(program_rom[0x40001], 0);
    EXPECT_EQ(errors, "Warning: `./roms/Columns/EPR13112.32' has 2 bytes instead of 131072\n");
}

TEST_F(loader, fails_on_a_file_that_is_missing_or_cannot_be_read) {
    const std::filesystem::path second = "roms/columns/epr13111.31";
    const std::function<void()> faults[] = {
        [] {}, [&] { create_directory(second); },
        [&] { create_symlink("/proc/self/mem", second); },  // opens, but its first page is not there
    };
    make_columns_directory();
    for (const auto& make_fault : faults) {
        // Clears away the good file or the fault of the round before, be it a directory or a link,
        // so that each fault starts from an empty place.
        remove(second);
        make_fault();
        EXPECT_FALSE(load("columns"));
        EXPECT_THAT(output, EndsWith("Error loading file`./roms/columns/epr13111.31'\n"));
    }
}

TEST_F(loader, reads_an_archive_with_names_in_any_letter_case) {
    // No ROM directory is made here, so the files can only come from the archive.
    make_zip("ziproms/columns.zip", {{"EPR13112.32", columns["epr13112.32"]}, {"epr13111.31", columns["epr13111.31"]}});
    ASSERT_TRUE(load("columns"));
    EXPECT_THAT((std::array{program_rom[0], program_rom[0x3FFFF]}), ElementsAre('e', 'o'));
    EXPECT_THAT(output, EndsWith("Loading file `epr13111.31' from `./ziproms/columns.zip'\n"));
}

TEST_F(loader, a_bad_archive_fails_even_beside_a_good_directory) {
    const std::string zip = "ziproms/columns.zip";
    // The contents must stand in the archive as they are, for the search for a run of e's below to
    // find them.
    make_zip(zip, columns, false);
    // Two faults are cut from this copy. Changing one byte inside the data keeps all sizes right
    // and spoils only the checksum, while dropping the second half loses the central directory at
    // the end of a ZIP file.
    const std::string whole = contents_of(zip);
    const std::map<std::string, std::function<void()>> faults{
        {"missing",
         [&] {
             make_zip(zip, {{"other", "x"}});
         }},
        {"too long",
         [&] {
             // One byte more than the 0x20000 that the game's list asks for. The next case has one
             // byte fewer.
             make_zip(zip, {{"epr13112.32", std::string(0x20001, 'e')}});
         }},
        {"too short",
         [&] {
             make_zip(zip, {{"epr13112.32", std::string(0x1FFFF, 'e')}});
         }},
        {"bad CRC", [&] { make_file(zip, std::string(whole).replace(whole.find("eeeeeeee") + 100, 1, "x")); }},
        {"cut off", [&] { make_file(zip, whole.substr(0, whole.size() / 2)); }},
        {"empty", [&] { make_file(zip, ""); }},
    };
    // These files would load by themselves, so falling back to them would show up as a success.
    make_columns_directory();
    for (const auto& [name, make_fault] : faults) {
        make_fault();
        EXPECT_FALSE(load("columns")) << name;
        EXPECT_THAT(output, EndsWith("Error loading file `epr13112.32' from archive `./ziproms/columns.zip'\n"))
            << name;
    }
}

TEST_F(loader, writes_back_two_dip_bytes_only_if_it_found_a_file) {
    make_columns_directory();
    std::filesystem::create_directory("dip");
    ASSERT_TRUE(load("columns"));
    // Without a file all switches are off, which is a 1 in each bit.
    EXPECT_THAT(dip_switch, ElementsAre(0xFF, 0xFF));
    unload_game();
    EXPECT_TRUE(std::filesystem::is_empty("dip"));

    // Bytes that the file lacks count as 0xFF, and a third byte is dropped: one a becomes a and
    // 0xFF, and abc becomes ab.
    for (const auto& [found, written] : {std::pair{"", "\xFF\xFF"}, {"a", "a\xFF"}, {"abc", "ab"}}) {
        make_file("dip/columns.dip", found);
        ASSERT_TRUE(load("COLUMNS"));
        unload_game();
        EXPECT_EQ(contents_of("dip/columns.dip"), written);
    }
}

TEST(write_file, reports_a_write_that_fails_after_the_file_has_opened) {
    // On Linux /dev/full opens normally but fails writes for lack of space, so a check of the
    // opening alone would miss it.
    EXPECT_FALSE(write_file("/dev/full", dip_switch));
}

}  // namespace
}  // namespace tavok
