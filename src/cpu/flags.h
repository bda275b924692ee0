// The condition codes, and the arithmetic that sets them.
#pragma once

#include <cstdint>
#include <limits>

#include "cpu/modes.h"
#include "cpu/state.h"

namespace tavok::m68k {

// `flag_nz` holds a sign-extended result: its sign is N, and its low 32 bits are zero exactly when
// Z is set.
inline bool flag_n() { return run.flag_nz < 0; }
inline bool flag_z() { return static_cast<uint32_t>(run.flag_nz) == 0; }

// Keeps N in bit 63 and the inverse of Z in bit 0. This can express N and Z both set, which no
// single result gives but a write to the CCR can.
inline void set_nz(bool n, bool z) { run.flag_nz = (n ? std::numeric_limits<int64_t>::min() : 0) | !z; }

inline void set_nzvc(bool n, bool z, bool v, bool c) {
    set_nz(n, z);
    run.flag_v = v;
    run.flag_c = c;
}

// X, N and C set give 0x10 + 0x08 + 0x01 = 0x19.
inline uint8_t pack_ccr() { return run.flag_x << 4 | flag_n() << 3 | flag_z() << 2 | run.flag_v << 1 | run.flag_c; }

inline void unpack_ccr(unsigned ccr) {
    run.flag_x = ccr >> 4 & 1;
    set_nzvc(ccr & 0x08, ccr & 0x04, ccr & 0x02, ccr & 0x01);
}

// The low byte of `cpu.sr` is not kept up to date, so it is masked out and rebuilt.
inline uint16_t read_sr() { return (cpu.sr & sr_system_byte) | pack_ccr(); }

// ---- The conditions of Bcc, DBcc and Scc

enum class condition { t, f, hi, ls, cc, cs, ne, eq, vc, vs, pl, mi, ge, lt, gt, le };

// After a comparison, hi, ls, cc and cs order the operands as unsigned, and ge, lt, gt and le as
// signed. For bytes 0x80 and 0x01 the difference is 0x7F with V set and N clear, so lt holds: -128
// is below 1.
template <condition C> inline bool holds() {
    switch (C) {
    case condition::t: return true;
    case condition::f: return false;
    case condition::hi: return !run.flag_c && !flag_z();
    case condition::ls: return run.flag_c || flag_z();
    case condition::cc: return !run.flag_c;
    case condition::cs: return run.flag_c;
    case condition::ne: return !flag_z();
    case condition::eq: return flag_z();
    case condition::vc: return !run.flag_v;
    case condition::vs: return run.flag_v;
    case condition::pl: return !flag_n();
    case condition::mi: return flag_n();
    case condition::ge: return flag_n() == run.flag_v;
    case condition::lt: return flag_n() != run.flag_v;
    case condition::gt: return !flag_z() && flag_n() == run.flag_v;
    case condition::le: return flag_z() || flag_n() != run.flag_v;
    }
}

// ---- Operations. Each takes the destination, then the source, and returns the result.

template <size S> using operation = value<S> (*)(value<S>, value<S>);

// N and Z from the result, V and C clear: the rule of moves and logic.
template <size S> inline value<S> test(value<S> result) {
    run.flag_nz = as_signed(result);
    run.flag_v = run.flag_c = false;
    return result;
}

template <size S> inline value<S> logical_or(value<S> destination, value<S> source) {
    return test<S>(destination | source);
}

template <size S> inline value<S> logical_and(value<S> destination, value<S> source) {
    return test<S>(destination & source);
}

template <size S> inline value<S> logical_eor(value<S> destination, value<S> source) {
    return test<S>(destination ^ source);
}

template <size S> inline value<S> add(value<S> destination, value<S> source) {
    std::make_signed_t<value<S>> result;
    run.flag_v = __builtin_add_overflow(as_signed(destination), as_signed(source), &result);
    // The sum has wrapped exactly when it is below an operand: 0xF0 + 0x20 leaves 0x10, less than
    // 0x20, so C and X are set.
    run.flag_x = run.flag_c = static_cast<value<S>>(result) < source;
    run.flag_nz = result;
    return result;
}

// A subtraction that leaves X alone.
template <size S> inline value<S> compare(value<S> destination, value<S> source) {
    std::make_signed_t<value<S>> result;
    run.flag_v = __builtin_sub_overflow(as_signed(destination), as_signed(source), &result);
    // The borrow is the unsigned comparison, whereas V above comes from the signed one.
    run.flag_c = destination < source;
    run.flag_nz = result;
    return result;
}

template <size S> inline value<S> subtract(value<S> destination, value<S> source) {
    const value<S> result = compare<S>(destination, source);
    // X takes the borrow, for a following subtract_extended to use.
    run.flag_x = run.flag_c;
    return result;
}

// The rule of multi-precision arithmetic: Z can only be cleared, so that it speaks for the whole number.
template <size S> inline value<S> extended_result(value<S> result, bool overflow, bool carry) {
    // The old Z is read while the arguments are evaluated, before set_nzvc overwrites it. A chain
    // of operations must therefore start with Z set, or a zero result will not show.
    set_nzvc(as_signed(result) < 0, flag_z() && result == 0, overflow, carry);
    run.flag_x = carry;
    return result;
}

template <size S> inline value<S> add_extended(value<S> destination, value<S> source) {
    // The sum is 64 bits wide, so the carry stays above the operand: bytes 0xFF + 0x00 with X set
    // give 0x100, a zero result with carry.
    const uint64_t sum = uint64_t{destination} + source + run.flag_x;
    // The sign bit is set here if the sum's sign differs from both operands', as in 0x7F + 0x00 +
    // 1 = 0x80.
    const uint64_t overflow = (source ^ sum) & (destination ^ sum);
    return extended_result<S>(sum, overflow >> (bits<S> - 1) & 1, sum >> bits<S>);
}

template <size S> inline value<S> subtract_extended(value<S> destination, value<S> source) {
    // A borrow wraps the 64-bit difference and fills the bits above the operand with ones, which
    // become the carry.
    const uint64_t difference = uint64_t{destination} - source - run.flag_x;
    // Overflow needs operands of different sign and a result whose sign is not the destination's:
    // 0x80 - 0x01 = 0x7F.
    const uint64_t overflow = (source ^ destination) & (destination ^ difference);
    return extended_result<S>(difference, overflow >> (bits<S> - 1) & 1, difference >> bits<S>);
}

}  // namespace tavok::m68k
