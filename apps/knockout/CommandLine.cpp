/*
 * Reads option values strictly and turns a bad command line into one line of error text. Each
 * option registers a callback that converts and checks its text while CLI11 parses; a bad value is
 * thrown as a CLI::ValidationError, which parse catches and passes to refuse. The callbacks write
 * straight into the caller's variables, so those must still exist when parse runs. Callers that
 * split a compound value themselves use the same conversion through wholeNumber and realNumber.
 */
#include "apps/knockout/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace knockout::cli {
namespace {

// Counted in bytes before the dots and quotes are added, so an echoed value is at most 45 bytes
// long.
constexpr std::size_t kEchoLimit = 40;

// The whole text as a number of type T, or nothing (empty, trailing text, out of T's range).
template <typename T>
std::optional<T> convert(const std::string& text) {
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and skips no leading space or plus sign. For "12x" it stops at
    // the x, short of the end, so the text is refused instead of being read as 12.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

template <typename T>
std::string expectation(T min, T max) {
    if constexpr (std::is_floating_point_v<T>) {
        char text[64];
        std::snprintf(text, sizeof text, "a number from %g to %g", min, max);
        return text;
    } else {
        return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    }
}

template <typename T>
std::optional<T> inRange(const std::string& text, T min, T max) {
    const std::optional<T> value = convert<T>(text);
    if (!value) return std::nullopt;
    // NaN compares false with both bounds, so the range test below would let it through.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(*value)) return std::nullopt;  // "nan", "inf"
    }
    if (*value < min || *value > max) return std::nullopt;
    return value;
}

template <typename T>
CLI::Option* addChecked(CLI::App& app, const std::string& name, T& value, T min, T max, const std::string& description) {
    // Registered as a string option so that the strict conversion here decides what counts as a
    // number, not CLI11's own. The variable is assigned only after the check, so a refused value
    // leaves it unchanged.
    auto* option = app.add_option_function<std::string>(
        name,
        [&value, name, min, max](const std::string& text) {
            const std::optional<T> number = inRange<T>(text, min, max);
            if (!number) throw CLI::ValidationError(name, "expected " + expectation(min, max) + ", got " + quoted(text));
            value = *number;
        },
        description);
    option->type_name(std::is_floating_point_v<T> ? "NUMBER" : "INT");
    return option;
}

// CLI11's messages may span lines and name the value's type; one line is what a user reads.
std::string oneLine(const std::string& message) {
    std::string out;
    for (const char c : message) {
        if (c == '\n' || c == '\r') {
            // A run of line breaks becomes a single space, and breaks at the start vanish.
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace

std::string quoted(const std::string& value) {
    std::string shown;
    for (const char c : value) {
        if (shown.size() >= kEchoLimit) {
            shown += "...";
            break;
        }
        const auto byte = static_cast<unsigned char>(c);
        // Control characters could break the line or steer the terminal, so they show as '?'.
        // Bytes from 0x80 up pass unchanged, which keeps UTF-8 letters readable.
        shown += byte < 0x20 || byte == 0x7f ? '?' : c;
    }
    return "'" + shown + "'";
}

std::optional<long> wholeNumber(const std::string& text, long min, long max) { return inRange<long>(text, min, max); }
std::optional<double> realNumber(const std::string& text, double min, double max) {
    return inRange<double>(text, min, max);
}

CLI::Option* addNumber(CLI::App& app, const std::string& name, long& value, long min, long max,
                       const std::string& description) {
    return addChecked(app, name, value, min, max, description);
}
CLI::Option* addNumber(CLI::App& app, const std::string& name, int& value, int min, int max,
                       const std::string& description) {
    return addChecked(app, name, value, min, max, description);
}
CLI::Option* addNumber(CLI::App& app, const std::string& name, std::uint64_t& value, std::uint64_t min,
                       std::uint64_t max, const std::string& description) {
    return addChecked(app, name, value, min, max, description);
}
CLI::Option* addNumber(CLI::App& app, const std::string& name, double& value, double min, double max,
                       const std::string& description) {
    return addChecked(app, name, value, min, max, description);
}

CLI::Option* addText(CLI::App& app, const std::string& name, std::string& value, const std::string& description) {
    auto* option = app.add_option_function<std::string>(
        name,
        [&value, name](const std::string& text) {
            if (text.empty()) throw CLI::ValidationError(name, "expected a value, got an empty one");
            value = text;
        },
        description);
    option->type_name("TEXT");
    return option;
}

int refuse(const std::string& message) {
    std::fprintf(stderr, "error: %s\n", oneLine(message).c_str());
    return kUsageExit;
}

std::optional<int> parse(CLI::App& app, int argc, char** argv) {
    try {
        // CLI::Success and CLI::ExtrasError both derive from CLI::ParseError, so their handlers
        // must stay ahead of the general one.
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);  // --help: the usage on standard output, exit 0
    } catch (const CLI::ExtrasError& extra) {
        std::string names;
        // Names every leftover argument, so "--foo bar" is reported as '--foo' 'bar'.
        for (const std::string& arg : app.remaining()) names += (names.empty() ? "" : " ") + quoted(arg);
        return refuse("unknown option or argument " + (names.empty() ? oneLine(extra.what()) : names) +
                      " (see --help)");
    } catch (const CLI::ParseError& error) {
        return refuse(std::string(error.what()) + " (see --help)");
    }
    return std::nullopt;
}

}  // namespace knockout::cli
