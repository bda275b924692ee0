// Data accesses.
//
// The region lists decide every access. When a search finds that a whole 64 KB page is plain host memory, the page
// is remembered, and later accesses that lie inside it skip the search.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "common/bytes.h"
#include "cpu/modes.h"

namespace tavok::m68k {

constexpr uint32_t page_size = 0x10000;

// For each page of one list, its host memory, or null where the list has to be searched.
using page_table = std::array<uint8_t*, 256>;

struct page_tables {
    page_table read_byte, read_word, write_byte, write_word;
};

inline page_tables pages;

constexpr uint8_t page_of(uint32_t address) { return address / page_size; }

uint8_t search_and_read_byte(uint32_t address);
uint16_t search_and_read_word(uint32_t address);
uint32_t search_and_read_long(uint32_t address);
void search_and_write_byte(uint32_t address, uint8_t byte);
void search_and_write_word(uint32_t address, uint16_t word);
void search_and_write_long(uint32_t address, uint32_t longword);

// Where an operand lies in host memory, if it lies wholly in a remembered page.
template <size S> inline uint8_t* remembered(const page_table& table, uint32_t address) {
    uint8_t* const page = table[page_of(address)];
    const uint32_t offset = address % page_size;
    if (!page || offset > page_size - bytes<S>) [[unlikely]]
        return nullptr;
    return page + (S == size::byte ? offset ^ 1 : offset);
}

inline uint8_t mem_read_byte(uint32_t address) {
    const uint8_t* const host = remembered<size::byte>(pages.read_byte, address);
    return host ? *host : search_and_read_byte(address);
}

inline uint16_t mem_read_word(uint32_t address) {
    const uint8_t* const host = remembered<size::word>(pages.read_word, address);
    return host ? load<uint16_t>(host) : search_and_read_word(address);
}

inline uint32_t mem_read_long(uint32_t address) {
    const uint8_t* const host = remembered<size::longword>(pages.read_word, address);
    return host ? std::rotl(load<uint32_t>(host), 16) : search_and_read_long(address);
}

inline void mem_write_byte(uint32_t address, uint8_t byte) {
    if (uint8_t* const host = remembered<size::byte>(pages.write_byte, address)) store(host, byte);
    else search_and_write_byte(address, byte);
}

inline void mem_write_word(uint32_t address, uint16_t word) {
    if (uint8_t* const host = remembered<size::word>(pages.write_word, address)) store(host, word);
    else search_and_write_word(address, word);
}

inline void mem_write_long(uint32_t address, uint32_t longword) {
    if (uint8_t* const host = remembered<size::longword>(pages.write_word, address))
        store(host, std::rotl(longword, 16));
    else search_and_write_long(address, longword);
}

template <size S> inline value<S> mem_read(uint32_t address) {
    if constexpr (S == size::byte) return mem_read_byte(address);
    else if constexpr (S == size::word) return mem_read_word(address);
    else return mem_read_long(address);
}

template <size S> inline void mem_write(uint32_t address, value<S> contents) {
    if constexpr (S == size::byte) mem_write_byte(address, contents);
    else if constexpr (S == size::word) mem_write_word(address, contents);
    else mem_write_long(address, contents);
}

}  // namespace tavok::m68k
