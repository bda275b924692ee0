/*
 * Drives the VDP by its control and data ports and checks memories, registers and DMA. Tests send
 * commands with the shared helpers, then read back through the ports or look into the vdp struct
 * and the values derived from its registers. A command takes two control words and sets a code and
 * an address, which each data access then advances by register 15. The DMA fixture also maps a few
 * words of RAM as a source and enables DMA; its tests describe source and length before the
 * command that starts the work.
 */
#include "vdp/vdp.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "cpu/memmap.h"
#include "vdp/commands.h"

namespace tavok {
namespace {

using testing::ElementsAre;

struct vdp_commands : testing::Test {
    void SetUp() override { vdp_reset(); }
};

TEST_F(vdp_commands, each_memory_is_written_high_byte_first_and_read_back) {
    // The second word wraps round to address 0.
    write_words(vram_write, 0xFFFE, {0x1234, 0x5678});
    write_words(cram_write, 0x007E, {0x2345, 0x6789});
    // VSRAM ignores the odd bit and the bits above its range, so this lands at 0.
    write_words(vsram_write, 0x0181, {0x3456});

    EXPECT_THAT((std::array{vdp.vram[0xFFFE], vdp.cram[0x7E], vdp.vsram[0]}), ElementsAre(0x12, 0x23, 0x34));
    EXPECT_THAT(read_words(vram_read, 0xFFFE, 2), ElementsAre(0x1234, 0x5678));
    EXPECT_THAT(read_words(cram_read, 0x00FE, 2), ElementsAre(0x2345, 0x6789));
    EXPECT_THAT(read_words(vsram_read, 0, 1), ElementsAre(0x3456));
}

TEST_F(vdp_commands, an_odd_vram_address_swaps_a_write_but_not_a_read) {
    set_register(15, 4);
    write_words(vram_write, 0x101, {0x1234, 0x5678});
    set_register(15, 2);
    // Both writes store their bytes swapped in the even word, at 0x100 and 0x104. The read ignores
    // the odd bit, so steps of 2 show them with the untouched word between.
    EXPECT_THAT(read_words(vram_read, 0x101, 3), ElementsAre(0x3412, 0, 0x7856));
}

TEST_F(vdp_commands, an_access_that_does_not_fit_the_code_only_advances_the_address) {
    command(vram_write, 0);
    EXPECT_EQ(vdp_data_read(), 0xFFFF);
    // Lands at 2, as the refused read has moved the address on.
    vdp_data_write(0x1111);
    write_words(vsram_read, 4, {0x2222});
    EXPECT_EQ(vdp.addr, 6);
    EXPECT_THAT(read_words(vram_read, 0, 3), ElementsAre(0, 0x1111, 0));
    EXPECT_THAT(vdp.vsram, testing::Each(0));
}

TEST_F(vdp_commands, a_register_write_clears_the_code_and_keeps_the_address) {
    write_words(vram_write, 0x4000, {0x1234});
    command(vram_write, 0x4000);
    set_register(7, 1);
    // The cleared code is that of a VRAM read, so this reads where the write command pointed.
    EXPECT_EQ(vdp_data_read(), 0x1234);
}

TEST_F(vdp_commands, the_second_word_of_a_command_is_never_a_register_write) {
    vdp_control_write(0x4010);
    // Alone this would set register 15 to 3. As a second word, its low two bits become the top of
    // the address, 0xC000.
    vdp_control_write(0x8F03);
    EXPECT_EQ(vdp.reg[15], 2);
    EXPECT_EQ(vdp.addr, 0xC010);
}

TEST_F(vdp_commands, any_other_access_abandons_half_a_command) {
    const std::array<void (*)(), 3> accesses{[] { vdp_status_read(); }, [] { vdp_data_read(); },
                                             [] { vdp_data_write(0); }};
    for (const auto access : accesses) {
        vdp_reset();
        command(vram_read, 0x8000);
        vdp_control_write(0x4010);
        // The first word replaces the low 14 bits at once, and the top two stay from the command
        // before.
        EXPECT_EQ(vdp.addr, 0x8010);
        access();
        // Taken as a second word if the half command were still pending, and register 7 would stay
        // 0.
        set_register(7, 9);
        EXPECT_EQ(vdp.reg[7], 9);
    }
}

// ---- Registers

std::array<int, 5> table_addresses() { return {plane_a_base, window_base, plane_b_base, sprite_base, hscroll_base}; }

TEST_F(vdp_commands, forty_cell_mode_aligns_the_window_and_sprite_tables_more_coarsely) {
    for (const int r : {2, 3, 4, 5, 13}) set_register(r, 0xFF);
    EXPECT_THAT(table_addresses(), ElementsAre(0xE000, 0xFC00, 0xE000, 0xFE00, 0xFC00));
    // The table registers are not written again, so the change of width itself has to update the
    // addresses.
    set_register(12, 0x01);
    EXPECT_THAT(table_addresses(), ElementsAre(0xE000, 0xF800, 0xE000, 0xFC00, 0xFC00));
}

TEST_F(vdp_commands, only_a_change_of_picture_size_is_flagged) {
    const struct {
        int r, value, width, height;
        bool changed;
    } steps[] = {
        {12, 0x08, 256, 224, false}, {12, 0x01, 320, 224, true}, {1, 0x54, 320, 224, false}, {1, 0x4C, 320, 240, true}};
    for (const auto& step : steps) {
        // The steps build on each other, but the flag has to be cleared for each.
        active_size_changed = false;
        set_register(step.r, step.value);
        EXPECT_EQ(std::tie(active_width, active_height, active_size_changed),
                  std::tie(step.width, step.height, step.changed));
    }
}

TEST_F(vdp_commands, reset_clears_the_memories_and_restores_the_registers) {
    for (const int code : {vram_write, cram_write, vsram_write}) write_words(code, 0, {0xFFFF});
    // Also selects 320 by 240, so that the reset changes the picture size and raises the flag.
    for (int r = 0; r < 32; r++) set_register(r, 0x5B);
    active_size_changed = false;
    vdp_reset();

    EXPECT_EQ(vdp.vram[0] | vdp.cram[0] | vdp.vsram[0], 0);
    EXPECT_THAT(vdp.reg, ElementsAre(0x04, 0x44, 0x30, 0x3C, 0x07, 0x6C, 0, 0, 0, 0, 0xFF, 0, 0, 0x37, 0, 2, 1, 0, 0,
                                     0xFF, 0xFF, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(table_addresses(), ElementsAre(0xC000, 0xF000, 0xE000, 0xD800, 0xDC00));
    EXPECT_TRUE(active_size_changed);
}

// ---- DMA

struct vdp_dma : testing::Test {
    // The top two bits of register 23 choose the kind of DMA: 0x80 is a fill and 0xC0 a copy. A
    // transfer from RAM leaves bit 7 clear, since its address is halved.
    static constexpr int ram = 0xFF1230, fill = 0x800000, copy = 0xC00000;
    static constexpr std::array<uint16_t, 3> ram_words{0x1122, 0x3344, 0x5566};

    void SetUp() override {
        ASSERT_TRUE(memmap_init());
        memmap_add_fetch(ram, ram + sizeof ram_words - 1, ram_words.data());
        vdp_reset();
        set_register(1, 0x54);
    }

    // `source` is registers 23, 22 and 21.
    static void describe(int source, int length) {
        for (int n = 0; n < 2; n++) set_register(19 + n, length >> 8 * n & 0xFF);
        // The lowest byte goes first. For ram / 2 = 0x7F8918, registers 21 to 23 get 0x18, 0x89
        // and 0x7F.
        for (int n = 0; n < 3; n++) set_register(21 + n, source >> 8 * n & 0xFF);
    }
};

TEST_F(vdp_dma, a_transfer_goes_where_the_code_points_and_reads_ones_past_the_memory) {
    describe(ram / 2, 4);  // once: a DMA leaves its registers alone
    for (const auto& [write, read] :
         {std::pair{vram_write, vram_read}, {cram_write, cram_read}, {vsram_write, vsram_read}}) {
        command(write | with_dma, 0x10);
        EXPECT_THAT(read_words(read, 0x10, 5), ElementsAre(0x1122, 0x3344, 0x5566, 0xFFFF, 0));
    }
}

TEST_F(vdp_dma, nothing_starts_while_it_is_disabled) {
    describe(ram / 2, 1);
    // Clears bit 0x10, which enables DMA.
    set_register(1, 0x44);
    command(vram_write | with_dma, 0);
    EXPECT_THAT(read_words(vram_read, 0, 1), ElementsAre(0));
}

TEST_F(vdp_dma, a_fill_waits_for_one_data_word_and_writes_one_byte_more_than_its_length) {
    describe(fill, 1);
    command(vram_write | with_dma, 0);
    vdp_status_read();
    vdp_data_write(0xABCD);
    vdp_data_write(0x1234);
    // The low byte, 0xCD, goes to address 0. The high byte then goes to the other half of each
    // word, at 1 and 3, which is length + 1 times. The fill ends at address 4, where the next word
    // is stored as usual.
    EXPECT_THAT(read_words(vram_read, 0, 4), ElementsAre(0xCDAB, 0x00AB, 0x1234, 0));
}

TEST_F(vdp_dma, a_waiting_fill_takes_the_first_word_of_a_transfer) {
    describe(fill, 2);
    command(vram_write | with_dma, 0);
    // The fill is still waiting when the registers are rewritten for a transfer.
    describe(ram / 2, 2);
    command(vram_write | with_dma, 0);
    // 0x1122 sets off the fill: 0x22 at 0, then 0x11 at 1, 3 and 5. The second word follows at 6.
    EXPECT_THAT(read_words(vram_read, 0, 5), ElementsAre(0x2211, 0x0011, 0x0011, 0x3344, 0));
}

TEST_F(vdp_dma, a_copy_moves_bytes_and_its_source_wraps) {
    write_words(vram_write, 0xFFFE, {0x1122, 0x3344});
    // Reads 0x22 at 0xFFFF, then 0x33 at 0. The target advances by 2, so every other byte stays 0.
    describe(copy | 0xFFFF, 2);
    command(vram_copy, 0x100);
    EXPECT_THAT(read_words(vram_read, 0x100, 3), ElementsAre(0x2200, 0x3300, 0));
}

TEST_F(vdp_dma, a_length_of_zero_is_65535) {
    // In steps of 1, the final address equals the number of units moved.
    set_register(15, 1);
    for (const auto& [source, code] : {std::pair{ram / 2, vram_write | with_dma}, {copy, vram_copy}}) {
        describe(source, 0);
        command(code, 0);
        EXPECT_EQ(vdp.addr, 0xFFFF);
    }
    describe(fill, 0);
    write_words(vram_write | with_dma, 0, {0x7777});
    // A fill writes one byte more than its length, so 65535 covers all 65536 bytes.
    EXPECT_EQ(std::ranges::count(vdp.vram, 0x77), 0x10000);
}

}  // namespace
}  // namespace tavok
