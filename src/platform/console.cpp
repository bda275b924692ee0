#include "platform/console.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>

namespace tavok {
namespace {

termios old_mode;

void restore_terminal() { tcsetattr(STDIN_FILENO, TCSANOW, &old_mode); }

void restore_terminal_and_end(int number) {
    restore_terminal();
    std::signal(number, SIG_DFL);
    std::raise(number);
}

// Signals that are ignored, as under nohup, or that have another handler are left so.
void replace_ending_handlers(sighandler_t from, sighandler_t to) {
    for (const int number : {SIGHUP, SIGINT, SIGQUIT, SIGTERM})
        if (const sighandler_t found = std::signal(number, to); found != from) std::signal(number, found);
}

// A terminal's special keys arrive as plain ones here, so that it is back in its old mode before any of them acts.
int read_terminal_key() {
    termios raw_mode = old_mode;
    raw_mode.c_lflag &= ~(ICANON | ECHO | ISIG);
    raw_mode.c_cc[VMIN] = 1;
    raw_mode.c_cc[VTIME] = 0;

    replace_ending_handlers(SIG_DFL, restore_terminal_and_end);
    tcsetattr(STDIN_FILENO, TCSANOW, &raw_mode);
    const int key = std::getchar();
    restore_terminal();
    replace_ending_handlers(restore_terminal_and_end, SIG_DFL);

    if (key == old_mode.c_cc[VINTR]) std::raise(SIGINT);
    return key == old_mode.c_cc[VEOF] ? EOF : key;
}

}  // namespace

std::optional<int> read_console_key() {
    const int key = tcgetattr(STDIN_FILENO, &old_mode) == 0 ? read_terminal_key() : std::getchar();
    if (key == EOF) return std::nullopt;
    return key;
}

std::optional<int> read_console_number() {
    int number = 0;
    if (!(std::cin >> number)) return std::nullopt;
    return number;
}

}  // namespace tavok
