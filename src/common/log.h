#pragma once

namespace tavok {

// Takes the diagnostics of the board and the loader, and discards them. Give it a body when bringing up a game.
[[gnu::format(printf, 1, 2)]] inline void log_message(const char* /*format*/, ...) {}

}  // namespace tavok
