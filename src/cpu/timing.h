// The cycle times that several instruction families share.
#pragma once

#include "cpu/modes.h"

namespace tavok::m68k {

template <size S> constexpr int by_size(int byte_or_word, int longword) {
    return S == size::longword ? longword : byte_or_word;
}

// One read or write of memory
template <size S> constexpr int access_time = by_size<S>(4, 8);

// Working out an operand's address, without the access
constexpr int address_time(mode m) {
    switch (m) {
    case mode::predecrement: return 2;
    case mode::displacement:
    case mode::pc_displacement:
    case mode::absolute_word: return 4;
    case mode::indexed:
    case mode::pc_indexed: return 6;
    case mode::absolute_long: return 8;
    default: return 0;
    }
}

// The manual's effective-address time
template <size S, mode M> constexpr int ea_time = is_register(M) ? 0 : address_time(M) + access_time<S>;

// <ea>,Dn of ADD, SUB, AND and OR
template <size S, mode M>
constexpr int to_register_time = by_size<S>(4, is_register(M) || M == mode::immediate ? 8 : 6) + ea_time<S, M>;

// Reading an operand, changing it and writing it back
template <size S, mode M> constexpr int modify_time = is_register(M) ? by_size<S>(4, 8)
                                                                     : 4 + ea_time<S, M> + access_time<S>;

// ADDX, SUBX, ABCD and SBCD on -(Ay),-(Ax)
template <size S> constexpr int predecrement_pair_time = by_size<S>(18, 30);

// LEA, and what PEA adds its push to
template <mode M> constexpr int lea_time = 4 + address_time(M) + (M == mode::indexed || M == mode::pc_indexed ? 2 : 0);

constexpr int trap_time = 34;
constexpr int interrupt_time = 44;

}  // namespace tavok::m68k
