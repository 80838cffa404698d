// Odd entries in the work folder, as a careless or hostile user leaves them: a result list
// that is an input list (or the model, or another result list) under another name through a
// hard or symbolic link, and pipes, sockets, devices and folders in place of lists, on the
// input side and on the output side. Every situation ends in a clear message or a correct
// result, never in a hang, and no input changes by a byte.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/case_name.h"
#include "tests/tool_run.h"
#include "tests/tools.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;

constexpr int kSeconds = 60;  // far beyond any of these runs: only a hang reaches it

void MakePipe(const TempFolder& work, const char* name) {
    ASSERT_EQ(::mkfifo((work / name).c_str(), 0600), 0) << name;
}

// A socket file that nobody listens on any more.
void MakeSocket(const TempFolder& work, const char* name) {
    const std::string path = work / name;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

void PutKoordexInput(const TempFolder& work) { work.Put("XYZ_2000", GoodList(Tool::Koordex, 20)); }
void PutQuasimodInput(const TempFolder& work, const char* list) {
    work.Put(list, GoodList(Tool::Quasimod, 20));
}
void PutModel(const TempFolder& work) { work.Put("quasimod_2008R.bin", ConstantModelBytes(3447900)); }

std::vector<std::string> ModelInFolder(const TempFolder& work) {
    return {"--folder", work.path(), "--frame", "2000", "--model", work / "quasimod_2008R.bin"};
}

struct Situation {
    const char* name;
    Tool tool;
    std::function<void(const TempFolder& work)> arrange;
    std::vector<const char*> inputs;  // lists (and the model) whose bytes must not change
    int exitCode;
    std::string message;  // what standard error must hold; "{folder}" is the work folder
    bool untouched;       // nothing in the folder is created or changed
    // The tool's arguments; the usual ones when empty.
    std::function<std::vector<std::string>(const TempFolder& work)> arguments = nullptr;
};

const std::string kKoordexSame = " *** ZBIÓR WYNIKOWY {folder}/";
const std::string kKoordexStopped = " - OBLICZENIA PRZERWANE";
const std::string kNotRegular = "to nie jest zwykły plik";

std::vector<Situation> Situations() {
    return {
        // ---- koordex-batch, XYZ_2000 to XYZ_2000.1 with blh_2000 and xy92_2000.
        {"KoordexResultIsAHardLinkOfTheInput", Tool::Koordex,
         [](const TempFolder& w) {
             PutKoordexInput(w);
             fs::create_hard_link(w / "XYZ_2000", w / "XYZ_2000.1");
         },
         {"XYZ_2000"}, 1,
         kKoordexSame + "XYZ_2000.1 TO TEN SAM PLIK CO ZBIÓR DANYCH {folder}/XYZ_2000" + kKoordexStopped,
         true},
        {"KoordexResultIsASymbolicLinkToTheInput", Tool::Koordex,
         [](const TempFolder& w) {
             PutKoordexInput(w);
             fs::create_symlink("XYZ_2000", w / "XYZ_2000.1");
         },
         {"XYZ_2000"}, 1,
         kKoordexSame + "XYZ_2000.1 TO TEN SAM PLIK CO ZBIÓR DANYCH {folder}/XYZ_2000" + kKoordexStopped,
         true},
        {"KoordexInputIsASymbolicLinkToTheResult", Tool::Koordex,
         [](const TempFolder& w) {
             w.Put("XYZ_2000.1", GoodList(Tool::Koordex, 20));
             fs::create_symlink("XYZ_2000.1", w / "XYZ_2000");
         },
         {"XYZ_2000"}, 1,
         kKoordexSame + "XYZ_2000.1 TO TEN SAM PLIK CO ZBIÓR DANYCH {folder}/XYZ_2000" + kKoordexStopped,
         true},
        {"KoordexAdditionalListIsAHardLinkOfTheInput", Tool::Koordex,
         [](const TempFolder& w) {
             PutKoordexInput(w);
             fs::create_hard_link(w / "XYZ_2000", w / "blh_2000");
         },
         {"XYZ_2000"}, 1,
         kKoordexSame + "blh_2000 TO TEN SAM PLIK CO ZBIÓR DANYCH {folder}/XYZ_2000" + kKoordexStopped,
         true},
        {"KoordexAdditionalListsAreOneFile", Tool::Koordex,
         [](const TempFolder& w) {
             PutKoordexInput(w);
             w.Put("blh_2000", "old\r\n");
             fs::create_symlink("blh_2000", w / "xy92_2000");
         },
         {"XYZ_2000"}, 1,
         kKoordexSame + "xy92_2000 TO TEN SAM PLIK CO ZBIÓR WYNIKOWY {folder}/blh_2000" + kKoordexStopped,
         true},
        // Nothing there before the run: the lists are created, then found to be one file.
        {"KoordexAdditionalListsLinkedToOneNewFile", Tool::Koordex,
         [](const TempFolder& w) {
             PutKoordexInput(w);
             fs::create_symlink("blh_2000", w / "xy92_2000");
         },
         {"XYZ_2000"}, 1,
         kKoordexSame + "xy92_2000 TO TEN SAM PLIK CO ZBIÓR WYNIKOWY {folder}/blh_2000" + kKoordexStopped,
         false},
        {"KoordexResultIsAPipe", Tool::Koordex,
         [](const TempFolder& w) {
             PutKoordexInput(w);
             MakePipe(w, "XYZ_2000.1");
         },
         {"XYZ_2000"}, 1,
         " *** NIE MOŻNA UTWORZYĆ ZBIORU XYZ_2000.1 (" + kNotRegular + ")" + kKoordexStopped, true},
        {"KoordexAdditionalListIsAPipe", Tool::Koordex,
         [](const TempFolder& w) {
             PutKoordexInput(w);
             MakePipe(w, "xy92_2000");
         },
         {"XYZ_2000"}, 1,
         " *** NIE MOŻNA UTWORZYĆ ZBIORU xy92_2000 (" + kNotRegular + ")" + kKoordexStopped, true},
        {"KoordexResultIsADevice", Tool::Koordex,
         [](const TempFolder& w) {
             PutKoordexInput(w);
             fs::create_symlink("/dev/null", w / "XYZ_2000.1");
         },
         {"XYZ_2000"}, 1,
         " *** NIE MOŻNA UTWORZYĆ ZBIORU XYZ_2000.1 (" + kNotRegular + ")" + kKoordexStopped, true},
        {"KoordexAdditionalListIsASocket", Tool::Koordex,
         [](const TempFolder& w) {
             PutKoordexInput(w);
             MakeSocket(w, "blh_2000");
         },
         {"XYZ_2000"}, 1,
         " *** NIE MOŻNA UTWORZYĆ ZBIORU blh_2000 (" + kNotRegular + ")" + kKoordexStopped, true},
        {"KoordexResultIsAFolder", Tool::Koordex,
         [](const TempFolder& w) {
             PutKoordexInput(w);
             fs::create_directory(w / "xyz_2000.1");
         },
         {"XYZ_2000"}, 1,
         " *** NIE MOŻNA UTWORZYĆ ZBIORU xyz_2000.1 (to jest folder, nie plik)" + kKoordexStopped, true},
        {"KoordexAdditionalListIsAFolder", Tool::Koordex,
         [](const TempFolder& w) {
             PutKoordexInput(w);
             fs::create_directory(w / "BLH_2000");
         },
         {"XYZ_2000"}, 1,
         " *** NIE MOŻNA UTWORZYĆ ZBIORU BLH_2000 (to jest folder, nie plik)" + kKoordexStopped, true},
        // Only a regular file is a list: anything else in its place is no input list.
        {"KoordexInputIsAPipe", Tool::Koordex, [](const TempFolder& w) { MakePipe(w, "XYZ_2000"); },
         {}, 1, " *** BRAK ZBIORU DANYCH", true},
        {"KoordexInputIsADevice", Tool::Koordex,
         [](const TempFolder& w) { fs::create_symlink("/dev/zero", w / "XYZ_2000"); },
         {}, 1, " *** BRAK ZBIORU DANYCH", true},
        {"KoordexInputIsAFolder", Tool::Koordex,
         [](const TempFolder& w) { fs::create_directory(w / "XYZ_2000"); },
         {}, 1, " *** BRAK ZBIORU DANYCH", true},

        // ---- quasimod-batch, the three tasks, frame 2000.
        {"QuasimodResultIsAHardLinkOfTheInput", Tool::Quasimod,
         [](const TempFolder& w) {
             PutQuasimodInput(w, "bl");
             fs::create_hard_link(w / "bl", w / "bln");
         },
         {"bl"}, 1, "*** Lista wynikowa {folder}/bln to ten sam plik co lista danych {folder}/bl.",
         true},
        {"QuasimodResultIsASymbolicLinkToTheInput", Tool::Quasimod,
         [](const TempFolder& w) {
             PutQuasimodInput(w, "bl");
             fs::create_symlink("bl", w / "bln");
         },
         {"bl"}, 1, "*** Lista wynikowa {folder}/bln to ten sam plik co lista danych {folder}/bl.",
         true},
        // Task 1 would empty the list task 2 reads.
        {"QuasimodInputIsASymbolicLinkToAnotherTasksResult", Tool::Quasimod,
         [](const TempFolder& w) {
             PutQuasimodInput(w, "bl");
             w.Put("bln", GoodList(Tool::Quasimod, 20));
             fs::create_symlink("bln", w / "blh_e");
         },
         {"bl", "blh_e"}, 1,
         "*** Lista wynikowa {folder}/bln to ten sam plik co lista danych {folder}/blh_e.", true},
        {"QuasimodResultListsAreOneFile", Tool::Quasimod,
         [](const TempFolder& w) {
             PutQuasimodInput(w, "bl");
             PutQuasimodInput(w, "blh_e");
             w.Put("bln", "old\r\n");
             fs::create_symlink("bln", w / "blh_n.1");
         },
         {"bl", "blh_e"}, 1,
         "*** Lista wynikowa {folder}/blh_n.1 to ten sam plik co lista wynikowa {folder}/bln.", true},
        {"QuasimodResultListsLinkedToOneNewFile", Tool::Quasimod,
         [](const TempFolder& w) {
             PutQuasimodInput(w, "bl");
             PutQuasimodInput(w, "blh_e");
             fs::create_symlink("bln", w / "blh_n.1");
         },
         {"bl", "blh_e"}, 1,
         "*** Lista wynikowa {folder}/blh_n.1 to ten sam plik co lista wynikowa {folder}/bln.", false},
        {"QuasimodResultIsAHardLinkOfTheModel", Tool::Quasimod,
         [](const TempFolder& w) {
             PutQuasimodInput(w, "bl");
             PutModel(w);
             fs::create_hard_link(w / "quasimod_2008R.bin", w / "bln");
         },
         {"bl", "quasimod_2008R.bin"}, 1,
         "*** Lista wynikowa {folder}/bln to ten sam plik co plik modelu {folder}/quasimod_2008R.bin.",
         true, ModelInFolder},
        // The model found in the work folder, as the tool looks for it by default.
        {"QuasimodResultIsASymbolicLinkToTheModel", Tool::Quasimod,
         [](const TempFolder& w) {
             PutQuasimodInput(w, "bl");
             PutModel(w);
             fs::create_symlink("quasimod_2008R.bin", w / "bln");
         },
         {"bl", "quasimod_2008R.bin"}, 1,
         "*** Lista wynikowa {folder}/bln to ten sam plik co plik modelu {folder}/quasimod_2008R.bin.",
         true,
         [](const TempFolder& w) { return std::vector<std::string>{"--folder", w.path(), "--frame", "2000"}; }},
        {"QuasimodResultIsAPipe", Tool::Quasimod,
         [](const TempFolder& w) {
             PutQuasimodInput(w, "bl");
             MakePipe(w, "bln");
         },
         {"bl"}, 1, "*** Nie można utworzyć listy: {folder}/bln\n(" + kNotRegular + ").", true},
        // Refused before the first task empties its own result list.
        {"QuasimodLaterResultIsAPipe", Tool::Quasimod,
         [](const TempFolder& w) {
             PutQuasimodInput(w, "bl");
             PutQuasimodInput(w, "blh_e");
             MakePipe(w, "blh_n.1");
         },
         {"bl", "blh_e"}, 1, "*** Nie można utworzyć listy: {folder}/blh_n.1\n(" + kNotRegular + ").",
         true},
        {"QuasimodResultIsADevice", Tool::Quasimod,
         [](const TempFolder& w) {
             PutQuasimodInput(w, "bl");
             fs::create_symlink("/dev/null", w / "bln");
         },
         {"bl"}, 1, "*** Nie można utworzyć listy: {folder}/bln\n(" + kNotRegular + ").", true},
        {"QuasimodResultIsASocket", Tool::Quasimod,
         [](const TempFolder& w) {
             PutQuasimodInput(w, "bl");
             MakeSocket(w, "bln");
         },
         {"bl"}, 1, "*** Nie można utworzyć listy: {folder}/bln\n(" + kNotRegular + ").", true},
        {"QuasimodResultIsAFolder", Tool::Quasimod,
         [](const TempFolder& w) {
             PutQuasimodInput(w, "bl");
             fs::create_directory(w / "BLN");
         },
         {"bl"}, 1, "*** Nie można utworzyć listy: {folder}/BLN\n(to jest folder, nie plik).", true},
        {"QuasimodInputIsAPipe", Tool::Quasimod, [](const TempFolder& w) { MakePipe(w, "bl"); },
         {}, 1, "*** Brak zbioru danych ", true},
        {"QuasimodInputIsADevice", Tool::Quasimod,
         [](const TempFolder& w) { fs::create_symlink("/dev/zero", w / "bl"); },
         {}, 1, "*** Brak zbioru danych ", true},
        {"QuasimodInputIsAFolder", Tool::Quasimod,
         [](const TempFolder& w) { fs::create_directory(w / "Bl"); },
         {}, 1, "*** Brak zbioru danych ", true},
        // A pipe is no input list: its task is not run, the others are.
        {"QuasimodPipeBesideAnInputListIsPassedOver", Tool::Quasimod,
         [](const TempFolder& w) {
             MakePipe(w, "bl");
             PutQuasimodInput(w, "blh_e");
         },
         {"blh_e"}, 0, "koniec obliczeń", false},
        {"QuasimodModelIsAPipe", Tool::Quasimod,
         [](const TempFolder& w) {
             PutQuasimodInput(w, "bl");
             MakePipe(w, "quasimod_2008R.bin");
         },
         {"bl"}, 1,
         "*** Błąd odczytu pliku modelu: {folder}/quasimod_2008R.bin\n(to nie jest zwykły plik).",
         true, ModelInFolder},
        {"QuasimodModelIsADevice", Tool::Quasimod,
         [](const TempFolder& w) {
             PutQuasimodInput(w, "bl");
             fs::create_symlink("/dev/zero", w / "quasimod_2008R.bin");
         },
         {"bl"}, 1,
         "*** Błąd odczytu pliku modelu: {folder}/quasimod_2008R.bin\n(to nie jest zwykły plik).",
         true, ModelInFolder},
        {"QuasimodModelIsAFolder", Tool::Quasimod,
         [](const TempFolder& w) {
             PutQuasimodInput(w, "bl");
             fs::create_directory(w / "quasimod_2008R.bin");
         },
         {"bl"}, 1,
         "*** Błąd odczytu pliku modelu: {folder}/quasimod_2008R.bin\n(to jest folder, nie plik).",
         true, ModelInFolder},
    };
}

std::string WithFolder(std::string text, const std::string& folder) {
    const std::string marker = "{folder}";
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker))
        text.replace(at, marker.size(), folder);
    return text;
}

class FileSituations : public ::testing::TestWithParam<Situation> {};

TEST_P(FileSituations, EndInAClearMessageOrAResultNeverInAHangOrALostInput) {
    const Situation& s = GetParam();
    const TempFolder work;
    s.arrange(work);
    std::map<std::string, std::string> inputs;
    for (const char* name : s.inputs) inputs[name] = work.Read(name);
    const std::vector<std::string> before = work.Snapshot();

    const std::vector<std::string> arguments =
        s.arguments ? s.arguments(work) : UsualArguments(s.tool, work.path());
    const ToolResult result = RunTool(ToolPath(s.tool), arguments, RunAs::CurrentUser, {kSeconds});

    ASSERT_FALSE(result.timedOut) << "the tool hung";
    EXPECT_EQ(result.exitCode, s.exitCode) << result.err;
    const std::string message = WithFolder(s.message, work.path());
    EXPECT_NE(result.err.find(message), std::string::npos)
        << "stderr: [" << result.err << "]\nexpected: [" << message << "]";
    if (s.exitCode != 0) {
        EXPECT_EQ(result.err.find(SuccessMessage(s.tool)), std::string::npos) << result.err;
    }
    for (const auto& [name, bytes] : inputs) {
        EXPECT_TRUE(work.Read(name) == bytes) << name << " changed";
    }
    if (s.untouched) {
        EXPECT_EQ(work.Snapshot(), before) << "a list was created or changed";
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, FileSituations, ::testing::ValuesIn(Situations()),
                         test_names::ByName());

}  // namespace
}  // namespace robustness
