// Faults of the model file through quasimod-batch: missing, short, long, unreadable, a
// folder of that name. Each stops the run before any list is touched, with a message
// naming the file, a non-zero exit and no closing message.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "tests/case_name.h"
#include "tests/tool_run.h"
#include "tests/tools.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;

struct ModelCase {
    const char* name;
    RunAs as;
    std::function<void(const TempFolder& models)> prepare;  // puts "model" in `models`
    std::string message;  // "{model}" stands for the model's path
};

const ModelCase kModelCases[] = {
    {"Missing", RunAs::CurrentUser, [](const TempFolder&) {}, "*** Brak pliku: {model}"},
    {"Short", RunAs::CurrentUser,
     [](const TempFolder& m) { m.Put("model", ConstantModelBytes(3447900).substr(0, 4 * 801 * 1201 - 4)); },
     "*** Niewłaściwa długość pliku modelu: {model}\nplik ma 3848000 bajtów"},
    {"Long", RunAs::CurrentUser,
     [](const TempFolder& m) { m.Put("model", ConstantModelBytes(3447900) + "\r\n"); },
     "*** Niewłaściwa długość pliku modelu: {model}\nplik ma 3848006 bajtów"},
    {"Empty", RunAs::CurrentUser, [](const TempFolder& m) { m.Put("model", ""); },
     "*** Niewłaściwa długość pliku modelu: {model}\nplik ma 0 bajtów"},
    {"Unreadable", RunAs::Nobody,
     [](const TempFolder& m) {
         m.Put("model", ConstantModelBytes(3447900));
         ::chmod((m / "model").c_str(), 0);
     },
     "*** Błąd odczytu pliku modelu: {model}\n(brak uprawnień)."},
    // A folder or a pipe under the model's name is no missing file: each gets its reason.
    {"Folder", RunAs::CurrentUser, [](const TempFolder& m) { fs::create_directory(m / "model"); },
     "*** Błąd odczytu pliku modelu: {model}\n(to jest folder, nie plik)."},
    {"Pipe", RunAs::CurrentUser,
     [](const TempFolder& m) { ASSERT_EQ(::mkfifo((m / "model").c_str(), 0600), 0); },
     "*** Błąd odczytu pliku modelu: {model}\n(to nie jest zwykły plik)."},
    // The bytes of every value in the other order: 31.25 m becomes 1456.98560 m.
    {"SwappedBytes", RunAs::CurrentUser,
     [](const TempFolder& m) {
         std::string bytes = ConstantModelBytes(3125000);
         for (std::size_t k = 0; k < bytes.size(); k += 4) {
             std::swap(bytes[k], bytes[k + 3]);
             std::swap(bytes[k + 1], bytes[k + 2]);
         }
         m.Put("model", bytes);
     },
     "*** Plik modelu nie jest modelem quasi-geoidy nad Polską: {model}\nwartość 1456.98560 m "
     "w węźle B = 48.00°, L = 13.00° wykracza poza ±200 m (plik innego formatu albo o "
     "odwróconej kolejności bajtów)."},
    {"ValueBeyond200Metres", RunAs::CurrentUser,
     [](const TempFolder& m) {
         std::string bytes = ConstantModelBytes(3125000);
         // Node 1202 (B = 48.01°, L = 13.01°): -200.00001 m, little-endian.
         const std::int32_t value = -20000001;
         const auto u = static_cast<std::uint32_t>(value);
         for (int b = 0; b < 4; ++b) bytes[4 * 1202 + b] = static_cast<char>((u >> (8 * b)) & 0xFF);
         m.Put("model", bytes);
     },
     "*** Plik modelu nie jest modelem quasi-geoidy nad Polską: {model}\nwartość -200.00001 m "
     "w węźle B = 48.01°, L = 13.01°"},
    {"FolderBehindALink", RunAs::CurrentUser,
     [](const TempFolder& m) {
         fs::create_directory(m / "folder");
         fs::create_symlink(m / "folder", m / "model");
     },
     "*** Błąd odczytu pliku modelu: {model}\n(to jest folder, nie plik)."},
};

class ModelFault : public ::testing::TestWithParam<ModelCase> {};

TEST_P(ModelFault, StopsBeforeAnyListWithAClearMessage) {
    const ModelCase& c = GetParam();
    if (c.as == RunAs::Nobody && !CanRunAsNobody()) GTEST_SKIP() << "cannot run as an unprivileged user here";
    const TempFolder models;
    c.prepare(models);
    const TempFolder work;
    work.Put("bl", GoodList(Tool::Quasimod, 5));
    work.Put("blh_e", GoodList(Tool::Quasimod, 5));
    work.Put("BLN", "the result list of an earlier run\r\n");
    const auto before = work.Snapshot();

    const std::string model = models / "model";
    const ToolResult result = RunTool(ToolPath(Tool::Quasimod),
                                      {"--folder", work.path(), "--frame", "1989", "--model", model}, c.as);

    std::string message = c.message;
    message.replace(message.find("{model}"), 7, model);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_NE(result.err.find(message), std::string::npos) << "stderr: [" << result.err << "]\nexpected: [" << message << "]";
    EXPECT_EQ(result.err.find(SuccessMessage(Tool::Quasimod)), std::string::npos) << result.err;
    EXPECT_EQ(work.Snapshot(), before) << "a list was touched";
}

INSTANTIATE_TEST_SUITE_P(Files, ModelFault, ::testing::ValuesIn(kModelCases),
                         test_names::ByName());

// The model of height differences of tasks 4 and 5, damaged in the work folder: the run
// stops naming it before any list is touched, after the quasi-geoid model has loaded.
struct DifferenceModelCase {
    const char* name;
    std::string bytes;
    std::string message;  // after the model's path
};

const DifferenceModelCase kDifferenceModelCases[] = {
    {"Short", ConstantModelBytes(16600).substr(0, 4 * 801 * 1201 - 4),
     "\nplik ma 3848000 bajtów"},
    {"Empty", "", "\nplik ma 0 bajtów"},
};

class DifferenceModelFault : public ::testing::TestWithParam<DifferenceModelCase> {};

TEST_P(DifferenceModelFault, StopsBeforeAnyListNamingIt) {
    const TempFolder work;
    work.Put("blh_n86", "W 52 14 0 21 0 0 100.000\r\n");
    work.Put("blh_n07.1", "the result list of an earlier run\r\n");
    work.Put("quasimod_2008R.bin", ConstantModelBytes(3447900));
    work.Put("quasimod_K86_EVRF2007.bin", GetParam().bytes);
    const auto before = work.Snapshot();
    const ToolResult result = RunTool(ToolPath(Tool::Quasimod),
                                      {"--folder", work.path(), "--frame", "2000", "--tasks", "4"});
    const std::string message = "*** Niewłaściwa długość pliku modelu: " +
                                (work / "quasimod_K86_EVRF2007.bin") + GetParam().message;
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find(SuccessMessage(Tool::Quasimod)), std::string::npos) << result.err;
    EXPECT_EQ(work.Snapshot(), before) << "a list was touched";
}

INSTANTIATE_TEST_SUITE_P(Files, DifferenceModelFault, ::testing::ValuesIn(kDifferenceModelCases),
                         test_names::ByName());

}  // namespace
}  // namespace robustness
