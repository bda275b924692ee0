// CMP, CMPA and CMPM.
#include "cpu/ops/family.h"

namespace tavok::m68k {
namespace {

// CMP <ea>,Dn
template <size S, mode M, int Dn> void op_cmp(opcode op) {
    const auto source = operand<S, M>(op).read();
    // The flags are those of Dn minus the source, and the difference is not stored.
    compare<S>(data<S>(Dn), source);
    next(by_size<S>(4, 6) + ea_time<S, M>);
}

// CMPA <ea>,An
template <size S, mode M, int An> void op_cmpa(opcode op) {
    const uint32_t source = read_extended<S, M>(op);
    // All 32 bits of An take part even for a word source: 0xFFFF is compared as 0xFFFFFFFF.
    compare<size::longword>(cpu.a[An], source);
    next(6 + ea_time<S, M>);
}

// CMPM (Ay)+,(Ax)+
template <size S, int Ax> void op_cmpm(opcode op) {
    // A statement of its own, because C++ doesn't fix the order in which arguments are evaluated.
    // CMPM.B (A0)+,(A0)+ with A0 = 0x1000 must take its source from 0x1000 and its destination
    // from 0x1001.
    const auto source = operand<S, mode::postincrement>(op).read();
    compare<S>(operand<S, mode::postincrement>(Ax).read(), source);
    next(4 + 2 * access_time<S>);
}

}  // namespace

void install_compare() {
    install<opcode_map::cmp>([](auto f) { return op_cmp<f.size, f.mode, f.reg>; });
    install<opcode_map::cmpa>([](auto f) { return op_cmpa<f.size, f.mode, f.reg>; });
    install<opcode_map::cmpm>([](auto f) { return op_cmpm<f.size, f.reg>; });
}

}  // namespace tavok::m68k
