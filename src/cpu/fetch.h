// The PC and the instruction stream.
//
// Instruction words are read straight from host memory with no test of their own, yet never from outside their
// region. An instruction costs at least four cycles for each of its words (STOP does not, but it ends its chain), so
// a chain's cycles limit how far it can run in a straight line. The run loop keeps a chain short enough for the room
// ahead (`prepare_chain`), and a jump that lands near the end of a region ends the chain.
#pragma once

#include <cstdint>

#include "common/bytes.h"
#include "cpu/state.h"

namespace tavok::m68k {

inline uint32_t program_counter() { return run.position - run.fetch_base; }

inline uint16_t fetch_word() {
    const auto word = load<uint16_t>(reinterpret_cast<const uint8_t*>(run.position));
    run.position += 2;
    return word;
}

inline uint32_t fetch_long() {
    const uint32_t high = fetch_word();
    return high << 16 | fetch_word();
}

// The word at an address of any fetch list, or `no_fetch_region`.
uint32_t fetch_word_from(const fetch_region* list, uint32_t address);

// Moves the PC and looks up its region. Finding none is a fetch fault, which ends the slice.
void set_fetch_region(uint32_t pc);

[[gnu::cold]] void set_pc_with_care(uint32_t target);

// Moves the PC, with a lookup only if it leaves its region.
inline void set_pc(uint32_t target) {
    if (target - run.fetch_low < run.fetch_open) [[likely]]
        run.position = run.fetch_base + target;
    else set_pc_with_care(target);
}

// Makes the instruction at the PC readable, and returns the most cycles that a chain starting there may be given.
// If any word of the instruction is in no region, that is a fetch fault and the result is 0.
int prepare_chain();

}  // namespace tavok::m68k
