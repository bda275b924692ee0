#include "platform/console.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>

namespace tavok {
namespace {

// A terminal's special keys arrive as plain ones here, so that it is back in its old mode before any of them acts.
int read_terminal_key(const termios& old_mode) {
    termios raw_mode = old_mode;
    raw_mode.c_lflag &= ~(ICANON | ECHO | ISIG);
    raw_mode.c_cc[VMIN] = 1;
    raw_mode.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw_mode);
    const int key = std::getchar();
    tcsetattr(STDIN_FILENO, TCSANOW, &old_mode);

    if (key == old_mode.c_cc[VINTR]) std::raise(SIGINT);
    return key == old_mode.c_cc[VEOF] ? EOF : key;
}

}  // namespace

std::optional<int> read_console_key() {
    termios mode{};
    const int key = tcgetattr(STDIN_FILENO, &mode) == 0 ? read_terminal_key(mode) : std::getchar();
    if (key == EOF) return std::nullopt;
    return key;
}

std::optional<int> read_console_number() {
    int number = 0;
    if (!(std::cin >> number)) return std::nullopt;
    return number;
}

}  // namespace tavok
