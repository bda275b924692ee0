/*
 * Decodes byte accesses to the board's ports by exact address, and logs those that match none.
 * Reads turn held inputs into active-low bytes or return switches and fixed values, while writes
 * go on to the palette code and the sound chips. Word accesses are logged and have no effect, and
 * a word read returns all ones.
 */
#include "board/io.h"

#include "board/palette.h"
#include "common/log.h"
#include "cpu/memmap.h"
#include "sound/sound.h"
#include "sound/upd7759.h"
#include "sound/ym3438.h"

namespace tavok {
namespace {

// The input on each bit of a port, from bit 7 down
using wiring = std::array<uint8_t, 8>;

constexpr wiring player_wiring{
    input_left, input_right, input_up, input_down, 0, input_button_1, input_button_2, input_button_3,
};
constexpr wiring system_wiring{
    0, 0, input_system_2, input_system_1, input_service, input_test, input_system_4, input_system_3,
};

// A held input pulls its bit low.
uint8_t read_inputs(const wiring& port, uint8_t held) {
    uint8_t byte = 0;
    // The first entry ends up in bit 7. An entry of 0 matches nothing and reads as 1. With up and
    // button 1 held, held is 0x11 and the player port reads 0xDB.
    for (const uint8_t input : port) byte = byte << 1 | !(held & input);
    return byte;
}

// The number is put on the port between the reset and the start, so that the start finds it there.
void play_sample(int number) {
    upd7759_reset_write(0, 0);
    upd7759_port_write(0, number);
    upd7759_start_write(0, 0);
}

}  // namespace

uint32_t io_read_byte(uint32_t address, const memory_handler& /*region*/) {
    switch (address) {
    case 0x800201: return 0xFF;
    case 0x840001: return read_inputs(player_wiring, input_p1);
    case 0x840003: return read_inputs(player_wiring, input_p2);
    case 0x840009: return read_inputs(system_wiring, input_system);
    case 0x84000B: return dip_switch[0];
    case 0x84000D: return dip_switch[1];
    case 0x840011: return 0x53;
    case 0x840013: return 0x45;
    case 0x840015: return 0x47;
    case 0x840017: return 0x41;
    // Reading changes the latch. board_reset clears it, so the first read after a reset gives
    // 0xFF.
    case 0x840101: return fm_status_latch ^= 0xFF;
    default: log_message("read byte from %08X (%08X)\n", address, m68k_get_pc()); return 0xFF;
    }
}

void io_write_byte(uint32_t address, uint32_t value, const memory_handler& /*region*/) {
    const uint8_t byte = value;
    switch (address) {
    case 0x800001: palette_window_reg = byte; break;
    case 0x800201: break;
    case 0x84000F: switch_palette_bank(byte); break;
    case 0x840101:
    case 0x840103:
    case 0x840105:
    case 0x840107:
        // Bits 1 and 2 of the address pick the port: 840101 gives 0 and 840107 gives 3.
        if (sound_enabled) ym3438_write(0, static_cast<int>(address >> 1 & 3), byte);
        break;
    case 0x880001:
        if (sound_enabled) play_sample(byte);
        break;
    default: log_message("write byte %02X to %08X (%08X)\n", value, address, m68k_get_pc());
    }
}

uint32_t unmapped_read_word(uint32_t address, const memory_handler& /*region*/) {
    log_message("read word from %08X (%08X)\n", address, m68k_get_pc());
    return 0xFFFF;
}

void unmapped_write_word(uint32_t address, uint32_t value, const memory_handler& /*region*/) {
    log_message("write word %04X to %08X (%08X)\n", value, address, m68k_get_pc());
}

}  // namespace tavok
