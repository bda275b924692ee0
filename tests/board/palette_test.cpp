/*
 * Drives the board's colour memory, bank port and window port with executed 68000 moves, and
 * checks what comes back over the bus or out of board_colors. The board has to be started before
 * the first access, because the moves run from its ROM. Later tests change the palette switches
 * directly in mid-run, and the fixture's teardown restores them.
 */
#include "board/palette.h"

#include "board/machine.h"

namespace tavok {
namespace {

constexpr uint32_t colors = 0x8C0000, bank_port = 0x84000F, window_port = 0x800001;

using palette = machine;

TEST_F(palette, takes_the_configuration_of_a_game_that_has_one) {
    const auto flags = [] { return std::tuple(palette_dynamic, palette_banking, palette_window); };
    start();
    EXPECT_EQ(flags(), std::tuple(false, true, true));
    start(0, palette_config{.dynamic = true, .banking = false, .window = true});
    EXPECT_EQ(flags(), std::tuple(true, false, true));
}

TEST_F(palette, each_bank_keeps_its_own_first_kilobyte) {
    start();
    for (uint32_t bank = 0; bank < 4; bank++) {
        write_byte(bank_port, bank);
        EXPECT_EQ(read_word(colors + 1022), 0);
        // The long straddles the first kilobyte: its high word is banked, its low word at 1024 is
        // shared. Bank 2 writes 0x00030003.
        write_long(colors + 1022, 0x10001 * (bank + 1));
    }
    for (const uint32_t bank : {3, 1, 1, 0, 2}) {
        write_byte(bank_port, bank);
        // The shared word holds the last write, 4 from bank 3, so bank 1 reads 0x00020004.
        // Selecting bank 1 twice must lose nothing.
        EXPECT_EQ(read_long(colors + 1022), (bank + 1) << 16 | 4);
    }
}

TEST_F(palette, the_bank_stays_for_a_number_above_3_or_a_game_without_banks) {
    start();
    write_word(colors, 0x0123);
    write_byte(bank_port, 4);
    // Cut to two bits, 5 would select bank 1 and show here.
    write_byte(bank_port, 5);
    palette_banking = false;
    write_byte(bank_port, 2);
    EXPECT_EQ(read_word(colors), 0x0123);
}

TEST_F(palette, a_word_gives_a_normal_a_shadowed_and_a_highlighted_colour) {
    const struct {
        uint16_t word;
        color normal, shadowed, highlighted;
    } cases[] = {{0x7FFF, {62, 62, 62}, {31, 31, 31}, {63, 63, 63}},
                 {0x8001, {4, 0, 0}, {2, 0, 0}, {34, 32, 32}},
                 {0x1842, {10, 16, 32}, {5, 8, 16}, {37, 40, 48}},
                 {0x2000, {0, 2, 0}, {0, 1, 0}, {32, 33, 32}}};
    start();
    // In 0x1842, red is nibble 2 doubled plus bit 12, which is 5, then doubled to 10. Shadow
    // halves that to 5 and highlight adds 32 to the half, 37. Bit 15 has no effect.
    for (const auto& [word, normal, shadowed, highlighted] : cases) {
        SCOPED_TRACE(word);
        write_word(colors + 2 * 61, word);
        // The table's second 64 entries come from 512 bytes on.
        write_word(colors + 512 + 2 * 63, word);
        const color_table table = board_colors();
        EXPECT_EQ(table[61], normal);
        EXPECT_EQ(table[64 + 63], normal);
        EXPECT_EQ(table[128 + 61], shadowed);
        EXPECT_EQ(table[192 + 61], highlighted);
    }
}

TEST_F(palette, only_5_10_and_15_choose_another_window_and_only_if_the_game_has_them) {
    start();
    for (uint32_t window = 0; window < 8; window++) write_word(colors + 128 * window, window);
    for (const bool enabled : {true, false})
        for (int value = 0; value < 256; value++) {
            palette_window = enabled;
            write_byte(window_port, value);
            // Value 10 gives window 2, so the reds are 8 and 4 * (4 + 2) = 24.
            const int window = enabled && value <= 15 && value % 5 == 0 ? value / 5 : 0;
            const color_table table = board_colors();
            EXPECT_EQ(table[0].red, 4 * window) << value;
            EXPECT_EQ(table[64].red, 4 * (4 + window)) << value;
        }
}

}  // namespace
}  // namespace tavok
