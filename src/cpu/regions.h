// The region lists through which the 68000 reaches memory.
//
// A list is searched from its first record, and the first region that holds the low 24 bits of the address serves
// the access. A record whose `low` is `end_of_list` ends the list. Unmapped addresses read as all ones.
//
// Host memory holds 16-bit words in the host's byte order: the 68000's byte at `a` is the host's byte at `a ^ 1`.
// Regions cover whole words.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tavok {

constexpr uint32_t address_mask = 0xFFFFFF;
constexpr uint32_t end_of_list = 0xFFFFFFFF;

// Addresses whose instruction words are read from host memory.
struct fetch_region {
    uint32_t low = end_of_list;
    uint32_t high = end_of_list;  // inclusive
    intptr_t offset = 0;          // host address minus 68000 address
};

struct memory_handler;

// A long reaches a routine as two words, the high one first.
using read_routine = uint32_t (*)(uint32_t address, const memory_handler& region);
using write_routine = void (*)(uint32_t address, uint32_t value, const memory_handler& region);

// What serves a region: null for host memory, else routines. A direction without one acts as if unmapped.
struct memory_routines {
    static uint32_t read_ones(uint32_t /*address*/, const memory_handler& /*region*/) { return 0xFFFFFFFF; }
    static void drop_write(uint32_t /*address*/, uint32_t /*value*/, const memory_handler& /*region*/) {}

    read_routine read = nullptr;
    write_routine write = nullptr;

    constexpr memory_routines(std::nullptr_t = nullptr) {}
    constexpr memory_routines(read_routine reader, write_routine writer = drop_write) : read(reader), write(writer) {}
    constexpr memory_routines(write_routine writer) : read(read_ones), write(writer) {}

    bool operator==(const memory_routines&) const = default;
};

// Addresses that are read or written as data.
struct memory_handler {
    uint32_t low = end_of_list;
    uint32_t high = end_of_list;  // inclusive
    memory_routines handler;
    void* data = nullptr;  // the host memory of `low`; with a handler, whatever that wants
};

// The record of a list that serves a 24-bit address, or null.
template <class Region> const Region* find_region(const Region* list, uint32_t address) {
    for (; list->low != end_of_list; list++)
        if (list->low <= address && address <= list->high) return list;
    return nullptr;
}

}  // namespace tavok
