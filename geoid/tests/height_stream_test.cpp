// Streaming in blocks over two threads writes exactly what processing the lines one by one
// in order writes, whatever the block size.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "geoid/height_record.h"
#include "geoid/height_stream.h"
#include "geoid/tests/test_support.h"
#include "platform/list_io.h"

namespace {

using geodesy::ReferenceFrame;
using geoid::HeightTask;

// Lines of every kind: results, bad records, outside points, skipped lines.
std::string MixedList(std::size_t lines) {
    std::mt19937 random(20240514);
    std::uniform_real_distribution<double> latitude(47.9, 56.1), longitude(12.9, 25.1);
    std::uniform_real_distribution<double> height(-50.0, 2500.0);
    std::string list;
    char line[160];
    for (std::size_t k = 0; k < lines; ++k) {
        const double b = latitude(random), l = longitude(random);
        const int bd = static_cast<int>(b), bm = static_cast<int>((b - bd) * 60);
        const int ld = static_cast<int>(l), lm = static_cast<int>((l - ld) * 60);
        switch (k % 11) {
            case 7: std::snprintf(line, sizeof line, "BAD%zu %d x%d 1 %d %d 2 3", k, bd, bm, ld, lm); break;
            case 8: std::snprintf(line, sizeof line, "0 %d %d 1 %d %d 2 3", bd, bm, ld, lm); break;
            case 9: std::snprintf(line, sizeof line, "----"); break;
            default:
                std::snprintf(line, sizeof line, "P%zu %d %d %.5f %d %d %.5f %.3f", k, bd, bm,
                              (b - bd - bm / 60.0) * 3600, ld, lm, (l - ld - lm / 60.0) * 3600,
                              height(random));
        }
        list += line;
        list += "\r\n";
    }
    return list;
}

TEST(HeightStream, TwoThreadsWriteWhatOneLineAtATimeWrites) {
    auto grid = geoid_test::NewGrid();
    for (std::size_t k = 0; k < geoid::kModelValueCount; ++k) {
        grid->value[k] = static_cast<std::int32_t>(2500000 + (k * 7919) % 1000003);
    }
    geoid_test::ScratchFolder folder;
    // Lines longer than a block holds, among them a bad record, which repeats its line whole.
    const std::string comment(1536 * 1024, 'c');
    const std::string input =
        folder.Put("blh_e", MixedList(10000) + "LONG 51 x 1 19 36 2 3 " + comment + "\r\n" +
                                "LONG 51 32 19.85593 19 36 3.24319 100.25 " + comment + "\r\n" +
                                MixedList(10000));

    // One line at a time, straight through the record processor.
    std::string expected;
    {
        geoid::HeightRecordProcessor processor(HeightTask::EllipsoidalToNormal,
                                               ReferenceFrame::Etrf89, *grid,
                                               geoid::HeightDatum::Kronstadt86);
        platform::ListReader reader(input);
        std::string line, out;
        while (reader.ReadLine(line)) {
            out.clear();
            if (processor.Process(line, out)) expected += out + "\r\n";
        }
    }
    ASSERT_GT(expected.size(), 2500000u);

    for (const int threads : {1, 2}) {
        for (const std::size_t block : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, std::size_t{50000}}) {
            platform::ListReader reader(input);
            platform::ListWriter writer(folder / "blh_n.1");
            geoid::StreamHeightTask(reader, writer, HeightTask::EllipsoidalToNormal,
                                    ReferenceFrame::Etrf89, *grid,
                                    geoid::HeightDatum::Kronstadt86, {threads, block});
            writer.Close();
            EXPECT_EQ(geoid_test::FileBytes(folder / "blh_n.1"), expected)
                << threads << " thread(s), blocks of " << block;
        }
    }
}

}  // namespace
