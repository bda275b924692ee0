// What every instruction family is written with, and the instruction forms that several of them share.
#pragma once

#include "cpu/exceptions.h"
#include "cpu/exec.h"
#include "cpu/flags.h"
#include "cpu/opcode_map.h"
#include "cpu/operand.h"
#include "cpu/timing.h"

namespace tavok::m68k {

// <ea>,Dn
template <size S, mode M, int Dn, operation<S> Operation> inline void to_register(opcode op) {
    const auto source = operand<S, M>(op).read();
    set_data<S>(Dn, Operation(data<S>(Dn), source));
    next(to_register_time<S, M>);
}

// Dn,<ea>
template <size S, mode M, int Dn, operation<S> Operation> inline void from_register(opcode op) {
    operand<S, M>(op).template combine<Operation>(data<S>(Dn));
    next(modify_time<S, M>);
}

// Dy,Dx or -(Ay),-(Ax): the two forms of multi-precision arithmetic
template <size S, bool InMemory, int Rx, operation<S> Operation> inline void pairwise(opcode op, int register_time) {
    constexpr mode both = InMemory ? mode::predecrement : mode::data_register;
    const auto source = operand<S, both>(op).read();
    operand<S, both>(Rx).template combine<Operation>(source);
    next(InMemory ? predecrement_pair_time<S> : register_time);
}

// The source of an instruction on an address register, which works on all 32 bits whatever the size.
template <size S, mode M> inline uint32_t read_extended(opcode op) { return sign_extend<S>(operand<S, M>(op).read()); }

// JSR and BSR. The PC moves first, so a target in no region still gets its return address pushed.
inline void call(uint32_t target, int cycles) {
    const uint32_t return_address = program_counter();
    set_pc(target);
    push<size::longword>(return_address);
    next(cycles);
}

}  // namespace tavok::m68k
