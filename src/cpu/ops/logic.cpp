// OR, AND and EOR.
#include "cpu/ops/family.h"

namespace tavok::m68k {
namespace {

// OR and AND <ea>,Dn
template <size S, mode M, int Dn> constexpr handler op_or = to_register<S, M, Dn, logical_or<S>>;
// Dn is a template argument, while the source's register is read from the opcode word at run time.
template <size S, mode M, int Dn> constexpr handler op_and = to_register<S, M, Dn, logical_and<S>>;

// OR, AND and EOR Dn,<ea>
template <size S, mode M, int Dn> constexpr handler op_or_to_memory = from_register<S, M, Dn, logical_or<S>>;
// Reads and writes through one operand, so the address is worked out once and (An)+ or -(An) steps
// only once.
template <size S, mode M, int Dn> constexpr handler op_and_to_memory = from_register<S, M, Dn, logical_and<S>>;
// EOR exists only in this direction, so its destination may also be a data register.
template <size S, mode M, int Dn> constexpr handler op_eor = from_register<S, M, Dn, logical_eor<S>>;

}  // namespace

// OR and AND have a row for each direction; a data register as their source belongs to the first.
void install_logic() {
    install<opcode_map::or_to_register>([](auto f) { return op_or<f.size, f.mode, f.reg>; });
    install<opcode_map::and_to_register>([](auto f) { return op_and<f.size, f.mode, f.reg>; });
    install<opcode_map::or_to_memory>([](auto f) { return op_or_to_memory<f.size, f.mode, f.reg>; });
    install<opcode_map::and_to_memory>([](auto f) { return op_and_to_memory<f.size, f.mode, f.reg>; });
    install<opcode_map::eor>([](auto f) { return op_eor<f.size, f.mode, f.reg>; });
}

}  // namespace tavok::m68k
