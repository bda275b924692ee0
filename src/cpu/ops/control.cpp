// Jumps, returns, stack frames, traps and the supervisor's instructions.
#include <algorithm>

#include "cpu/ops/family.h"

namespace tavok::m68k {
namespace {

// JMP, and what JSR adds its push to
template <mode M> constexpr int jump_time = M == mode::indirect ? 8 : M == mode::absolute_long ? 12 : 2 + lea_time<M>;

template <mode M> void op_jmp(opcode op) { jump(effective_address<M>(op & 7), jump_time<M>); }

template <mode M> void op_jsr(opcode op) {
    // The address is worked out before call() reads the PC, so the extension words are already
    // consumed and the return address lies past the whole instruction.
    call(effective_address<M>(op & 7), jump_time<M> + access_time<size::longword>);
}

void op_rts(opcode /*op*/) { jump(pop<size::longword>(), 16); }

void op_rtr(opcode /*op*/) {
    // The CCR word lies on top of the return address, so it comes off first. Only the flags are
    // restored, so no privilege is needed.
    unpack_ccr(pop<size::word>());
    jump(pop<size::longword>(), 20);
}

void op_rte(opcode /*op*/) {
    // Checked before anything is popped, so a refused RTE leaves the stack as it was.
    if (!in_supervisor_mode()) return privilege_violation();
    // Both values must come off before SR is written: the new SR may leave supervisor mode, and A7
    // would then be the user's stack pointer.
    const uint16_t sr = pop<size::word>();
    const uint32_t target = pop<size::longword>();
    write_sr(sr);
    set_pc(target);
    exec_resume(20);
}

// LINK An,#d16
void op_link(opcode op) {
    // With A7 = 0x1000, LINK A6,#-8 saves A6 at 0xFFC, points A6 there and moves A7 down to 0xFF4.
    // The displacement is signed, and a negative one reserves room.
    push<size::longword>(cpu.a[op & 7]);
    cpu.a[op & 7] = cpu.a[7];
    cpu.a[7] += fetch_displacement();
    next(16);
}

// UNLK An
void op_unlk(opcode op) {
    // Drops whatever lies below the frame. After the LINK example above, A7 returns to 0xFFC, and
    // the pop restores A6 and leaves A7 at 0x1000.
    cpu.a[7] = cpu.a[op & 7];
    cpu.a[op & 7] = pop<size::longword>();
    next(12);
}

// MOVE An,USP
void op_move_to_usp(opcode op) {
    if (!in_supervisor_mode()) return privilege_violation();
    // other_sp is the user's stack pointer only while the supervisor's is in A7, so the check
    // above is needed for correctness as well as for privilege.
    cpu.other_sp = cpu.a[op & 7];
    next(4);
}

// MOVE USP,An
void op_move_from_usp(opcode op) {
    if (!in_supervisor_mode()) return privilege_violation();
    cpu.a[op & 7] = cpu.other_sp;
    next(4);
}

// TRAP #n
void op_trap(opcode op) { trap(vectors::first_trap + static_cast<int>(op & 15), trap_time); }

// Trapping takes 4 cycles more than on the chip.
void op_trapv(opcode /*op*/) {
    if (run.flag_v) trap(vectors::trapv, 4 + trap_time);
    else next(4);
}

void op_reset(opcode /*op*/) {
    if (!in_supervisor_mode()) return privilege_violation();
    // Without a callback the handler ends here and charges nothing itself.
    if (!cpu.reset_callback) return exec_exit_at_instruction();
    cpu.reset_callback();
    next(132);
}

void op_nop(opcode /*op*/) { next(4); }

// STOP #imm. The rest of the slice counts as spent.
void op_stop(opcode /*op*/) {
    if (!in_supervisor_mode()) return privilege_violation();
    write_sr(fetch_word());
    // ORed in, so that the other bits of this entry survive.
    cpu.irq[0] |= irq_stopped;
    charge(4);
    // Only a positive remainder is dropped. With 100 cycles left, the charge leaves 96 and this
    // makes it 0; with 2 left, the overrun of -2 stays on the books.
    set_remaining_budget(std::min<int64_t>(remaining_budget(), 0));
}

void op_illegal(opcode /*op*/) { refuse_instruction(vectors::illegal_instruction); }
// Line A and line F are the words whose top four bits are 1010 and 1111. Each has its own vector.
void op_line_a(opcode /*op*/) { refuse_instruction(vectors::line_a); }
void op_line_f(opcode /*op*/) { refuse_instruction(vectors::line_f); }

}  // namespace

// Rows with a mode field get a handler for each mode. The rest share one handler a row, which
// takes any register or trap number from the opcode word as it runs.
void install_control() {
    install<opcode_map::jmp>([](auto f) { return op_jmp<f.mode>; });
    install<opcode_map::jsr>([](auto f) { return op_jsr<f.mode>; });
    install<opcode_map::rts, op_rts>();
    install<opcode_map::rtr, op_rtr>();
    install<opcode_map::rte, op_rte>();
    install<opcode_map::link, op_link>();
    install<opcode_map::unlk, op_unlk>();
    install<opcode_map::move_to_usp, op_move_to_usp>();
    install<opcode_map::move_from_usp, op_move_from_usp>();
    install<opcode_map::trap, op_trap>();
    install<opcode_map::trapv, op_trapv>();
    install<opcode_map::reset, op_reset>();
    install<opcode_map::nop, op_nop>();
    install<opcode_map::stop, op_stop>();
    install<opcode_map::line_a, op_line_a>();
    install<opcode_map::line_f, op_line_f>();
}

// Separate from install_control because a word keeps the first handler it gets, so the moment of
// this call decides which words it can take.
void install_illegal() { install<opcode_map::illegal, op_illegal>(); }

}  // namespace tavok::m68k
