/*
 * Holds the fixed table of games: for each a short name, a title, its ROM files with their places
 * in memory, and its palette settings. Small helpers build the ROM entries, the per-game arrays
 * collect them, and the driver table refers to those arrays by span. Lookup walks the table and
 * returns a pointer into it, which the printing code uses as well. All of it is constant data, so
 * such pointers stay valid for the whole run.
 */
#include "front/games.h"

#include <array>
#include <cstdio>

#include "common/names.h"

namespace tavok {
namespace {

// The size is that of the file, but its bytes take every second address, so it spans twice as
// much: 128 KB at offset 0 reaches from 0 to 0x3FFFE.
constexpr rom_entry even(const char* file_name, int kilobytes, int offset = 0) {
    return {file_name, rom_region::program, kilobytes * 1024, offset, load_mode::even_bytes};
}

// Takes the same offset as its even partner. The loader adds the 1 that moves it to the odd
// addresses.
constexpr rom_entry odd(const char* file_name, int kilobytes, int offset = 0) {
    return {file_name, rom_region::program, kilobytes * 1024, offset, load_mode::odd_bytes};
}

// Sample files are not interleaved, and their offsets count from the start of the sample region.
constexpr rom_entry samples(const char* file_name, int kilobytes, int offset = 0) {
    return {file_name, rom_region::samples, kilobytes * 1024, offset, load_mode::every_byte};
}

// clang-format off
constexpr std::array bloxeedc_roms{
    even("12908.bin", 128), odd("12907.bin", 128),
    even("12993.bin", 128, 0x40000), odd("12992.bin", 128, 0x40000),
};
// Some file names here recur in tforceac_roms. They do not clash, because the loader looks in an
// archive or directory named after the game.
constexpr std::array borench_roms{
    even("ic32.bin", 256), odd("ic31.bin", 256),
    samples("ic4.bin", 128),
};
constexpr std::array columns_roms{
    even("epr13112.32", 128), odd("epr13111.31", 128),
};
constexpr std::array columns2_roms{
    even("epr13361.rom", 128), odd("epr13360.rom", 128),
};
// Two files of 512 KB fill exactly 1 MB, so the second pair at 0x100000 follows the first without
// a gap.
constexpr std::array ichident_roms{
    even("epr16886", 512), odd("epr16885", 512),
    even("epr16888", 512, 0x100000), odd("epr16887", 512, 0x100000),
    samples("epr16884", 512),
};
constexpr std::array potopoto_roms{
    even("epr16662", 256), odd("epr16661", 256),
    samples("epr16660", 256),
};
// The first pair ends at 0x3FFFF and the second starts at 0x100000. No file fills the space
// between.
constexpr std::array puyopuyo_roms{
    even("epr15036", 128), odd("epr15035", 128),
    even("epr15038", 128, 0x100000), odd("epr15037", 128, 0x100000),
    samples("epr15034", 128),
};
// Differs from puyopuyo_roms only in the first pair.
constexpr std::array puyopuya_roms{
    even("ep15036a.32", 128), odd("ep15035a.31", 128),
    even("epr15038", 128, 0x100000), odd("epr15037", 128, 0x100000),
    samples("epr15034", 128),
};
constexpr std::array puyopuy2_roms{
    even("pp2.32", 512), odd("pp2.31", 512),
    samples("pp2.4", 512),
};
// Has no sample file, so the sample region gets nothing from this set.
constexpr std::array tolvapa_roms{
    even("pa_2.bin", 256), odd("pa_1.bin", 256),
    even("pa_4.bin", 256, 0x100000), odd("pa_3.bin", 256, 0x100000),
};
constexpr std::array stkclmns_roms{
    even("epr16795.32", 512), odd("epr16794.31", 512),
    even("mpr16797.34", 512, 0x100000), odd("mpr16796.33", 512, 0x100000),
};
constexpr std::array tantr_roms{
    even("epr15614.32", 512), odd("epr15613.31", 512),
    even("mpr15616.34", 512, 0x100000), odd("mpr15615.33", 512, 0x100000),
    samples("epr15617.4", 256),
};
// The second program pair is the one tantr_roms has. The samples come as two files of 128 KB, the
// second at 0x20000 = 128 * 1024, right behind the first. Together they are as long as the single
// file there.
constexpr std::array tantrbl_roms{
    even("pa_e10.bin", 512), odd("pa_f11.bin", 512),
    even("mpr15616.34", 512, 0x100000), odd("mpr15615.33", 512, 0x100000),
    samples("pa_e02.bin", 128),
    samples("pa_e03.bin", 128, 0x20000),
};
constexpr std::array tforceac_roms{
    even("ic32.bin", 256), odd("ic31.bin", 256),
    even("ic34.bin", 256, 0x100000), odd("ic33.bin", 256, 0x100000),
    samples("ic4.bin", 256),
};
// Only the first pair differs from tforceac_roms.
constexpr std::array tfacjp_roms{
    even("Epr13657.32", 256), odd("Epr13656.31", 256),
    even("ic34.bin", 256, 0x100000), odd("ic33.bin", 256, 0x100000),
    samples("ic4.bin", 256),
};
// Has the second pair of tforceac_roms, with the samples split in two halves that join at 0x20000.
constexpr std::array tfacbl_roms{
    even("4.bin", 256), odd("3.bin", 256),
    even("ic34.bin", 256, 0x100000), odd("ic33.bin", 256, 0x100000),
    samples("1.bin", 128),
    samples("2.bin", 128, 0x20000),
};
constexpr std::array zunkyou_roms{
    even("epr16812.32", 512), odd("epr16811.31", 512),
    even("epr16814.34", 512, 0x100000), odd("epr16813.33", 512, 0x100000),
    samples("epr16810.4", 512),
};

// From here down, each of the four settings turns off one switch more than the one before.
constexpr palette_config full_palette  {.dynamic = true,  .banking = true,  .window = true};
constexpr palette_config no_banks      {.dynamic = true,  .banking = false, .window = true};
constexpr palette_config plain_palette {.dynamic = true,  .banking = false, .window = false};
constexpr palette_config fixed_colors  {.dynamic = false, .banking = false, .window = false};

// Each row keeps only a span of its ROM array, so the arrays must have static storage, as they do
// here. The palette may be absent, as for tolvapa, and whoever uses it has to check for that.
constexpr auto drivers = std::to_array<game_driver>({
    {"bloxeedc", "Bloxeed",                                            bloxeedc_roms, full_palette},
    {"borench",  "Borench",                                            borench_roms,  full_palette},
    {"columns",  "Columns (Japan)",                                    columns_roms,  full_palette},
    {"columns2", "Columns II - The Voyage Through Time (Japan)",       columns2_roms, full_palette},
    {"ichident", "Ichident-R (Puzzle & Action 2) (Japan)",             ichident_roms, fixed_colors},
    {"potopoto", "PotoPoto (Japan)",                                   potopoto_roms, no_banks},
    {"puyopuyo", "Puyo Puyo (Program Revision ?, Japan)",              puyopuyo_roms, full_palette},
    {"puyopuya", "Puyo Puyo (Program Revsion A, Japan)",               puyopuya_roms, full_palette},
    {"puyopuy2", "Puyo Puyo 2 (Expert?) (Japan)",                      puyopuy2_roms, plain_palette},
    {"tolvapa",  "Tolvarine version of Puzzle & Action (Bad Dump?)",   tolvapa_roms,  std::nullopt},
    {"stkclmns", "Stack Columns (Japan)",                              stkclmns_roms, no_banks},
    {"tantr",    "Tant-R (Puzzle & Action) (Japan)",                   tantr_roms,    plain_palette},
    {"tantrbl",  "Tant-R (Puzzle & Action) (Japan, Bootleg?)",         tantrbl_roms,  plain_palette},
    {"tforceac", "Thunder Force AC (US/Europe)",                       tforceac_roms, full_palette},
    {"tfacjp",   "Thunder Force AC (Japan)",                           tfacjp_roms,   full_palette},
    {"tfacbl",   "Thunder Force AC (US/Europe, Bootleg)",              tfacbl_roms,   plain_palette},
    {"zunkyou",  "Zunzunkyou No Yabou (Japan)",                        zunkyou_roms,  no_banks},
});
// clang-format on

}  // namespace

// The extern declaration in the header gives this constant external linkage. Without it, a
// constexpr variable would be private to this file.
constexpr std::span<const game_driver> game_list = drivers;

const game_driver* find_game(std::string_view name) {
    for (const game_driver& game : game_list)
        if (same_name(game.name, name)) return &game;
    // Names must differ in more than letter case, since the first match wins.
    return nullptr;
}

void print_game_list() {
    for (const game_driver& game : game_list) std::printf("%s    \t  `%s'\n", game.name, game.description);
}

void print_game_info(std::string_view name) {
    const game_driver* const game = find_game(name);
    // An unknown name prints nothing at all.
    if (!game) return;
    std::printf(" `%s' requires the following files:\n", game->description);
    // Sizes are stored in bytes, so a file entered as 128 is listed as 131072.
    for (const rom_entry& rom : game->roms) std::printf("\t%-12s\t%d bytes\n", rom.file_name, rom.size);
}

}  // namespace tavok
