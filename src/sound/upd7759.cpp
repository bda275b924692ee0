#include "sound/upd7759.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tavok {
namespace {

constexpr int most_chips = 2;
constexpr int last_state = 32;
constexpr int loudest = 32767;
constexpr int end_of_samples = 0x20000;

// How each nibble moves the step state
constexpr std::array<int, 16> upd7759_adjust{0, 1, 2, 3, 6, 7, 10, 15, 0, 15, 10, 7, 6, 3, 2, 1};

// A nibble is a sign and three bits worth a whole, a half and a quarter of the state's step.
constexpr auto upd7759_build_tables() {
    std::array<std::array<int, 16>, last_state + 1> deltas{};
    for (int state = 0; state <= last_state; state++) {
        const int step = 6 * (state + 1) * (state + 1);
        for (int nibble = 0; nibble < 16; nibble++) {
            const int size = (nibble & 4 ? step : 0) + (nibble & 2 ? step / 2 : 0) + (nibble & 1 ? step / 4 : 0);
            deltas[state][nibble] = (nibble & 8 ? -1 : 1) * (size + step / 8);
        }
    }
    return deltas;
}

constexpr auto upd7759_delta = upd7759_build_tables();

struct upd7759_chip {
    bool playing;
    std::optional<int> data;  // where the sample starts in the ROM
    int position, length;     // in nibbles
    int rate;
    int signal;
    int state;
    int counter;  // the time left to the nibble, in 1 / (output rate x sample rate) seconds
};

constexpr upd7759_interface no_chips{};
const upd7759_interface* upd7759_intf = &no_chips;
int upd7759_step;  // the output rate, which is the time of one nibble
std::array<upd7759_chip, most_chips> chips;
std::array<int, most_chips> upd7759_latch;

bool exists(int chip) { return chip >= 0 && chip < std::min(upd7759_intf->num_chips, most_chips); }
bool enabled(int chip) { return exists(chip) && upd7759_intf->enable; }

uint8_t rom_byte(size_t offset) { return offset < upd7759_intf->rom.size() ? upd7759_intf->rom[offset] : 0; }

int start_of_sample(int number) { return (rom_byte(5 + 2 * number) << 8 | rom_byte(6 + 2 * number)) * 2; }

int rate_of_sample(int start) {
    int at = start;
    if (rom_byte(at) == 0) at++;
    if (rom_byte(at) >> 4 != 5) at++;
    switch (rom_byte(at) & 0x1F) {
    case 0x13: return 8000;
    case 0x19: return 6000;
    default: return 5000;
    }
}

// The step state and the level both lose an eighth at each step.
int leak(int amount) { return amount - (amount + 7) / 8; }

void decode_nibble(upd7759_chip& chip) {
    const uint8_t byte = rom_byte(chip.data.value_or(0) + chip.position / 2);
    const int nibble = chip.position % 2 == 0 ? byte >> 4 : byte & 0x0F;
    chip.state = std::clamp(leak(chip.state) + upd7759_adjust[nibble], 0, last_state);
    chip.signal = std::clamp(leak(chip.signal) + upd7759_delta[chip.state][nibble], -loudest, loudest);
    chip.position++;
}

// Time that a nibble has left when the buffer is full is carried over, and played at the next nibble's level.
void play(upd7759_chip& chip, int16_t* out, const int16_t* end) {
    while (out != end && chip.playing) {
        decode_nibble(chip);
        for (; chip.counter > 0 && out != end; chip.counter -= chip.rate) *out++ = static_cast<int16_t>(chip.signal);
        chip.counter += upd7759_step;
        chip.playing = chip.position <= chip.length;
    }
    for (; out != end; chip.signal = leak(chip.signal)) *out++ = static_cast<int16_t>(chip.signal);
}

}  // namespace

int upd7759_init(const upd7759_interface& interface, int rate) {
    upd7759_intf = &interface;
    upd7759_step = rate;
    chips = {};
    return 0;
}

void upd7759_reset_write(int chip, int data) {
    if (exists(chip) && data <= 0) chips[chip].playing = false;
}

void upd7759_port_write(int chip, int data) {
    if (enabled(chip)) upd7759_latch[chip] = data;
}

void upd7759_start_write(int chip, int data) {
    if (!enabled(chip) || data > 0 || chips[chip].playing) return;
    const int number = upd7759_latch[chip], last = rom_byte(0);
    if (number < 0 || number > last) return;

    const int start = start_of_sample(number);
    const int end = number == last ? end_of_samples : start_of_sample(number + 1);
    chips[chip] = {.playing = true,
                   .data = start,
                   .position = 0,
                   .length = 2 * (end - start),
                   .rate = rate_of_sample(start),
                   .signal = chips[chip].signal,
                   .state = 0,
                   .counter = upd7759_step / 2};
}

void upd7759_update(int chip, int16_t* buffer, int n) {
    if (!enabled(chip)) return;
    if (chips[chip].playing) play(chips[chip], buffer, buffer + n);
    else std::fill_n(buffer, n, chips[chip].signal);
}

uint8_t upd7759_read_rom(int chip, int offset) {
    if (!exists(chip) || !chips[chip].data) return 0;
    return rom_byte(int64_t{*chips[chip].data} + offset);
}

}  // namespace tavok
