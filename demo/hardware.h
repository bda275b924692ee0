// The board, as the 68000 sees it.
#pragma once

#include <stdbool.h>
#include <stdint.h>

#define PORT(type, address) (*(volatile type*)(address))

#define vdp_data PORT(uint16_t, 0xC00000)
#define vdp_control PORT(uint16_t, 0xC00004)
#define vdp_command PORT(uint32_t, 0xC00004)
#define psg_port PORT(uint8_t, 0xC00011)
#define sample_port PORT(uint8_t, 0x880001)
#define fm_ports (&PORT(uint8_t, 0x840101))  // on every second byte
#define plane_palette (&PORT(uint16_t, 0x8C0000))
#define sprite_palette (&PORT(uint16_t, 0x8C0200))

// A held input, or a switch that is on, reads as 0.
#define player_port PORT(uint8_t, 0x840001)
#define system_port PORT(uint8_t, 0x840009)
#define dip_a_port PORT(uint8_t, 0x84000B)
#define dip_b_port PORT(uint8_t, 0x84000D)

// Bits of player_port
enum { left = 0x80, right = 0x40, up = 0x20, down = 0x10, button_1 = 0x04, button_2 = 0x02, button_3 = 0x01 };

// Bits of system_port
enum { system_1 = 0x10, system_2 = 0x20, system_3 = 0x01, system_4 = 0x02, service = 0x08, test = 0x04 };

static inline void enable_interrupts(void) { __asm__ volatile("move.w #0x2000, %%sr" ::: "memory"); }
static inline void await_interrupt(void) { __asm__ volatile("stop #0x2000" ::: "memory"); }
