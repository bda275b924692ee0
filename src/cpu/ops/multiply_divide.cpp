// MULU, MULS, DIVU and DIVS.
#include <bit>
#include <utility>

#include "cpu/ops/family.h"

namespace tavok::m68k {
namespace {

// The multiplier takes 2 cycles for each 1 among its steps.
template <mode M> inline int multiply_time(uint16_t steps) {
    return 38 + 2 * std::popcount(steps) + ea_time<size::word, M>;
}

// MULU <ea>,Dn
template <mode M, int Dn> void op_mulu(opcode op) {
    const uint32_t source = operand<size::word, M>(op).read();
    cpu.d[Dn] = test<size::longword>(data<size::word>(Dn) * source);
    next(multiply_time<M>(source));
}

// MULS <ea>,Dn. It takes a step wherever a bit of the source differs from the one below.
template <mode M, int Dn> void op_muls(opcode op) {
    const uint32_t source = read_extended<size::word, M>(op);
    cpu.d[Dn] = test<size::longword>(sign_extend<size::word>(data<size::word>(Dn)) * source);
    next(multiply_time<M>(source ^ source << 1));
}

// Divides in 64 bits, where not even 0x80000000 / -1 overflows. `Quotient` is the type that the result must fit.
template <class Quotient> void divide(uint32_t& destination, int64_t dividend, int64_t divisor) {
    const int64_t quotient = dividend / divisor, remainder = dividend % divisor;
    if (std::in_range<Quotient>(quotient)) destination = remainder << 16 | test<size::word>(quotient);
    else set_nzvc(false, false, true, false);
}

template <mode M> inline void zero_divide() { trap(vectors::zero_divide, 38 + ea_time<size::word, M>); }

// DIVU <ea>,Dn. The chip's time depends on the operands; here both divisions take a fixed time.
template <mode M, int Dn> void op_divu(opcode op) {
    const uint16_t source = operand<size::word, M>(op).read();
    if (source == 0) return zero_divide<M>();
    divide<uint16_t>(cpu.d[Dn], cpu.d[Dn], source);
    next(133 + ea_time<size::word, M>);
}

// DIVS <ea>,Dn
template <mode M, int Dn> void op_divs(opcode op) {
    const uint16_t source = operand<size::word, M>(op).read();
    if (source == 0) return zero_divide<M>();
    divide<int16_t>(cpu.d[Dn], as_signed(cpu.d[Dn]), as_signed(source));
    next(150 + ea_time<size::word, M>);
}

}  // namespace

void install_multiply_divide() {
    install<opcode_map::mulu>([](auto f) { return op_mulu<f.mode, f.reg>; });
    install<opcode_map::muls>([](auto f) { return op_muls<f.mode, f.reg>; });
    install<opcode_map::divu>([](auto f) { return op_divu<f.mode, f.reg>; });
    install<opcode_map::divs>([](auto f) { return op_divs<f.mode, f.reg>; });
}

}  // namespace tavok::m68k
