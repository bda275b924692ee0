/*
 * Reads and writes the board's I/O ports as the CPU would, with the sound running at 44100 Hz so
 * that the FM and sample ports can be judged by the mixed output. Inputs are set directly in their
 * variables, and a held input reads as a 0 bit.
 */
#include "board/io.h"

#include <algorithm>
#include <array>

#include "board/machine.h"
#include "sound/sound.h"

namespace tavok {
namespace {

using testing::Each;
using testing::ElementsAre;

struct io_ports : machine {
    void SetUp() override {
        machine::SetUp();
        start(44100);
    }

    static std::vector<uint32_t> read_bytes(std::vector<uint32_t> addresses) {
        // The reads go in list order, which matters for a port whose value changes when it is
        // read.
        for (uint32_t& address : addresses) address = read_byte(address);
        return addresses;
    }

    // The port with each of the low seven bits of an input word held in turn.
    static std::vector<uint32_t> read_each_input(uint32_t port, uint8_t& input) {
        std::vector<uint32_t> bytes;
        for (input = 1; input < 0x80; input <<= 1) bytes.push_back(read_byte(port));
        input = 0;
        return bytes;
    }
};

TEST_F(io_ports, each_held_input_pulls_its_own_bit_low) {
    const auto player_bytes = ElementsAre(0xDF, 0xEF, 0x7F, 0xBF, 0xFB, 0xFD, 0xFE);
    EXPECT_THAT(read_each_input(0x840001, input_p1), player_bytes);
    EXPECT_THAT(read_each_input(0x840003, input_p2), player_bytes);
    EXPECT_THAT(read_each_input(0x840009, input_system), ElementsAre(0xEF, 0xDF, 0xFE, 0xFD, 0xF7, 0xFB, 0xFF));

    input_p1 = input_system = 0xFF;
    // Bit 3 of a player's port and bits 7-6 of the system port stay high, as no input drives them.
    EXPECT_THAT(read_bytes({0x840001, 0x840003, 0x840009}), ElementsAre(0x08, 0xFF, 0xC0));
}

TEST_F(io_ports, give_the_dip_switches_the_identification_and_a_changing_fm_status) {
    dip_switch = {0x12, 0x34};
    EXPECT_THAT(read_bytes({0x84000B, 0x84000D}), ElementsAre(0x12, 0x34));
    EXPECT_THAT(read_bytes({0x840011, 0x840013, 0x840015, 0x840017}), ElementsAre(0x53, 0x45, 0x47, 0x41));
    // The status at 0x840101 flips with each read there; the read of 0x840103 in between does not
    // flip it.
    EXPECT_THAT(read_bytes({0x840101, 0x840103, 0x840101, 0x840101}), ElementsAre(0xFF, 0xFF, 0x00, 0xFF));
}

TEST_F(io_ports, answer_only_to_bytes_at_their_exact_addresses) {
    // With these held, 0x840001 would give 0x08, so 0xFF shows that its neighbour does not answer
    // for it.
    input_p1 = 0x7F;
    EXPECT_THAT(read_bytes({0x840000, 0x840021, 0x850001, 0x800201}), Each(0xFF));
    EXPECT_EQ(read_word(0x840000), 0xFFFF);
    EXPECT_EQ(read_long(0x840010), 0xFFFFFFFF);

    write_byte(0x800001, 5);
    write_word(0x800000, 0x0A0A);
    for (const uint32_t address : {0x800000, 0x800003, 0x800201}) write_byte(address, 10);
    EXPECT_EQ(palette_window_reg, 5);
}

TEST_F(io_ports, reach_both_halves_of_the_fm_chip) {
    // 0x2B turns the DAC on, 0x2A sets its level, and 0xB6 in the second half sends its channel to
    // the right only.
    for (const auto& [port, r, value] :
         {std::array{0x840101, 0x2B, 0x80}, {0x840101, 0x2A, 0xFF}, {0x840105, 0xB6, 0x40}}) {
        write_byte(port, r);
        write_byte(port + 2, value);
    }
    render_sound_frame();
    EXPECT_THAT(mix_left, Each(0));
    EXPECT_THAT(mix_right, Each(8128));
}

TEST_F(io_ports, a_sample_number_stops_what_plays_and_starts_that_sample) {
    sample_rom.fill(0x77);  // soon holds the level at 32767
    std::ranges::copy(std::array<uint8_t, 9>{1, 0, 0, 0, 0, 0x00, 0x10, 0x10, 0x00}, sample_rom.begin());
    std::fill(sample_rom.begin() + 0x2000, sample_rom.end(), 0xBB);  // or at -32767
    const auto level_after = [](int number) {
        write_byte(0x880001, number);
        render_sound_frame();
        return mix_left.back();
    };
    EXPECT_EQ(level_after(0), 32767);
    EXPECT_EQ(level_after(1), -32767);

    // Sample 0 is started but not yet rendered. If the 2 did not stop it, the level would climb to
    // 32767.
    write_byte(0x880001, 0);
    EXPECT_EQ(level_after(2), -32767);  // there is no sample 2
}

}  // namespace
}  // namespace tavok
