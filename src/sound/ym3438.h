// The YM3438: six FM channels of four operators, an LFO, two timers, and a DAC that can replace channel 6.
//
// Ports 0 and 1 are the address and data of the first half (channels 1-3 and the mode registers), ports 2 and 3 those
// of the second (channels 4-6). From 0x30 on, bits 1-0 of a register's number pick the channel, and up to 0x9F
// bits 3-2 pick operator 1, 3, 2 or 4.
//
//   22      LFO on, frequency              30   detune, multiple          A0   frequency, low byte
//   24-26   timer values                   40   total level               A4   block, frequency's high bits
//   27      channel 3 mode, timers         50   key scale, attack rate    A8   } the same for the operators
//   28      key on and off                 60   AM on, first decay rate   AC   } of channel 3's special mode
//   2A      DAC value                      70   second decay rate         B0   feedback, algorithm
//   2B      DAC on                         80   sustain level, release    B4   left, right, AM and PM depth
//                                          90   SSG envelope (no effect)
#pragma once

#include <array>
#include <cstdint>

namespace tavok {

// The chip does not count its timers down. It reports that timer 0 (A) or 1 (B) has started, to run for
// count x timer_base seconds, or with a count of 0 that it has stopped; whoever keeps time calls ym3438_timer_over.
using ym3438_timer_handler = void (*)(int chip, int timer, int count, double timer_base);
using ym3438_irq_handler = void (*)(int chip, int line);

// Either handler may be null. Returns 0, or -1 if there are chips already or memory is short.
int ym3438_init(int count, int clock, int rate, ym3438_timer_handler timer_handler, ym3438_irq_handler irq_handler);
void ym3438_shutdown();

// Keeps the DAC value, the LFO's and the operators' phases, and the feedback memory.
void ym3438_reset(int chip);

// Both return the interrupt line.
int ym3438_write(int chip, int port, uint8_t data);
int ym3438_timer_over(int chip, int timer);

// Bit 0: timer A has run out; bit 1: timer B. The same on every port.
uint8_t ym3438_read_status(int chip, int port);

// Renders n samples into the left and the right buffer.
void ym3438_update(int chip, std::array<int16_t*, 2> buffers, int n);

}  // namespace tavok
