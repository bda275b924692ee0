#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace tavok {

// Names of games, options and ROM files are the same in any letter case.
inline bool same_name(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace tavok
