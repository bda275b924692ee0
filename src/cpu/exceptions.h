// Exceptions, interrupts and the switch between user and supervisor mode.
#pragma once

#include <cstdint>

#include "cpu/state.h"

namespace tavok::m68k {

// Vector n is the long at address 4n.
namespace vectors {
constexpr int illegal_instruction = 4;
constexpr int zero_divide = 5;
constexpr int chk = 6;
constexpr int trapv = 7;
constexpr int privilege = 8;
constexpr int trace = 9;
constexpr int line_a = 10;
constexpr int line_f = 11;
constexpr int spurious = 24;  // the autovectors of levels 1-7 follow it
constexpr int first_trap = 32;
}  // namespace vectors

// Puts in force the region lists of the mode that sr names.
void select_region_lists();

// Writes the whole status register, changing stacks and region lists if S changes.
void write_sr(uint16_t sr);

// Enters supervisor mode, pushes the PC and the old SR, and returns the handler's address.
uint32_t take_exception(int vector, uint32_t pc_to_push);

// Level 7 cannot be masked.
inline bool interrupt_due() {
    const int mask = (cpu.sr & sr_interrupt_mask) >> 8;
    return cpu.irq[0] >> (mask < 7 ? mask + 1 : 7);
}

// Takes the highest interrupt that is due, if there is one, and moves `pc` to its handler.
bool check_interrupts(uint32_t& pc);

}  // namespace tavok::m68k
