/*
 * Carries out the data accesses that no remembered page could serve. Each one masks the address,
 * searches the region list for its direction and width, and lets search() remember the page if it
 * qualifies. The region found then serves the access through its routine or its host memory.
 * Longwords use the word lists, high word first. Unmapped reads give all ones, and unmapped writes
 * are dropped.
 */
#include "cpu/memory.h"

#include <algorithm>

#include "cpu/state.h"

namespace tavok::m68k {
namespace {

uint8_t* host_address(const memory_handler& region, uint32_t address) {
    return static_cast<uint8_t*>(region.data) + (address - region.low);
}

// Remembers the page of an address if `region` is host memory and serves all of it.
void remember_page(page_table& table, const memory_handler* list, const memory_handler& region, uint32_t address) {
    // For address 123456, the page runs from 120000 to 12FFFF.
    const uint32_t first = address - address % page_size, last = first + page_size - 1;
    if (region.handler != nullptr || region.low > first || region.high < last) return;
    // The first match in the list wins, so an earlier region anywhere in the page rules it out.
    // Remembering the page would bypass a handler at, say, 120100-1201FF that precedes the memory.
    const auto overlaps = [&](const memory_handler& earlier) { return earlier.low <= last && earlier.high >= first; };
    if (std::none_of(list, &region, overlaps)) table[page_of(address)] = host_address(region, first);
}

const memory_handler* search(const memory_handler* list, page_table& table, uint32_t address) {
    const memory_handler* const region = find_region(list, address);
    if (region) remember_page(table, list, *region, address);
    return region;
}

// An odd address can put a word on the last byte of its region. Its other half is then unmapped.
uint16_t read_word_in(const memory_handler& region, uint32_t address) {
    if (region.handler.read) return region.handler.read(address, region);
    // The region's last byte becomes the low half and the unmapped half reads as FF, so a byte of
    // 12 gives FF12.
    if (address == region.high) return 0xFF00 | *host_address(region, address);
    return load<uint16_t>(host_address(region, address));
}

void write_word_in(const memory_handler& region, uint32_t address, uint16_t word) {
    if (region.handler.write) region.handler.write(address, word, region);
    else if (address == region.high) store<uint8_t>(host_address(region, address), word);
    else store(host_address(region, address), word);
}

}  // namespace

uint8_t search_and_read_byte(uint32_t address) {
    address &= address_mask;
    const memory_handler* const region = search(cpu.read_byte, pages.read_byte, address);
    if (!region) return 0xFF;
    // Host memory holds the two bytes of each word swapped, hence the flipped lowest bit: in a
    // region starting at 100000, address 100000 reads host byte 1. A read routine gets the address
    // unflipped.
    return region->handler.read ? region->handler.read(address, *region) : *host_address(*region, address ^ 1);
}

uint16_t search_and_read_word(uint32_t address) {
    address &= address_mask;
    const memory_handler* const region = search(cpu.read_word, pages.read_word, address);
    return region ? read_word_in(*region, address) : 0xFFFF;
}

// The region of the high word also serves the low word if it reaches that far, even where an earlier region starts.
uint32_t search_and_read_long(uint32_t address) {
    address &= address_mask;
    const memory_handler* const region = search(cpu.read_word, pages.read_word, address);
    if (!region) return 0xFFFFFFFF;
    const uint32_t high = read_word_in(*region, address);
    // In a region ending at 10FFFF, a longword at 10FFFE has its low word at 110000, which needs a
    // lookup of its own.
    return high << 16 | (address + 2 <= region->high ? read_word_in(*region, address + 2) : mem_read_word(address + 2));
}

void search_and_write_byte(uint32_t address, uint8_t byte) {
    address &= address_mask;
    const memory_handler* const region = search(cpu.write_byte, pages.write_byte, address);
    if (!region) return;
    if (region->handler.write) region->handler.write(address, byte, *region);
    else *host_address(*region, address ^ 1) = byte;
}

void search_and_write_word(uint32_t address, uint16_t word) {
    address &= address_mask;
    const memory_handler* const region = search(cpu.write_word, pages.write_word, address);
    if (region) write_word_in(*region, address, word);
}

// Writing 12345678 stores 1234 first and then 5678, an order that write routines can observe. If
// the high word is unmapped, the low word is still tried on its own.
void search_and_write_long(uint32_t address, uint32_t longword) {
    address &= address_mask;
    const memory_handler* const region = search(cpu.write_word, pages.write_word, address);
    if (region) write_word_in(*region, address, longword >> 16);
    if (region && address + 2 <= region->high) write_word_in(*region, address + 2, longword);
    else mem_write_word(address + 2, longword);
}

}  // namespace tavok::m68k
