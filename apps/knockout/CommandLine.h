#pragma once
// One rule for every option of the runner: a bad command line is refused with one line on
// standard error that names the option and what it expects, and the exit code 2. Numbers are
// read strictly: no NaN or infinity, no trailing text, nothing outside the option's range.
#include <cstdint>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

namespace knockout::cli {

inline constexpr int kUsageExit = 2;

// An option whose value is a number from min to max (both included).
CLI::Option* addNumber(CLI::App& app, const std::string& name, long& value, long min, long max,
                       const std::string& description);
CLI::Option* addNumber(CLI::App& app, const std::string& name, int& value, int min, int max,
                       const std::string& description);
CLI::Option* addNumber(CLI::App& app, const std::string& name, std::uint64_t& value, std::uint64_t min,
                       std::uint64_t max, const std::string& description);
CLI::Option* addNumber(CLI::App& app, const std::string& name, double& value, double min, double max,
                       const std::string& description);
// An option whose value is any text but the empty one (a file, a folder, a scene, an address).
CLI::Option* addText(CLI::App& app, const std::string& name, std::string& value, const std::string& description);

// Parses; on --help prints the usage and gives 0, on any error prints its one line and gives 2.
std::optional<int> parse(CLI::App& app, int argc, char** argv);

// Prints "error: <message>" as one line and gives the exit code of a bad command line.
int refuse(const std::string& message);

// A value as it may be echoed in a message: one line, at most a few dozen characters.
std::string quoted(const std::string& value);

// Strict conversions, shared with options that carry several numbers ("WxH", "FRAME:FILE").
std::optional<long> wholeNumber(const std::string& text, long min, long max);
std::optional<double> realNumber(const std::string& text, double min, double max);

}  // namespace knockout::cli
