// ABCD, SBCD, NBCD and EXG.
#include <utility>

#include "cpu/ops/family.h"

namespace tavok::m68k {
namespace {

// Two decimal digits packed in a byte, and the carry or borrow out of the upper one.
struct decimal_result {
    uint8_t digits;
    bool carry;
};

// Both take a binary result with its carries or borrows out of bits 3 and 7.
decimal_result decimal_adjust_add(uint8_t binary, bool half_carry, bool carry) {
    // A digit needs correcting if it passed 9 or carried out of its four bits. The upper test is
    // against 0x99, not 0x9F, because correcting the lower digit can push the upper one past 9.
    // 0x95 + 0x07 = 0x9C gets both corrections and gives 0x02 with a carry.
    const bool low = (binary & 0x0F) > 9 || half_carry, high = binary > 0x99 || carry;
    return {static_cast<uint8_t>(binary + (low ? 0x06 : 0) + (high ? 0x60 : 0)), high};
}

decimal_result decimal_adjust_sub(uint8_t binary, bool half_borrow, bool borrow) {
    const bool low = (binary & 0x0F) > 9 || half_borrow, high = binary > 0x99 || borrow;
    // The last term catches a borrow caused by the correction itself. Valid digits can't reach it,
    // since a lower digit that borrowed is then at least 6, but 0x10 - 0x0B = 0x05 does: taking
    // off 6 wraps to 0xFF.
    return {static_cast<uint8_t>(binary - (low ? 0x06 : 0) - (high ? 0x60 : 0)), high || (low && binary < 0x06)};
}

uint8_t add_decimal(uint8_t destination, uint8_t source) {
    // The low digits are summed again because the full sum doesn't show the carry out of bit 3.
    const int sum = destination + source + run.flag_x, low_sum = (destination & 0x0F) + (source & 0x0F) + run.flag_x;
    const auto [digits, carry] = decimal_adjust_add(sum, low_sum > 0x0F, sum > 0xFF);
    return extended_result<size::byte>(digits, false, carry);
}

uint8_t subtract_decimal(uint8_t destination, uint8_t source) {
    // Kept as a signed int so that a borrow shows as a negative value. 0x00 - 0x01 gives 0xFF with
    // both borrows, which is adjusted to 0x99 with a borrow.
    const int difference = destination - source - run.flag_x;
    const int low_difference = (destination & 0x0F) - (source & 0x0F) - run.flag_x;
    const auto [digits, borrow] = decimal_adjust_sub(difference, low_difference < 0, difference < 0);
    return extended_result<size::byte>(digits, false, borrow);
}

// ABCD Dy,Dx and -(Ay),-(Ax)
template <bool InMemory, int Rx> void op_abcd(opcode op) { pairwise<size::byte, InMemory, Rx, add_decimal>(op, 6); }

// SBCD Dy,Dx and -(Ay),-(Ax)
template <bool InMemory, int Rx> void op_sbcd(opcode op) {
    pairwise<size::byte, InMemory, Rx, subtract_decimal>(op, 6);
}

// NBCD <ea>
template <mode M> void op_nbcd(opcode op) {
    // Negation is 0 - contents - X, so 0x25 with X clear becomes 0x75 with a borrow.
    operand<size::byte, M>(op).modify([](uint8_t contents) { return subtract_decimal(0, contents); });
    next(is_register(M) ? 6 : modify_time<size::byte, M>);
}

// The first data and address registers as any_register numbers them: D0 to D7 are 0 to 7, A0 to A7
// are 8 to 15.
constexpr int d0 = 0, a0 = 8;

// EXG Rx,Ry. `First` is the first register of Ry's kind.
template <int Rx, int First> void op_exg(opcode op) {
    // All 32 bits change places and no flag is touched.
    std::swap(any_register(Rx), any_register(First + (op & 7)));
    next(6);
}

}  // namespace

void install_decimal() {
    install<opcode_map::abcd>([](auto f) { return op_abcd<f.form, f.reg>; });
    install<opcode_map::sbcd>([](auto f) { return op_sbcd<f.form, f.reg>; });
    install<opcode_map::nbcd>([](auto f) { return op_nbcd<f.mode>; });
    install<opcode_map::exg_data>([](auto f) { return op_exg<d0 + f.reg, d0>; });
    install<opcode_map::exg_address>([](auto f) { return op_exg<a0 + f.reg, a0>; });
    // The mixed form has the data register in the upper field and the address register in the low
    // three bits.
    install<opcode_map::exg_mixed>([](auto f) { return op_exg<d0 + f.reg, a0>; });
}

}  // namespace tavok::m68k
