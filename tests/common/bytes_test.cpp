/*
 * Checks that swap_bytes works in place, turning 1 2 3 4 5 into 2 1 4 3 5.
 */
#include "common/bytes.h"

#include <gmock/gmock.h>

#include <array>

namespace tavok {
namespace {

TEST(swap_bytes, exchanges_each_pair_and_leaves_an_odd_last_byte) {
    std::array<uint8_t, 5> bytes{1, 2, 3, 4, 5};
    swap_bytes(bytes);
    EXPECT_THAT(bytes, testing::ElementsAre(2, 1, 4, 3, 5));
}

}  // namespace
}  // namespace tavok
