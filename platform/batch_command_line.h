#pragma once
// The command line of the batch tools (koordex-batch, quasimod-batch), one for both: options
// `--name VALUE` or `--name=VALUE`, `--help` (or -h) and `--version`, one set of exit codes,
// the work folder checked alike, and every message in Polish, the system's reason included.
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Exit codes of both tools.
inline constexpr int kExitCompleted = 0;  // the run completed
inline constexpr int kExitStopped = 1;    // the run stopped: a list or the model missing or failing
inline constexpr int kExitUsage = 2;      // a wrong command line: the run did not start

// A wrong command line. what() is the Polish reason, without the tool's name.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& reason) : std::runtime_error(reason) {}
};

// The options given, each with its value (names with their dashes, e.g. "--folder").
class BatchArguments {
public:
    BatchArguments() = default;
    explicit BatchArguments(std::map<std::string, std::string, std::less<>> values)
        : values_(std::move(values)) {}
    // The value of `option`, or nullptr when it was not given.
    const std::string* Find(std::string_view option) const;
    // The value of `option`; UsageError ("brak opcji --frame") when it was not given.
    const std::string& Required(std::string_view option) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

// What a tool is: its name, the text of --help (stdout), the line of --version (stdout),
// the options that take a value, and the run, which gets the arguments read and returns
// kExitCompleted or kExitStopped; it may throw UsageError (exit 2, the reason shown), and any
// other exception stops it with its text (exit 1).
struct BatchTool {
    std::string_view name;
    std::string_view usage;
    std::string_view version;
    std::vector<std::string_view> options;
    std::function<int(const BatchArguments&)> run;
};

// The whole of a tool's main(). The arguments after the program's name: each option of the
// tool at most once, with a non-empty value after it or after '='; --help (or -h) prints the
// usage and --version the version line, on stdout, exit 0, whatever else was given (exit 1
// when stdout cannot take it: a full disk). Anything else is a usage error (an unknown option
// or argument, a missing or empty value, an option given twice): "<name>: <reason>" and
// "(opis wywołania: <name> --help)" on stderr, exit 2. Then the run; a failure
// it throws becomes "<name>: <reason>" on stderr, exit 2 for a UsageError, 1 for any other.
// Messages are UTF-8.
int RunBatchTool(const BatchTool& tool, int argc, char** argv);

// The value of `text` among `choices`; UsageError naming the option and the choices when it
// is none of them ("--from: nieznana wartość 1990 (do wyboru: 1989, 2005, 2000)").
template <typename Value>
Value Choose(std::string_view option, std::string_view text,
             const std::vector<std::pair<std::string_view, Value>>& choices) {
    std::string listed;
    for (const auto& [choiceText, value] : choices) {
        if (choiceText == text) return value;
        listed += listed.empty() ? "" : ", ";
        listed += choiceText;
    }
    throw UsageError(std::string(option) + ": nieznana wartość " + std::string(text) +
                     " (do wyboru: " + listed + ")");
}

template <class Value>
Value Choose(std::string_view option, std::string_view text,
             std::initializer_list<std::pair<std::string_view, Value>> choices) {
    return Choose<Value>(option, text,
                         std::vector<std::pair<std::string_view, Value>>(choices));
}

// The work folder of --folder (the current folder when it is not given), as the lists are
// named: an absolute path without a trailing separator. UsageError naming the folder and
// the system's reason when it does not exist, is not a folder or cannot be read, so that
// both tools refuse such a folder alike and before any list is looked at.
std::string WorkFolderArgument(const BatchArguments& arguments);

}  // namespace platform
