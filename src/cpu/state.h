// What the core keeps beside the live context while a slice runs.
//
// Each handler ends by calling the next, so instructions run in chains that come back to the run loop only when
// their cycles are spent. The loop deals the slice's budget out a chain at a time. That bounds the host stack where
// the compiler makes no tail calls, and it is how the PC is kept inside its region (see fetch.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "cpu/cpu.h"

namespace tavok::m68k {

// Bits of sr
constexpr uint16_t sr_trace = 0x8000;
constexpr uint16_t sr_supervisor = 0x2000;
constexpr uint16_t sr_interrupt_mask = 0x0700;
constexpr uint16_t sr_system_byte = 0xFF00;

// Bits of exec_state
constexpr uint8_t exec_running = 0x01;
constexpr uint8_t exec_faulted = 0x02;  // a fetch lookup has failed in this slice

constexpr int longest_chain = 512;  // in cycles

// Where the run loop goes on after a chain.
enum class chain_exit : uint8_t { budget_spent, resume_check, at_instruction };

struct run_state {
    // The budget. It is wide so that no argument of cpu_exec can overflow it.
    int64_t chain_cycles;      // left to the running chain, which ends when this goes below 0
    int64_t later_cycles;      // left to the chains after it
    int64_t cycles_deferred;   // set aside to force a boundary check, which gives them back
    int64_t cycles_requested;  // what the three added up to when the slice's count began

    // The PC is the host address of the next instruction word less the base.
    uintptr_t position;
    uintptr_t fetch_base;
    uint32_t fetch_low, fetch_high;  // the region around it, with the PC's top byte
    uint32_t fetch_open;             // how many addresses from fetch_low on are a whole chain short of its end

    // The condition codes
    int64_t flag_nz;                 // the last result, sign-extended: N is its sign, Z its low 32 bits being 0
    uint8_t flag_v, flag_c, flag_x;  // 0 or 1

    uint8_t exec_state;
    bool trace_pending;  // the instruction in progress is followed by a trace exception
    chain_exit exit;
};

inline run_state run;
inline constexpr cpu_context& cpu = cpu_live_context;

// D0-D7 and A0-A7 as registers 0-15, the numbering of index words and MOVEM masks.
inline uint32_t& any_register(unsigned number) {
    static_assert(offsetof(cpu_context, a) == offsetof(cpu_context, d) + sizeof cpu.d);
    std::byte* const d0 = reinterpret_cast<std::byte*>(&cpu) + offsetof(cpu_context, d);
    return *reinterpret_cast<uint32_t*>(d0 + number * sizeof(uint32_t));
}

inline bool in_supervisor_mode() { return cpu.sr & sr_supervisor; }

// ---- The budget

inline void charge(int cycles) { run.chain_cycles -= cycles; }

inline int64_t remaining_budget() { return run.chain_cycles + run.later_cycles; }

// Also makes the instruction in progress the last of its chain.
inline void set_remaining_budget(int64_t cycles) {
    run.chain_cycles = 0;
    run.later_cycles = cycles;
}

// Forces a boundary check after the instruction in progress, at no cost to any other instruction.
inline void defer_budget() {
    run.cycles_deferred += remaining_budget();
    set_remaining_budget(0);
}

// Ends the slice after the instruction in progress, keeping count of the cycles that did run.
inline void drop_budget() {
    set_remaining_budget(remaining_budget() - run.cycles_requested);
    run.cycles_requested = 0;
}

}  // namespace tavok::m68k
