/*
 * Swaps in place; testing `at + 1` keeps an empty buffer from wrapping.
 */
#include "common/bytes.h"

#include <utility>

namespace tavok {

void swap_bytes(std::span<uint8_t> buffer) {
    for (size_t at = 0; at + 1 < buffer.size(); at += 2) std::swap(buffer[at], buffer[at + 1]);
}

}  // namespace tavok
