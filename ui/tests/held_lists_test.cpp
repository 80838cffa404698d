// Windows: both programs' runs, through their windows, onto lists another program holds open
// (a spreadsheet, a text editor) and onto a read-only result list. The run stops with the
// reason the system gives, in Polish, and every list keeps every byte.
#ifdef _WIN32
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "recording_front_end.h"
#include "ui/koordex/main_window.h"
#include "ui/quasimod/main_window.h"
#include "ui/quasimod/progress_window.h"
#include "work_folder_fixture.h"

namespace ui::testing {
namespace {

using test_kit::FileBytes;
using test_kit::ScratchFolder;

constexpr const char* kInUse = "plik jest używany przez inny program";
constexpr const char* kReadOnly = "plik tylko do odczytu";

// How the other program holds the file; ReadOnly: not held, the read-only attribute set.
enum class Hold { NoSharing, ReadSharingOnly, ReadOnly };

// Holds `path` as another program would, for the life of the object.
class HeldFile {
public:
    HeldFile(const std::string& path, Hold hold) : wide_(std::filesystem::path(path).wstring()) {
        if (hold == Hold::ReadOnly) {
            EXPECT_TRUE(::SetFileAttributesW(wide_.c_str(), FILE_ATTRIBUTE_READONLY)) << path;
            return;
        }
        handle_ = ::CreateFileW(wide_.c_str(), GENERIC_READ | GENERIC_WRITE,
                                hold == Hold::NoSharing ? 0 : FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(handle_, INVALID_HANDLE_VALUE) << path;
    }
    ~HeldFile() {
        if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
        ::SetFileAttributesW(wide_.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

private:
    std::wstring wide_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// Every file of the folder with its bytes.
std::map<std::string, std::string> Snapshot(const ScratchFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        files[entry.path().filename().string()] = FileBytes(entry.path().string());
    }
    return files;
}

struct HeldCase {
    const char* name;
    const char* held;     // the list held
    Hold hold;
    const char* message;  // "{dir}" stands for the work folder
};

// ---- KOORDEX: XYZ_1989 to ETRF2005, with both additional lists.

const HeldCase kKoordexCases[] = {
    {"ResultHeldWithoutSharing", "XYZ_2005.1", Hold::NoSharing,
     " *** NIE MOŻNA UTWORZYĆ ZBIORU XYZ_2005.1 (plik jest używany przez inny program) - "
     "OBLICZENIA PRZERWANE"},
    {"ResultHeldSharingReadingOnly", "XYZ_2005.1", Hold::ReadSharingOnly,
     " *** NIE MOŻNA UTWORZYĆ ZBIORU XYZ_2005.1 (plik jest używany przez inny program) - "
     "OBLICZENIA PRZERWANE"},
    {"AdditionalListHeld", "xy92_2005", Hold::NoSharing,
     " *** NIE MOŻNA UTWORZYĆ ZBIORU xy92_2005 (plik jest używany przez inny program) - "
     "OBLICZENIA PRZERWANE"},
    {"InputHeldWithoutSharing", "XYZ_1989", Hold::NoSharing,
     " *** NIE MOŻNA OTWORZYĆ ZBIORU XYZ_1989 (plik jest używany przez inny program) - "
     "OBLICZENIA PRZERWANE"},
    {"ResultReadOnly", "XYZ_2005.1", Hold::ReadOnly,
     " *** NIE MOŻNA UTWORZYĆ ZBIORU XYZ_2005.1 (plik tylko do odczytu) - OBLICZENIA PRZERWANE"},
};

class KoordexHeldList : public ::testing::TestWithParam<HeldCase> {};

TEST_P(KoordexHeldList, StopsTheRunWithTheReasonAndKeepsEveryList) {
    const HeldCase& c = GetParam();
    RecordingFrontEnd frontEnd;
    ScratchFolder folder;
    folder.Put("XYZ_1989", SampleBytes("etrf", "XYZ_1989"));
    folder.Put("XYZ_2005.1", "old result\r\n");
    folder.Put("blh_2005", "old blh\r\n");
    folder.Put("xy92_2005", "old puw\r\n");
    const auto before = Snapshot(folder);
    koordex::MainWindow main(frontEnd, folder.path());
    auto& view = dynamic_cast<FakeFormView&>(main.View());
    view.Click(RoleNumber(koordex::MainControl::Input1989));
    view.Click(RoleNumber(koordex::MainControl::Output2005));
    view.PickItem(RoleNumber(koordex::MainControl::ExtraLists), 3);  // BLH and PUW 1992
    {
        const HeldFile held(folder / c.held, c.hold);
        view.Click(RoleNumber(koordex::MainControl::Run));
    }
    ASSERT_EQ(frontEnd.dialogs.messages.size(), 1u);
    EXPECT_EQ(frontEnd.dialogs.messages[0].text, c.message);
    EXPECT_EQ(frontEnd.dialogs.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(Snapshot(folder), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, KoordexHeldList, ::testing::ValuesIn(kKoordexCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- quasimod_2008R: all three tasks in ETRF2000.

const HeldCase kQuasimodCases[] = {
    {"ResultHeldWithoutSharing", "bln", Hold::NoSharing,
     "*** Nie można utworzyć listy: {dir}\\bln\n(plik jest używany przez inny program).\n"
     "Obliczenia przerwane."},
    {"ResultHeldSharingReadingOnly", "blh_e.1", Hold::ReadSharingOnly,
     "*** Nie można utworzyć listy: {dir}\\blh_e.1\n(plik jest używany przez inny program).\n"
     "Obliczenia przerwane."},
    {"InputHeldWithoutSharing", "blh_e", Hold::NoSharing,
     "*** Nie można otworzyć listy: {dir}\\blh_e\n(plik jest używany przez inny program).\n"
     "Obliczenia przerwane."},
    {"ModelHeldWithoutSharing", "quasimod_2008R.bin", Hold::NoSharing,
     "*** Błąd odczytu pliku modelu: {dir}\\quasimod_2008R.bin\n(plik jest używany przez inny "
     "program).\nObliczenia przerwane."},
    {"ResultReadOnly", "blh_n.1", Hold::ReadOnly,
     "*** Nie można utworzyć listy: {dir}\\blh_n.1\n(plik tylko do odczytu).\n"
     "Obliczenia przerwane."},
};

class QuasimodHeldList : public ::testing::TestWithParam<HeldCase> {};

TEST_P(QuasimodHeldList, StopsTheRunWithTheReasonAndKeepsEveryList) {
    const HeldCase& c = GetParam();
    RecordingFrontEnd frontEnd;
    ScratchFolder folder;
    for (const char* name : {"bl", "blh_e", "blh_n"}) folder.Put(name, SampleBytes("geoid", name));
    for (const char* name : {"bln", "blh_n.1", "blh_e.1"}) folder.Put(name, "old result\r\n");
    folder.Put("quasimod_2008R.bin", ConstantModelBytes(3000000));
    const auto before = Snapshot(folder);
    quasimod::MainWindow main(frontEnd, folder.path());
    auto& view = dynamic_cast<FakeFormView&>(main.View());
    view.Click(RoleNumber(quasimod::MainControl::FrameEtrf2000));
    view.Click(RoleNumber(quasimod::MainControl::Run));
    {
        const HeldFile held(folder / c.held, c.hold);
        dynamic_cast<FakeFormView&>(main.ProgressWindowAt(0).View())
            .Click(RoleNumber(quasimod::ProgressControl::Ok));
    }
    std::string message = c.message;
    message.replace(message.find("{dir}"), 5, folder.path());
    ASSERT_FALSE(frontEnd.dialogs.messages.empty());
    EXPECT_EQ(frontEnd.dialogs.messages.back().text, message);
    EXPECT_EQ(frontEnd.dialogs.messages.back().icon, MessageIcon::Error);
    EXPECT_EQ(Snapshot(folder), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuasimodHeldList, ::testing::ValuesIn(kQuasimodCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui::testing
#endif
