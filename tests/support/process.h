// Other programs, run by a test.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavok {

// Polls until the condition holds. False if that takes so long that it never will.
bool eventually(const std::function<bool()>& condition);

// Runs in the current directory and environment, and does not outlive this object or the test program.
class process {
public:
    explicit process(std::vector<std::string> command, const std::string& input = "");
    ~process();
    process(const process&) = delete;

    // What it has written so far
    std::string output() const;
    std::string errors() const;

    void signal(int number) const;

    // Waits for it to end. A signal gives 128 plus its number, and not ending gives nothing.
    std::optional<int> exit_status();

private:
    pid_t id;
    int output_file, error_file;
    std::optional<int> status;
};

}  // namespace tavok
