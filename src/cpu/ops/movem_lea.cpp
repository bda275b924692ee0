// MOVEM, LEA and PEA.
#include <bit>

#include "cpu/ops/family.h"

namespace tavok::m68k {
namespace {

// Visits the set bits of a register mask from bit 0 up, charging each register as it is moved.
template <size S, class Move> inline void for_each_register(unsigned mask, Move move) {
    for (; mask != 0; mask &= mask - 1) {
        move(std::countr_zero(mask));
        charge(access_time<S>);
    }
}

// MOVEM <list>,<ea>. For -(An) the mask is reversed, and An is stepped only at the end.
template <size S, mode M> void op_movem_regs_to_mem(opcode op) {
    const uint16_t mask = fetch_word();
    uint32_t address = effective_address<M>(op & 7);
    if constexpr (M == mode::predecrement) {
        for_each_register<S>(mask, [&](int bit) {
            address -= bytes<S>;
            mem_write<S>(address, any_register(15 - bit));
        });
        cpu.a[op & 7] = address;
        next(8);
    } else {
        for_each_register<S>(mask, [&](int bit) {
            mem_write<S>(address, any_register(bit));
            address += bytes<S>;
        });
        next(8 + address_time(M));
    }
}

// MOVEM <ea>,<list>. Words are sign-extended, into data registers too.
template <size S, mode M> void op_movem_mem_to_regs(opcode op) {
    const uint16_t mask = fetch_word();
    uint32_t address = effective_address<M>(op & 7);
    for_each_register<S>(mask, [&](int bit) {
        any_register(bit) = sign_extend<S>(mem_read<S>(address));
        address += bytes<S>;
    });
    if constexpr (M == mode::postincrement) cpu.a[op & 7] = address;
    next(12 + address_time(M));
}

// LEA <ea>,An
template <mode M, int An> void op_lea(opcode op) {
    cpu.a[An] = effective_address<M>(op & 7);
    next(lea_time<M>);
}

// PEA <ea>
template <mode M> void op_pea(opcode op) {
    push<size::longword>(effective_address<M>(op & 7));
    next(lea_time<M> + access_time<size::longword>);
}

}  // namespace

void install_movem_lea() {
    install<opcode_map::movem_regs_to_mem>([](auto f) { return op_movem_regs_to_mem<f.size, f.mode>; });
    install<opcode_map::movem_mem_to_regs>([](auto f) { return op_movem_mem_to_regs<f.size, f.mode>; });
    install<opcode_map::lea>([](auto f) { return op_lea<f.mode, f.reg>; });
    install<opcode_map::pea>([](auto f) { return op_pea<f.mode>; });
}

}  // namespace tavok::m68k
