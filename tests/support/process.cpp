/*
 * Runs a command with its input, output and errors in memory files, so that a child that writes a
 * lot cannot block on a full pipe.
 */
#include "support/process.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "support/files.h"

namespace tavok {
namespace {

using namespace std::chrono_literals;

int memory_file(const std::string& contents = "") {
    const int file = memfd_create("tavok", MFD_CLOEXEC);
    // pwrite leaves the file position at 0, where the child starts to read.
    if (pwrite(file, contents.data(), contents.size(), 0) < 0) throw std::runtime_error("cannot make a memory file");
    return file;
}

// Opening the /proc path gives a position of its own, so reading does not disturb a child that is
// still writing.
std::string contents_of_open_file(int file) { return contents_of("/proc/self/fd/" + std::to_string(file)); }

}  // namespace

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 40s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

process::process(std::vector<std::string> command, const std::string& input)
    : output_file(memory_file()), error_file(memory_file()) {
    // The extra element stays null and ends the list for execvp.
    std::vector<char*> arguments(command.size() + 1);
    for (size_t n = 0; n < command.size(); n++) arguments[n] = command[n].data();
    const int input_file = memory_file(input);

    id = fork();
    if (id == 0) {
        // Kills the child if the thread that started it dies first.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(input_file, STDIN_FILENO);
        dup2(output_file, STDOUT_FILENO);
        dup2(error_file, STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // _exit skips the exit handlers and buffers copied from the parent.
        _exit(127);
    }
    close(input_file);
    if (id < 0) throw std::runtime_error("cannot start " + command[0]);
}

process::~process() {
    // A stopped process has to continue before it can handle SIGTERM.
    signal(SIGCONT);
    signal(SIGTERM);  // lets a server remove its sockets
    if (!exit_status()) signal(SIGKILL);
    close(output_file);
    close(error_file);
}

std::string process::output() const { return contents_of_open_file(output_file); }
std::string process::errors() const { return contents_of_open_file(error_file); }

void process::signal(int number) const {
    // Once the child has been waited for, its number may belong to another process.
    if (!status) kill(id, number);
}

std::optional<int> process::exit_status() {
    int ending = 0;
    // A child can be waited for just once, so the result is kept. A death by SIGKILL gives 128 +
    // 9, and a child still running at the deadline gives no value.
    if (!status && eventually([&] { return waitpid(id, &ending, WNOHANG) == id; }))
        status = WIFEXITED(ending) ? WEXITSTATUS(ending) : 128 + WTERMSIG(ending);
    return status;
}

}  // namespace tavok
