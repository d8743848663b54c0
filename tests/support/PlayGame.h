#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace game::test {

struct GameRun {
    int exitCode = -1;
    std::string out;
};

// A script file of tests/scenarios/, by its path there ("driven/renew.txt").
inline std::string scenarioFile(const std::string& name) { return std::string(UMBRAFOLD_SCENARIOS) + "/" + name; }

// A script that runs a scenario file, after lines of its own (the store seeded, say).
inline std::string including(const std::string& scenario, const std::string& before = "") {
    return before + "include " + scenarioFile(scenario) + "\n";
}

// The built game, run as a person runs it: `umbrafold --headless --data-dir D --script S`,
// with its data in folder/data, the script in folder/script.txt and its standard error
// in folder/stderr.txt.
inline GameRun playGame(const std::filesystem::path& folder, const std::string& script,
                        const std::string& extraFlags = "") {
    const std::filesystem::path file = folder / "script.txt";
    std::ofstream(file) << script;
    const std::string command = std::string(UMBRAFOLD_GAME_BINARY) + " --headless --data-dir " +
                                (folder / "data").string() + " --script " + file.string() + " " + extraFlags +
                                " 2>" + (folder / "stderr.txt").string();
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> chunk{};
    for (std::size_t n; (n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;) run.out.append(chunk.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace game::test
