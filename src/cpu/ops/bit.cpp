// BTST, BCHG, BCLR, BSET and MOVEP.
#include "cpu/ops/family.h"

namespace tavok::m68k {
namespace {

// Stands in place of Dn where the bit number is in an extension word.
constexpr int static_number = -1;

// The 4 cycles pay for fetching the extension word.
template <int Dn> constexpr int number_time = Dn == static_number ? 4 : 0;

// A register has 32 bits to choose from, memory the 8 of a byte.
template <mode M> constexpr size bit_operand = is_register(M) ? size::longword : size::byte;

// Returns a mask, not a number. The number wraps at the operand's width: 13 picks bit 13 of a
// register, but 13 % 8 = 5, mask 0x20, of a byte in memory. In the static form this consumes a
// word from the instruction stream, so callers must call it once, and before they make the
// operand.
template <mode M, int Dn> inline uint32_t chosen_bit() {
    if constexpr (Dn == static_number) return 1U << fetch_word() % bits<bit_operand<M>>;
    else return 1U << cpu.d[Dn] % bits<bit_operand<M>>;
}

// Z is set when the bit is 0. These instructions change no other flag, so N is handed back as it
// stands.
void test_bit(uint32_t contents, uint32_t bit) { set_nz(flag_n(), !(contents & bit)); }

// BTST Dn,<ea> and #n,<ea>
template <mode M, int Dn> void op_btst(opcode op) {
    // The bit number's word comes before the address's extension words, and the operand fetches
    // those as it is constructed. Swapping these two lines would make BTST #n,(d16,An) take the
    // number for the displacement.
    const uint32_t bit = chosen_bit<M, Dn>();
    test_bit(operand<bit_operand<M>, M>(op).read(), bit);
    next(number_time<Dn> + (is_register(M) ? 6 : 4 + ea_time<size::byte, M>));
}

// Shared by the three instructions that alter the bit. `register_time` applies to data registers
// only; memory forms cost a byte's modify_time.
template <mode M, int Dn, class Change> inline void change_bit(opcode op, int register_time, Change change) {
    const uint32_t bit = chosen_bit<M, Dn>();
    operand<bit_operand<M>, M>(op).modify([=](uint32_t contents) {
        // Z reports the bit as it was before the change, so the test comes first. Contents 0x05
        // with mask 0x04 under BCHG clear Z and give 0x01.
        test_bit(contents, bit);
        return change(contents, bit);
    });
    next(number_time<Dn> + (is_register(M) ? register_time : modify_time<size::byte, M>));
}

template <mode M, int Dn> void op_bchg(opcode op) {
    change_bit<M, Dn>(op, 8, [](uint32_t contents, uint32_t bit) { return contents ^ bit; });
}

template <mode M, int Dn> void op_bclr(opcode op) {
    // BCLR on a register takes 2 cycles more than BCHG and BSET.
    change_bit<M, Dn>(op, 10, [](uint32_t contents, uint32_t bit) { return contents & ~bit; });
}

template <mode M, int Dn> void op_bset(opcode op) {
    change_bit<M, Dn>(op, 8, [](uint32_t contents, uint32_t bit) { return contents | bit; });
}

// Each byte is a bus access of its own, so a long is charged four and a word two.
template <size S> constexpr int movep_time = 8 + bytes<S>* access_time<size::byte>;

// MOVEP (d16,Ay),Dx: every other byte, the highest first
template <size S, int Dx> void op_movep(opcode op) {
    const uint32_t address = effective_address<mode::displacement>(op & 7);
    uint32_t gathered = 0;
    // Each byte pushes the earlier ones up by 8 bits: 0x12 at the address and 0x34 two above it
    // gather to 0x1234. The bytes between are not read, which suits 8-bit devices wired to one
    // half of the 16-bit bus.
    for (int n = 0; n < bytes<S>; n++) gathered = gathered << 8 | mem_read_byte(address + 2 * n);
    // The word form leaves the upper half of Dx as it was.
    set_data<S>(Dx, gathered);
    next(movep_time<S>);
}

// MOVEP Dx,(d16,Ay)
template <size S, int Dx> void op_movep_to_memory(opcode op) {
    const uint32_t address = effective_address<mode::displacement>(op & 7);
    // The shift brings the highest byte down first: 24, 16, 8, 0 for a long and 8, 0 for a word.
    for (int n = 0; n < bytes<S>; n++) mem_write_byte(address + 2 * n, cpu.d[Dx] >> 8 * (bytes<S> - 1 - n));
    next(movep_time<S>);
}

}  // namespace

void install_bit() {
    install<opcode_map::btst>([](auto f) { return op_btst<f.mode, f.reg>; });
    install<opcode_map::bchg>([](auto f) { return op_bchg<f.mode, f.reg>; });
    install<opcode_map::bclr>([](auto f) { return op_bclr<f.mode, f.reg>; });
    install<opcode_map::bset>([](auto f) { return op_bset<f.mode, f.reg>; });
    // The static rows have no register field to pass, so static_number takes its place and the
    // same templates serve both kinds.
    install<opcode_map::btst_static>([](auto f) { return op_btst<f.mode, static_number>; });
    install<opcode_map::bchg_static>([](auto f) { return op_bchg<f.mode, static_number>; });
    install<opcode_map::bclr_static>([](auto f) { return op_bclr<f.mode, static_number>; });
    install<opcode_map::bset_static>([](auto f) { return op_bset<f.mode, static_number>; });
    install<opcode_map::movep_to_register>([](auto f) { return op_movep<f.size, f.reg>; });
    install<opcode_map::movep_to_memory>([](auto f) { return op_movep_to_memory<f.size, f.reg>; });
}

}  // namespace tavok::m68k
