#include "platform/batch_command_line.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "platform/file_system.h"
#include "platform/system_error_text.h"

namespace platform {
namespace {

enum class Request { Run, Help, Version };

bool IsOneOf(std::string_view argument, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), argument) != names.end();
}

// --help and --version answer alone, wherever they stand.
Request RequestOf(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (IsOneOf(argument, {"--help", "-h"})) return Request::Help;
    }
    for (const std::string& argument : arguments) {
        if (argument == "--version") return Request::Version;
    }
    return Request::Run;
}

BatchArguments ReadOptions(const std::vector<std::string>& arguments,
                           const std::vector<std::string_view>& options) {
    std::map<std::string, std::string, std::less<>> values;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        std::string option = arguments[k];
        std::string value;
        const auto equals = option.find('=');
        const bool joined = option.rfind("--", 0) == 0 && equals != std::string::npos;
        if (joined) {
            value = option.substr(equals + 1);
            option.resize(equals);
        }
        if (std::find(options.begin(), options.end(), option) == options.end()) {
            if (option.rfind('-', 0) == 0) throw UsageError("nieznana opcja: " + option);
            throw UsageError("nieoczekiwany argument: " + option);
        }
        if (!joined) {
            if (k + 1 >= arguments.size()) throw UsageError(option + ": brak wartości");
            value = arguments[++k];
        }
        if (value.empty()) throw UsageError(option + ": pusta wartość");
        if (!values.emplace(option, value).second) {
            throw UsageError(option + ": opcja podana dwa razy");
        }
    }
    return BatchArguments(std::move(values));
}

// The folder as an absolute path without a trailing separator (the root keeps its own).
std::string AbsoluteFolder(const std::string& folder) {
    const std::filesystem::path path =
        std::filesystem::absolute(FileSystemPath(folder)).lexically_normal();
    std::string text = PathText(path);
    const std::string root = PathText(path.root_path());
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\') && text != root) {
        text.pop_back();
    }
    return text;
}

}  // namespace

const std::string* BatchArguments::Find(std::string_view option) const {
    const auto found = values_.find(option);
    return found == values_.end() ? nullptr : &found->second;
}

const std::string& BatchArguments::Required(std::string_view option) const {
    const std::string* value = Find(option);
    if (value == nullptr) throw UsageError("brak opcji " + std::string(option));
    return *value;
}

std::string WorkFolderArgument(const BatchArguments& arguments) {
    const std::string* given = arguments.Find("--folder");
    const std::string folder = given ? *given : ".";
    const std::filesystem::path path = SystemPath(folder);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        const std::error_code reason =
            error ? error : std::make_error_code(std::errc::no_such_file_or_directory);
        throw UsageError("brak folderu " + folder + " (" + PolishErrorText(reason) + ")");
    }
    if (error) {
        throw UsageError("nie można sprawdzić folderu " + folder + " (" + PolishErrorText(error) +
                         ")");
    }
    if (!std::filesystem::is_directory(status)) {
        throw UsageError(folder + " nie jest folderem");
    }
    // A folder that cannot be listed: its lists could be neither found nor written.
    error = FolderListingError(folder);
    if (error) {
        throw UsageError("nie można odczytać folderu " + folder + " (" + PolishErrorText(error) +
                         ")");
    }
    try {
        return AbsoluteFolder(folder);
    } catch (const std::filesystem::filesystem_error& failure) {
        throw UsageError("nie można ustalić ścieżki folderu " + folder + " (" +
                         PolishErrorText(failure.code()) + ")");
    }
}

int RunBatchTool(const BatchTool& tool, int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string prefix = std::string(tool.name) + ": ";
    const Request request = RequestOf(arguments);
    switch (request) {
        case Request::Help: std::cout << tool.usage << std::flush; break;
        case Request::Version: std::cout << tool.version << '\n' << std::flush; break;
        case Request::Run: break;
    }
    if (request != Request::Run) {
        // A text that never arrived (a full disk) is no success.
        if (std::cout) return kExitCompleted;
        std::cerr << prefix << "nie można wypisać tekstu na standardowe wyjście\n" << std::flush;
        return kExitStopped;
    }
    try {
        return tool.run(ReadOptions(arguments, tool.options));
    } catch (const UsageError& error) {
        // The reason stands last, where a terminal shows it, with where the usage is told.
        std::cerr << prefix << error.what() << "\n(opis wywołania: " << tool.name << " --help)\n"
                  << std::flush;
        return kExitUsage;
    } catch (const std::exception& failure) {
        std::cerr << prefix << failure.what() << '\n' << std::flush;
        return kExitStopped;
    }
}

}  // namespace platform
