/*
 * Turns the argument strings of a command line into run settings, or into one line of text that
 * says what is wrong. A single loop splits each argument into option and value, table lookups turn
 * the value into an enumerator or a number, and a last check sees that both frames were given. The
 * first error ends the parsing, and a help option ends it early with success.
 */
#include "etrf/tools/batch_arguments.h"

#include <map>
#include <string_view>

namespace etrf {

const char* const kBatchUsage =
    "usage: koordex-batch [--folder DIR] --from {1989|2005|2000} --to {1989|2005|2000}\n"
    "                     [--decimals {3|4|5}] [--extra {none|blh|puw|both}]\n"
    "\n"
    "Transforms the list XYZ_<from> in DIR (default: the current folder) into the result\n"
    "list XYZ_<to>.1, with the additional lists blh_<to> and/or xy92_<to> on request.\n"
    "Messages go to standard error. Exit status: 0 when the run completed, 1 when it\n"
    "stopped on a missing or failing list, 2 on a usage error.\n";

namespace {

const std::map<std::string_view, ReferenceFrame> kFrameYears = {
    {"1989", ReferenceFrame::Etrf89},
    {"2005", ReferenceFrame::Etrf2005},
    {"2000", ReferenceFrame::Etrf2000},
};
const std::map<std::string_view, int> kDecimals = {{"3", 3}, {"4", 4}, {"5", 5}};
const std::map<std::string_view, ExtraLists> kExtras = {
    {"none", ExtraLists::None},
    {"blh", ExtraLists::Blh},
    {"puw", ExtraLists::Puw},
    {"both", ExtraLists::Both},
};

// Matches the text exactly, letter case included. On a miss `value` is left as it was and only
// `problem` is set, so a caller has to look at the result before it uses the value.
template <typename Value>
bool Pick(const std::map<std::string_view, Value>& choices, const std::string& option,
          const std::string& text, Value& value, std::string& problem) {
    const auto found = choices.find(text);
    if (found == choices.end()) {
        problem = "invalid value '" + text + "' for " + option;
        return false;
    }
    value = found->second;
    return true;
}

// Stops at one character so that the root folder survives: "lists//" becomes "lists", but "///"
// becomes "/" and not an empty path.
std::string WithoutTrailingSeparators(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

std::optional<BatchArguments> ParseBatchArguments(const std::vector<std::string>& arguments,
                                                  std::string& problem) {
    BatchArguments parsed;
    parsed.settings.WorkFolder = ".";
    bool haveFrom = false;
    bool haveTo = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string option = arguments[i];
        if (option == "--help" || option == "-h") {
            // Returns before the check for required frames, so help works alone; an error in an
            // earlier argument still comes first.
            parsed.help = true;
            return parsed;
        }
        std::string value;
        const auto equals = option.find('=');
        // Splits at the first '=', so "--folder=a=b" names the folder "a=b". The name is not
        // checked here: an unknown one falls through to the last branch of the chain below.
        if (option.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = option.substr(equals + 1);
            option.resize(equals);
        } else if (option == "--folder" || option == "--from" || option == "--to" ||
                   option == "--decimals" || option == "--extra") {
            if (i + 1 >= arguments.size()) {
                problem = "missing value for " + option;
                return std::nullopt;
            }
            // Takes the next argument whatever it looks like: in "--from --to" the text "--to"
            // becomes the value of --from, and Pick refuses it.
            value = arguments[++i];
        } else {
            problem = "unknown argument '" + option + "'";
            return std::nullopt;
        }

        RunSettings& settings = parsed.settings;
        bool ok = true;
        if (option == "--folder") {
            if (value.empty()) {
                problem = "empty folder";
                return std::nullopt;
            }
            settings.WorkFolder = WithoutTrailingSeparators(value);
        } else if (option == "--from") {
            ok = Pick(kFrameYears, option, value, settings.InputFrame, problem);
            haveFrom = ok;
        } else if (option == "--to") {
            ok = Pick(kFrameYears, option, value, settings.OutputFrame, problem);
            haveTo = ok;
        } else if (option == "--decimals") {
            ok = Pick(kDecimals, option, value, settings.OutputDecimals, problem);
        } else if (option == "--extra") {
            ok = Pick(kExtras, option, value, settings.Extra, problem);
        } else {
            problem = "unknown option '" + option + "'";
            ok = false;
        }
        if (!ok) return std::nullopt;
    }
    if (!haveFrom || !haveTo) {
        problem = !haveFrom ? "--from is required" : "--to is required";
        return std::nullopt;
    }
    return parsed;
}

}  // namespace etrf
