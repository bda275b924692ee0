// The System C2 board: its memory map and the timing of a frame.
//
//   000000-1FFFFF   program ROM
//   800001-880001   I/O ports (io.h)
//   8C0000-8C0FFF   palette RAM (palette.h)
//   C00000-C0001F   VDP and SN76489
//   FF0000-FFFFFF   work RAM, mirrored at FE0000
//
// A frame is 262 lines of 512 cycles. The first 224 are shown, and each of those has 64 more cycles of H-blank.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "board/palette.h"

namespace tavok {

// Filled in the 68000's byte order before board_start, which turns it to the host's.
alignas(2) inline std::array<uint8_t, 0x200000> program_rom;
alignas(2) inline std::array<uint8_t, 0x10000> work_ram;

// Powers the board up. If sound cannot be set up at that sample rate, the board runs silently. False only if there is
// no memory for the CPU.
bool board_start(int rate, const std::optional<palette_config>& palette);
void board_shutdown();

// The reset button: the CPU, work RAM, the VDP and the YM3438. The palette and the other two sound chips carry on.
void board_reset_all();

// A skipped frame differs only in not being rendered.
void board_run_frame(bool skip);

}  // namespace tavok
