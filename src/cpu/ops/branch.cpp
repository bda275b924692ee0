// BRA, BSR, Bcc and DBcc.
#include "cpu/ops/family.h"

namespace tavok::m68k {
namespace {

// The displacement counts from the word after the opcode. It is the opcode's low byte, or that word.
template <size S> inline uint32_t branch_target(opcode op) {
    if constexpr (S == size::byte) return program_counter() + sign_extend<size::byte>(op);
    else return effective_address<mode::pc_displacement>(0);
}

template <size S> void op_bra(opcode op) { jump(branch_target<S>(op), 10); }

template <size S> void op_bsr(opcode op) { call(branch_target<S>(op), 18); }

template <size S, condition C> void op_bcc(opcode op) {
    const uint32_t target = branch_target<S>(op);
    if (holds<C>()) jump(target, 10);
    else next(S == size::byte ? 8 : 12);
}

// DBcc Dn,d16
template <condition C> void op_dbcc(opcode op) {
    const uint32_t target = branch_target<size::word>(op);
    if (holds<C>()) return next(12);
    const uint16_t count = data<size::word>(op & 7);
    set_data<size::word>(op & 7, count - 1);
    if (count != 0) jump(target, 10);
    else next(14);
}

}  // namespace

// The rows overlap, so their order matters.
void install_branch() {
    install<opcode_map::bra_word, op_bra<size::word>>();
    install<opcode_map::bra_byte, op_bra<size::byte>>();
    install<opcode_map::bsr_word, op_bsr<size::word>>();
    install<opcode_map::bsr_byte, op_bsr<size::byte>>();
    install<opcode_map::bcc_word>([](auto f) { return op_bcc<size::word, f.condition>; });
    install<opcode_map::bcc_byte>([](auto f) { return op_bcc<size::byte, f.condition>; });
    install<opcode_map::dbcc>([](auto f) { return op_dbcc<f.condition>; });
}

}  // namespace tavok::m68k
