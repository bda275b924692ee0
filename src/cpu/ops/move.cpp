// MOVE and MOVEA.
#include "cpu/ops/family.h"

namespace tavok::m68k {
namespace {

// A predecrement costs a destination nothing.
template <size S, mode M> constexpr int destination_time = ea_time<S, M == mode::predecrement ? mode::indirect : M>;

// MOVE <ea>,<ea>
template <size S, mode From, mode To, int Rn> void move(opcode op) {
    // The source must be read before the destination operand exists: its extension words come
    // first, and its step must already show. MOVE.W (A0)+,(A0)+ with A0 = 0x1000 reads 0x1000,
    // writes 0x1002 and ends with 0x1004.
    const auto source = operand<S, From>(op).read();
    // test sets the flags from the value and passes it on.
    operand<S, To>(Rn).write(test<S>(source));
    next(4 + ea_time<S, From> + destination_time<S, To>);
}

// Each size has its own row in the map, so the size is fixed here, not taken from a field.
template <mode From, mode To, int Rn> constexpr handler op_move_b = move<size::byte, From, To, Rn>;
template <mode From, mode To, int Rn> constexpr handler op_move_w = move<size::word, From, To, Rn>;
template <mode From, mode To, int Rn> constexpr handler op_move_l = move<size::longword, From, To, Rn>;

// MOVEA <ea>,An
template <size S, mode M, int An> void movea(opcode op) {
    // No test here, because MOVEA leaves the flags alone. The word 0x8000 loads as 0xFFFF8000. In
    // MOVEA (A0)+,A0 the loaded value replaces the stepped one.
    cpu.a[An] = read_extended<S, M>(op);
    next(4 + ea_time<S, M>);
}

template <mode M, int An> constexpr handler op_movea_w = movea<size::word, M, An>;
template <mode M, int An> constexpr handler op_movea_l = movea<size::longword, M, An>;

}  // namespace

void install_move() {
    install<opcode_map::move_b>([](auto f) { return op_move_b<f.mode, f.destination, f.reg>; });
    install<opcode_map::move_w>([](auto f) { return op_move_w<f.mode, f.destination, f.reg>; });
    install<opcode_map::move_l>([](auto f) { return op_move_l<f.mode, f.destination, f.reg>; });
    install<opcode_map::movea_w>([](auto f) { return op_movea_w<f.mode, f.reg>; });
    install<opcode_map::movea_l>([](auto f) { return op_movea_l<f.mode, f.reg>; });
}

}  // namespace tavok::m68k
