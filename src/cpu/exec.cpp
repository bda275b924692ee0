// The run loop. It acts only between instructions: when a slice starts, after a write to SR, and when the budget is
// spent or has been set aside.
#include "cpu/exec.h"

#include <algorithm>

#include "cpu/exceptions.h"
#include "cpu/flags.h"
#include "cpu/timing.h"

namespace tavok {
namespace m68k {
namespace {

// Takes an interrupt if one is due. False if the slice must then end as a fetch fault.
bool interrupt_step() {
    uint32_t pc = program_counter();
    if (!interrupt_due() || !check_interrupts(pc)) return true;
    set_fetch_region(pc);
    return !(run.exec_state & exec_faulted);
}

bool boundary_check() {
    if (!interrupt_step()) return false;
    run.trace_pending = cpu.sr & sr_trace;
    if (run.trace_pending) defer_budget();
    return true;
}

bool exec_slice_end() {
    if (run.trace_pending) {
        set_pc(take_exception(vectors::trace, program_counter()));
        charge(trap_time);
    }
    if (!interrupt_step()) return false;
    run.later_cycles += run.cycles_deferred;
    run.cycles_deferred = 0;
    return true;
}

// Runs at least one instruction, and goes on until the budget is spent or a handler asks for the loop.
chain_exit run_chains() {
    run.exit = chain_exit::budget_spent;
    do {
        const int reach = prepare_chain();
        if (reach == 0) {
            run.trace_pending = false;  // no instruction ran
            break;
        }
        const int64_t budget = remaining_budget();
        run.chain_cycles = std::min<int64_t>(budget, reach) - 1;
        run.later_cycles = budget - run.chain_cycles;
        dispatch();
    } while (run.exit == chain_exit::budget_spent && remaining_budget() > 0);
    return run.exit;
}

uint32_t run_slice() {
    set_fetch_region(cpu.pc);
    if (prepare_chain() == 0) return exec_fetch_fault;
    run.cycles_deferred = 0;
    if (!boundary_check()) return exec_fetch_fault;

    while (true) {
        const chain_exit exit = run_chains();
        if (exit == chain_exit::at_instruction) return program_counter() & address_mask;
        if (exit == chain_exit::resume_check && remaining_budget() > 0) {
            if (!boundary_check()) return exec_fetch_fault;
        } else {
            if (!exec_slice_end()) return exec_fetch_fault;
            if (remaining_budget() <= 0) return exec_done;
        }
    }
}

}  // namespace

void trap(int vector, int cycles) { jump(take_exception(vector, program_counter()), cycles); }

void refuse_instruction(int vector) {
    run.position -= 2;
    trap(vector, trap_time);
}

void privilege_violation() { refuse_instruction(vectors::privilege); }

}  // namespace m68k

uint32_t cpu_exec(int32_t cycles) {
    using namespace m68k;
    if (cpu.irq[0] & irq_stopped) {
        if (cpu.pc & 1) return cpu_halted;
        cpu.cycle_counter += cycles;
        return exec_done;
    }

    run.cycles_requested = cycles;
    set_remaining_budget(cycles);
    unpack_ccr(cpu.sr);
    run.exec_state = exec_running;

    const uint32_t result = run_slice();

    cpu.pc = program_counter();
    cpu.sr = read_sr();
    cpu.cycle_counter += run.cycles_requested - remaining_budget();
    run.exec_state = 0;
    run.cycles_requested = 0;
    set_remaining_budget(0);
    return result;
}

}  // namespace tavok
