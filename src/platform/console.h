// Answers typed at the console. Both give nothing at the end of input.
#pragma once

#include <optional>

namespace tavok {

// One key, without echo and without waiting for Enter.
std::optional<int> read_console_key();

// Also gives nothing for text that is no number.
std::optional<int> read_console_number();

}  // namespace tavok
