// ADD, ADDA, ADDX, SUB, SUBA and SUBX.
#include "cpu/ops/family.h"

namespace tavok::m68k {
namespace {

// ADD and SUB <ea>,Dn
template <size S, mode M, int Dn> constexpr handler op_add = to_register<S, M, Dn, add<S>>;
// The handlers built on to_register and from_register differ only in the operation given. For
// subtraction the order counts: the destination goes in first and the source is taken from it.
template <size S, mode M, int Dn> constexpr handler op_sub = to_register<S, M, Dn, subtract<S>>;

// ADD and SUB Dn,<ea>
template <size S, mode M, int Dn> constexpr handler op_add_to_memory = from_register<S, M, Dn, add<S>>;
template <size S, mode M, int Dn> constexpr handler op_sub_to_memory = from_register<S, M, Dn, subtract<S>>;

// The word form costs a flat 8 cycles plus the source's address time, since the sum is 32 bits
// wide anyway. The long form costs the same as ADD.L to a data register.
template <size S, mode M> constexpr int to_address_time = by_size<S>(8 + ea_time<S, M>, to_register_time<S, M>);

// ADDA <ea>,An
template <size S, mode M, int An> void op_adda(opcode op) {
    // Must be finished before An is touched, because the source may step An itself. ADDA.W
    // (A0)+,A0 with A0 = 0x1000 and the word 0x0010 there steps A0 to 0x1002, then leaves 0x1012.
    const uint32_t source = read_extended<S, M>(op);
    // Plain arithmetic in place of add<S>, because ADDA leaves the flags alone.
    cpu.a[An] += source;
    next(to_address_time<S, M>);
}

// SUBA <ea>,An
template <size S, mode M, int An> void op_suba(opcode op) {
    const uint32_t source = read_extended<S, M>(op);
    // The source is already sign-extended, so subtracting the word 0xFFFF adds 1 to all 32 bits of
    // An.
    cpu.a[An] -= source;
    next(to_address_time<S, M>);
}

// ADDX Dy,Dx and -(Ay),-(Ax)
template <size S, bool InMemory, int Rx> void op_addx(opcode op) {
    // The time passed here counts for the register form only; pairwise has its own for memory. In
    // memory both registers step down, from the least significant part of a number to the most.
    // With ADDX.B -(A0),-(A0) and A0 = 0x1002, the source is at 0x1001 and the destination at
    // 0x1000.
    pairwise<S, InMemory, Rx, add_extended<S>>(op, modify_time<S, mode::data_register>);
}

// SUBX Dy,Dx and -(Ay),-(Ax)
template <size S, bool InMemory, int Rx> void op_subx(opcode op) {
    pairwise<S, InMemory, Rx, subtract_extended<S>>(op, modify_time<S, mode::data_register>);
}

}  // namespace

void install_add_sub() {
    install<opcode_map::add_to_register>([](auto f) { return op_add<f.size, f.mode, f.reg>; });
    install<opcode_map::sub_to_register>([](auto f) { return op_sub<f.size, f.mode, f.reg>; });
    install<opcode_map::add_to_memory>([](auto f) { return op_add_to_memory<f.size, f.mode, f.reg>; });
    install<opcode_map::sub_to_memory>([](auto f) { return op_sub_to_memory<f.size, f.mode, f.reg>; });
    install<opcode_map::adda>([](auto f) { return op_adda<f.size, f.mode, f.reg>; });
    install<opcode_map::suba>([](auto f) { return op_suba<f.size, f.mode, f.reg>; });
    install<opcode_map::addx>([](auto f) { return op_addx<f.size, f.form, f.reg>; });
    install<opcode_map::subx>([](auto f) { return op_subx<f.size, f.form, f.reg>; });
}

}  // namespace tavok::m68k
