// The SN76489: three square waves and a noise source, written one byte at a time.
//
//   1 rrr dddd   latches register r and sets its low four bits
//   0 x dddddd   sets the high six bits of a latched tone period
//
//   register 0, 2, 4      tone period, 10 bits
//   register 1, 3, 5, 7   attenuation of the tones and the noise, in steps of 2 dB; 15 is silence
//   register 6            noise: bit 2 white, else periodic; bits 1-0 its rate, 3 following the third tone
//
// It has no reset line.
#pragma once

#include <cstdint>

namespace tavok {

// `chip` is 0-3. The second byte of `volume` is the gain. Returns 0.
int sn76489_init(int chip, int clock, int volume, int rate);

void sn76489_write(int chip, uint8_t data);

// Renders levels from 0 to 32767.
void sn76489_update(int chip, int16_t* buffer, int n);

// Neither changes a period or a volume that is already set.
void sn76489_set_clock(int chip, int clock);
void sn76489_set_gain(int chip, int gain);  // in steps of 0.2 dB

}  // namespace tavok
