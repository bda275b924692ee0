/*
 * Checks what the CPU meets at each offset of the VDP's address range. The fixture resets the VDP
 * and turns an offset into a bus address for the byte and word handlers, while the tests prepare
 * and inspect state through the command helpers or the globals. Offsets 0-3 are the data port, 4-7
 * control, 8-15 the HV counter, and odd bytes from 0x11 to 0x17 the PSG.
 */
#include <gmock/gmock.h>

#include "cpu/memmap.h"
#include "sound/sn76489.h"
#include "sound/sound.h"
#include "vdp/commands.h"

namespace tavok {
namespace {

using testing::ElementsAre;

struct vdp_ports : testing::Test {
    static constexpr uint32_t base = 0xC00000;

    void SetUp() override { vdp_reset(); }
    void TearDown() override { board_sound_shutdown(); }

    static uint32_t read_byte(int offset) { return vdp_read_byte(base + offset, {}); }
    static uint32_t read_word(int offset) { return vdp_read_word(base + offset, {}); }
    static void write_byte(int offset, int byte) { vdp_write_byte(base + offset, byte, {}); }
    static void write_word(int offset, int word) { vdp_write_word(base + offset, word, {}); }

    // The HV counter is worked out from these two globals, so no CPU has to run.
    static void move_beam(int line, int cycles) {
        vdp.line = line;
        cpu_live_context.cycle_counter = cycles;
    }
};

TEST_F(vdp_ports, every_offset_reads_its_port_or_ones) {
    // With no address increment, each data read in the loop finds the same word.
    set_register(15, 0);
    write_words(vram_write, 0, {0x1234});
    command(vram_read, 0);
    vdp.status = 0x3688;
    move_beam(0x56, 4 * 0x78);

    for (int offset = 0; offset < 0x20; offset += 2) {
        SCOPED_TRACE(offset);
        const uint32_t word = offset < 4 ? 0x1234 : offset < 8 ? 0x3688 : offset < 0x10 ? 0x5678 : 0xFFFF;
        EXPECT_EQ(read_word(offset), word);
        EXPECT_EQ(read_word(offset + 1), 0xFFFF);
        EXPECT_EQ(read_byte(offset), word >> 8);
        EXPECT_EQ(read_byte(offset + 1), word & 0xFF);
    }
}

TEST_F(vdp_ports, a_byte_read_has_the_effects_of_a_whole_read_and_an_odd_word_read_has_none) {
    write_words(vram_write, 0, {0x1122, 0x3344});
    command(vram_read, 0);
    read_word(1);
    EXPECT_EQ(read_byte(0), 0x11);
    // The byte before used up all of 0x1122, so this is the low half of the next word.
    EXPECT_EQ(read_byte(1), 0x44);

    // Leaves half a command pending, which a status read drops.
    vdp_control_write(0);
    read_word(5);
    EXPECT_TRUE(vdp.pending);
    read_byte(5);
    EXPECT_FALSE(vdp.pending);
}

TEST_F(vdp_ports, the_data_port_takes_bytes_doubled_and_words_at_even_offsets) {
    command(vram_write, 0);
    for (int offset = 0; offset < 0x20; offset++) {
        // A write to the control port would change the address that the data goes to.
        if (offset / 4 == 1) continue;
        write_byte(offset, 0x10 + offset);
        write_word(offset, 0xAB00 + offset);
    }
    EXPECT_THAT(read_words(vram_read, 0, 7), ElementsAre(0x1010, 0xAB00, 0x1111, 0x1212, 0xAB02, 0x1313, 0));
}

TEST_F(vdp_ports, the_control_port_takes_bytes_doubled_and_words_at_even_offsets) {
    for (int offset = 0; offset < 0x20; offset++) {
        SCOPED_TRACE(offset);
        vdp_reset();
        // Doubled to 0x8787, this sets register 7 to 0x87.
        write_byte(offset, 0x87);
        write_word(offset, 0x8812);
        EXPECT_EQ(vdp.reg[7], offset / 4 == 1 ? 0x87 : 0);
        EXPECT_EQ(vdp.reg[8], offset == 4 || offset == 6 ? 0x12 : 0);
    }
}

TEST_F(vdp_ports, only_odd_bytes_from_0x11_to_0x17_reach_the_psg) {
    constexpr int loudest_tone = 0x90;
    const auto psg_hears = [](auto write, int offset, bool enabled) {
        // A fresh chip for each try, so an earlier tone cannot be heard in this one.
        sn76489_init(0, 3'579'545, 255, 44100);
        sound_enabled = enabled;
        write(offset, loudest_tone);
        int16_t level;
        sn76489_update(0, &level, 1);
        return level != 0;
    };
    for (int offset = 0; offset < 0x20; offset++) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(psg_hears(write_byte, offset, true), offset >= 0x11 && offset <= 0x17 && offset % 2 == 1);
        EXPECT_FALSE(psg_hears(write_word, offset, true));
        EXPECT_FALSE(psg_hears(write_byte, offset, false));
    }
}

TEST_F(vdp_ports, the_hv_counter_follows_the_line_and_its_cycles) {
    const struct {
        // The low byte is cycles / 4, or cycles / 2 in 40-cell mode, cut to 8 bits: 520 gives 0x82
        // or 0x04. The high byte is the line up to 234, then the line less 6, so 235 gives 0xE5
        // and 261 gives 0xFF.
        int line, cycles, mode, counter;
    } cases[] = {{0, 3, 0, 0x0000},     {100, 520, 0, 0x6482}, {100, 520, 1, 0x6404},
                 {234, 511, 1, 0xEAFF}, {235, 0, 0, 0xE500},   {261, 4, 0, 0xFF01}};
    for (const auto& [line, cycles, mode, counter] : cases) {
        set_register(12, mode);
        move_beam(line, cycles);
        EXPECT_EQ(vdp_hv_counter(), counter) << "line " << line;
    }
}

}  // namespace
}  // namespace tavok
