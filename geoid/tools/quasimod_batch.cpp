// quasimod-batch: the height tasks of quasimod_2008R on a work folder, without windows. The
// command line, its exit codes and messages are those of every batch tool
// (platform/batch_command_line.h).
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geoid/height_datum.h"
#include "geoid/height_run.h"
#include "geoid/model_grid.h"
#include "platform/batch_command_line.h"
#include "platform/file_system.h"

namespace {

constexpr std::string_view kUsage =
    "Użycie: quasimod-batch [--folder DIR] --frame {1989|2005|2000} [--tasks 123]\n"
    "                      [--datum {kron86|evrf2007}] [--model FILE]\n"
    "\n"
    "Zadania wysokościowe w folderze roboczym DIR (domyślnie bieżący):\n"
    "  1  bl    -> bln      odstępy N quasi-geoidy od elipsoidy\n"
    "  2  blh_e -> blh_n.1  H normalne z H elipsoidalnych\n"
    "  3  blh_n -> blh_e.1  H elipsoidalne z H normalnych\n"
    "\n"
    "  --frame    układ wysokości elipsoidalnych: 1989 = ETRF-89(PL), 2005 = ETRF-2005\n"
    "             ep. 2008.13, 2000 = ETRF-2000 ep. 2011.0\n"
    "  --tasks    które zadania (np. 2 albo 13); domyślnie wszystkie trzy\n"
    "  --datum    układ wysokości normalnych: kron86 = Kronstadt'86 (domyślnie; model\n"
    "             quasimod_2008R.bin, PL-geoid-2011), evrf2007 = PL-EVRF2007-NH, układ\n"
    "             obowiązujący od 2024 r. (model quasimod_EVRF2007.bin, PL-geoid-2021)\n"
    "  --model    plik modelu; domyślnie model układu --datum z folderu DIR, a gdy go\n"
    "             tam nie ma, ten obok programu\n"
    "  --help     ten opis;  --version  wersja\n"
    "\n"
    "Komunikaty na standardowym wyjściu błędów.\n"
    "Kod wyjścia: 0 obliczenia zakończone, 1 przerwane, 2 błędne wywołanie.\n";

constexpr std::string_view kVersion = "quasimod-batch (QUASIMOD_2008R, wersja 3.0)";

geoid::TaskTicks TicksOf(const std::string& tasks) {
    geoid::TaskTicks ticks{false, false, false};
    for (const char task : tasks) {
        if (task < '1' || task > '3') {
            throw platform::UsageError("--tasks: nieznane zadanie " + std::string(1, task) +
                                       " (do wyboru: 1, 2, 3)");
        }
        ticks[task - '1'] = true;
    }
    return ticks;
}

// The run's messages on standard error; the model's load takes milliseconds, so no progress.
class TerminalEvents final : public geoid::HeightRunEvents {
public:
    void Show(const geoid::HeightRunMessage& message) override {
        std::cerr << geoid::MessageText(message) << '\n' << std::flush;
    }
};

int Run(const platform::BatchArguments& arguments) {
    geoid::HeightRunSettings settings;
    settings.Frame =
        platform::Choose<geodesy::ReferenceFrame>("--frame", arguments.Required("--frame"),
                                                  {{"1989", geodesy::ReferenceFrame::Etrf89},
                                                   {"2005", geodesy::ReferenceFrame::Etrf2005},
                                                   {"2000", geodesy::ReferenceFrame::Etrf2000}});
    if (const std::string* tasks = arguments.Find("--tasks")) settings.Tasks = TicksOf(*tasks);
    if (const std::string* datum = arguments.Find("--datum")) {
        std::vector<std::pair<std::string_view, geoid::HeightDatum>> choices;
        for (const geoid::HeightDatumRow& row : geoid::kHeightDatums) {
            choices.emplace_back(row.batchName, row.datum);
        }
        settings.Datum = platform::Choose<geoid::HeightDatum>("--datum", *datum, choices);
    }
    settings.WorkFolder = platform::WorkFolderArgument(arguments);
    // --model names the file whatever the datum; else the datum's file in DIR, else the one
    // beside this program.
    if (const std::string* model = arguments.Find("--model")) settings.ModelPath = *model;
    settings.ModelFolder = platform::ExecutableFolder();
    TerminalEvents events;
    return geoid::RunHeightTasks(settings, events) == geoid::HeightRunOutcome::Completed
               ? platform::kExitCompleted
               : platform::kExitStopped;
}

}  // namespace

int main(int argc, char** argv) {
    const platform::BatchTool tool{
        "quasimod-batch", kUsage, kVersion,
        {"--folder", "--frame", "--tasks", "--datum", "--model"}, Run};
    return platform::RunBatchTool(tool, argc, argv);
}
