// The ways in which a handler ends.
#pragma once

#include <cstdint>

#include "cpu/fetch.h"
#include "cpu/opcode_table.h"
#include "cpu/state.h"

namespace tavok::m68k {

inline void dispatch() {
    const opcode op = fetch_word();
    opcode_table[op](op);
}

// Charges the instruction's cycles and, if any are left, runs the next.
inline void next(int cycles) {
    charge(cycles);
    if (run.chain_cycles >= 0) [[likely]]
        dispatch();
}

inline void jump(uint32_t target, int cycles) {
    set_pc(target);
    next(cycles);
}

// After a write to SR, which may have unmasked an interrupt or set T.
inline void exec_resume(int cycles) {
    charge(cycles);
    run.exit = chain_exit::resume_check;
}

// Leaves cpu_exec with the PC back on the opcode word and nothing charged.
inline void exec_exit_at_instruction() {
    run.position -= 2;
    run.exit = chain_exit::at_instruction;
}

// An exception that returns to the next instruction.
void trap(int vector, int cycles);

// An exception that returns to the opcode word, which must be all that the handler has fetched.
void refuse_instruction(int vector);

void privilege_violation();

}  // namespace tavok::m68k
