// ADDQ, SUBQ, MOVEQ and Scc.
#include "cpu/ops/family.h"

namespace tavok::m68k {
namespace {

// On An both sizes work on the whole register and leave the flags alone.
template <size S, mode M> constexpr int quick_time = M == mode::address_register ? 8 : modify_time<S, M>;

// ADDQ #q,<ea>
template <size S, mode M, int Quick> void op_addq(opcode op) {
    if constexpr (M == mode::address_register) cpu.a[op & 7] += Quick;
    else operand<S, M>(op).template combine<add<S>>(Quick);
    next(quick_time<S, M>);
}

// SUBQ #q,<ea>
template <size S, mode M, int Quick> void op_subq(opcode op) {
    if constexpr (M == mode::address_register) cpu.a[op & 7] -= Quick;
    else operand<S, M>(op).template combine<subtract<S>>(Quick);
    next(quick_time<S, M>);
}

// MOVEQ #d8,Dn
template <int Dn> void op_moveq(opcode op) {
    cpu.d[Dn] = test<size::longword>(sign_extend<size::byte>(op));
    next(4);
}

// Scc <ea>
template <condition C, mode M> void op_scc(opcode op) {
    const bool set = holds<C>();
    operand<size::byte, M>(op).write(set ? 0xFF : 0);
    next(modify_time<size::byte, M> + (is_register(M) && set ? 2 : 0));
}

}  // namespace

void install_quick() {
    install<opcode_map::addq>([](auto f) { return op_addq<f.size, f.mode, one_to_eight(f.reg)>; });
    install<opcode_map::subq>([](auto f) { return op_subq<f.size, f.mode, one_to_eight(f.reg)>; });
    install<opcode_map::moveq>([](auto f) { return op_moveq<f.reg>; });
    install<opcode_map::scc>([](auto f) { return op_scc<f.condition, f.mode>; });
}

}  // namespace tavok::m68k
