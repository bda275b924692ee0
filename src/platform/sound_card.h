// The sound kit's output, on ALSA: a queue of frames that a card or a sound server plays.
//
// With no card open, or one that has gone away, the queue is always empty and takes nothing.
#pragma once

#include <cstdint>
#include <optional>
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

    bool operator==(const card_frame&) const = default;
};

struct card_setting {
    int rate;      // at most 65535
    int capacity;  // of the queue, in frames
};

std::vector<sound_device> list_sound_devices();

std::optional<card_setting> open_sound_card(const std::string& pcm_name, int rate);
void close_sound_card();

// Gives nothing if the card ran dry and stopped. It is then empty, and starts again when it is written to.
std::optional<int> frames_on_sound_card();

// Returns how many of the frames there was room for. It does not wait.
int write_to_sound_card(std::span<const card_frame> frames);

}  // namespace tavok
