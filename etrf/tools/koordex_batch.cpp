// koordex-batch: the transformation run of KOORDEX on a work folder, without windows. The
// command line, its exit codes and messages are those of every batch tool
// (platform/batch_command_line.h).
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "etrf/run_messages.h"
#include "etrf/transformation_run.h"
#include "platform/batch_command_line.h"

namespace {

// The words in braces repeat the tables that decide what is accepted: FrameOf's for --from and
// --to, the one in Run for --decimals, and etrf::kInputFormChoices and
// etrf::kAdditionalListChoices for --input and --extra. A row added to one of them must be added
// here by hand, and the defaults told here must stay those of RunSettings.
constexpr std::string_view kUsage =
    "Użycie: koordex-batch [--folder DIR] --from {1989|2005|2000} --to {1989|2005|2000}\n"
    "                      [--input {xyz|blh|puw92|pl2000}] [--decimals {3|4|5}]\n"
    "                      [--extra {none|blh|puw|both|puw2000|blh+puw2000|puw+puw2000|all}]\n"
    "\n"
    "Transformacja współrzędnych w folderze roboczym DIR (domyślnie bieżący): lista danych\n"
    "układu <from> -> lista wynikowa XYZ_<to>.1, na życzenie z listami blh_<to>, xy92_<to>\n"
    "i xy2000_<to>.\n"
    "\n"
    "  --from      układ listy danych: 1989 = ETRF-89, 2005 = ETRF-2005 ep. 2008.13,\n"
    "              2000 = ETRF-2000 ep. 2011.0\n"
    "  --to        układ listy wynikowej, jak wyżej\n"
    "  --input     postać listy danych: xyz (domyślnie) XYZ_<from>: nazwa, X, Y, Z;\n"
    "              blh blh_<from>: nazwa, B i L w stopniach, minutach, sekundach, H\n"
    "              elipsoidalne (może go brakować); puw92 xy92_<from>: nazwa, x, y PUW 1992;\n"
    "              pl2000 xy2000_<from>: nazwa, x, y PL-2000 (strefa z pierwszej cyfry y).\n"
    "              Listy czytane tak, jak KOORDEX je zapisuje (nagłówki pomijane, dalsze\n"
    "              pola też), albo wiersze: nazwa i liczby. Punkt bez H liczony z H = 0;\n"
    "              w listach z wysokością albo X, Y, Z dostaje wiersz o braku wysokości.\n"
    "              Lista tej samej postaci w układzie <from> (np. --input blh --to <from>\n"
    "              --extra blh) jest odmawiana przed zapisem czegokolwiek.\n"
    "  --decimals  miejsca po kropce dziesiętnej X, Y, Z: 3, 4 (domyślnie) albo 5\n"
    "  --extra     listy dodatkowe: none (domyślnie), blh (B, L, H), puw (PUW 1992),\n"
    "              both (blh i puw), puw2000 (PL-2000), blh+puw2000, puw+puw2000,\n"
    "              all (blh, puw i puw2000)\n"
    "  --help      ten opis;  --version  wersja\n"
    "\n"
    "Komunikaty na standardowym wyjściu błędów.\n"
    "Kod wyjścia: 0 obliczenia zakończone, 1 przerwane, 2 błędne wywołanie.\n";

constexpr std::string_view kVersion = "koordex-batch (KOORDEX v. 1.0)";

// Serves --from and --to alike, so both take the same words: "--from 2005" gives Etrf2005.
// ReferenceFrame::None has no word here.
etrf::ReferenceFrame FrameOf(const platform::BatchArguments& arguments, std::string_view option) {
    return platform::Choose<etrf::ReferenceFrame>(option, arguments.Required(option),
                                                  {{"1989", etrf::ReferenceFrame::Etrf89},
                                                   {"2005", etrf::ReferenceFrame::Etrf2005},
                                                   {"2000", etrf::ReferenceFrame::Etrf2000}});
}

// The run's messages on standard error, one a line.
class TerminalEvents final : public etrf::RunEvents {
public:
    // A message keeps its own line breaks, so the closing message with a count of skipped lines
    // takes two lines. The run shows its messages after the lists are done with, not while records
    // stream.
    void Show(const etrf::RunMessage& message) override {
        std::cerr << etrf::MessageText(message) << '\n';
    }
};

// Turns the options into RunSettings and makes one run. An optional setting is written only when
// its option was given; otherwise the default of RunSettings stands.
int Run(const platform::BatchArguments& arguments) {
    etrf::RunSettings settings;
    settings.InputFrame = FrameOf(arguments, "--from");
    settings.OutputFrame = FrameOf(arguments, "--to");
    // The table holds just the range RunTransformation takes; a number outside 3..5 would raise
    // std::invalid_argument there.
    if (const std::string* decimals = arguments.Find("--decimals")) {
        settings.OutputDecimals =
            platform::Choose<int>("--decimals", *decimals, {{"3", 3}, {"4", 4}, {"5", 5}});
    }
    // The words come from the table of input forms, so a form added there is accepted without a
    // change here. Form and input frame together name the list read: blh with --from 2005 is
    // blh_2005.
    if (const std::string* input = arguments.Find("--input")) {
        std::vector<std::pair<std::string_view, etrf::ListKind>> forms;
        for (const etrf::InputFormChoice& choice : etrf::kInputFormChoices) {
            forms.emplace_back(choice.batchName, choice.kind);
        }
        settings.InputForm = platform::Choose<etrf::ListKind>("--input", *input, forms);
    }
    // Each word stands for a whole set of kinds and is looked up as it is, not split at the plus
    // sign. "both" with --to 2005 writes blh_2005 and xy92_2005 beside XYZ_2005.1.
    if (const std::string* extra = arguments.Find("--extra")) {
        std::vector<std::pair<std::string_view, etrf::ListKindSet>> choices;
        for (const etrf::AdditionalListChoice& choice : etrf::kAdditionalListChoices) {
            choices.emplace_back(choice.batchName, choice.kinds);
        }
        settings.AdditionalLists = platform::Choose<etrf::ListKindSet>("--extra", *extra, choices);
    }
    settings.WorkFolder = platform::WorkFolderArgument(arguments);

    TerminalEvents events;
    const etrf::RunOutcome outcome = etrf::RunTransformation(settings, events);
    std::cerr << std::flush;
    // Every status but Completed ends as stopped, a missing input list or an input that its own
    // results would overwrite included; the message shown tells which it was.
    return outcome.status == etrf::Status::Completed ? platform::kExitCompleted
                                                     : platform::kExitStopped;
}

}  // namespace

int main(int argc, char** argv) {
    // An option that Run reads has to be named in this list too. The usage and version texts are
    // handed over here because Run handles neither --help nor --version.
    const platform::BatchTool tool{"koordex-batch",
                                   kUsage,
                                   kVersion,
                                   {"--folder", "--from", "--to", "--input", "--decimals",
                                    "--extra"},
                                   Run};
    return platform::RunBatchTool(tool, argc, argv);
}
