// quasimod-batch: the height tasks of quasimod_2008R on a work folder, without windows. The
// command line, its exit codes and messages are those of every batch tool
// (platform/batch_command_line.h).
#include <iostream>
#include <string>
#include <string_view>

#include "geoid/height_datum.h"
#include "geoid/height_run.h"
#include "geoid/model_grid.h"
#include "platform/batch_command_line.h"
#include "platform/file_system.h"

namespace {

constexpr std::string_view kUsage =
    "Użycie: quasimod-batch [--folder DIR] --frame {1989|2005|2000} [--tasks 123]\n"
    "                      [--datum {kron86|evrf2007}] [--model FILE]\n"
    "                      [--position {bl|pl2000|puw92}]\n"
    "\n"
    "Zadania wysokościowe w folderze roboczym DIR (domyślnie bieżący):\n"
    "  1  bl      -> bln        odstępy N quasi-geoidy od elipsoidy\n"
    "  2  blh_e   -> blh_n.1    H normalne z H elipsoidalnych\n"
    "  3  blh_n   -> blh_e.1    H elipsoidalne z H normalnych\n"
    "  4  blh_n86 -> blh_n07.1  H normalne Kronstadt'86 -> PL-EVRF2007-NH\n"
    "  5  blh_n07 -> blh_n86.1  H normalne PL-EVRF2007-NH -> Kronstadt'86\n"
    "  Zadania 4 i 5 liczą oficjalnym modelem różnic wysokości quasimod_K86_EVRF2007.bin\n"
    "  (z folderu DIR, a gdy go tam nie ma, ten obok programu).\n"
    "\n"
    "  --frame    układ wysokości elipsoidalnych: 1989 = ETRF-89(PL), 2005 = ETRF-2005\n"
    "             ep. 2008.13, 2000 = ETRF-2000 ep. 2011.0\n"
    "  --tasks    które zadania, z 1-5 (np. 2, 13 albo 45); domyślnie 123\n"
    "  --datum    układ wysokości normalnych: kron86 = Kronstadt'86 (domyślnie; model\n"
    "             quasimod_2008R.bin, PL-geoid-2011), evrf2007 = PL-EVRF2007-NH, układ\n"
    "             obowiązujący od 2024 r. (model quasimod_EVRF2007.bin, PL-geoid-2021)\n"
    "  --model    plik modelu; domyślnie model układu --datum z folderu DIR, a gdy go\n"
    "             tam nie ma, ten obok programu\n"
    "  --position kolumny pozycji we wszystkich wykazach: bl = B, L w stopniach, minutach,\n"
    "             sekundach (domyślnie), pl2000 = x, y układu PL-2000 (strefa z pierwszej\n"
    "             cyfry y), puw92 = x, y układu PUW 1992\n"
    "  --help     ten opis;  --version  wersja\n"
    "\n"
    "Komunikaty na standardowym wyjściu błędów.\n"
    "Kod wyjścia: 0 obliczenia zakończone, 1 przerwane, 2 błędne wywołanie.\n";

constexpr std::string_view kVersion = "quasimod-batch (QUASIMOD_2008R, wersja 3.0)";

geoid::TaskTicks TicksOf(const std::string& tasks) {
    geoid::TaskTicks ticks{};
    for (const char task : tasks) {
        if (task < '1' || task >= '1' + geoid::kHeightTaskCount) {
            throw platform::UsageError("--tasks: nieznane zadanie " + std::string(1, task) +
                                       " (do wyboru: 1, 2, 3, 4, 5)");
        }
        ticks[task - '1'] = true;
    }
    return ticks;
}

// The model file in DIR, else the one beside this program.
std::string DefaultModelPath(const std::string& workFolder, const char* name) {
    const std::string inFolder = platform::ResolveListPath(workFolder, name);
    if (platform::FileExists(inFolder)) return inFolder;
    return platform::ResolveListPath(platform::ExecutableFolder(), name);
}

class TerminalHost final : public geoid::HeightRunHost {
public:
    explicit TerminalHost(geoid::TaskTicks ticks) : ticks_(ticks) {}
    geoid::ModelLoadProgress& LoadProgress() override { return progress_; }
    void CloseProgress() override {}
    geoid::TaskTicks ReadTicks() override { return ticks_; }
    void ResultListCreated(geoid::HeightTask) override {}
    void ShowMessage(std::string_view text, geoid::MessageKind) override {
        std::cerr << text << '\n' << std::flush;
    }

private:
    geoid::TaskTicks ticks_;
    geoid::SilentModelLoadProgress progress_;  // the load takes milliseconds
};

int Run(const platform::BatchArguments& arguments) {
    geoid::HeightRunSettings settings;
    settings.Frame =
        platform::Choose<geodesy::ReferenceFrame>("--frame", arguments.Required("--frame"),
                                                  {{"1989", geodesy::ReferenceFrame::Etrf89},
                                                   {"2005", geodesy::ReferenceFrame::Etrf2005},
                                                   {"2000", geodesy::ReferenceFrame::Etrf2000}});
    const std::string* tasks = arguments.Find("--tasks");
    const geoid::TaskTicks ticks = tasks ? TicksOf(*tasks) : geoid::TaskTicks{true, true, true};
    if (const std::string* datum = arguments.Find("--datum")) {
        settings.Datum =
            platform::Choose<geoid::HeightDatum>("--datum", *datum,
                                                 {{"kron86", geoid::HeightDatum::Kronstadt86},
                                                  {"evrf2007", geoid::HeightDatum::Evrf2007}});
    }
    settings.WorkFolder = platform::WorkFolderArgument(arguments);
    if (const std::string* model = arguments.Find("--model")) {
        settings.ModelPath = *model;
        settings.ModelName = *model;
    } else {
        settings.ModelPath =
            DefaultModelPath(settings.WorkFolder, geoid::ModelFileName(settings.Datum));
        settings.ModelName = geoid::ModelFileName(settings.Datum);
    }
    settings.DifferenceModelPath =
        DefaultModelPath(settings.WorkFolder, geoid::kDifferenceModelFileName);
    if (const std::string* position = arguments.Find("--position")) {
        settings.Position =
            platform::Choose<geoid::PositionKind>("--position", *position,
                                                  {{"bl", geoid::PositionKind::Geodetic},
                                                   {"pl2000", geoid::PositionKind::Pl2000},
                                                   {"puw92", geoid::PositionKind::Puw1992}});
    }
    TerminalHost host(ticks);
    return geoid::RunHeightTasks(settings, host) == geoid::HeightRunOutcome::Completed
               ? platform::kExitCompleted
               : platform::kExitStopped;
}

}  // namespace

int main(int argc, char** argv) {
    const platform::BatchTool tool{
        "quasimod-batch", kUsage, kVersion,
        {"--folder", "--frame", "--tasks", "--datum", "--model", "--position"}, Run};
    return platform::RunBatchTool(tool, argc, argv);
}
