// The real program, in a directory of its own that holds the demo's ROM set, and away from the machine's own display
// and sound.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/process.h"
#include "support/x_server.h"

namespace tavok {

using arguments = std::vector<std::string>;

struct program : testing::Test {
    scratch_directory scratch;
    std::optional<process> tavok;

    program() {
        std::filesystem::copy(TAVOK_DEMO_ROMS, "roms", std::filesystem::copy_options::recursive);
        const std::string here = std::filesystem::current_path();
        for (const char* name : {"DISPLAY", "XDG_CONFIG_HOME", "PULSE_SINK", "PULSE_LATENCY_MSEC"}) unsetenv(name);
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR"}) setenv(name, here.c_str(), 1);

        // ALSA knows one device, which leads only to scripts/sound-server.
        make_file("alsa.conf", "pcm.default { type pulse }\n");
        setenv("ALSA_CONFIG_PATH", (here + "/alsa.conf").c_str(), 1);
        setenv("PULSE_SERVER", ("unix:" + here + "/pulse-socket").c_str(), 1);
    }

    void start(arguments given, const std::string& input = "") {
        given.insert(given.begin(), TAVOK_PROGRAM);
        tavok.emplace(given, input);
    }

    // Holds a key for as long as it takes to have its effect.
    [[nodiscard]] static bool hold_until(const std::string& key, const std::function<bool()>& effect) {
        x_server::hold(key);
        const bool seen = eventually(effect);
        x_server::release(key);
        return seen;
    }

    void quit(const std::string& key = "Escape") {
        x_server::hold(key);
        x_server::release(key);
        EXPECT_EQ(tavok->exit_status(), 0) << tavok->errors();
    }
};

}  // namespace tavok
