/*
 * Checks the board from the CPU's side: which addresses answer, what DMA can reach, and what a
 * reset clears or keeps. The tests go through the bus helpers of the machine fixture. ROM contents
 * are put in place before start, and other state is set up after it.
 */
#include "board/machine.h"
#include "sound/fm_registers.h"
#include "sound/sound.h"
#include "vdp/commands.h"

namespace tavok {
namespace {

using testing::ElementsAre;

using memory_map = machine;

TEST_F(memory_map, the_rom_holds_the_vectors_and_cannot_be_written) {
    put(0x1FFFFC, {0x1234, 0x5678});
    start();
    EXPECT_EQ(cpu_live_context.pc, entry);
    EXPECT_EQ(cpu_live_context.a[7], stack_top);

    write_byte(0x1FFFFC, 0);
    write_word(0x1FFFFE, 0);
    EXPECT_EQ(read_long(0x1FFFFC), 0x12345678);
    EXPECT_EQ(read_byte(0x1FFFFF), 0x78);
}

TEST_F(memory_map, work_ram_has_a_mirror_and_palette_ram_is_plain_memory) {
    start();
    // The first two pairs cross between work RAM and its mirror, once each way; the third reads
    // palette RAM back where it was written.
    for (const auto& [written, read] : {std::pair{0xFE0000, 0xFF0000}, {0xFFFFFC, 0xFEFFFC}, {0x8C0FFC, 0x8C0FFC}}) {
        write_long(written, 0x11223344);
        write_byte(written + 1, 0x55);
        EXPECT_EQ(read_long(read), 0x11553344);
        EXPECT_EQ(read_byte(read + 2), 0x33);
    }
}

TEST_F(memory_map, the_addresses_next_to_each_region_read_as_ones) {
    start();
    // These lie just outside ROM, palette RAM, the VDP ports and work RAM. Zeroes are written
    // first, so plain memory there would not read as ones.
    for (const uint32_t address : {0x200000, 0x8BFFFC, 0x8C1000, 0xBFFFFC, 0xC00020, 0xFDFFFC}) {
        write_long(address, 0);
        write_byte(address, 0);
        EXPECT_EQ(read_long(address), 0xFFFFFFFF) << std::hex << address;
        EXPECT_EQ(read_byte(address), 0xFF) << std::hex << address;
    }
}

TEST_F(memory_map, the_vdp_takes_a_long_as_two_words_high_first) {
    start();
    write_long(0xC00004, 0x40100003);
    write_long(0xC00000, 0x11223344);
    write_byte(0xC00000, 0x55);
    // Back to 0xC010 for reading. The long takes two words, so the byte read after it comes from
    // the word at 0xC014, which the byte write made.
    write_long(0xC00004, 0x00100003);
    EXPECT_EQ(read_long(0xC00000), 0x11223344);
    EXPECT_EQ(read_byte(0xC00001), 0x55);
    EXPECT_EQ(vdp.vram[0xC010], 0x11);
}

TEST_F(memory_map, dma_reads_rom_and_work_ram_but_not_the_palette) {
    put(0x1000, {0x1234});
    start();
    write_word(0xFF0000, 0x5678);
    write_word(0x8C0000, 0x0777);
    set_register(1, 0x54);
    set_register(19, 1);
    set_register(20, 0);
    for (const auto& [source, word] :
         {std::pair{0x1000, 0x1234}, {0xFF0000, 0x5678}, {0xFE0000, 0x5678}, {0x8C0000, 0xFFFF}}) {
        // Registers 21 to 23 take bits 8-1, 16-9 and 24-17 of the source; for 0xFF0000 they are
        // 0x00, 0x80 and 0x7F.
        for (int n = 0; n < 3; n++) set_register(21 + n, source >> (1 + 8 * n) & 0xFF);
        write_long(0xC00004, 0x40000080);
        EXPECT_THAT(read_words(vram_read, 0, 1), ElementsAre(word)) << std::hex << source;
    }
}

using board = machine;

TEST_F(board, reset_restarts_the_cpu_and_clears_work_ram_the_vdp_and_the_fm_status) {
    start();
    write_word(0xFF1234, 0x5678);
    write_word(0xC00004, 0x8C01);
    // The FM status alternates, so without a reset the next read would give 0x00.
    read_byte(0x840101);
    board_reset_all();

    EXPECT_EQ(cpu_live_context.pc, entry);
    EXPECT_EQ(read_word(0xFF1234), 0);
    EXPECT_EQ(active_width, 256);
    EXPECT_EQ(read_byte(0x840101), 0xFF);
}

TEST_F(board, reset_keeps_the_palette_with_its_bank_and_window) {
    start();
    write_word(0x8C0000, 0x0111);
    // Bank 1 gets a colour of its own, so reading 0x0222 after the reset shows that bank 1 is
    // still chosen.
    write_byte(0x84000F, 1);
    write_word(0x8C0000, 0x0222);
    write_byte(0x800001, 5);
    board_reset_all();

    EXPECT_EQ(palette_window_reg, 5);
    EXPECT_EQ(read_word(0x8C0000), 0x0222);
    write_byte(0x84000F, 0);
    EXPECT_EQ(read_word(0x8C0000), 0x0111);
}

TEST_F(board, reset_silences_the_fm_chip_but_not_the_psg) {
    start(44100);
    hold_dac(0xFF);
    // 0x8F and 0x3F give the first PSG tone its longest period, 0x3FF, and 0x90 sets it to full
    // volume.
    for (const int byte : {0x8F, 0x3F, 0x90}) write_byte(0xC00011, byte);
    board_reset_all();
    render_sound_frame();
    EXPECT_EQ(mix_left[100], 10922);
}

TEST_F(board, runs_silently_at_a_rate_that_the_sound_refuses) {
    start(999);
    EXPECT_FALSE(sound_enabled);
    for (const uint32_t port : {0x840101, 0x840103, 0x840105, 0x840107, 0x880001, 0xC00011}) write_byte(port, 0x90);
    board_reset_all();
    EXPECT_EQ(cpu_live_context.pc, entry);
}

}  // namespace
}  // namespace tavok
