/*
 * Fills the opcode table by letting each instruction family claim its words. The first claim to a
 * word holds, so the order of installation settles overlaps.
 */
#include "cpu/opcode_table.h"

#include "cpu/encoding.h"

namespace tavok::m68k {

void install_handler(handler routine, uint16_t word, uint16_t free_bits, int length) {
    // `word` must have its free bits clear, since each subset is ORed into it. With free bits
    // 0007, one call covers eight words.
    for_each_subset(free_bits, [&](uint16_t subset) {
        if (opcode_table[word | subset]) return;
        opcode_table[word | subset] = routine;
        instruction_words[word | subset] = length;
    });
}

void build_opcode_table() {
    // Null marks a free word, so old entries must go before the first family is installed.
    opcode_table.fill(nullptr);
    install_add_sub();
    install_bit();
    install_branch();
    install_compare();
    install_control();
    install_decimal();
    install_immediate();
    install_logic();
    install_move();
    install_movem_lea();
    install_multiply_divide();
    install_quick();
    install_shift();
    install_single_operand();
    install_illegal();  // takes every word that is left
}

}  // namespace tavok::m68k
