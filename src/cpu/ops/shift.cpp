// The shifts and rotates.
#include <bit>

#include "cpu/ops/family.h"

namespace tavok::m68k {
namespace {

// ---- The eight operations, for counts of 0 to 63. Working in 64 bits makes counts past the size no special case.

template <size S> using shifter = value<S> (*)(value<S> contents, int count);

// C and X take the last bit shifted out. With a count of 0, C is clear and X stays.
template <size S> inline value<S> shifted(value<S> result, int count, bool last_out) {
    // Has to come before the next line: it leaves C clear, which stands for a count of 0, and any
    // other count then overwrites C.
    test<S>(result);
    if (count != 0) run.flag_x = run.flag_c = last_out;
    return result;
}

template <size S> inline value<S> op_lsl(value<S> contents, int count) {
    const uint64_t wide = uint64_t{contents} << count;
    // The bit just above the operand is the last one out. Byte 0x81 by 1 gives 0x102: bit 8 is C
    // and the result is 0x02.
    return shifted<S>(wide, count, wide >> bits<S> & 1);
}

// V tells whether the sign changed at any step, that is whether shifting back loses anything.
template <size S> inline value<S> op_asl(value<S> contents, int count) {
    const value<S> result = op_lsl<S>(contents, count);
    // Byte 0x40 by 1 gives 0x80, and -128 >> 1 is -64, not 64, so V is set. 0xC0 by 1 gives 0x80
    // too, but -64 matches and V is clear.
    run.flag_v = int64_t{as_signed(result)} >> count != as_signed(contents);
    return result;
}

template <size S> inline value<S> shift_right(int64_t wide, int count) {
    // Doubling keeps one place below bit 0, so the last bit out is still there to be read. For 5
    // by 1, 10 >> 1 is 5, whose low bit gives C = 1. With a count of 0 the low bit is 0.
    return shifted<S>(wide >> count, count, wide * 2 >> count & 1);
}

template <size S> inline value<S> op_lsr(value<S> contents, int count) { return shift_right<S>(contents, count); }

template <size S> inline value<S> op_asr(value<S> contents, int count) {
    // The sign fills all 64 bits, so counts past the size go on shifting in copies of it: byte
    // 0x80 by 9 gives 0xFF with C set.
    return shift_right<S>(as_signed(contents), count);
}

template <size S> inline value<S> op_rol(value<S> contents, int count) {
    const value<S> result = test<S>(std::rotl(contents, count));
    // The last bit to leave the top has come in at bit 0. A byte rotated by 8 is unchanged but
    // still sets C from that bit, so the test is on the count as given. X is not written here.
    run.flag_c = count != 0 && result & 1;
    return result;
}

template <size S> inline value<S> op_ror(value<S> contents, int count) {
    const value<S> result = test<S>(std::rotr(contents, count));
    // Going right, the last bit out lands in the top bit, which is the sign: byte 0x01 by 1 gives
    // 0x80 and C = 1.
    run.flag_c = count != 0 && as_signed(result) < 0;
    return result;
}

// X sits above the operand in a ring one bit wider.
template <size S> constexpr int ring_bits = bits<S> + 1;

template <size S> inline value<S> op_roxl(value<S> contents, int count) {
    const int steps = count % ring_bits<S>;
    const uint64_t ring = uint64_t{run.flag_x} << bits<S> | contents;
    // With X = 1, byte 0x80 by 1 makes the ring 0x180 and turns it to 0x301: the result is 0x01
    // and bit 8 is the new X. For 0 steps the right-hand part shifts out to nothing.
    const uint64_t turned = ring << steps | ring >> (ring_bits<S> - steps);
    const value<S> result = test<S>(turned);
    // Needs no test for a count of 0: X then gets its own value back, and C copies it.
    run.flag_x = run.flag_c = turned >> bits<S> & 1;
    return result;
}

template <size S> inline value<S> op_roxr(value<S> contents, int count) {
    // Right by n is left by the ring's size less n: for a byte, 1 right is 8 left. A whole turn
    // passes the full ring size, which op_roxl reduces to 0.
    return op_roxl<S>(contents, ring_bits<S> - count % ring_bits<S>);
}

// ---- The two forms

// #n,Dy or Dx,Dy
template <size S, bool CountInRegister, int Field, shifter<S> Shift> void in_register(opcode op) {
    // Only the low six bits of the register count, so 64 acts as 0.
    const int count = CountInRegister ? static_cast<int>(cpu.d[Field] % 64) : one_to_eight(Field);
    set_data<S>(op & 7, Shift(data<S>(op & 7), count));
    // The time follows the count as given, even past the operand's size: a byte shifted by 40
    // takes 6 + 80 = 86 cycles.
    next(by_size<S>(6, 8) + 2 * count);
}

// <ea>: a word, by one
template <mode M, shifter<size::word> Shift> void in_memory(opcode op) {
    operand<size::word, M>(op).modify([](uint16_t contents) { return Shift(contents, 1); });
    next(modify_time<size::word, M>);
}

}  // namespace

void install_shift() {
    // Here f.reg is the count or the register that holds it. The register being shifted comes from
    // the opcode when the handler runs.
    install<opcode_map::asr>([](auto f) { return in_register<f.size, f.form, f.reg, op_asr<f.size>>; });
    install<opcode_map::asl>([](auto f) { return in_register<f.size, f.form, f.reg, op_asl<f.size>>; });
    install<opcode_map::lsr>([](auto f) { return in_register<f.size, f.form, f.reg, op_lsr<f.size>>; });
    install<opcode_map::lsl>([](auto f) { return in_register<f.size, f.form, f.reg, op_lsl<f.size>>; });
    install<opcode_map::roxr>([](auto f) { return in_register<f.size, f.form, f.reg, op_roxr<f.size>>; });
    install<opcode_map::roxl>([](auto f) { return in_register<f.size, f.form, f.reg, op_roxl<f.size>>; });
    install<opcode_map::ror>([](auto f) { return in_register<f.size, f.form, f.reg, op_ror<f.size>>; });
    install<opcode_map::rol>([](auto f) { return in_register<f.size, f.form, f.reg, op_rol<f.size>>; });

    // in_memory takes only word shifters, so these compile only while f.size is the word size.
    install<opcode_map::asr_memory>([](auto f) { return in_memory<f.mode, op_asr<f.size>>; });
    install<opcode_map::asl_memory>([](auto f) { return in_memory<f.mode, op_asl<f.size>>; });
    install<opcode_map::lsr_memory>([](auto f) { return in_memory<f.mode, op_lsr<f.size>>; });
    install<opcode_map::lsl_memory>([](auto f) { return in_memory<f.mode, op_lsl<f.size>>; });
    install<opcode_map::roxr_memory>([](auto f) { return in_memory<f.mode, op_roxr<f.size>>; });
    install<opcode_map::roxl_memory>([](auto f) { return in_memory<f.mode, op_roxl<f.size>>; });
    install<opcode_map::ror_memory>([](auto f) { return in_memory<f.mode, op_ror<f.size>>; });
    install<opcode_map::rol_memory>([](auto f) { return in_memory<f.mode, op_rol<f.size>>; });
}

}  // namespace tavok::m68k
