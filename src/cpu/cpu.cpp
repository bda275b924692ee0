/*
 * The calls that drive the CPU from outside. Between slices the whole state is in `cpu`; while one
 * runs, the PC, the condition codes and the budget are in `run`, so some functions first ask which
 * of the two is current. The opcode table has to be built before anything is executed, since
 * instructions are dispatched through it.
 */
#include "cpu/cpu.h"

#include "cpu/exceptions.h"
#include "cpu/fetch.h"
#include "cpu/flags.h"
#include "cpu/memory.h"
#include "cpu/opcode_table.h"
#include "cpu/state.h"
#include "cpu/timing.h"

namespace tavok {

using namespace m68k;

namespace {

bool slice_running() { return run.exec_state & exec_running; }

uint32_t reset_vector(uint32_t address) { return cpu_fetch_word(address) << 16 | cpu_fetch_word(address + 2); }

}  // namespace

int cpu_init() {
    build_opcode_table();
    return 0;
}

uint32_t cpu_reset() {
    if (slice_running() || !cpu.super_fetch) return reset_refused;

    cpu.d = cpu.a = {};
    cpu.other_sp = 0;
    cpu.sr = sr_supervisor | sr_interrupt_mask;
    select_region_lists();

    // Without vectors the CPU is left halted.
    cpu.pc = 1;
    // Stopped with an odd PC is what cpu_exec reports as `cpu_halted`. Both are set before the
    // vectors are read, so an early return leaves that state behind.
    cpu.irq[0] = irq_stopped;
    if (cpu_fetch_word(0) == no_fetch_region) return reset_refused;

    cpu.a[7] = reset_vector(0);
    cpu.pc = reset_vector(4);
    if (cpu.pc & 1) return cpu_halted;
    cpu.irq[0] = 0;
    return reset_done;
}

int cpu_interrupt(int level, int vector) {
    if (level < 1 || level > 7 || vector < spurious_vector || vector > 255) return interrupt_bad_argument;
    if (cpu.irq[0] & 1 << level) return interrupt_already_pending;

    if (vector == spurious_vector) vector = vectors::spurious;
    // Autovector at level 3 gives 24 + 3 = 27.
    if (vector == autovector) vector = vectors::spurious + level;
    cpu.irq[level] = vector;
    cpu.irq[0] = (cpu.irq[0] | 1 << level) & ~irq_stopped;
    // Sets the budget aside so that a running slice reaches its interrupt check early.
    defer_budget();
    return interrupt_accepted;
}

void cpu_flush_interrupts() {
    if (slice_running()) return;
    // Taking the exception pushes an SR built from the flags in `run`, so they are loaded first
    // and folded back into `cpu.sr` afterwards.
    unpack_ccr(cpu.sr);
    if (!check_interrupts(cpu.pc)) return;
    cpu.sr = read_sr();
    cpu.cycle_counter += interrupt_time;
    // check_interrupts has also charged this time to the budget; without the reset it would be
    // counted twice.
    set_remaining_budget(0);
}

int cpu_end_slice() {
    if (slice_running()) drop_budget();
    return 0;
}

size_t cpu_context_size() { return sizeof(cpu_context); }

int cpu_get_context(cpu_context& destination) {
    destination = cpu;
    return 0;
}

int cpu_set_context(const cpu_context& source) {
    cpu = source;
    // The remembered pages belong to the lists of the previous context.
    cpu_lists_changed();
    return 0;
}

void cpu_lists_changed() { pages = {}; }

uint32_t cpu_fetch_word(uint32_t address) { return fetch_word_from(cpu.super_fetch, address); }

uint32_t cpu_read_cycles() {
    // With 100 requested, 30 remaining and 20 set aside, 50 have been used.
    return cpu.cycle_counter + (run.cycles_requested - remaining_budget() - run.cycles_deferred);
}

uint32_t cpu_take_cycles() {
    const uint32_t cycles = cpu_read_cycles();
    cpu.cycle_counter = 0;
    // Requests just what is still to run, so the count restarts at zero while the budget stays as
    // it was.
    run.cycles_requested = remaining_budget() + run.cycles_deferred;
    return cycles;
}

uint32_t cpu_cycles(int take) { return take ? cpu_take_cycles() : cpu_read_cycles(); }

uint32_t cpu_get_pc() { return slice_running() ? program_counter() : cpu.pc; }

}  // namespace tavok
