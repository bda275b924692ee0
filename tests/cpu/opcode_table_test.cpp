// Which words are instructions, how long they are and what they cost.
#include "cpu/opcode_table.h"

#include <array>

#include "cpu/machine.h"

namespace tavok {
namespace {

// Finds out what a word is by running it on the CPU and looking at where the PC ends up, so the
// opcode table is checked against behaviour and not against a second table.
class opcodes : public machine {
protected:
    opcodes() {
        // RESET is one of the words that the sweeps run, so it gets a callback with nothing to do.
        fresh.reset_callback = [] {};
    }

    // Runs a word with the registers clear and `filler` for every extension word. Returns its cycles.
    uint32_t execute(uint16_t word, uint16_t filler, uint16_t ccr = 0) {
        // Five words are enough for the longest instruction. Status 0x2700 is supervisor mode with
        // interrupts masked, so privileged instructions run instead of trapping.
        load({word, filler, filler, filler, filler}, 0x2700 | ccr);
        return step();
    }

    bool is_illegal(uint16_t word) {
        execute(word, 0);
        // Vector 4 is the illegal instruction exception. Words of lines A and F trap through
        // vectors of their own, so they do not count as illegal here.
        return cpu.pc == handler_of(4);
    }

    // How far an instruction takes the PC before any jump. A displacement of 2 branches to the next instruction.
    uint32_t words_consumed(uint16_t word) {
        constexpr uint16_t jsr = 0x4E80, jmp = 0x4EC0, rts = 0x4E75, rtr = 0x4E77;
        // A branch with a non-zero low byte carries its displacement in the opcode word, so it is
        // one word long and may land elsewhere. With a low byte of zero the displacement is the
        // extension word: filler 2 leads to start + 2 + 2, just past the two words.
        const bool short_branch = word >> 12 == 6 && (word & 0xFF) != 0;
        // The returns take their PC from the stack, so where they land says nothing about their
        // length.
        if (short_branch || word == rts || word == rtr || word == rte) return 1;
        // JMP leaves no trace of where it came from, but JSR with the same addressing mode has the
        // same length and pushes its return address. 0x4ED0 is thus measured as 0x4E90.
        if ((word & 0xFFC0) == jmp) return words_consumed(word - jmp + jsr);

        execute(word, 2);
        // A JSR with a mode it does not allow ends in the illegal instruction handler and pushes
        // an exception frame, not a return address. The test for a trap relies on the handlers
        // lying above wherever an untrapped word can end up.
        const bool called = (word & 0xFFC0) == jsr && cpu.pc != handler_of(4), trapped = cpu.pc >= handler_of(0);
        // Three places hold the end: the return address of a call, the PC in an exception frame,
        // or the PC itself. TRAP #0 pushes start + 2, which makes one word.
        const uint32_t end = called ? long_at(cpu.a[7]) : trapped ? pushed_pc() : cpu.pc;
        return std::max(1U, (end - start) / 2);  // a refused word pushes its own address
    }
};

TEST_F(opcodes, each_line_has_its_share_of_illegal_words) {
    std::array<int, 16> illegal{};
    for (int word = 0; word <= 0xFFFF; word++) illegal[word >> 12] += is_illegal(word);
    EXPECT_THAT(illegal,
                testing::ElementsAre(1107, 1046, 558, 558, 2139, 512, 0, 2048, 840, 328, 0, 328, 648, 328, 688, 0));
}

// The two facts that keep fetches inside their region.
TEST_F(opcodes, every_word_has_its_listed_length_and_costs_four_cycles_a_word) {
    // The assertions are fatal, so the sweep stops at the first wrong word and names it instead of
    // reporting thousands.
    for (int word = 0; word <= 0xFFFF; word++) {
        const uint32_t length = words_consumed(word);
        ASSERT_EQ(m68k::instruction_words[word], length) << hex(word);
        // Five is reached by moves such as MOVE.L #imm,abs.L: the opcode, two words of immediate
        // and two of address.
        ASSERT_LE(length, 5) << hex(word);
        if (word == stop) continue;  // nothing runs after it

        // Zeros make the cheapest counts and register lists, and these flags take each condition both ways.
        for (const uint16_t ccr : {0x00, 0x07, 0x08}) ASSERT_GE(execute(word, 0, ccr), 4 * length) << hex(word);
    }
}

constexpr int no = 0;  // the mode is illegal, or makes another instruction

struct timing_row {
    const char* assembly;
    // The opcode with its low six bits, the addressing mode, left at zero for the test to fill in.
    uint16_t word;
    // One entry for each of mode_fields, in the same order. A row that lists fewer has zeros for
    // the rest, which equal `no`: ORI.W gives nine, so its PC-relative and immediate modes are
    // left out.
    std::array<int, 12> cycles;
};

// In octal the two digits are the mode and register fields of the opcode. Modes 0 to 6 use
// register 0, and under mode 7 the register picks abs.W, abs.L, (d16,PC), (d8,PC,Xn) or #imm.
constexpr std::array<uint16_t, 12> mode_fields{000, 010, 020, 030, 040, 050, 060, 070, 071, 072, 073, 074};

// clang-format off
constexpr timing_row timings[] = {
    // Dn, An, (An), (An)+, -(An), (d16,An), (d8,An,Xn), abs.W, abs.L, (d16,PC), (d8,PC,Xn), #imm
    {"MOVE.B <ea>,D0",    0x1000, { 4,  4,  8,  8, 10, 12, 14, 12, 16, 12, 14,  8}},
    {"MOVE.W <ea>,-(A1)", 0x3300, { 8,  8, 12, 12, 14, 16, 18, 16, 20, 16, 18, 12}},
    {"MOVE.L <ea>,abs.L", 0x23C0, {20, 20, 28, 28, 30, 32, 34, 32, 36, 32, 34, 28}},
    {"MOVEA.L <ea>,A0",   0x2040, { 4,  4, 12, 12, 14, 16, 18, 16, 20, 16, 18, 12}},
    {"ORI.W #0,<ea>",     0x0040, { 8, no, 16, 16, 18, 20, 22, 20, 24}},
    {"ADDI.L #0,<ea>",    0x0680, {16, no, 28, 28, 30, 32, 34, 32, 36}},
    {"ANDI.L #0,<ea>",    0x0280, {14, no, 28, 28, 30, 32, 34, 32, 36}},
    {"CMPI.B #0,<ea>",    0x0C00, { 8, no, 12, 12, 14, 16, 18, 16, 20}},
    {"CMPI.L #0,<ea>",    0x0C80, {14, no, 20, 20, 22, 24, 26, 24, 28}},
    {"BTST D0,<ea>",      0x0100, { 6, no,  8,  8, 10, 12, 14, 12, 16, 12, 14,  8}},
    {"BSET D0,<ea>",      0x01C0, { 8, no, 12, 12, 14, 16, 18, 16, 20}},
    {"BTST #0,<ea>",      0x0800, {10, no, 12, 12, 14, 16, 18, 16, 20, 16, 18, 12}},
    {"BCLR #0,<ea>",      0x0880, {14, no, 16, 16, 18, 20, 22, 20, 24}},
    {"NEG.W <ea>",        0x4440, { 4, no, 12, 12, 14, 16, 18, 16, 20}},
    {"NOT.L <ea>",        0x4680, { 6, no, 20, 20, 22, 24, 26, 24, 28}},
    {"CLR.W <ea>",        0x4240, { 4, no, 10, 10, 12, 14, 16, 14, 18}},
    {"CLR.L <ea>",        0x4280, { 8, no, 20, 20, 22, 24, 26, 24, 28}},
    {"TST.L <ea>",        0x4A80, { 4, no, 12, 12, 14, 16, 18, 16, 20}},
    {"TAS <ea>",          0x4AC0, { 4, no, 18, 18, 20, 22, 24, 22, 26}},
    {"NBCD <ea>",         0x4800, { 6, no, 12, 12, 14, 16, 18, 16, 20}},
    {"MOVE SR,<ea>",      0x40C0, { 6, no, 12, 12, 14, 16, 18, 16, 20}},
    {"MOVE <ea>,CCR",     0x44C0, {12, no, 16, 16, 18, 20, 22, 20, 24, 20, 22, 16}},
    {"MOVE <ea>,SR",      0x46C0, {12, no, 16, 16, 18, 20, 22, 20, 24, 20, 22, 16}},
    {"JMP <ea>",          0x4EC0, {no, no,  8, no, no, 10, 14, 10, 12, 10, 14}},
    {"JSR <ea>",          0x4E80, {no, no, 16, no, no, 18, 22, 18, 20, 18, 22}},
    {"LEA <ea>,A0",       0x41C0, {no, no,  4, no, no,  8, 12,  8, 12,  8, 12}},
    {"PEA <ea>",          0x4840, {no, no, 12, no, no, 16, 20, 16, 20, 16, 20}},
    {"MOVEM.W #0,<ea>",   0x4880, {no, no,  8, no,  8, 12, 14, 12, 16}},
    {"MOVEM.L <ea>,#0",   0x4CC0, {no, no, 12, 12, no, 16, 18, 16, 20, 16, 18}},
    {"ADDQ.W #1,<ea>",    0x5240, { 4,  8, 12, 12, 14, 16, 18, 16, 20}},
    {"SUBQ.L #1,<ea>",    0x5380, { 8,  8, 20, 20, 22, 24, 26, 24, 28}},
    {"ST <ea>",           0x50C0, { 6, no, 12, 12, 14, 16, 18, 16, 20}},
    {"SF <ea>",           0x51C0, { 4, no, 12, 12, 14, 16, 18, 16, 20}},
    {"OR.B <ea>,D0",      0x8000, { 4, no,  8,  8, 10, 12, 14, 12, 16, 12, 14,  8}},
    {"ADD.L <ea>,D0",     0xD080, { 8,  8, 14, 14, 16, 18, 20, 18, 22, 18, 20, 16}},
    {"SUB.W D0,<ea>",     0x9140, {no, no, 12, 12, 14, 16, 18, 16, 20}},
    {"EOR.L D0,<ea>",     0xB180, { 8, no, 20, 20, 22, 24, 26, 24, 28}},
    {"ADDA.W <ea>,A0",    0xD0C0, { 8,  8, 12, 12, 14, 16, 18, 16, 20, 16, 18, 12}},
    {"SUBA.L <ea>,A0",    0x91C0, { 8,  8, 14, 14, 16, 18, 20, 18, 22, 18, 20, 16}},
    {"CMP.L <ea>,D0",     0xB080, { 6,  6, 14, 14, 16, 18, 20, 18, 22, 18, 20, 14}},
    {"CMPA.W <ea>,A0",    0xB0C0, { 6,  6, 10, 10, 12, 14, 16, 14, 18, 14, 16, 10}},
    {"ROXL.W <ea>",       0xE5C0, {no, no, 12, 12, 14, 16, 18, 16, 20}},
};
// clang-format on

TEST_F(opcodes, cycles_follow_the_addressing_mode) {
    for (const timing_row& row : timings)
        for (size_t mode = 0; mode < mode_fields.size(); mode++) {
            // Running it would time something else: BTST D0 with mode 010 is 0x0108, which is a
            // MOVEP.
            if (row.cycles[mode] == no) continue;
            // MOVE.B with 072 becomes 0x103A, reading through (d16,PC), and has to take 12 cycles.
            // Filler 0 also gives MOVEM an empty register list, so its row holds the cost without
            // any transfers.
            EXPECT_EQ(execute(row.word | mode_fields[mode], 0), row.cycles[mode]) << row.assembly << ", mode " << mode;
        }
}

}  // namespace
}  // namespace tavok
