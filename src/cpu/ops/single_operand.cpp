// The instructions of line 4 that work on one operand or on the status register.
#include <bit>

#include "cpu/ops/family.h"

namespace tavok::m68k {
namespace {

// A longword in a register takes 6 cycles here, where modify_time would give 8.
template <size S, mode M> constexpr int unary_time = is_register(M) ? by_size<S>(4, 6) : modify_time<S, M>;

template <size S, mode M> void op_negx(opcode op) {
    // The operand is what gets subtracted, from 0, so it must stay the second argument.
    operand<S, M>(op).modify([](value<S> contents) { return subtract_extended<S>(0, contents); });
    next(unary_time<S, M>);
}

template <size S, mode M> void op_neg(opcode op) {
    operand<S, M>(op).modify([](value<S> contents) { return subtract<S>(0, contents); });
    next(unary_time<S, M>);
}

template <size S, mode M> void op_not(opcode op) {
    // The complement of a byte or word is worked out as an int, with every bit above the operand
    // set. Only the low bits belong to the result.
    operand<S, M>(op).modify([](value<S> contents) { return test<S>(~contents); });
    next(unary_time<S, M>);
}

// Unlike the chip, CLR does not read its operand. It takes 2 cycles less on a byte or word of memory, 2 more on Dn.L.
template <size S, mode M> void op_clr(opcode op) {
    operand<S, M>(op).write(test<S>(0));
    // A byte at an absolute long address has a modify_time of 4 + 12 + 4 = 20, so CLR is charged
    // 18.
    next(modify_time<S, M> - (is_register(M) ? 0 : by_size<S>(2, 0)));
}

template <size S, mode M> void op_tst(opcode op) {
    test<S>(operand<S, M>(op).read());
    next(4 + ea_time<S, M>);
}

// On memory TAS takes 4 cycles more than on the chip.
template <mode M> void op_tas(opcode op) {
    // The flags describe the byte as it was before bit 7 is set: a 0 sets Z, though 0x80 is
    // written back.
    operand<size::byte, M>(op).modify([](uint8_t contents) { return test<size::byte>(contents) | 0x80; });
    next(is_register(M) ? 4 : 14 + ea_time<size::byte, M>);
}

void op_swap(opcode op) {
    // Turning by 16 swaps the halves: 0x12345678 becomes 0x56781234. The flags come from all 32
    // bits.
    cpu.d[op & 7] = test<size::longword>(std::rotl(cpu.d[op & 7], 16));
    next(4);
}

template <size S> void op_ext(opcode op) {
    // The source is half as wide as the result: a word result extends the low byte, so 0x80
    // becomes 0xFF80, and a longword result extends the low word.
    constexpr size half = S == size::longword ? size::word : size::byte;
    set_data<S>(op & 7, test<S>(sign_extend<half>(data<half>(op & 7))));
    next(4);
}

// MOVE SR,<ea>
template <mode M> void op_move_from_sr(opcode op) {
    // The 68000 allows this in user mode, so there is no check as in op_move_to_sr.
    operand<size::word, M>(op).write(read_sr());
    next(is_register(M) ? 6 : modify_time<size::word, M>);
}

// MOVE <ea>,CCR
template <mode M> void op_move_to_ccr(opcode op) {
    unpack_ccr(operand<size::word, M>(op).read());
    next(12 + ea_time<size::word, M>);
}

// MOVE <ea>,SR
template <mode M> void op_move_to_sr(opcode op) {
    // Comes before the operand is touched, so that a refused instruction reads no memory and
    // changes no address register.
    if (!in_supervisor_mode()) return privilege_violation();
    write_sr(operand<size::word, M>(op).read());
    // The new SR may change the mode and the interrupt mask, so this ends in exec_resume where
    // other handlers go straight to the next instruction.
    exec_resume(12 + ea_time<size::word, M>);
}

// CHK <ea>,Dn
template <mode M, int Dn> void op_chk(opcode op) {
    const int16_t bound = as_signed(operand<size::word, M>(op).read());
    const int16_t index = as_signed(data<size::word>(Dn));
    // Set before the trap is taken, so that the exception sees these flags. N tells the two causes
    // apart: index -1 sets it, index 5 against bound 3 leaves it clear.
    set_nzvc(index < 0, false, false, false);
    // Both are signed words, so a negative bound makes every index trap.
    if (index < 0 || index > bound) trap(vectors::chk, 40 + ea_time<size::word, M>);
    else next(10 + ea_time<size::word, M>);
}

}  // namespace

void install_single_operand() {
    install<opcode_map::negx>([](auto f) { return op_negx<f.size, f.mode>; });
    install<opcode_map::neg>([](auto f) { return op_neg<f.size, f.mode>; });
    install<opcode_map::not_>([](auto f) { return op_not<f.size, f.mode>; });
    install<opcode_map::clr>([](auto f) { return op_clr<f.size, f.mode>; });
    install<opcode_map::tst>([](auto f) { return op_tst<f.size, f.mode>; });
    install<opcode_map::tas>([](auto f) { return op_tas<f.mode>; });
    // SWAP has no size or mode to choose by, so one plain function serves all its opcodes.
    install<opcode_map::swap, op_swap>();
    install<opcode_map::ext>([](auto f) { return op_ext<f.size>; });
    install<opcode_map::move_from_sr>([](auto f) { return op_move_from_sr<f.mode>; });
    install<opcode_map::move_to_ccr>([](auto f) { return op_move_to_ccr<f.mode>; });
    install<opcode_map::move_to_sr>([](auto f) { return op_move_to_sr<f.mode>; });
    install<opcode_map::chk>([](auto f) { return op_chk<f.mode, f.reg>; });
}

}  // namespace tavok::m68k
