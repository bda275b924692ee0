// The sound kit's output, on ALSA.
//
// The card is kept a short, steady distance ahead of what is heard and topped up in small pieces, so the number of
// frames that it has taken is a fine clock. While it takes none, because it has gone away or is the silent device,
// the system's clock asks for frames in its place and they are thrown away.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tavok {

struct sound_device {
    std::string pcm_name;  // empty for silence
    std::string name;
};

struct card_frame {
    int16_t left, right;
};

std::vector<sound_device> list_sound_devices();

// Returns the rate that the card accepted, at most 65535, once it is playing. Returns 0 if it will not play.
int open_sound_card(const sound_device& device, int rate);
void close_sound_card();

// Returns how many frames are wanted now, after a short sleep if that would be next to none.
int wait_for_sound_card();

void write_to_sound_card(std::span<const card_frame> frames);

}  // namespace tavok
