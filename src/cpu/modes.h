// Operand sizes and the twelve addressing modes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace tavok::m68k {

// The values are byte counts, and `bytes` and `bits` depend on that: a word gives 2 and 16.
enum class size { byte = 1, word = 2, longword = 4 };

template <size S> constexpr int bytes = static_cast<int>(S);
template <size S> constexpr int bits = 8 * bytes<S>;

template <size S> using value =
    std::conditional_t<S == size::byte, uint8_t, std::conditional_t<S == size::word, uint16_t, uint32_t>>;

// Keeps the width and the bit pattern, so the byte FF becomes -1.
template <class Unsigned> constexpr auto as_signed(Unsigned number) {
    return static_cast<std::make_signed_t<Unsigned>>(number);
}

// The signed value widens on conversion to 32 bits: the byte 80 becomes FFFFFF80, and 7F stays 7F.
template <size S> constexpr uint32_t sign_extend(value<S> number) { return as_signed(number); }

// In the order of their encoding: mode fields 0-6, then mode 7 with register fields 0-4.
enum class mode {
    data_register,     // Dn
    address_register,  // An
    indirect,          // (An)
    postincrement,     // (An)+
    predecrement,      // -(An)
    displacement,      // (d16,An)
    indexed,           // (d8,An,Xn)
    absolute_word,     // abs.W
    absolute_long,     // abs.L
    pc_displacement,   // (d16,PC)
    pc_indexed,        // (d8,PC,Xn)
    immediate,         // #imm
    none,
};

// Mode 7 with register 1 gives 8, absolute_long. Registers 5-7 encode no mode and give none.
constexpr mode decode_mode(int mode_field, int register_field) {
    if (mode_field < 7) return static_cast<mode>(mode_field);
    return register_field <= 4 ? static_cast<mode>(7 + register_field) : mode::none;
}

constexpr bool is_register(mode m) { return m == mode::data_register || m == mode::address_register; }

// Relies on the order of the enumerators, where displacement to immediate are the modes with
// extension words. An immediate byte still occupies a whole word.
constexpr int extension_words(mode m, size s) {
    if (m == mode::absolute_long || (m == mode::immediate && s == size::longword)) return 2;
    return m >= mode::displacement && m <= mode::immediate ? 1 : 0;
}

// One bit for each mode, numbered by its enumerator, so that sets can be built and tested at
// compile time.
class mode_set {
public:
    constexpr mode_set(std::initializer_list<mode> modes = {}) {
        for (const mode m : modes) members |= bit(m);
    }

    constexpr bool contains(mode m) const { return members & bit(m); }

    constexpr mode_set operator+(mode_set other) const {
        // `other` is a copy, so neither operand changes.
        other.members |= members;
        return other;
    }

private:
    static constexpr unsigned bit(mode m) { return 1U << static_cast<int>(m); }

    unsigned members = 0;
};

// The addressing classes of the processor's manual
namespace modes {

using enum mode;

constexpr mode_set control_alterable{indirect, displacement, indexed, absolute_word, absolute_long};
constexpr mode_set control = control_alterable + mode_set{pc_displacement, pc_indexed};
constexpr mode_set memory_alterable = control_alterable + mode_set{postincrement, predecrement};
constexpr mode_set data_alterable = memory_alterable + mode_set{data_register};
constexpr mode_set alterable = data_alterable + mode_set{address_register};
constexpr mode_set data = data_alterable + mode_set{pc_displacement, pc_indexed, immediate};
constexpr mode_set all = data + mode_set{address_register};

// MOVEM walks down through memory only when storing and up only when loading, so each direction
// adds just one of the two stepping modes.
constexpr mode_set movem_store = control_alterable + mode_set{predecrement};
constexpr mode_set movem_load = control + mode_set{postincrement};
// Has `none` as its one member, and so differs from a default mode_set, which contains nothing.
constexpr mode_set no_operand{none};

}  // namespace modes

}  // namespace tavok::m68k
