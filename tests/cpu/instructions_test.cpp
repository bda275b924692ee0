// What each instruction does to the registers and to memory.
#include <array>
#include <optional>
#include <string_view>

#include "cpu/machine.h"

namespace tavok {
namespace {

// The parts of the machine that a case names. Whatever its `after` leaves out must not change.
struct state {
    // An empty value means "as it was", which keeps it apart from a named 0.
    std::optional<uint32_t> d0, d1, d7, a0, a1, a6, a7, other_sp;
    std::optional<uint32_t> pc;  // afterwards, the next instruction unless named
    std::optional<uint16_t> sr;
    // Null leaves the flags alone, while an empty string says that the five are clear.
    const char* flags = nullptr;  // those of XNZVC that are set
    words data;                   // from 0x1000
    // After the instruction this is read from the new A7, so pushed words are listed from the
    // lowest address up.
    words stack;                  // from A7
};

struct instruction_case {
    const char* assembly;
    words code;
    uint32_t cycles;
    // `after` is laid over `before`, so it names just what the instruction changes.
    state before, after;
};

uint16_t ccr_of(std::string_view flags) {
    uint16_t ccr = 0;
    // The position in the string is the bit number: "XZ" gives 1 << 4 | 1 << 2 = 0x14. A letter
    // outside the five has no position and must not be passed.
    for (const char flag : flags) ccr |= 1 << std::string_view("CVZNX").find(flag);
    return ccr;
}

// Used for the state before an instruction and for the one expected after it. The order matters:
// SR comes before the flags, which replace its low byte, and A7 before the stack words, which are
// stored where it points.
void apply(const state& named, cpu_context& context, block& memory) {
    context.d[0] = named.d0.value_or(context.d[0]);
    context.d[1] = named.d1.value_or(context.d[1]);
    context.d[7] = named.d7.value_or(context.d[7]);
    context.a[0] = named.a0.value_or(context.a[0]);
    context.a[1] = named.a1.value_or(context.a[1]);
    context.a[6] = named.a6.value_or(context.a[6]);
    context.a[7] = named.a7.value_or(context.a[7]);
    context.other_sp = named.other_sp.value_or(context.other_sp);
    context.pc = named.pc.value_or(context.pc);
    context.sr = named.sr.value_or(context.sr);
    if (named.flags) context.sr = (context.sr & 0xFF00) | ccr_of(named.flags);
    std::ranges::copy(named.data, memory.begin() + data_area / 2);
    // The remainder keeps A7 inside the RAM, and the half turns a byte address into a word index.
    std::ranges::copy(named.stack, memory.begin() + context.a[7] % ram_size / 2);
}

// One line of text, so that a mismatch shows the whole register set and not just the first
// difference.
std::string registers_of(const cpu_context& context) {
    std::string text = "PC=" + hex(context.pc) + " SR=" + hex(context.sr) + " other=" + hex(context.other_sp);
    for (int n = 0; n < 8; n++) text += " D" + hex(n) + "=" + hex(context.d[n]);
    for (int n = 0; n < 8; n++) text += " A" + hex(n) + "=" + hex(context.a[n]);
    return text;
}

class instructions : public machine {
protected:
    // Runs a single instruction per case from a fresh RAM and compares cycles, registers and the
    // whole RAM, so a stray write or a changed register that the case does not mention is found
    // too.
    void check(std::initializer_list<instruction_case> cases) {
        // Kept because the cases write into `ram`, code included.
        const block clean = ram;
        for (const instruction_case& each : cases) {
            SCOPED_TRACE(each.assembly);
            std::ranges::copy(clean, ram.begin());
            load(each.code);
            apply(each.before, cpu, ram);

            // Copied once `before` is in place, so whatever `after` leaves out is expected to keep
            // its starting value.
            cpu_context expected = cpu;
            block expected_ram = ram;
            // The default is the address after the code. apply replaces it where a case names its
            // PC, as jumps and traps do.
            expected.pc += 2 * each.code.size();
            apply(each.after, expected, expected_ram);

            EXPECT_EQ(step(), each.cycles);
            EXPECT_EQ(registers_of(cpu), registers_of(expected));
            // Reports the first differing word. The index is doubled to give its address.
            const auto [found, wanted] = std::ranges::mismatch(ram, expected_ram);
            if (found != ram.end())
                ADD_FAILURE() << hex(*found) << " for " << hex(*wanted) << " at " << hex(2 * (found - ram.begin()));
        }
    }
};

// clang-format off

TEST_F(instructions, addressing_modes) {
    // A byte step moves A6 by 1 but A7 by 2, which keeps the stack even. The index D1.W is
    // sign-extended: 0x1000 - 2 - 0x8000 gives 0xFFFF8FFE, where D1.L gives 0x18FFE. PC-relative
    // addresses count from the extension word, so with the code at 0x400, 0x402 + 2 + 0xBFC
    // reaches the data at 0x1000. In the move from ($BFE,PC) to (2,A1) the source's extension word
    // comes first. The top byte of A0 or of the PC stays in the register, though the bus does not
    // see it.
    check({
        {"MOVE.W A1,D0", {0x3009}, 4, {.a1 = 0x11112222}, {.d0 = 0x2222}},
        {"MOVE.B (A6)+,D0", {0x101E}, 8, {.a6 = 0x1000, .data = {0x1234}}, {.d0 = 0x12, .a6 = 0x1001}},
        {"MOVE.B (A7)+,D0", {0x101F}, 8, {.stack = {0x1234}}, {.d0 = 0x12, .a7 = 0x2002}},
        {"MOVE.B D0,-(A6)", {0x1D00}, 8,
            {.d0 = 0x56, .a6 = 0x1002, .data = {0x1234}}, {.a6 = 0x1001, .data = {0x1256}}},
        {"MOVE.B D0,-(A7)", {0x1F00}, 8,
            {.d0 = 0x56, .a7 = 0x1002, .data = {0x1234}}, {.a7 = 0x1000, .data = {0x5634}}},
        {"MOVE.W (A0)+,D0", {0x3018}, 8, {.a0 = 0xAB001000, .data = {7}}, {.d0 = 7, .a0 = 0xAB001002}},
        {"MOVE.W (-2,A1),D0", {0x3029, 0xFFFE}, 12, {.a1 = 0x1002, .data = {7}}, {.d0 = 7}},
        {"LEA (-2,A0,D1.W),A1", {0x43F0, 0x10FE}, 12, {.d1 = 0x18000, .a0 = 0x1000}, {.a1 = 0xFFFF8FFE}},
        {"LEA (-2,A0,D1.L),A1", {0x43F0, 0x18FE}, 12, {.d1 = 0x18000, .a0 = 0x1000}, {.a1 = 0x18FFE}},
        {"LEA (4,A0,A7.L),A1 ; bits 10-8 are ignored", {0x43F0, 0xFF04}, 12, {.a0 = 0x10}, {.a1 = 0x2014}},
        {"LEA $8000.W,A6", {0x4DF8, 0x8000}, 8, {}, {.a6 = 0xFFFF8000}},
        {"LEA $12345678.L,A7", {0x4FF9, 0x1234, 0x5678}, 12, {}, {.a7 = 0x12345678}},
        {"LEA (-4,PC),A0", {0x41FA, 0xFFFC}, 8, {.pc = 0xAB000400}, {.a0 = 0xAB0003FE}},
        {"MOVE.W (2,PC,D7.W),D0", {0x303B, 0x7002}, 14, {.d7 = 0xBFC, .data = {7}}, {.d0 = 7}},
        {"MOVE.W ($BFE,PC),(2,A1)", {0x337A, 0x0BFE, 0x0002}, 20, {.a1 = 0x1000, .data = {7}}, {.data = {7, 7}}},
        {"MOVE.B #$2B,D0 ; the high byte is ignored", {0x103C, 0x122B}, 8, {}, {.d0 = 0x2B}},
        {"MOVE.L #$12345678,$1000.L", {0x23FC, 0x1234, 0x5678, 0x0000, 0x1000}, 28, {}, {.data = {0x1234, 0x5678}}},
    });
}

// The flag cases start with V and C set to show that MOVE clears them and leaves X, while MOVEA
// and EXG leave the flags as they are.
TEST_F(instructions, move) {
    // The source is worked out in full before the destination. So (A1)+,(A1)+ reads 0x1000 and
    // writes 0x1002, and the index A0.W in the indexed case is already 0x1002. MOVE.L A0,-(A0)
    // stores 0x1004, the value before the decrement, and PEA (A7) likewise pushes 0x2000. In
    // MOVEA.W (A1)+,A1 the loaded 7 wins over the increment. Moves of a byte or word leave the
    // rest of a data register, but MOVEA.W sign-extends to 32 bits.
    check({
        {"MOVE.L D1,D7", {0x2E01}, 4, {.d1 = 0x80000000, .flags = "XZVC"}, {.d7 = 0x80000000, .flags = "XN"}},
        {"MOVE.W #0,D0", {0x303C, 0x0000}, 8, {.d0 = 0x12345678}, {.d0 = 0x12340000, .flags = "Z"}},
        {"MOVE.B A0,D0 ; not on the chip", {0x1008}, 4, {.d0 = 0x1111, .a0 = 0x2280}, {.d0 = 0x1180, .flags = "N"}},
        {"MOVE.W (A1)+,(A1)+", {0x32D9}, 12, {.a1 = 0x1000, .data = {7}}, {.a1 = 0x1004, .data = {7, 7}}},
        {"MOVE.W -(A0),-(A0)", {0x3120}, 14, {.a0 = 0x1004, .data = {0, 7}}, {.a0 = 0x1000, .data = {7, 7}}},
        {"MOVE.L A0,-(A0)", {0x2108}, 12, {.a0 = 0x1004}, {.a0 = 0x1000, .data = {0, 0x1004}}},
        {"MOVE.W (A0)+,(0,A1,A0.W)", {0x3398, 0x8000}, 18, {.a0 = 0x1000, .data = {7}}, {.a0 = 0x1002, .data = {7, 7}}},
        {"MOVEA.W #$8000,A0", {0x307C, 0x8000}, 8, {.flags = "ZVC"}, {.a0 = 0xFFFF8000}},
        {"MOVEA.W (A1)+,A1", {0x3259}, 8, {.a1 = 0x1000, .data = {7}}, {.a1 = 7}},
        {"MOVEA.L D1,A6", {0x2C41}, 4, {.d1 = 0x87654321}, {.a6 = 0x87654321}},
        {"MOVEQ #-1,D7", {0x7EFF}, 4, {.flags = "XVC"}, {.d7 = 0xFFFFFFFF, .flags = "XN"}},
        {"MOVEQ #0,D0", {0x7000}, 4, {.d0 = 0x12345678}, {.d0 = 0, .flags = "Z"}},
        {"EXG D7,D1", {0xCF41}, 6, {.d1 = 0x11111111, .d7 = 7}, {.d1 = 7, .d7 = 0x11111111}},
        {"EXG A0,A7", {0xC14F}, 6, {.a0 = 0x1000}, {.a0 = 0x2000, .a7 = 0x1000}},
        {"EXG D1,A6", {0xC38E}, 6, {.d1 = 1, .a6 = 6}, {.d1 = 6, .a6 = 1}},
        {"PEA (A7)", {0x4857}, 12, {}, {.a7 = 0x1FFC, .stack = {0, 0x2000}}},
    });
}

// The base register is the delicate part of MOVEM, because it may be in the list itself.
TEST_F(instructions, movem_and_movep) {
    // Loaded words are sign-extended, in data registers too: 0x8000 becomes 0xFFFF8000. With (A0)+
    // the final address 0x1008 replaces the 3 and 4 loaded into A0. With (A0) the loaded 1 stays,
    // and A1 is still read from the old address. For -(A7) the mask runs the other way, bit 15
    // being D0, and the stored A7 is the 0x2000 from before. An empty mask moves nothing. MOVEP
    // takes every second byte: from 0x1001 and 0x1003 it gathers 0xABCD, and when storing it
    // leaves the bytes between alone.
    check({
        {"MOVEM.W (A0),D0/A1", {0x4C90, 0x0201}, 20,
            {.a0 = 0x1000, .data = {0x8000, 0x7FFF}}, {.d0 = 0xFFFF8000, .a1 = 0x7FFF}},
        {"MOVEM.L (A0)+,D0/A0", {0x4CD8, 0x0101}, 28,
            {.a0 = 0x1000, .data = {1, 2, 3, 4}}, {.d0 = 0x10002, .a0 = 0x1008}},
        {"MOVEM.W (A0),A0/A1", {0x4C90, 0x0300}, 20, {.a0 = 0x1000, .data = {1, 2}}, {.a0 = 1, .a1 = 2}},
        {"MOVEM.W ($BFC,PC),D7", {0x4CBA, 0x0080, 0x0BFC}, 20, {.data = {7}}, {.d7 = 7}},
        {"MOVEM.L D0/A7,-(A7)", {0x48E7, 0x8001}, 24, {.d0 = 0x10002}, {.a7 = 0x1FF8, .stack = {1, 2, 0, 0x2000}}},
        {"MOVEM.W D1/D7/A6,$1000.W", {0x48B8, 0x4082, 0x1000}, 24,
            {.d1 = 0x90001, .d7 = 7, .a6 = 6}, {.data = {1, 7, 6}}},
        {"MOVEM.L #0,-(A0)", {0x48E0, 0x0000}, 8, {.a0 = 0x1000}, {}},
        {"MOVEP.W (1,A0),D1", {0x0308, 0x0001}, 16,
            {.d1 = 0x12345678, .a0 = 0x1000, .data = {0x00AB, 0x00CD}}, {.d1 = 0x1234ABCD}},
        {"MOVEP.L (0,A1),D7", {0x0F49, 0x0000}, 24,
            {.a1 = 0x1000, .data = {0x8100, 0x2200, 0x3300, 0x4400}}, {.d7 = 0x81223344}},
        {"MOVEP.W D0,(-1,A0)", {0x0188, 0xFFFF}, 16,
            {.d0 = 0x11223344, .a0 = 0x1002, .data = {0, 0}}, {.data = {0x0033, 0x0044}}},
        {"MOVEP.L D0,(0,A0)", {0x01C8, 0x0000}, 24,
            {.d0 = 0x11223344, .a0 = 0x1000, .data = {1, 2, 3, 4}}, {.data = {0x1101, 0x2202, 0x3303, 0x4404}}},
    });
}

// X follows C here, except where the destination is an address register, which leaves the flags
// alone.
TEST_F(instructions, add_and_subtract) {
    // Byte and word results leave the upper part of a data register: 0x123456FF + 1 gives
    // 0x12345600 with a carry. For address registers the sum has 32 bits whatever the size: ADDA.W
    // adds 0xFFFF8000 to 0x10000 for 0x8000, and ADDQ.W #8 carries 0xFFF8 to 0x10000. An 8 is
    // coded as 0 in the quick forms. ADDA.L (A0)+,A0 adds to the incremented A0, 0x1004. NEG.W of
    // 0x8000 gives 0x8000 again and sets V, and NEG of 0 is the case that clears X and C.
    check({
        {"ADD.B D1,D0", {0xD001}, 4, {.d0 = 0x123456FF, .d1 = 1}, {.d0 = 0x12345600, .flags = "XZC"}},
        {"ADD.L #1,D7", {0xDEBC, 0x0000, 0x0001}, 16,
            {.d7 = 0x7FFFFFFF, .flags = "X"}, {.d7 = 0x80000000, .flags = "NV"}},
        {"ADD.W D1,(A0)+", {0xD358}, 12,
            {.d1 = 0x8000, .a0 = 0x1000, .data = {0x8001}}, {.a0 = 0x1002, .flags = "XVC", .data = {1}}},
        {"SUB.W #1,D0", {0x907C, 0x0001}, 8, {.d0 = 0x10000}, {.d0 = 0x1FFFF, .flags = "XNC"}},
        {"SUB.L D1,-(A1)", {0x93A1}, 22,
            {.d1 = 1, .a1 = 0x1004, .data = {0x8000, 0}}, {.a1 = 0x1000, .flags = "V", .data = {0x7FFF, 0xFFFF}}},
        {"ADDA.W #$8000,A0", {0xD0FC, 0x8000}, 12, {.a0 = 0x10000, .flags = "XZ"}, {.a0 = 0x8000}},
        {"ADDA.L (A0)+,A0", {0xD1D8}, 14, {.a0 = 0x1000, .data = {1, 0}}, {.a0 = 0x11004}},
        {"SUBA.W D1,A6", {0x9CC1}, 8, {.d1 = 0xFFFF, .a6 = 0xFFFFFFFF}, {.a6 = 0}},
        {"ADDI.B #1,D0", {0x0600, 0x0001}, 8, {.d0 = 0x7F}, {.d0 = 0x80, .flags = "NV"}},
        {"SUBI.W #1,(2,A0)", {0x0468, 0x0001, 0x0002}, 20,
            {.a0 = 0xFFE, .data = {0}}, {.flags = "XNC", .data = {0xFFFF}}},
        {"ADDQ.B #1,D0", {0x5200}, 4, {.d0 = 0x1FF}, {.d0 = 0x100, .flags = "XZC"}},
        {"ADDQ.W #8,A0", {0x5048}, 8, {.a0 = 0xFFF8}, {.a0 = 0x10000}},
        {"SUBQ.W #1,D0", {0x5340}, 4, {.d0 = 0x8000}, {.d0 = 0x7FFF, .flags = "V"}},
        {"SUBQ.L #8,D7", {0x5187}, 8, {.d7 = 8}, {.d7 = 0, .flags = "Z"}},
        {"SUBQ.W #1,A0", {0x5348}, 8, {.flags = "Z"}, {.a0 = 0xFFFFFFFF}},
        {"NEG.W D0", {0x4440}, 4, {.d0 = 0x8000}, {.flags = "XNVC"}},
        {"NEG.B D1", {0x4401}, 4, {.d1 = 0x101}, {.d1 = 0x1FF, .flags = "XNC"}},
        {"NEG.L D0", {0x4480}, 6, {.flags = "XC"}, {.flags = "Z"}},
    });
}

// Leaving Z alone on a zero result lets a chain over several longs end with Z set if the entire
// number is zero. So Z has to be set before the first step.
TEST_F(instructions, extended_arithmetic_can_only_clear_z) {
    // SUBX.B computes 5 - 4 - 1 = 0 with Z clear beforehand, and Z stays clear. ADDX.B wraps 0xFF
    // + 0 + 1 to 0 with Z set, and it stays set. In ADDX.L D1,D0 adding 0xFFFFFFFF and X gives
    // back 5, so just the flags are named. The memory form steps down twice, source first: the
    // long 0x00030004 at 0x1004 plus 0x00010002 at 0x1000 plus X gives 0x00040007. Bytes through
    // -(A7) step by 2 each time, from 0x1004 to 0x1000.
    check({
        {"ADDX.B D1,D0", {0xD101}, 4, {.d0 = 0xFF, .flags = "XZ"}, {.d0 = 0, .flags = "XZC"}},
        {"ADDX.W D1,D7", {0xDF41}, 4, {.d7 = 0x7FFF, .flags = "XZ"}, {.d7 = 0x8000, .flags = "NV"}},
        {"ADDX.L D1,D0", {0xD181}, 8, {.d0 = 5, .d1 = 0xFFFFFFFF, .flags = "X"}, {.flags = "XC"}},
        {"ADDX.L -(A0),-(A0)", {0xD188}, 30,
            {.a0 = 0x1008, .flags = "X", .data = {1, 2, 3, 4}}, {.a0 = 0x1000, .flags = "", .data = {4, 7}}},
        {"SUBX.B D1,D0", {0x9101}, 4, {.d0 = 5, .d1 = 4, .flags = "X"}, {.d0 = 0, .flags = ""}},
        {"SUBX.L D1,D0", {0x9181}, 8, {.d0 = 0x80000000, .flags = "XZ"}, {.d0 = 0x7FFFFFFF, .flags = "V"}},
        {"SUBX.B -(A7),-(A7)", {0x9F0F}, 18,
            {.a7 = 0x1004, .data = {0x0100, 0x0200}}, {.a7 = 0x1000, .flags = "XNC", .data = {0xFF00}}},
        {"NEGX.B D0", {0x4000}, 4, {.flags = "XZ"}, {.d0 = 0xFF, .flags = "XNC"}},
        {"NEGX.L D0", {0x4080}, 6, {.flags = "ZC"}, {.flags = "Z"}},
    });
}

// Z follows the rule of extended arithmetic, N is bit 7 of the result, and V ends up clear. The
// rest of the register is kept.
TEST_F(instructions, decimal_arithmetic) {
    // 45 + 38 = 83 in decimal digits, so 0x145 becomes 0x183. 99 + 99 + X leaves 99 and a carry,
    // which is why D7 is not named. With bytes that are not digits, 0x4C + 0x4D = 0x99 and the low
    // digit's correction of 6 gives 0x9F without a carry. The borrowing case goes from 0x12 - 0x0F
    // = 3 down by 6 to 0xFD, and that borrow reaches C and X. NBCD of 0x50 gives 0x50 again with a
    // borrow, so the memory is not named either.
    check({
        {"ABCD D1,D0", {0xC101}, 6, {.d0 = 0x145, .d1 = 0x38, .flags = "ZV"}, {.d0 = 0x183, .flags = "N"}},
        {"ABCD D1,D0 ; to zero", {0xC101}, 6, {.d0 = 0x99, .d1 = 1, .flags = "Z"}, {.d0 = 0, .flags = "XZC"}},
        {"ABCD D7,D7", {0xCF07}, 6, {.d7 = 0x99, .flags = "X"}, {.flags = "XNC"}},
        {"ABCD D1,D0 ; not digits", {0xC101}, 6, {.d0 = 0x4C, .d1 = 0x4D}, {.d0 = 0x9F, .flags = "N"}},
        {"ABCD -(A0),-(A0)", {0xC108}, 18, {.a0 = 0x1002, .data = {0x1909}}, {.a0 = 0x1000, .data = {0x2809}}},
        {"SBCD D1,D0", {0x8101}, 6, {.d0 = 0x42, .d1 = 0x15}, {.d0 = 0x27}},
        {"SBCD D1,D0 ; from zero", {0x8101}, 6, {.flags = "XZ"}, {.d0 = 0x99, .flags = "XNC"}},
        {"SBCD D1,D0 ; the low adjust borrows", {0x8101}, 6, {.d0 = 0x12, .d1 = 0x0F}, {.d0 = 0xFD, .flags = "XNC"}},
        {"SBCD -(A1),-(A0)", {0x8109}, 18,
            {.a0 = 0x1001, .a1 = 0x1002, .data = {0x0101}}, {.a0 = 0x1000, .a1 = 0x1001, .data = {0x0001}}},
        {"NBCD D0", {0x4800}, 6, {.d0 = 1}, {.d0 = 0x99, .flags = "XNC"}},
        {"NBCD D0 ; of zero", {0x4800}, 6, {.flags = "ZC"}, {.flags = "Z"}},
        {"NBCD (A0)", {0x4810}, 12, {.a0 = 0x1000, .data = {0x5000}}, {.flags = "XC"}},
    });
}

// The operands must come out unchanged even where a compare borrows, and X must survive in both
// states.
TEST_F(instructions, comparisons_leave_x_and_their_operands) {
    // The byte compare looks at 0x80 and not at 0x180: 0x80 - 1 = 0x7F, an overflow. CMPA.W
    // extends its operand and compares 32 bits, so 0xFFFF is not equal to -1 and borrows. CMPM
    // with one register twice reads the source 2 from 0x1000 and the destination 1 from 0x1002,
    // hence 1 - 2. TST.W ignores the 0x8000 in the upper half and finds zero.
    check({
        {"CMP.B D1,D0", {0xB001}, 4, {.d0 = 0x180, .d1 = 1, .flags = "X"}, {.flags = "XV"}},
        {"CMP.L A1,D7", {0xBE89}, 6, {.d7 = 1, .a1 = 2}, {.flags = "NC"}},
        {"CMPA.W #-1,A0", {0xB0FC, 0xFFFF}, 10, {.a0 = 0xFFFFFFFF}, {.flags = "Z"}},
        {"CMPA.W #-1,A0 ; all 32 bits", {0xB0FC, 0xFFFF}, 10, {.a0 = 0xFFFF}, {.flags = "C"}},
        {"CMPI.L #1,(A0)+", {0x0C98, 0x0000, 0x0001}, 20,
            {.a0 = 0x1000, .data = {0, 0}}, {.a0 = 0x1004, .flags = "NC"}},
        {"CMPM.W (A0)+,(A0)+", {0xB148}, 12, {.a0 = 0x1000, .data = {2, 1}}, {.a0 = 0x1004, .flags = "NC"}},
        {"CMPM.L (A0)+,(A1)+", {0xB388}, 20,
            {.a0 = 0x1000, .a1 = 0x1004, .data = {1, 2, 1, 2}}, {.a0 = 0x1004, .a1 = 0x1008, .flags = "Z"}},
        {"TST.W D0", {0x4A40}, 4, {.d0 = 0x80000000, .flags = "XNVC"}, {.flags = "XZ"}},
    });
}

// These set N and Z from the result, clear V and C, and leave X as it was.
TEST_F(instructions, logic) {
    // TAS is the odd one: its flags describe the byte before bit 7 is set, so 0x00 gives Z
    // although 0x80 is stored. EXT.W widens a byte to a word and keeps the upper half, 0x12340080
    // to 0x1234FF80, while EXT.L widens the low word, so 0xFFFF0000 becomes 0. SWAP takes N from
    // bit 31 of the new long. ORI.B has its byte in the low half of the extension word.
    check({
        {"OR.B D1,D0", {0x8001}, 4, {.d0 = 0x1130, .d1 = 0x22E0, .flags = "XVC"}, {.d0 = 0x11F0, .flags = "XN"}},
        {"OR.W D7,-(A1)", {0x8F61}, 14, {.d7 = 3, .a1 = 0x1002, .data = {6}}, {.a1 = 0x1000, .data = {7}}},
        {"AND.W #0,D7", {0xCE7C, 0x0000}, 8, {.d7 = 0x12345678}, {.d7 = 0x12340000, .flags = "Z"}},
        {"AND.L D1,(A0)", {0xC390}, 20, {.d1 = 0x30005, .a0 = 0x1000, .data = {6, 6}}, {.data = {2, 4}}},
        {"EOR.W D1,D0", {0xB340}, 4, {.d0 = 0x10006, .d1 = 0x18003}, {.d0 = 0x18005, .flags = "N"}},
        {"ORI.B #$81,D0", {0x0000, 0x0081}, 8, {.d0 = 3}, {.d0 = 0x83, .flags = "N"}},
        {"ANDI.L #$FF00FF,D1", {0x0281, 0x00FF, 0x00FF}, 14, {.d1 = 0x12345678}, {.d1 = 0x340078}},
        {"EORI.W #3,(A0)", {0x0A50, 0x0003}, 16, {.a0 = 0x1000, .data = {6}}, {.data = {5}}},
        {"NOT.B D0", {0x4600}, 4, {.d0 = 0x12FF, .flags = "XVC"}, {.d0 = 0x1200, .flags = "XZ"}},
        {"CLR.W D1", {0x4241}, 4, {.d1 = 0x12345678, .flags = "XNVC"}, {.d1 = 0x12340000, .flags = "XZ"}},
        {"TAS (A0)", {0x4AD0}, 18, {.a0 = 0x1000, .data = {0x0011}}, {.flags = "Z", .data = {0x8011}}},
        {"SWAP D7", {0x4847}, 4, {.d7 = 0xFFFF, .flags = "ZVC"}, {.d7 = 0xFFFF0000, .flags = "N"}},
        {"EXT.W D0", {0x4880}, 4, {.d0 = 0x12340080}, {.d0 = 0x1234FF80, .flags = "N"}},
        {"EXT.L D1", {0x48C1}, 4, {.d1 = 0xFFFF0000}, {.d1 = 0, .flags = "Z"}},
    });
}

// Z is the opposite of the bit as it was before the change, and the other four flags stay.
TEST_F(instructions, bit_operations_change_only_z) {
    // The bit number counts modulo 32 in a register and modulo 8 in memory: 33 tests bit 1 of D0,
    // 9 tests bit 1 of the byte 0xFD, and 31 sets bit 7. That bit is already set in the byte at
    // 0x1001, so the case expects no change at all. BCLR D1,D1 reads its number before it writes:
    // 0x25 modulo 32 is 5, and clearing bit 5 leaves 0x05. BCHG through (A7)+ is a byte access and
    // still moves A7 by 2.
    check({
        {"BTST D1,D0", {0x0300}, 6, {.d0 = 2, .d1 = 33, .flags = "XNZVC"}, {.flags = "XNVC"}},
        {"BTST D7,(A0)", {0x0F10}, 8, {.d7 = 9, .a0 = 0x1000, .flags = "N", .data = {0xFDFF}}, {.flags = "NZ"}},
        {"BTST D1,#$80", {0x033C, 0x0080}, 8, {.d1 = 7, .flags = "Z"}, {.flags = ""}},
        {"BTST #3,#8 ; not on the chip", {0x083C, 0x0003, 0x0008}, 12, {.flags = "Z"}, {.flags = ""}},
        {"BTST #0,($BFC,PC)", {0x083A, 0x0000, 0x0BFC}, 16, {.data = {0xFEFF}}, {.flags = "Z"}},
        {"BSET #31,D0", {0x08C0, 0x001F}, 12, {}, {.d0 = 0x80000000, .flags = "Z"}},
        {"BSET #31,(A0)", {0x08D0, 0x001F}, 16, {.a0 = 0x1001, .data = {0x0080}}, {}},
        {"BCLR D1,D1", {0x0381}, 10, {.d1 = 0x25}, {.d1 = 0x05}},
        {"BCLR #1,D0", {0x0880, 0x0001}, 14, {.d0 = 1}, {.flags = "Z"}},
        {"BCHG D0,(A7)+", {0x015F}, 12, {.a7 = 0x1000, .data = {0x0300}}, {.a7 = 0x1002, .data = {0x0200}}},
        {"BCHG #16,D7", {0x0847, 0x0010}, 12, {}, {.d7 = 0x10000, .flags = "Z"}},
    });
}

// The cycle counts of the multiplications depend on the source operand, while here those of the
// divisions do not depend on their operands.
TEST_F(instructions, multiply_and_divide) {
    // MULU takes 38 cycles plus 2 for each set bit of the source: 70 for 0xFFFF, and 54 + 4 for
    // the immediate 0x5555. MULS counts changes between neighbouring bits, with a 0 added below:
    // one for 0xFFFF, sixteen for 0x5555. A quotient goes to the low word and the remainder, with
    // the dividend's sign, to the high one: -7 / 2 is -3 and -1. If the quotient does not fit, the
    // register is kept and V set. 0x80000000 / -1 is such a case, and a plain 32-bit division on
    // the host would overflow.
    check({
        {"MULU D1,D0", {0xC0C1}, 70,
            {.d0 = 0x1234FFFF, .d1 = 0xFFFF, .flags = "XVC"}, {.d0 = 0xFFFE0001, .flags = "XN"}},
        {"MULU #$5555,D7", {0xCEFC, 0x5555}, 58, {.d7 = 0x10000}, {.d7 = 0, .flags = "Z"}},
        {"MULS D1,D0", {0xC1C1}, 40, {.d0 = 0xFFFF, .d1 = 0xFFFF}, {.d0 = 1}},
        {"MULS #$5555,D0", {0xC1FC, 0x5555}, 74, {.d0 = 0xFFFE}, {.d0 = 0xFFFF5556, .flags = "N"}},
        {"DIVU D1,D0", {0x80C1}, 133, {.d0 = 100, .d1 = 0x10007, .flags = "XVC"}, {.d0 = 0x2000E, .flags = "X"}},
        {"DIVU #1,D0 ; just fits", {0x80FC, 0x0001}, 137, {.d0 = 0xFFFF}, {.flags = "N"}},
        {"DIVU #1,D0 ; overflows", {0x80FC, 0x0001}, 137, {.d0 = 0x10000, .flags = "XNZC"}, {.flags = "XV"}},
        {"DIVS #2,D7", {0x8FFC, 0x0002}, 154, {.d7 = 0xFFFFFFF9}, {.d7 = 0xFFFFFFFD, .flags = "N"}},
        {"DIVS #-2,D0", {0x81FC, 0xFFFE}, 154, {.d0 = 7}, {.d0 = 0x1FFFD, .flags = "N"}},
        {"DIVS #2,D0 ; to zero", {0x81FC, 0x0002}, 154, {.d0 = 0xFFFFFFFF}, {.d0 = 0xFFFF0000, .flags = "Z"}},
        {"DIVS #1,D0 ; just fits", {0x81FC, 0x0001}, 154, {.d0 = 0xFFFF8000}, {.d0 = 0x8000, .flags = "N"}},
        {"DIVS #1,D0 ; overflows", {0x81FC, 0x0001}, 154, {.d0 = 0x8000}, {.flags = "V"}},
        {"DIVS #-1,D0", {0x81FC, 0xFFFF}, 154, {.d0 = 0x80000000}, {.flags = "V"}},
    });
}

// C and X receive the last bit shifted out, except that ROL and ROR leave X alone.
TEST_F(instructions, shifts_by_a_constant_and_in_memory) {
    // ASL sets V if the sign changes at some step: 0x20 shifted twice ends at 0x80 and does, 0xFF
    // shifted seven times stays negative throughout and does not. Time is 6 cycles, or 8 for a
    // long, plus 2 for each step. A count of 8 is coded as 0 in the opcode. LSL.W D0,D0 takes its
    // count before it writes, so 3 << 3 = 0x18. In memory the shift is by one bit. There ROXR
    // brings the set X in at the top, turning 2 into 0x8001, and X becomes the 0 that left.
    check({
        {"ASL.B #2,D0", {0xE500}, 10, {.d0 = 0x120}, {.d0 = 0x180, .flags = "NV"}},
        {"ASL.B #7,D0", {0xEF00}, 20, {.d0 = 0xFF}, {.d0 = 0x80, .flags = "XNC"}},
        {"ASR.W #1,D7", {0xE247}, 8, {.d7 = 0x8001}, {.d7 = 0xC000, .flags = "XNC"}},
        {"LSR.B #8,D0", {0xE008}, 22, {.d0 = 0x1280}, {.d0 = 0x1200, .flags = "XZC"}},
        {"ROL.L #4,D1", {0xE999}, 16, {.d1 = 0x12345678}, {.d1 = 0x23456781, .flags = "C"}},
        {"LSL.W D0,D0", {0xE168}, 12, {.d0 = 3}, {.d0 = 0x18}},
        {"ASR.W (A0)", {0xE0D0}, 12, {.a0 = 0x1000, .data = {0x8001}}, {.flags = "XNC", .data = {0xC000}}},
        {"ASL.W (A0)", {0xE1D0}, 12, {.a0 = 0x1000, .data = {0x8001}}, {.flags = "XVC", .data = {0x0002}}},
        {"LSR.W (A0)", {0xE2D0}, 12, {.a0 = 0x1000, .data = {0x8001}}, {.flags = "XC", .data = {0x4000}}},
        {"LSL.W (A0)", {0xE3D0}, 12, {.a0 = 0x1000, .data = {0x8001}}, {.flags = "XC", .data = {0x0002}}},
        {"ROXR.W (A0)", {0xE4D0}, 12, {.a0 = 0x1000, .flags = "X", .data = {2}}, {.flags = "N", .data = {0x8001}}},
        {"ROXL.W (A0)", {0xE5D0}, 12, {.a0 = 0x1000, .flags = "X", .data = {2}}, {.flags = "", .data = {0x0005}}},
        {"ROR.W (A0)", {0xE6D0}, 12, {.a0 = 0x1000, .data = {0x8001}}, {.flags = "NC", .data = {0xC000}}},
        {"ROL.W (A0)", {0xE7D0}, 12, {.a0 = 0x1000, .data = {0x8001}}, {.flags = "C", .data = {0x0003}}},
    });
}

// Displacements count from the word after the opcode, 0x402 here, in the short form and in the
// long one.
TEST_F(instructions, branches_and_conditions) {
    // 0x60FF is a short branch by -1, so it goes to 0x401 rather than taking another word as a
    // long displacement. A branch not taken costs 8 cycles in the short form and 12 in the word
    // form, against 10 when taken. DBF counts in the low word: 0x10000 becomes 0x1FFFF, which ends
    // the loop without a borrow from the upper half. When the condition of DBEQ holds, the counter
    // is not touched. SEQ writes a whole byte, 0xFF or 0, and leaves its neighbour.
    check({
        {"BRA.S *", {0x60FE}, 10, {}, {.pc = 0x400}},
        {"BRA.S *+1 ; no long form", {0x60FF}, 10, {}, {.pc = 0x401}},
        {"BRA.W *-$FE", {0x6000, 0xFF00}, 10, {}, {.pc = 0x302}},
        {"BSR.S *+$12", {0x6110}, 18, {}, {.a7 = 0x1FFC, .pc = 0x412, .stack = {0, 0x402}}},
        {"BSR.W *+$102", {0x6100, 0x0100}, 18, {}, {.a7 = 0x1FFC, .pc = 0x502, .stack = {0, 0x404}}},
        {"BEQ.S *+$12 ; taken", {0x6710}, 10, {.flags = "Z"}, {.pc = 0x412}},
        {"BEQ.S *+$12", {0x6710}, 8, {}, {}},
        {"BEQ.W *+$102 ; taken", {0x6700, 0x0100}, 10, {.flags = "Z"}, {.pc = 0x502}},
        {"BEQ.W *+$102", {0x6700, 0x0100}, 12, {}, {}},
        {"DBF D7,*", {0x51CF, 0xFFFE}, 10, {.d7 = 0x10001}, {.d7 = 0x10000, .pc = 0x400}},
        {"DBF D7,* ; runs out", {0x51CF, 0xFFFE}, 14, {.d7 = 0x10000}, {.d7 = 0x1FFFF}},
        {"DBEQ D0,*", {0x57C8, 0xFFFE}, 12, {.d0 = 5, .flags = "Z"}, {}},
        {"SEQ D0", {0x57C0}, 6, {.d0 = 0x1234, .flags = "Z"}, {.d0 = 0x12FF}},
        {"SEQ (A0)+", {0x57D8}, 12, {.a0 = 0x1000, .data = {0x1234}}, {.a0 = 0x1001, .data = {0x0034}}},
    });
}

// Targets are worked out before the push, and returns pop through the stack pointer of the mode
// they start in.
TEST_F(instructions, jumps_and_stack_frames) {
    // JSR (A7) goes to 0x2000, not to the 0x1FFC that A7 has after the push. RTR takes five flags
    // from 0xD8FF and leaves the upper byte of SR. RTE to user mode pops its six bytes from the
    // supervisor's stack and then swaps the pointers, so 0x2006 ends up in other_sp. LINK A6
    // pushes at 0x1000, puts that address in A6 and adds -8 for A7. LINK A7 stores the 0x1004 from
    // before the push. UNLK A7 ends with the long it popped, 0x1800, without a further 4.
    check({
        {"NOP", {0x4E71}, 4, {.flags = "XNZVC"}, {}},
        {"JMP (A1)", {0x4ED1}, 8, {.a1 = 0xAB000600}, {.pc = 0xAB000600}},
        {"JSR (6,PC)", {0x4EBA, 0x0006}, 18, {}, {.a7 = 0x1FFC, .pc = 0x408, .stack = {0, 0x404}}},
        {"JSR (A7)", {0x4E97}, 16, {}, {.a7 = 0x1FFC, .pc = 0x2000, .stack = {0, 0x402}}},
        {"RTS", {0x4E75}, 16, {.stack = {0, 0x600}}, {.a7 = 0x2004, .pc = 0x600}},
        {"RTR", {0x4E77}, 20, {.stack = {0xD8FF, 0, 0x600}}, {.a7 = 0x2006, .pc = 0x600, .flags = "XNZVC"}},
        {"RTE", {0x4E73}, 20, {.stack = {0x2304, 0, 0x600}}, {.a7 = 0x2006, .pc = 0x600, .sr = 0x2304}},
        {"RTE ; to user mode", {0x4E73}, 20,
            {.stack = {0x0011, 0, 0x600}}, {.a7 = 0x3000, .other_sp = 0x2006, .pc = 0x600, .sr = 0x0011}},
        {"LINK A6,#-8", {0x4E56, 0xFFF8}, 16,
            {.a6 = 0x10002, .a7 = 0x1004}, {.a6 = 0x1000, .a7 = 0xFF8, .data = {1, 2}}},
        {"LINK A7,#-8", {0x4E57, 0xFFF8}, 16, {.a7 = 0x1004}, {.a7 = 0xFF8, .data = {0, 0x1004}}},
        {"UNLK A6", {0x4E5E}, 12, {.a6 = 0x1000, .data = {1, 2}}, {.a6 = 0x10002, .a7 = 0x1004}},
        {"UNLK A7", {0x4E5F}, 12, {.stack = {0, 0x1800}}, {.a7 = 0x1800}},
    });
}

// In supervisor mode other_sp holds the user's stack pointer, 0x3000 at the start of a case.
// Clearing S exchanges it with A7.
TEST_F(instructions, status_register) {
    // Bits that the register does not have are dropped: 0x2101 | 0x5BE2 is 0x7BE3, which is kept
    // as 0x2303. The last case shows the same for bits 7 to 5 that are put there from outside;
    // they are gone after one instruction. MOVE (A7)+,SR pops before it swaps, so the supervisor's
    // pointer is saved as 0x2002. Reading SR is allowed in user mode.
    check({
        {"ORI #$E5,CCR", {0x003C, 0x00E5}, 20, {.flags = "XC"}, {.flags = "XZC"}},
        {"ANDI #$0A,CCR", {0x023C, 0x000A}, 20, {.flags = "XNC"}, {.flags = "N"}},
        {"EORI #$1F,CCR", {0x0A3C, 0x001F}, 20, {.flags = "XZ"}, {.flags = "NVC"}},
        {"MOVE #$FFFF,CCR", {0x44FC, 0xFFFF}, 16, {.sr = 0}, {.sr = 0x001F}},
        {"MOVE SR,D0 ; in user mode", {0x40C0}, 6, {.d0 = 0x12345678, .sr = 0x0315}, {.d0 = 0x12340315}},
        {"ORI #$5BE2,SR", {0x007C, 0x5BE2}, 20, {.sr = 0x2101}, {.sr = 0x2303}},
        {"ANDI #$DFFE,SR", {0x027C, 0xDFFE}, 20, {.flags = "ZC"}, {.a7 = 0x3000, .other_sp = 0x2000, .sr = 0x0704}},
        {"EORI #$0511,SR", {0x0A7C, 0x0511}, 20, {.flags = "C"}, {.sr = 0x2210}},
        {"MOVE (A7)+,SR", {0x46DF}, 16, {.stack = {0x0008}}, {.a7 = 0x3000, .other_sp = 0x2002, .sr = 0x0008}},
        {"MOVE A1,USP", {0x4E61}, 4, {.a1 = 0x1234}, {.other_sp = 0x1234}},
        {"MOVE USP,A6", {0x4E6E}, 4, {}, {.a6 = 0x3000}},
        {"NOP ; bits 7-5 do not last", {0x4E71}, 4, {.sr = 0x27E1}, {.sr = 0x2701}},
    });
}

// A frame is SR and then the PC, six bytes, so A7 goes from 0x2000 to 0x1FFA.
TEST_F(instructions, traps) {
    // The stacked PC is that of the next instruction for TRAP, TRAPV, CHK and a division by zero,
    // and that of the instruction itself for ILLEGAL and the words starting with A and F. TRAP #n
    // uses vector 32 + n. From user mode the stacks are swapped before the push, and the stacked
    // SR still shows user mode. CHK compares the low word as signed: 4 is within 0 to 4, 0 is
    // above -1 and clears N, 0xFFFF is below 0 and sets N. The postincrement of DIVU (A0)+ stays
    // done although the division traps.
    check({
        {"TRAP #15", {0x4E4F}, 34, {.flags = "XC"}, {.a7 = 0x1FFA, .pc = handler_of(47), .stack = {0x2711, 0, 0x402}}},
        {"TRAP #0 ; in user mode", {0x4E40}, 34, {.a7 = 0x3000, .other_sp = 0x2000, .sr = 0x0304},
            {.a7 = 0x1FFA, .other_sp = 0x3000, .pc = handler_of(32), .sr = 0x2304, .stack = {0x0304, 0, 0x402}}},
        {"TRAPV", {0x4E76}, 4, {.flags = "XNZC"}, {}},
        {"TRAPV ; traps", {0x4E76}, 38,
            {.flags = "V"}, {.a7 = 0x1FFA, .pc = handler_of(7), .stack = {0x2702, 0, 0x402}}},
        {"CHK #4,D1", {0x43BC, 0x0004}, 14, {.d1 = 0xFFFF0004, .flags = "XNZVC"}, {.flags = "X"}},
        {"CHK #-1,D1 ; above", {0x43BC, 0xFFFF}, 44,
            {.flags = "NZ"}, {.a7 = 0x1FFA, .pc = handler_of(6), .flags = "", .stack = {0x2700, 0, 0x404}}},
        {"CHK D0,D7 ; below", {0x4F80}, 40,
            {.d7 = 0xFFFF}, {.a7 = 0x1FFA, .pc = handler_of(6), .flags = "N", .stack = {0x2708, 0, 0x402}}},
        {"DIVU (A0)+,D0", {0x80D8}, 42, {.d0 = 5, .a0 = 0x1000, .flags = "C", .data = {0}},
            {.a0 = 0x1002, .a7 = 0x1FFA, .pc = handler_of(5), .stack = {0x2701, 0, 0x402}}},
        {"DIVS #0,D0", {0x81FC, 0x0000}, 42, {}, {.a7 = 0x1FFA, .pc = handler_of(5), .stack = {0x2700, 0, 0x404}}},
        {"ILLEGAL", {0x4AFC}, 34, {}, {.a7 = 0x1FFA, .pc = handler_of(4), .stack = {0x2700, 0, 0x400}}},
        {"DC.W $A123", {0xA123}, 34, {}, {.a7 = 0x1FFA, .pc = handler_of(10), .stack = {0x2700, 0, 0x400}}},
        {"DC.W $F000", {0xF000}, 34, {}, {.a7 = 0x1FFA, .pc = handler_of(11), .stack = {0x2700, 0, 0x400}}},
    });
}

// clang-format on

TEST_F(instructions, scc_bcc_and_dbcc_agree_on_every_condition) {
    // Goes through the 32 settings of the flags and, for each, the 16 condition codes in four
    // kinds of instruction.
    for (int ccr = 0; ccr < 32; ccr++) {
        const bool n = ccr & 8, z = ccr & 4, v = ccr & 2, c = ccr & 1;
        // T, HI, CC, NE, VC, PL, GE and GT. Each is followed by its opposite.
        const std::array even_conditions{true, !c && !z, !c, !z, !v, !n, n == v, !z && n == v};
        for (int code = 0; code < 16; code++) {
            SCOPED_TRACE("condition " + hex(code) + ", CCR " + hex(ccr));
            // An odd code is the opposite of the even one before it. Code 7, EQ, takes entry 3,
            // NE, and turns it round, so it holds when Z is set.
            const bool holds = even_conditions[code / 2] != code % 2;
            const auto execute = [&](uint16_t word) {
                // The condition goes into bits 11 to 8. The second word is the displacement of
                // DBcc and of the long branch; for the other two it is just the next instruction,
                // which the step does not reach.
                load({uint16_t(word | code << 8), 0x0010}, 0x2700 | ccr);
                step();
            };
            execute(0x50C0);  // Scc D0
            EXPECT_EQ(cpu.d[0], holds ? 0xFF : 0);
            execute(0x50C8);  // DBcc D0
            // D0 starts at 0. When the condition fails it is counted down to 0xFFFF, and when it
            // holds it is left alone.
            EXPECT_EQ(cpu.d[0], holds ? 0 : 0xFFFF);
            // Among the branches these two codes are BRA and BSR, which test nothing.
            if (code < 2) continue;
            execute(0x6000);  // Bcc.W
            // Taken, both forms reach start + 2 + 0x10. Otherwise the PC passes the opcode and, in
            // the long form, the displacement too.
            EXPECT_EQ(cpu.pc, start + (holds ? 0x12 : 4));
            execute(0x6010);  // Bcc.S
            EXPECT_EQ(cpu.pc, start + (holds ? 0x12 : 2));
        }
    }
}

// The register and the CCR after the shift or rotate of an opcode word, worked out one bit at a time.
std::pair<uint32_t, int> shift_by_steps(uint16_t word, uint32_t contents, int count, bool x) {
    // In the order of the opcode's bits 4 and 3.
    enum { arithmetic, logical, through_x, rotate };
    const int kind = word >> 3 & 3;
    const bool left = word & 0x100;
    // For a word, top is 0x8000 and mask 0xFFFF. For a long, 2 * top wraps to 0, and subtracting 1
    // gives the full 32 bits.
    const uint32_t top = 1U << ((8 << (word >> 6 & 3)) - 1), mask = 2 * top - 1;

    uint32_t value = contents & mask;
    // This is C for a count of 0: a copy of X when rotating through it, otherwise clear.
    bool c = kind == through_x && x, v = false;
    for (int n = 0; n < count; n++) {
        const bool sign = value & top;
        c = left ? sign : value & 1;
        // The bit that comes in: the one going out for a plain rotate, the old X for a rotate
        // through it, the sign for ASR, and 0 for the others. X is therefore updated after this.
        const bool in = kind == rotate ? c : kind == through_x ? x : kind == arithmetic && !left && sign;
        value = left ? (value << 1 | in) & mask : value >> 1 | in * top;
        // V stays set once a step has changed the sign, even if a later step restores it.
        if (kind == arithmetic && sign != bool(value & top)) v = true;
        if (kind != rotate) x = c;
    }
    // A byte or word shift keeps the upper part of the register.
    return {(contents & ~mask) | value, x << 4 | bool(value & top) << 3 | (value == 0) << 2 | v << 1 | c};
}

TEST_F(instructions, shifts_by_a_register_equal_that_many_single_steps) {
    // The 24 forms are four kinds, two directions and three sizes. Form 13 is kind 1, left, size
    // 1: LSL.W.
    for (int form = 0; form < 24; form++) {
        const int kind = form % 4, left = form / 4 % 2, size = form / 8;
        const uint16_t word = 0xE220 | left << 8 | size << 6 | kind << 3;  // D1,D0
        for (const uint32_t contents : {0x00000000U, 0xFFFFFFFFU, 0x80008081U, 0x4B1D2E56U, 0x00000001U})
            for (int count = 0; count <= 65; count++)
                for (const bool x : {false, true}) {
                    // Starts with N, Z, V and C set, so a flag that the core forgets to clear
                    // shows up.
                    load({word}, 0x270F | x << 4);
                    cpu.d = {contents, uint32_t(count)};
                    // The count is taken modulo 64 for time and result alike: 64 moves nothing,
                    // and 65 moves one bit.
                    ASSERT_EQ(step(), (size == 2 ? 8 : 6) + 2 * (count % 64)) << hex(word);
                    ASSERT_EQ(std::pair(cpu.d[0], cpu.sr & 0xFF), shift_by_steps(word, contents, count % 64, x))
                        << hex(word) << " on " << hex(contents) << " by " << count << " with X " << x;
                }
    }
}

}  // namespace
}  // namespace tavok
