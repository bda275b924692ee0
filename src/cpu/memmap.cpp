/*
 * Keeps the fetch and data region lists of three CPUs and swaps their contexts in and out of the
 * CPU core. memmap_init() must come first, since it creates the contexts that memmap_select_cpu()
 * saves to and loads from. The add, set and move functions then work on the lists of current_cpu.
 * A context holds pointers into those lists, so an edit changes the list that its CPU searches
 * without the context being rebuilt.
 */
#include "cpu/memmap.h"

#include <array>
#include <memory>
#include <new>
#include <span>

#include "common/log.h"

namespace tavok {
namespace {

constexpr size_t most_regions = 16;

// A fixed array, because contexts point straight at `records` and growth must not move it. The
// extra record is never filled, so even a list of 16 regions has an end.
template <class Region> struct region_list {
    std::array<Region, most_regions + 1> records;  // those not yet filled end the list
    size_t count = 0;

    std::span<Region> regions() { return {records.data(), count}; }

    // A 17th region is logged and dropped, and the 16 before it stay as they are.
    void append(const Region& region) {
        if (count < most_regions) records[count++] = region;
        else log_message("no room for region %06X-%06X\n", region.low, region.high);
    }
};

// The lists must stay at their address for as long as a context points to them. For the live CPU,
// `context` is only the state of its last save or of memmap_init().
struct cpu_map {
    std::unique_ptr<cpu_context> context;  // while the CPU is not live
    region_list<fetch_region> fetch;
    region_list<memory_handler> read_byte, read_word, write_byte, write_word;
};

std::array<cpu_map, 3> cpu_maps;
int current_cpu;

// Points both privilege modes at the same records, so one edit serves both. The rest of the
// context starts value-initialised.
cpu_context context_for(const cpu_map& map) {
    cpu_context context{};
    context.super_fetch = context.user_fetch = map.fetch.records.data();
    context.super_read_byte = context.user_read_byte = map.read_byte.records.data();
    context.super_read_word = context.user_read_word = map.read_word.records.data();
    context.super_write_byte = context.user_write_byte = map.write_byte.records.data();
    context.super_write_word = context.user_write_word = map.write_word.records.data();
    return context;
}

// A data list of the selected CPU that is about to change.
region_list<memory_handler>& edit(data_list list) {
    // In the order of the data_list enumerators, which serve as indexes. A new enumerator needs
    // its entry at the same position.
    constexpr std::array lists{&cpu_map::read_byte, &cpu_map::read_word, &cpu_map::write_byte, &cpu_map::write_word};
    // The pages remembered in memory.h are derived from these lists, so a change to a data list
    // has to be announced. Doing it here covers every add, set and move of data regions.
    cpu_lists_changed();
    return cpu_maps[current_cpu].*lists[static_cast<int>(list)];
}

// Stores the distance from guest to host address, so that adding a guest address gives its host
// address. With `low` 100000, address 100010 plus the offset is host + 10.
fetch_region fetch_region_at(uint32_t low, uint32_t high, const void* host) {
    return {low, high, reinterpret_cast<intptr_t>(host) - low};
}

}  // namespace

bool memmap_init() {
    cpu_init();
    for (cpu_map& map : cpu_maps) {
        // Empties the lists and frees the context of an earlier call. This must precede
        // context_for(), which takes the addresses of the lists in this map.
        map = {};
        // The nothrow form yields null when memory is short, and the function then returns false
        // before it loads any context.
        map.context.reset(new (std::nothrow) cpu_context(context_for(map)));
        if (!map.context) return false;
    }
    current_cpu = 0;
    cpu_set_context(*cpu_maps[current_cpu].context);
    return true;
}

// `n` must be 0, 1 or 2. The outgoing CPU is saved before current_cpu changes, or its state would
// land in the context of the incoming one. Selecting the CPU that is already live saves and
// reloads the same context.
void memmap_select_cpu(int n) {
    cpu_get_context(*cpu_maps[current_cpu].context);
    current_cpu = n;
    cpu_set_context(*cpu_maps[current_cpu].context);
}

void memmap_add_fetch(uint32_t low, uint32_t high, const void* host) {
    cpu_maps[current_cpu].fetch.append(fetch_region_at(low, high, host));
}

void memmap_add_read_byte(uint32_t low, uint32_t high, memory_routines handler, void* data) {
    edit(data_list::read_byte).append({low, high, handler, data});
}

void memmap_add_read_word(uint32_t low, uint32_t high, memory_routines handler, void* data) {
    edit(data_list::read_word).append({low, high, handler, data});
}

void memmap_add_write_byte(uint32_t low, uint32_t high, memory_routines handler, void* data) {
    edit(data_list::write_byte).append({low, high, handler, data});
}

void memmap_add_write_word(uint32_t low, uint32_t high, memory_routines handler, void* data) {
    edit(data_list::write_word).append({low, high, handler, data});
}

// Bytes and words have separate lists, so both need the region. Longwords go through the word
// list. Each list fills up on its own, so a region can be dropped from one and kept in the other.
void memmap_add_read(uint32_t low, uint32_t high, memory_routines handler, void* data) {
    memmap_add_read_byte(low, high, handler, data);
    memmap_add_read_word(low, high, handler, data);
}

void memmap_add_write(uint32_t low, uint32_t high, memory_routines handler, void* data) {
    memmap_add_write_byte(low, high, handler, data);
    memmap_add_write_word(low, high, handler, data);
}

void memmap_add_memory(uint32_t low, uint32_t high, memory_routines handler, void* data) {
    memmap_add_write(low, high, handler, data);
    memmap_add_read(low, high, handler, data);
}

// Both bounds must match exactly. A region that merely overlaps the range stays as it is, and
// without a match nothing changes.
void memmap_set_fetch(uint32_t low, uint32_t high, const void* host) {
    for (fetch_region& region : cpu_maps[current_cpu].fetch.regions())
        if (region.low == low && region.high == high) region = fetch_region_at(low, high, host);
}

// Replaces the record in place, so the region keeps its rank in the search order. Duplicates of
// the range are all changed.
void memmap_set_list_handler(data_list list, uint32_t low, uint32_t high, memory_routines handler, void* data) {
    for (memory_handler& region : edit(list).regions())
        if (region.low == low && region.high == high) region = {low, high, handler, data};
}

void memmap_set_read_handler(uint32_t low, uint32_t high, memory_routines handler, void* data) {
    memmap_set_list_handler(data_list::read_byte, low, high, handler, data);
    memmap_set_list_handler(data_list::read_word, low, high, handler, data);
}

void memmap_set_write_handler(uint32_t low, uint32_t high, memory_routines handler, void* data) {
    memmap_set_list_handler(data_list::write_byte, low, high, handler, data);
    memmap_set_list_handler(data_list::write_word, low, high, handler, data);
}

void memmap_set_handler(uint32_t low, uint32_t high, memory_routines handler, void* data) {
    memmap_set_write_handler(low, high, handler, data);
    memmap_set_read_handler(low, high, handler, data);
}

// A fetch region does not store its host pointer, so low + offset recovers it. The host pointer
// survives the move, and a later call with the same `host` finds the region again.
void memmap_move_fetch(uint32_t low, uint32_t high, const void* host) {
    for (fetch_region& region : cpu_maps[current_cpu].fetch.regions())
        if (region.low + region.offset == reinterpret_cast<intptr_t>(host)) region = fetch_region_at(low, high, host);
}

// Handler and data must both match. Regions of plain host memory share the null handler, so there
// `data` alone tells them apart.
void memmap_move_list(data_list list, uint32_t low, uint32_t high, memory_routines handler, void* data) {
    for (memory_handler& region : edit(list).regions())
        if (region.handler == handler && region.data == data) region = {low, high, handler, data};
}

void memmap_move_read(uint32_t low, uint32_t high, memory_routines handler, void* data) {
    memmap_move_list(data_list::read_byte, low, high, handler, data);
    memmap_move_list(data_list::read_word, low, high, handler, data);
}

void memmap_move_write(uint32_t low, uint32_t high, memory_routines handler, void* data) {
    memmap_move_list(data_list::write_byte, low, high, handler, data);
    memmap_move_list(data_list::write_word, low, high, handler, data);
}

void memmap_move(uint32_t low, uint32_t high, memory_routines handler, void* data) {
    memmap_move_write(low, high, handler, data);
    memmap_move_read(low, high, handler, data);
}

}  // namespace tavok
