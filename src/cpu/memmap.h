// The memory-map manager: builds the region lists of up to three CPUs and chooses which of them is live.
//
// Everything here works on the selected CPU, and only between slices. Its user and supervisor modes share one set of
// lists. A list holds 16 regions, searched in the order in which they were added.
#pragma once

#include <cstdint>

#include "cpu/cpu.h"
#include "cpu/regions.h"

namespace tavok {

// Builds the opcode table and three CPUs with empty lists, and selects the first. False if memory is short.
bool memmap_init();

void memmap_select_cpu(int n);

// ---- Adding regions. With a null handler, `data` is the host memory of `low`.

void memmap_add_fetch(uint32_t low, uint32_t high, const void* host);
void memmap_add_read_byte(uint32_t low, uint32_t high, memory_routines handler, void* data);
void memmap_add_read_word(uint32_t low, uint32_t high, memory_routines handler, void* data);
void memmap_add_write_byte(uint32_t low, uint32_t high, memory_routines handler, void* data);
void memmap_add_write_word(uint32_t low, uint32_t high, memory_routines handler, void* data);
void memmap_add_read(uint32_t low, uint32_t high, memory_routines handler, void* data);
void memmap_add_write(uint32_t low, uint32_t high, memory_routines handler, void* data);
void memmap_add_memory(uint32_t low, uint32_t high, memory_routines handler, void* data);

// ---- Changing what serves the regions that have exactly this range

enum class data_list { read_byte, read_word, write_byte, write_word };

void memmap_set_fetch(uint32_t low, uint32_t high, const void* host);
void memmap_set_list_handler(data_list list, uint32_t low, uint32_t high, memory_routines handler, void* data);
void memmap_set_read_handler(uint32_t low, uint32_t high, memory_routines handler, void* data);
void memmap_set_write_handler(uint32_t low, uint32_t high, memory_routines handler, void* data);
void memmap_set_handler(uint32_t low, uint32_t high, memory_routines handler, void* data);

// ---- Giving a new range to the regions that exactly this serves

void memmap_move_fetch(uint32_t low, uint32_t high, const void* host);
void memmap_move_list(data_list list, uint32_t low, uint32_t high, memory_routines handler, void* data);
void memmap_move_read(uint32_t low, uint32_t high, memory_routines handler, void* data);
void memmap_move_write(uint32_t low, uint32_t high, memory_routines handler, void* data);
void memmap_move(uint32_t low, uint32_t high, memory_routines handler, void* data);

// ---- Driving the selected CPU

inline uint32_t m68k_reset() { return cpu_reset(); }
inline uint32_t m68k_run(int32_t cycles) { return cpu_exec(cycles); }
inline int m68k_interrupt(int level) { return cpu_interrupt(level, autovector); }
inline void m68k_flush_interrupts() { cpu_flush_interrupts(); }
inline uint32_t m68k_get_pc() { return cpu_get_pc(); }
inline int m68k_end_slice() { return cpu_end_slice(); }
inline uint32_t m68k_take_cycles() { return cpu_take_cycles(); }
inline uint32_t m68k_read_cycles() { return cpu_read_cycles(); }
inline uint32_t m68k_fetch_word(uint32_t address) { return cpu_fetch_word(address); }

}  // namespace tavok
