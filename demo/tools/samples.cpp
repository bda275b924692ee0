// Makes the demo's sample ROM: a ship's bell and a roll of thunder, synthesised and encoded for the uPD7759.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "output.h"

namespace tavok::demo {
namespace {

constexpr int rom_bytes = 0x20000, directory = 5, first_sample = 0x10;
constexpr int rate = 8000;
constexpr uint8_t rate_code = 0x53;

using sound = std::vector<double>;

// ---- Sounds

sound bell() {
    struct partial {
        double hertz, level, decay;
    };
    constexpr std::array<partial, 5> partials{
        {{392, 1500, 3}, {784, 3000, 3.5}, {941, 1300, 5}, {1176, 900, 6}, {1571, 900, 9}}};

    sound wave(3 * rate / 2);
    for (size_t n = 0; n < wave.size(); n++) {
        const double time = static_cast<double>(n) / rate;
        for (const auto [hertz, level, decay] : partials)
            wave[n] += level * std::exp(-decay * time) * std::sin(2 * std::numbers::pi * hertz * time);
    }
    return wave;
}

// Noise through a filter that closes as the sound dies away.
sound thunder() {
    std::minstd_rand random;
    sound wave(5 * rate / 2);
    double level = 0;
    for (size_t n = 0; n < wave.size(); n++) {
        const double left = 1 - static_cast<double>(n) / std::ssize(wave);
        level += (static_cast<int>(random() % 20001) - 10000 - level) * (0.02 + 0.15 * std::pow(left, 6));
        wave[n] = level * std::sqrt(left);
    }
    return wave;
}

// ---- ADPCM

// The encoder follows what the chip will make of its nibbles.
struct decoder {
    int state, signal;
};

decoder after(decoder chip, int nibble) {
    constexpr std::array adjust{0, 1, 2, 3, 6, 7, 10, 15, 0, 15, 10, 7, 6, 3, 2, 1};
    const auto leak = [](int amount) { return amount - (amount + 7) / 8; };
    const int state = std::min(leak(chip.state) + adjust[nibble], 32), step = 6 * (state + 1) * (state + 1);
    const int size = (nibble & 4 ? step : 0) + (nibble & 2 ? step / 2 : 0) + (nibble & 1 ? step / 4 : 0) + step / 8;
    return {state, leak(chip.signal) + (nibble & 8 ? -size : size)};
}

int encode_nibble(decoder& chip, double wanted) {
    const auto error = [&](int nibble) { return std::abs(after(chip, nibble).signal - wanted); };
    int best = 0;
    for (int nibble = 1; nibble < 16; nibble++)
        if (error(nibble) < error(best)) best = nibble;
    chip = after(chip, best);
    return best;
}

void append_sample(bytes& rom, const sound& wave) {
    rom.push_back(rate_code);
    decoder chip = after(after({}, rate_code >> 4), rate_code & 15);  // it plays that byte too
    for (size_t n = 0; n + 1 < wave.size(); n += 2) {
        const int high = encode_nibble(chip, wave[n]);
        rom.push_back(high << 4 | encode_nibble(chip, wave[n + 1]));
    }
    rom.resize((rom.size() + 1) & ~1);
}

// The last sample runs to the end of the ROM, so it is an empty one.
bytes sample_rom() {
    const std::array sounds{bell(), thunder(), sound()};
    bytes rom(first_sample);
    rom[0] = sounds.size() - 1;
    for (size_t n = 0; n < sounds.size(); n++) {
        put_word(rom, directory + 2 * n, rom.size() / 2);
        if (!sounds[n].empty()) append_sample(rom, sounds[n]);
    }
    rom.resize(rom_bytes);
    return rom;
}

}  // namespace
}  // namespace tavok::demo

int main(int argc, char** argv) { return tavok::demo::write_output(argc, argv, tavok::demo::sample_rom); }
