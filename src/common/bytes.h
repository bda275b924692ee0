// Words in byte buffers.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

namespace tavok {

static_assert(std::endian::native == std::endian::little, "emulated memories are laid out for a little-endian host");

// A value in the host's byte order, at any alignment.
template <class Value> Value load(const uint8_t* from) {
    Value value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

template <class Value> void store(uint8_t* to, Value value) { std::memcpy(to, &value, sizeof value); }

// A word stored high byte first.
inline uint16_t load_big_endian(const uint8_t* from) { return from[0] << 8 | from[1]; }

// Exchanges the two bytes of every word. An odd last byte stays.
void swap_bytes(std::span<uint8_t> buffer);

}  // namespace tavok
