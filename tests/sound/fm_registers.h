// Drives YM3438 number 0 through its ports, as a game does.
#pragma once

#include "sound/ym3438.h"

namespace tavok {

// Registers from 0x100 up are those of the second half.
inline void write_fm(int r, int value) {
    const int port = r < 0x100 ? 0 : 2;
    ym3438_write(0, port, r & 0xFF);
    ym3438_write(0, port + 1, value);
}

// Makes the DAC put out (value - 128) x 64.
inline void hold_dac(int value) {
    write_fm(0x2B, 0x80);
    write_fm(0x2A, value);
}

}  // namespace tavok
