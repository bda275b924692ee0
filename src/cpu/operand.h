// Registers and effective addresses as instructions see them.
#pragma once

#include <cstdint>
#include <cstring>

#include "cpu/fetch.h"
#include "cpu/flags.h"
#include "cpu/memory.h"
#include "cpu/modes.h"
#include "cpu/state.h"

namespace tavok::m68k {

// The low byte, the low word or all of a data register.
template <size S> inline value<S> data(unsigned n) { return cpu.d[n]; }
template <size S> inline void set_data(unsigned n, value<S> contents) { std::memcpy(&cpu.d[n], &contents, bytes<S>); }

template <size S> inline value<S> fetch_immediate() { return S == size::longword ? fetch_long() : fetch_word(); }

inline uint32_t fetch_displacement() { return sign_extend<size::word>(fetch_word()); }

// Reads a brief index word and returns d8 + Xn.
//
//   15-12      11         7-0
//   register   long Xn    d8
inline uint32_t index_extension() {
    constexpr uint16_t long_index = 0x0800;
    const uint16_t word = fetch_word();
    const uint32_t index = any_register(word >> 12);
    return sign_extend<size::byte>(word) + (word & long_index ? index : sign_extend<size::word>(index));
}

// The address of a mode that steps no register. Consumes its extension words.
template <mode M> inline uint32_t effective_address(unsigned n) {
    if constexpr (M == mode::displacement) return cpu.a[n] + fetch_displacement();
    else if constexpr (M == mode::indexed) return cpu.a[n] + index_extension();
    else if constexpr (M == mode::absolute_word) return fetch_displacement();
    else if constexpr (M == mode::absolute_long) return fetch_long();
    else if constexpr (M == mode::pc_displacement || M == mode::pc_indexed) {
        const uint32_t base = program_counter();
        return base + (M == mode::pc_indexed ? index_extension() : fetch_displacement());
    } else return cpu.a[n];
}

// An operand, for one use: a read, a write or a change. (An)+ and -(An) step their register when that is over.
template <size S, mode M> class operand {
public:
    // Takes the register from the low three bits, where an opcode word has it.
    explicit operand(unsigned field) : n(field & 7), address(locate()) {}

    value<S> read() const {
        const value<S> contents = get();
        step_register();
        return contents;
    }

    void write(value<S> contents) const {
        if constexpr (M == mode::data_register) set_data<S>(n, contents);
        else mem_write<S>(address, contents);
        step_register();
    }

    template <class Change> void modify(Change change) const { write(change(get())); }

    template <operation<S> Operation> void combine(value<S> source) const { write(Operation(get(), source)); }

private:
    // A7 stays even.
    uint32_t stride() const { return S == size::byte && n == 7 ? 2 : bytes<S>; }

    uint32_t locate() const {
        if constexpr (is_register(M) || M == mode::immediate) return 0;
        else if constexpr (M == mode::predecrement) return cpu.a[n] - stride();
        else return effective_address<M>(n);
    }

    value<S> get() const {
        if constexpr (M == mode::data_register) return data<S>(n);
        else if constexpr (M == mode::address_register) return cpu.a[n];
        else if constexpr (M == mode::immediate) return fetch_immediate<S>();
        else return mem_read<S>(address);
    }

    void step_register() const {
        if constexpr (M == mode::postincrement) cpu.a[n] = address + stride();
        if constexpr (M == mode::predecrement) cpu.a[n] = address;
    }

    unsigned n;
    uint32_t address;
};

template <size S> inline void push(value<S> contents) { operand<S, mode::predecrement>(7).write(contents); }
template <size S> inline value<S> pop() { return operand<S, mode::postincrement>(7).read(); }

}  // namespace tavok::m68k
