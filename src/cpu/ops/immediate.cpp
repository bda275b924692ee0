// ORI, ANDI, SUBI, ADDI, EORI and CMPI, and the logical three on CCR and SR.
#include <functional>

#include "cpu/ops/family.h"

namespace tavok::m68k {
namespace {

// Fetching the immediate comes on top of what the same change costs with a register source.
template <size S, mode M> constexpr int immediate_time = ea_time<S, mode::immediate> + modify_time<S, M>;

// #imm,<ea>
template <size S, mode M, operation<S> Operation, int Cycles = immediate_time<S, M>> void from_immediate(opcode op) {
    // Must precede the operand, whose constructor fetches its own extension words. ADDI.W
    // #5,(8,A0) is laid out as opcode, 0x0005, 0x0008, so the other order would swap value and
    // displacement.
    const auto source = fetch_immediate<S>();
    operand<S, M>(op).template combine<Operation>(source);
    next(Cycles);
}

// ANDI.L to a data register has a time of its own, outside the general sum.
template <size S, mode M> constexpr int andi_time = S == size::longword&& is_register(M) ? 14 : immediate_time<S, M>;

template <size S, mode M> constexpr handler op_ori = from_immediate<S, M, logical_or<S>>;
template <size S, mode M> constexpr handler op_andi = from_immediate<S, M, logical_and<S>, andi_time<S, M>>;
template <size S, mode M> constexpr handler op_subi = from_immediate<S, M, subtract<S>>;
template <size S, mode M> constexpr handler op_addi = from_immediate<S, M, add<S>>;
template <size S, mode M> constexpr handler op_eori = from_immediate<S, M, logical_eor<S>>;

// CMPI #imm,<ea>
template <size S, mode M> void op_cmpi(opcode op) {
    // The immediate comes first in the instruction stream here too, ahead of the address's
    // extension words.
    const auto source = fetch_immediate<S>();
    compare<S>(operand<S, M>(op).read(), source);
    next(by_size<S>(8, is_register(M) ? 14 : 12) + ea_time<S, M>);
}

// #imm,CCR
template <class Logic> void to_ccr(opcode /*op*/) {
    // Only the flags are at stake, so this works in user mode, unlike the SR form.
    unpack_ccr(Logic{}(pack_ccr(), fetch_word()));
    next(20);
}

// #imm,SR
template <class Logic> void to_sr(opcode /*op*/) {
    // Comes before the fetch, so a refused instruction has neither consumed its immediate nor
    // changed SR.
    if (!in_supervisor_mode()) return privilege_violation();
    // This can end supervisor mode: ANDI #0xDFFF,SR clears the S bit, 0x2000.
    write_sr(Logic{}(read_sr(), fetch_word()));
    exec_resume(20);
}

// The standard functors stand in for logical_or and its kin because the result here is itself the
// flags; setting N and Z from it would spoil it.
constexpr handler op_ori_to_ccr = to_ccr<std::bit_or<>>;
constexpr handler op_andi_to_ccr = to_ccr<std::bit_and<>>;
constexpr handler op_eori_to_ccr = to_ccr<std::bit_xor<>>;
constexpr handler op_ori_to_sr = to_sr<std::bit_or<>>;
constexpr handler op_andi_to_sr = to_sr<std::bit_and<>>;
constexpr handler op_eori_to_sr = to_sr<std::bit_xor<>>;

}  // namespace

// The CCR and SR forms are single opcode words with no fields to vary, so each is given one
// finished handler in place of a lambda.
void install_immediate() {
    install<opcode_map::ori>([](auto f) { return op_ori<f.size, f.mode>; });
    install<opcode_map::andi>([](auto f) { return op_andi<f.size, f.mode>; });
    install<opcode_map::subi>([](auto f) { return op_subi<f.size, f.mode>; });
    install<opcode_map::addi>([](auto f) { return op_addi<f.size, f.mode>; });
    install<opcode_map::eori>([](auto f) { return op_eori<f.size, f.mode>; });
    install<opcode_map::cmpi>([](auto f) { return op_cmpi<f.size, f.mode>; });
    install<opcode_map::ori_to_ccr, op_ori_to_ccr>();
    install<opcode_map::andi_to_ccr, op_andi_to_ccr>();
    install<opcode_map::eori_to_ccr, op_eori_to_ccr>();
    install<opcode_map::ori_to_sr, op_ori_to_sr>();
    install<opcode_map::andi_to_sr, op_andi_to_sr>();
    install<opcode_map::eori_to_sr, op_eori_to_sr>();
}

}  // namespace tavok::m68k
