// koordex-batch: the transformation run of the window, from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "etrf/run_messages.h"
#include "etrf/tools/batch_arguments.h"
#include "etrf/transformation_run.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string problem;
    const auto parsed = etrf::ParseBatchArguments(arguments, problem);
    if (!parsed) {
        std::cerr << "koordex-batch: " << problem << "\n\n" << etrf::kBatchUsage;
        return 2;
    }
    if (parsed->help) {
        std::cout << etrf::kBatchUsage;
        return 0;
    }

    const etrf::RunOutcome outcome = etrf::RunTransformation(parsed->settings);
    for (const std::string& message : etrf::OutcomeMessages(outcome)) {
        std::cerr << message << '\n';
    }
    return outcome.status == etrf::Status::Completed ? 0 : 1;
}
