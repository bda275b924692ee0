/*
 * Moves the CPU between its two modes and into exception handlers. An interrupt goes through
 * check_interrupts to take_exception, which changes mode by way of write_sr, and that swaps the
 * stack pointers and the region lists together. The condition codes live in `run`, the rest of SR
 * in `cpu.sr`.
 */
#include "cpu/exceptions.h"

#include <bit>
#include <tuple>
#include <utility>

#include "cpu/operand.h"
#include "cpu/timing.h"

namespace tavok::m68k {

void select_region_lists() {
    auto current = std::tie(cpu.fetch, cpu.read_byte, cpu.read_word, cpu.write_byte, cpu.write_word);
    const auto wanted = in_supervisor_mode() ? std::tie(cpu.super_fetch, cpu.super_read_byte, cpu.super_read_word,
                                                        cpu.super_write_byte, cpu.super_write_word)
                                             : std::tie(cpu.user_fetch, cpu.user_read_byte, cpu.user_read_word,
                                                        cpu.user_write_byte, cpu.user_write_word);
    // When both modes share their lists, the remembered pages stay valid and are kept.
    if (current == wanted) return;
    current = wanted;
    cpu_lists_changed();
}

void write_sr(uint16_t sr) {
    const bool mode_changes = (sr ^ cpu.sr) & sr_supervisor;
    cpu.sr = sr & (sr_trace | sr_supervisor | sr_interrupt_mask);
    unpack_ccr(sr);
    if (mode_changes) {
        std::swap(cpu.a[7], cpu.other_sp);
        select_region_lists();
    }
}

uint32_t take_exception(int vector, uint32_t pc_to_push) {
    cpu.irq[0] &= ~irq_stopped;
    const uint32_t handler_address = mem_read_long(4 * vector);  // still in the old mode
    // Saved before the mode changes, so that the stacked SR holds the old S, T and mask; the
    // pushes then use the supervisor stack.
    const uint16_t old_sr = read_sr();
    write_sr((old_sr & ~sr_trace) | sr_supervisor);
    run.trace_pending = false;
    push<size::longword>(pc_to_push);
    push<size::word>(old_sr);
    return handler_address;
}

bool check_interrupts(uint32_t& pc) {
    if (!interrupt_due()) return false;
    // With levels 3 and 5 pending, 0x28 >> 1 is 0x14, whose width is 5.
    const int level = std::bit_width<uint8_t>(cpu.irq[0] >> 1);
    cpu.irq[0] &= ~(1 << level);
    pc = take_exception(cpu.irq[level], pc);
    // Raised only after the old SR is pushed, so returning restores the former mask.
    cpu.sr = (cpu.sr & ~sr_interrupt_mask) | level << 8;
    charge(interrupt_time);
    return true;
}

}  // namespace tavok::m68k
