// The block-streaming loop both runs share (platform/block_stream.h), driven through each
// program's own record processing: a read that fails at block k leaves every list holding
// exactly what the lines before the failure give, with one thread or two, and the failure
// reaches the caller naming the input list.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "etrf/record_processor.h"
#include "etrf/extra_lines.h"
#include "etrf/record_stream.h"
#include "geoid/height_stream.h"
#include "platform/block_stream.h"
#include "platform/list_io.h"
#include "test_kit/scratch_folder.h"
#include "tests/case_name.h"

namespace run_stream {
namespace {

using geodesy::ReferenceFrame;
using test_kit::FileBytes;
using test_kit::ScratchFolder;

constexpr std::size_t kBlockLines = 16;
constexpr std::size_t kListLines = 200;  // more than 12 blocks

enum class Program { Koordex, Quasimod };

struct FailureCase {
    const char* name;
    Program program;
    int threads;
    std::size_t failedBlock;  // the block whose read fails
    std::size_t lineInBlock;  // lines of that block read before the failure
};

constexpr FailureCase kCases[] = {
    {"koordex one thread first block", Program::Koordex, 1, 0, 3},
    {"koordex one thread block 3", Program::Koordex, 1, 3, 7},
    {"koordex one thread at a block boundary", Program::Koordex, 1, 5, 0},
    {"koordex two threads first block", Program::Koordex, 2, 0, 3},
    {"koordex two threads block 3", Program::Koordex, 2, 3, 7},
    {"koordex two threads at a block boundary", Program::Koordex, 2, 5, 0},
    {"koordex two threads last block", Program::Koordex, 2, 12, 5},
    {"quasimod one thread first block", Program::Quasimod, 1, 0, 3},
    {"quasimod one thread block 3", Program::Quasimod, 1, 3, 7},
    {"quasimod one thread at a block boundary", Program::Quasimod, 1, 5, 0},
    {"quasimod two threads first block", Program::Quasimod, 2, 0, 3},
    {"quasimod two threads block 3", Program::Quasimod, 2, 3, 7},
    {"quasimod two threads at a block boundary", Program::Quasimod, 2, 5, 0},
    {"quasimod two threads last block", Program::Quasimod, 2, 12, 5},
};

// Good records and a few bad ones of each program, every one giving at least one line.
std::string InputList(Program program, std::size_t lines) {
    std::string list;
    for (std::size_t k = 0; k < lines; ++k) {
        char line[160];
        if (k % 13 == 6) {
            std::snprintf(line, sizeof line, "BAD%zu x y z", k);
        } else if (program == Program::Koordex) {
            std::snprintf(line, sizeof line, "P%zu %.3f %.3f %.3f", k, 3654321.1 + k * 17.0,
                          1412345.2 + k * 11.0, 5012345.3 - k * 7.0);
        } else {
            std::snprintf(line, sizeof line, "P%zu 51 %zu %.5f 19 %zu %.5f %.3f", k, k % 60,
                          (k * 7 % 6000) / 100.0, (k * 3) % 60, (k * 11 % 6000) / 100.0,
                          100.0 + k);
        }
        list += line;
        list += "\r\n";
    }
    return list;
}

// Streams `inputPath` through the program's record processing into lists in `folder`
// ("out" and, for KOORDEX, "blh" and "xy92"); gives the lists' bytes.
std::vector<std::string> Stream(Program program, const std::string& inputPath,
                                const ScratchFolder& folder, const platform::StreamOptions& options,
                                const geoid::ModelGrid& grid) {
    platform::ListReader reader(inputPath);
    platform::ListWriter result(folder / "out");
    if (program == Program::Koordex) {
        etrf::RunSettings settings;
        settings.WorkFolder = folder.path();
        settings.InputFrame = ReferenceFrame::Etrf89;
        settings.OutputFrame = ReferenceFrame::Etrf2000;
        settings.AdditionalLists = etrf::kBlhAndPuw1992;
        const etrf::RecordProcessor processor(settings);
        platform::ListWriter blh(folder / "blh_2000");
        platform::ListWriter puw(folder / "xy92_2000");
        for (std::string_view line : etrf::kBlhHeading) blh.WriteLine(line);
        for (std::string_view line : etrf::kPuwHeading) puw.WriteLine(line);
        const etrf::KindLists lists{nullptr, &result, &blh, &puw, nullptr};
        try {
            etrf::StreamRecords(reader, processor, lists, options);
        } catch (...) {
            result.Close();
            blh.Close();
            puw.Close();
            throw;
        }
        result.Close();
        blh.Close();
        puw.Close();
        return {FileBytes(folder / "out"), FileBytes(folder / "blh_2000"),
                FileBytes(folder / "xy92_2000")};
    }
    try {
        geoid::StreamHeightTask(reader, result, geoid::HeightTask::EllipsoidalToNormal,
                                ReferenceFrame::Etrf89, grid, geoid::HeightDatum::Kronstadt86,
                                options);
    } catch (...) {
        result.Close();
        throw;
    }
    result.Close();
    return {FileBytes(folder / "out")};
}

class ReadFailure : public testing::TestWithParam<FailureCase> {
protected:
    void TearDown() override { platform::SetReadFaultHook(nullptr); }
};

TEST_P(ReadFailure, ListsHoldExactlyTheLinesBeforeTheFailure) {
    const FailureCase& c = GetParam();
    auto grid = std::make_unique<geoid::ModelGrid>();
    for (std::size_t k = 0; k < geoid::kModelValueCount; ++k) {
        grid->value[k] = static_cast<std::int32_t>(2500000 + (k * 7919) % 1000003);
    }
    const std::string all = InputList(c.program, kListLines);
    const std::size_t before = c.failedBlock * kBlockLines + c.lineInBlock;
    ASSERT_LT(before, kListLines);

    // What the lines before the failure give, read without one.
    ScratchFolder expectedFolder;
    const std::string head = all.substr(0, [&] {
        std::size_t end = 0;
        for (std::size_t k = 0; k < before; ++k) end = all.find('\n', end) + 1;
        return end;
    }());
    const std::vector<std::string> expected =
        Stream(c.program, expectedFolder.Put("in", head), expectedFolder, {1, kBlockLines}, *grid);
    if (before > 0) {
        ASSERT_FALSE(expected[0].empty());
    }

    ScratchFolder folder;
    const std::string input = folder.Put("in", all);
    platform::SetReadFaultHook([&](const std::string& path, std::uint64_t line) {
        return path == input && line == before ? std::make_error_code(std::errc::io_error)
                                               : std::error_code();
    });
    // Many rounds: with two threads the failing block and the one before it race.
    for (int round = 0; round < 20; ++round) {
        try {
            Stream(c.program, input, folder, {c.threads, kBlockLines}, *grid);
            ADD_FAILURE() << "the failed read went unnoticed";
        } catch (const platform::FileError& error) {
            EXPECT_EQ(error.operation(), platform::FileOperation::Read);
            EXPECT_EQ(error.path(), input);
            EXPECT_EQ(error.code(), std::errc::io_error);
        }
        EXPECT_EQ(FileBytes(folder / "out"), expected[0]) << "round " << round;
        if (c.program == Program::Koordex) {
            EXPECT_EQ(FileBytes(folder / "blh_2000"), expected[1]) << "round " << round;
            EXPECT_EQ(FileBytes(folder / "xy92_2000"), expected[2]) << "round " << round;
        }
        if (testing::Test::HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, ReadFailure, testing::ValuesIn(kCases), test_names::ByName());

}  // namespace
}  // namespace run_stream
