// Timings of quasimod_2008R's run that the command line cannot show: the model load, and a
// run of task 2 with one thread, two, and one per usable processor.
//   quasimod-bench MODEL [FOLDER FRAME]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "geoid/height_run.h"
#include "platform/block_stream.h"
#include "geoid/model_file.h"
#include "geoid/model_grid.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }


}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: quasimod-bench MODEL [FOLDER 1989|2005|2000]\n");
        return 2;
    }
    const std::string model = argv[1];
    geoid::SilentModelLoadProgress progress;
    std::vector<double> loads;  // the first, then the others
    for (int k = 0; k < 30; ++k) {
        const auto start = Clock::now();
        const auto result = geoid::LoadModelGrid(model, geoid::ProcessModelGrid(), progress);
        loads.push_back(Milliseconds(Clock::now() - start));
        if (result.status != geoid::ModelLoadStatus::Loaded) {
            std::fprintf(stderr, "model %s not loaded\n", model.c_str());
            return 1;
        }
    }
    // The first load also maps the grid's block into the process, as a program's first run does.
    const double first = loads.front();
    loads.erase(loads.begin());
    std::sort(loads.begin(), loads.end());
    std::printf("model load (file in the page cache): first %.2f ms; the next 29: median %.2f ms, slowest %.2f ms\n",
                first, loads[loads.size() / 2], loads.back());
    if (argc == 2) return 0;

    geoid::HeightRunSettings settings;
    settings.WorkFolder = argv[2];
    const std::string frame = argv[3];
    settings.Frame = frame == "1989"   ? geodesy::ReferenceFrame::Etrf89
                     : frame == "2005" ? geodesy::ReferenceFrame::Etrf2005
                                       : geodesy::ReferenceFrame::Etrf2000;
    settings.ModelPath = model;
    settings.Tasks = {false, true, false};
    for (const int threads : {1, 2, platform::StreamThreads({})}) {
        settings.Stream.threads = threads;
        geoid::HeightRunEvents quiet;
        const auto start = Clock::now();
        const auto outcome = geoid::RunHeightTasks(settings, quiet);
        std::printf("task 2, frame %s, %d thread(s): %.3f s%s\n", frame.c_str(), threads,
                    Milliseconds(Clock::now() - start) / 1000.0,
                    outcome == geoid::HeightRunOutcome::Completed ? "" : " (run did not complete)");
    }
    return 0;
}
