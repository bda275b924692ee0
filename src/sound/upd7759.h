// The uPD7759: plays 4-bit ADPCM samples from a ROM of its own.
//
//   offset 0        the number of the last sample
//   offset 5 + 2n   the start of sample n, in words, high byte first
//
// A sample ends where the next one starts, the last one at 0x20000. Its first bytes name its rate, and are played
// with the rest, high nibble first. Calls for a chip that the interface does not have do nothing.
#pragma once

#include <cstdint>
#include <span>

namespace tavok {

struct upd7759_interface {
    int num_chips;  // up to 2
    int clock;
    int volume;
    std::span<const uint8_t> rom;
    int enable;  // the port, the start line and the output work only while this is not 0
};

// The interface must outlive the chips. Returns 0.
int upd7759_init(const upd7759_interface& interface, int rate);

// Both lines are active at 0 or less. A start does nothing while a sample plays.
void upd7759_reset_write(int chip, int data);
void upd7759_start_write(int chip, int data);

// Latches the number of the sample to start.
void upd7759_port_write(int chip, int data);

void upd7759_update(int chip, int16_t* buffer, int n);

// A byte of the sample that was last started, or 0 if none was.
uint8_t upd7759_read_rom(int chip, int offset);
inline uint8_t upd7759_0_read_rom(int offset) { return upd7759_read_rom(0, offset); }
inline uint8_t upd7759_1_read_rom(int offset) { return upd7759_read_rom(1, offset); }

}  // namespace tavok
