// The opcode map: each family's bit pattern, the addressing modes that it accepts, and what follows the opcode word.
// encoding.h explains the patterns. Where a row has SS, a byte operation on An is not accepted.
#pragma once

#include "cpu/encoding.h"
#include "cpu/modes.h"

namespace tavok::m68k::opcode_map {

using namespace modes;

// clang-format off

// Line 0: bits, MOVEP and immediate data
inline constexpr encoding movep_to_register {"0000 RRR 10L 001 yyy", no_operand,       extension::word};
// Fits the pattern of BCLR and BSET with mode 1. Their mode sets leave out An, so the words stay
// distinct: 0188 is MOVEP.W D0,(d16,A0).
inline constexpr encoding movep_to_memory   {"0000 RRR 11L 001 yyy", no_operand,       extension::word};
// BTST only reads its operand, so PC-relative and immediate operands are accepted. The three rows
// below write the operand back and need an alterable one.
inline constexpr encoding btst              {"0000 RRR 100 MMM yyy", data};
inline constexpr encoding bchg              {"0000 RRR 101 MMM yyy", data_alterable};
inline constexpr encoding bclr              {"0000 RRR 110 MMM yyy", data_alterable};
inline constexpr encoding bset              {"0000 RRR 111 MMM yyy", data_alterable};
// The extension word holds the bit number and comes before any extension words of the operand.
// 0810 is BTST #n,(A0).
inline constexpr encoding btst_static       {"0000 100 000 MMM yyy", data,             extension::word};
inline constexpr encoding bchg_static       {"0000 100 001 MMM yyy", data_alterable,   extension::word};
inline constexpr encoding bclr_static       {"0000 100 010 MMM yyy", data_alterable,   extension::word};
inline constexpr encoding bset_static       {"0000 100 011 MMM yyy", data_alterable,   extension::word};
// Mode 7 with register 4 would be an immediate destination, which data_alterable excludes. That
// frees 003C for the CCR and 007C for SR.
inline constexpr encoding ori_to_ccr        {"0000 000 000 111 100", no_operand,       extension::word};
inline constexpr encoding ori_to_sr         {"0000 000 001 111 100", no_operand,       extension::word};
inline constexpr encoding andi_to_ccr       {"0000 001 000 111 100", no_operand,       extension::word};
inline constexpr encoding andi_to_sr        {"0000 001 001 111 100", no_operand,       extension::word};
inline constexpr encoding eori_to_ccr       {"0000 101 000 111 100", no_operand,       extension::word};
inline constexpr encoding eori_to_sr        {"0000 101 001 111 100", no_operand,       extension::word};
// SS takes the values 00, 01 and 10 for byte, word and longword. The immediate data precedes the
// destination's extension words. In the ADDI row below, 0640 is ADDI.W #imm,D0.
inline constexpr encoding ori               {"0000 000 0SS MMM yyy", data_alterable,   extension::immediate};
inline constexpr encoding andi              {"0000 001 0SS MMM yyy", data_alterable,   extension::immediate};
inline constexpr encoding subi              {"0000 010 0SS MMM yyy", data_alterable,   extension::immediate};
inline constexpr encoding addi              {"0000 011 0SS MMM yyy", data_alterable,   extension::immediate};
inline constexpr encoding eori              {"0000 101 0SS MMM yyy", data_alterable,   extension::immediate};
// CMPI writes nothing back, yet it takes the same modes as the rows above.
inline constexpr encoding cmpi              {"0000 110 0SS MMM yyy", data_alterable,   extension::immediate};

// Lines 1-3: moves. Unlike the chip, MOVE.B accepts An as its source.
inline constexpr encoding move_b            {"0001 RRR DDD MMM yyy", all,              extension::none, size::byte};
// Moves encode their size in the line number instead of an SS field. The destination has its
// register before its mode, the reverse of the source: 2280 is MOVE.L D0,(A1).
inline constexpr encoding move_l            {"0010 RRR DDD MMM yyy", all,              extension::none, size::longword};
// The destination mode is fixed at 001, so 2240 is MOVEA.L D0,A1. It is apart from MOVE because a
// write to An fills all 32 bits and leaves the condition codes alone.
inline constexpr encoding movea_l           {"0010 RRR 001 MMM yyy", all,              extension::none, size::longword};
inline constexpr encoding move_w            {"0011 RRR DDD MMM yyy", all};
inline constexpr encoding movea_w           {"0011 RRR 001 MMM yyy", all};

// Line 4: miscellaneous
inline constexpr encoding chk               {"0100 RRR 110 MMM yyy", data};
// LEA needs an address and not its contents, so only control modes fit. The same holds for PEA,
// JSR and JMP.
inline constexpr encoding lea               {"0100 RRR 111 MMM yyy", control};
inline constexpr encoding negx              {"0100 000 0SS MMM yyy", data_alterable};
// Uses the size code 11 that NEGX leaves free: 40C0 is MOVE SR,D0. MOVE to CCR, MOVE to SR and TAS
// share a pattern with NEG, NOT and TST in the same way.
inline constexpr encoding move_from_sr      {"0100 000 011 MMM yyy", data_alterable};
inline constexpr encoding clr               {"0100 001 0SS MMM yyy", data_alterable};
inline constexpr encoding neg               {"0100 010 0SS MMM yyy", data_alterable};
inline constexpr encoding move_to_ccr       {"0100 010 011 MMM yyy", data};
inline constexpr encoding not_              {"0100 011 0SS MMM yyy", data_alterable};
inline constexpr encoding move_to_sr        {"0100 011 011 MMM yyy", data};
inline constexpr encoding nbcd              {"0100 100 000 MMM yyy", data_alterable};
// Fits the pattern of PEA with mode 0, which is no control mode. 4840 is SWAP D0, and 4850 is PEA
// (A0).
inline constexpr encoding swap              {"0100 100 001 000 yyy"};
inline constexpr encoding pea               {"0100 100 001 MMM yyy", control};
inline constexpr encoding ext               {"0100 100 01L 000 yyy"};
// Mode 0 under this pattern is EXT, which movem_store leaves free: 4880 is EXT.W D0, and 4890
// stores registers at (A0). The extension word is the register mask and precedes those of the
// operand.
inline constexpr encoding movem_regs_to_mem {"0100 100 01L MMM yyy", movem_store,      extension::word};
inline constexpr encoding tst               {"0100 101 0SS MMM yyy", data_alterable};
// data_alterable has no immediate mode, so 4AFC, the chip's ILLEGAL instruction, is not taken for
// a TAS.
inline constexpr encoding tas               {"0100 101 011 MMM yyy", data_alterable};
inline constexpr encoding movem_mem_to_regs {"0100 110 01L MMM yyy", movem_load,       extension::word};
// The four n bits are the trap number, so 4E43 is TRAP #3.
inline constexpr encoding trap              {"0100 111 001 00n nnn"};
inline constexpr encoding link              {"0100 111 001 010 yyy", no_operand,       extension::word};
inline constexpr encoding unlk              {"0100 111 001 011 yyy"};
inline constexpr encoding move_to_usp       {"0100 111 001 100 yyy"};
inline constexpr encoding move_from_usp     {"0100 111 001 101 yyy"};
inline constexpr encoding reset             {"0100 111 001 110 000"};
inline constexpr encoding nop               {"0100 111 001 110 001"};
// The extension word is the new value of the status register.
inline constexpr encoding stop              {"0100 111 001 110 010", no_operand,       extension::word};
inline constexpr encoding rte               {"0100 111 001 110 011"};
// No row covers 4E74, the word between RTE and RTS, so it is left to the illegal row.
inline constexpr encoding rts               {"0100 111 001 110 101"};
inline constexpr encoding trapv             {"0100 111 001 110 110"};
inline constexpr encoding rtr               {"0100 111 001 110 111"};
inline constexpr encoding jsr               {"0100 111 010 MMM yyy", control};
inline constexpr encoding jmp               {"0100 111 011 MMM yyy", control};

// Line 5: quick arithmetic and conditions
inline constexpr encoding dbcc              {"0101 CCCC 11 001 yyy", no_operand,       extension::word};
// Mode 1 belongs to DBcc and is missing from data_alterable: 51C8 is DBF D0, while 51C0 is SF D0.
inline constexpr encoding scc               {"0101 CCCC 11 MMM yyy", data_alterable};
// RRR is the operand itself, 1 to 8, with 0 standing for 8: 5048 is ADDQ.W #8,A0.
inline constexpr encoding addq              {"0101 RRR 0SS MMM yyy", alterable};
inline constexpr encoding subq              {"0101 RRR 1SS MMM yyy", alterable};

// Lines 6 and 7: branches and MOVEQ. These branch rows overlap, and the earlier one holds.
inline constexpr encoding bra_word          {"0110 0000 0000 0000",  no_operand,       extension::word};
// A displacement byte of zero announces a word displacement, so 6000 fits this row too but belongs
// to bra_word.
inline constexpr encoding bra_byte          {"0110 0000 dddd dddd"};
inline constexpr encoding bsr_word          {"0110 0001 0000 0000",  no_operand,       extension::word};
inline constexpr encoding bsr_byte          {"0110 0001 dddd dddd"};
// CCCC also matches 0000 and 0001, the codes of BRA and BSR. The word 6100 fits four of these
// rows, and bsr_word has to get it.
inline constexpr encoding bcc_word          {"0110 CCCC 0000 0000",  no_operand,       extension::word};
inline constexpr encoding bcc_byte          {"0110 CCCC dddd dddd"};
// The data byte is sign-extended to 32 bits, so 70FF puts FFFFFFFF in D0. Bit 8 must be clear, and
// words with it set have no row here.
inline constexpr encoding moveq             {"0111 RRR0 dddd dddd"};

// Line 8
inline constexpr encoding divu              {"1000 RRR 011 MMM yyy", data};
inline constexpr encoding divs              {"1000 RRR 111 MMM yyy", data};
// F chooses between Dn and -(An) for both operands: 8100 is SBCD D0,D0 and 8108 is SBCD
// -(A0),-(A0). OR to memory accepts neither register mode, which keeps these words free. ABCD
// relates to AND in the same way.
inline constexpr encoding sbcd              {"1000 RRR 100 00F yyy"};
inline constexpr encoding or_to_register    {"1000 RRR 0SS MMM yyy", data};
inline constexpr encoding or_to_memory      {"1000 RRR 1SS MMM yyy", memory_alterable};

// Line 9
inline constexpr encoding suba              {"1001 RRR L11 MMM yyy", all};
// Takes the register modes that sub_to_memory excludes, so 9140 is SUBX.W D0,D0. ADDX and ADD pair
// up alike.
inline constexpr encoding subx              {"1001 RRR 1SS 00F yyy"};
// Accepts An as its source, which the logical operations do not. SS is never 11 here, as those
// words are SUBA.
inline constexpr encoding sub_to_register   {"1001 RRR 0SS MMM yyy", all};
inline constexpr encoding sub_to_memory     {"1001 RRR 1SS MMM yyy", memory_alterable};

// Line B
inline constexpr encoding cmpa              {"1011 RRR L11 MMM yyy", all};
inline constexpr encoding cmp               {"1011 RRR 0SS MMM yyy", all};
// Mode 1 is absent from the EOR row, so B348 is CMPM.W (A0)+,(A1)+.
inline constexpr encoding cmpm              {"1011 RRR 1SS 001 yyy"};
inline constexpr encoding eor               {"1011 RRR 1SS MMM yyy", data_alterable};

// Line C
inline constexpr encoding mulu              {"1100 RRR 011 MMM yyy", data};
inline constexpr encoding muls              {"1100 RRR 111 MMM yyy", data};
inline constexpr encoding abcd              {"1100 RRR 100 00F yyy"};
// The EXG rows use register modes that AND to memory rejects. C141 swaps D0 with D1, C149 swaps A0
// with A1, and C189 swaps D0 with A1.
inline constexpr encoding exg_data          {"1100 RRR 101 000 yyy"};
inline constexpr encoding exg_address       {"1100 RRR 101 001 yyy"};
inline constexpr encoding exg_mixed         {"1100 RRR 110 001 yyy"};
inline constexpr encoding and_to_register   {"1100 RRR 0SS MMM yyy", data};
inline constexpr encoding and_to_memory     {"1100 RRR 1SS MMM yyy", memory_alterable};

// Line D
inline constexpr encoding adda              {"1101 RRR L11 MMM yyy", all};
inline constexpr encoding addx              {"1101 RRR 1SS 00F yyy"};
inline constexpr encoding add_to_register   {"1101 RRR 0SS MMM yyy", all};
inline constexpr encoding add_to_memory     {"1101 RRR 1SS MMM yyy", memory_alterable};

// Line E: shifts and rotates
inline constexpr encoding asr               {"1110 RRR 0SS F00 yyy"};
inline constexpr encoding asl               {"1110 RRR 1SS F00 yyy"};
inline constexpr encoding lsr               {"1110 RRR 0SS F01 yyy"};
// With F clear, RRR is the count, and 0 means 8. With F set, RRR names the data register that
// holds the count. E348 is LSL.W #1,D0.
inline constexpr encoding lsl               {"1110 RRR 1SS F01 yyy"};
inline constexpr encoding roxr              {"1110 RRR 0SS F10 yyy"};
inline constexpr encoding roxl              {"1110 RRR 1SS F10 yyy"};
inline constexpr encoding ror               {"1110 RRR 0SS F11 yyy"};
inline constexpr encoding rol               {"1110 RRR 1SS F11 yyy"};
inline constexpr encoding asr_memory        {"1110 000 011 MMM yyy", memory_alterable};
// Size code 11 marks the memory forms, which shift one word by one bit: E1D0 is ASL.W (A0).
inline constexpr encoding asl_memory        {"1110 000 111 MMM yyy", memory_alterable};
inline constexpr encoding lsr_memory        {"1110 001 011 MMM yyy", memory_alterable};
inline constexpr encoding lsl_memory        {"1110 001 111 MMM yyy", memory_alterable};
inline constexpr encoding roxr_memory       {"1110 010 011 MMM yyy", memory_alterable};
inline constexpr encoding roxl_memory       {"1110 010 111 MMM yyy", memory_alterable};
inline constexpr encoding ror_memory        {"1110 011 011 MMM yyy", memory_alterable};
inline constexpr encoding rol_memory        {"1110 011 111 MMM yyy", memory_alterable};

// No instruction
inline constexpr encoding line_a            {"1010 xxx xxx xxx xxx"};
inline constexpr encoding line_f            {"1111 xxx xxx xxx xxx"};
// Matches every word, so it may only be installed after all other rows.
inline constexpr encoding illegal           {"xxxx xxx xxx xxx xxx"};

// clang-format on

}  // namespace tavok::m68k::opcode_map
