#include "cpu/fetch.h"

#include <algorithm>
#include <array>

#include "cpu/opcode_table.h"

namespace tavok::m68k {
namespace {

constexpr uint32_t longest_instruction = 10;  // in bytes
constexpr uint32_t fewest_cycles_per_byte = 2;
constexpr uint32_t longest_run = longest_chain / fewest_cycles_per_byte + longest_instruction;

// An instruction that may cross the end of its region runs from this copy.
std::array<uint16_t, longest_instruction / 2> gathered_words;

bool in_fetch_region(uint32_t address) { return run.fetch_low <= address && address <= run.fetch_high; }

// Puts the PC at a host address outside every region, so that its next move is looked up.
void leave_fetch_region(uint32_t pc, uintptr_t position) {
    run.position = position;
    run.fetch_base = position - pc;
    run.fetch_low = 0xFFFFFFFF;
    run.fetch_high = run.fetch_open = 0;
}

void fetch_fault(uint32_t pc) {
    leave_fetch_region(pc, pc);
    run.exec_state |= exec_faulted;
    drop_budget();
}

// Copies the instruction at the PC word by word, each from the region that holds it.
bool gather_instruction(uint32_t pc) {
    for (int n = 0; n == 0 || n < instruction_words[gathered_words[0]]; n++) {
        const uint32_t word = fetch_word_from(cpu.fetch, pc + 2 * n);
        if (word == no_fetch_region) {
            fetch_fault(pc);
            return false;
        }
        gathered_words[n] = word;
    }
    leave_fetch_region(pc, reinterpret_cast<uintptr_t>(gathered_words.data()));
    return true;
}

}  // namespace

uint32_t fetch_word_from(const fetch_region* list, uint32_t address) {
    address &= address_mask;
    const fetch_region* const region = find_region(list, address);
    if (!region) return no_fetch_region;
    const auto* const host = reinterpret_cast<const uint8_t*>(region->offset + address);
    if (address != region->high) return load<uint16_t>(host);

    // At an odd address, the word on a region's last byte has its other half in the next region.
    const uint32_t following = fetch_word_from(list, address + 1);
    return following == no_fetch_region ? no_fetch_region : (following & 0xFF) << 8 | *host;
}

void set_fetch_region(uint32_t pc) {
    const fetch_region* const region = find_region(cpu.fetch, pc & address_mask);
    if (!region) return fetch_fault(pc);

    const uint32_t top_byte = pc & ~address_mask, length = region->high - region->low + 1;
    run.fetch_base = region->offset - top_byte;
    run.position = run.fetch_base + pc;
    run.fetch_low = region->low | top_byte;
    run.fetch_high = region->high | top_byte;
    run.fetch_open = length - std::min(length, longest_run);
}

void set_pc_with_care(uint32_t target) {
    if (in_fetch_region(target)) run.position = run.fetch_base + target;
    else set_fetch_region(target);
    if (target - run.fetch_low >= run.fetch_open) set_remaining_budget(remaining_budget());
}

int prepare_chain() {
    const uint32_t pc = program_counter();
    if (pc - run.fetch_low < run.fetch_open) return longest_chain;

    set_pc_with_care(pc);
    if (!in_fetch_region(pc)) return 0;
    const uint32_t room = std::min(run.fetch_high - pc + 1, longest_run);
    if (room < longest_instruction) return gather_instruction(pc) ? 1 : 0;
    return std::min<int>((room - longest_instruction) * fewest_cycles_per_byte + 1, longest_chain);
}

}  // namespace tavok::m68k
