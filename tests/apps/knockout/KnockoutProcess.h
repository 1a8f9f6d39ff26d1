#pragma once
// Runs the knockout executable as a user would, for the runner's tests.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace knockout_test {

struct Run {
    int exitCode;
    std::string output;
};

// `streams` picks what is read: "2>&1" both, "2>&1 >/dev/null" standard error alone.
// `prefix` goes before the executable (another user, an environment).
inline Run runProgram(const std::string& executable, const std::string& arguments, const std::string& streams = "2>&1",
                      const std::string& prefix = "") {
    const std::string command = prefix + executable + " " + arguments + " " + streams;
    Run run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int status = pipe ? pclose(pipe) : -1;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

#ifdef KA_KNOCKOUT_EXE
inline Run runKnockout(const std::string& arguments, const std::string& streams = "2>&1",
                       const std::string& prefix = "") {
    return runProgram(KA_KNOCKOUT_EXE, arguments, streams, prefix);
}
#endif

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace knockout_test
