#pragma once
// The command line of koordex-batch.
#include <optional>
#include <string>
#include <vector>

#include "etrf/run_types.h"

namespace etrf {

extern const char* const kBatchUsage;

struct BatchArguments {
    bool help = false;
    RunSettings settings;
};

// Parses the arguments after the program name. Returns nothing and sets `problem` on a
// usage error. --folder defaults to the current folder, --decimals to 4, --extra to none;
// --from and --to are required.
std::optional<BatchArguments> ParseBatchArguments(const std::vector<std::string>& arguments,
                                                  std::string& problem);

}  // namespace etrf
