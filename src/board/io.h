// The board's I/O ports. Each is one byte at one odd address; words reach none of them.
//
//            read                              write
//   800001                                     palette window
//   800201   0xFF                              nothing
//   840001   player 1
//   840003   player 2
//   840009   system inputs
//   84000B   DIP switches, bank 0
//   84000D   DIP switches, bank 1
//   84000F                                     palette bank
//   840011   four identification bytes
//   840101   0xFF and 0 in turn                YM3438, ports 0-3 up to 840107
//   880001                                     uPD7759: plays that sample
#pragma once

#include <array>
#include <cstdint>

#include "cpu/regions.h"

namespace tavok {

// Bits of input_p1 and input_p2, set while held
constexpr uint8_t input_up = 0x01, input_down = 0x02, input_left = 0x04, input_right = 0x08;
constexpr uint8_t input_button_1 = 0x10, input_button_2 = 0x20, input_button_3 = 0x40;

// Bits of input_system
constexpr uint8_t input_system_1 = 0x01, input_system_2 = 0x02, input_system_3 = 0x04, input_system_4 = 0x08;
constexpr uint8_t input_service = 0x10, input_test = 0x20;

inline uint8_t input_p1, input_p2, input_system;
inline std::array<uint8_t, 2> dip_switch{0xFF, 0xFF};

// Stands in for the YM3438's status, so that a game waiting for any bit to rise or fall does not wait long.
inline uint8_t fm_status_latch;

uint32_t io_read_byte(uint32_t address, const memory_handler& region);
void io_write_byte(uint32_t address, uint32_t value, const memory_handler& region);
uint32_t unmapped_read_word(uint32_t address, const memory_handler& region);
void unmapped_write_word(uint32_t address, uint32_t value, const memory_handler& region);

}  // namespace tavok
