// One handler for each of the 65536 opcode words.
#pragma once

#include <array>
#include <cstdint>

namespace tavok::m68k {

using opcode = uint32_t;

// Entered with the PC just past the opcode word.
using handler = void (*)(opcode);

inline std::array<handler, 0x10000> opcode_table;

// The length of each instruction, its opcode word included.
inline std::array<uint8_t, 0x10000> instruction_words;

void build_opcode_table();

// Gives a handler to `word` and to every word that differs from it only in `free_bits`, unless they have one.
void install_handler(handler routine, uint16_t word, uint16_t free_bits, int length);

// Each file of ops/ installs its rows of the opcode map.
void install_add_sub();
void install_bit();
void install_branch();
void install_compare();
void install_control();
void install_decimal();
void install_illegal();
void install_immediate();
void install_logic();
void install_move();
void install_movem_lea();
void install_multiply_divide();
void install_quick();
void install_shift();
void install_single_operand();

}  // namespace tavok::m68k
