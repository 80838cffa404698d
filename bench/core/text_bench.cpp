// Time per call of the list-line routines that every record of every run passes through,
// beside the C library's locale-bound equivalents (strtold_l, snprintf) for scale.
// Prints Google Benchmark's table, then the ratios ours / C library (CPU time).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "geodesy/field_conversion.h"
#include "geodesy/list_fields.h"
#include "geodesy/number_format.h"

namespace {

const std::vector<std::string> kLines = {
    "A100 51 32 19.85593 19 36  3.24319",
    "      P1   3696865.52504   1234567.123   5123456.7  ETRF-2000 ",
    "1203 52 15 25.500000 21 0 0.250000 112.5340 38.2211",
    "",
};

// Fields as they stand in the lists: seconds, heights, metres.
const std::vector<std::string> kFields = {"19.85593", "3696865.52504", "-0.0345", "112.5340",
                                          "3.24319",  "1234567.123",   "51",      "5123456.7"};

// Values of the written lists: coordinates to 4 decimals, seconds to 6.
std::vector<long double> ListValues(long double scale) {
    std::mt19937_64 random(7u);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::vector<long double> values(1024);
    for (long double& v : values) v = static_cast<long double>(unit(random)) * scale;
    return values;
}

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

void SplitListLine(benchmark::State& state) {
    geodesy::LineFields fields;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(geodesy::SplitListLine(kLines[i++ & 3], fields));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SplitListLine);

void FieldToReal(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(geodesy::FieldToReal(kFields[i++ & 7]));
}
BENCHMARK(FieldToReal);

void CLibraryStrtold(benchmark::State& state) {
    std::size_t i = 0;
    const locale_t c = CLocale();
    for (auto _ : state) benchmark::DoNotOptimize(strtold_l(kFields[i++ & 7].c_str(), nullptr, c));
}
BENCHMARK(CLibraryStrtold);

void FormatFixedCoordinate(benchmark::State& state) {
    const std::vector<long double> values = ListValues(6e6L);
    std::string line;
    line.reserve(256);
    std::size_t i = 0;
    for (auto _ : state) {
        line.clear();
        geodesy::FormatFixed(values[i++ & 1023], 15, 4, line);
        benchmark::DoNotOptimize(line.data());
    }
}
BENCHMARK(FormatFixedCoordinate);

void CLibrarySnprintfCoordinate(benchmark::State& state) {
    const std::vector<long double> values = ListValues(6e6L);
    char text[64];
    std::size_t i = 0;
    const locale_t previous = uselocale(CLocale());
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "%15.4Lf", values[i++ & 1023]);
        benchmark::DoNotOptimize(text);
    }
    uselocale(previous);
}
BENCHMARK(CLibrarySnprintfCoordinate);

void FormatFixedSeconds(benchmark::State& state) {
    const std::vector<long double> values = ListValues(60.0L);
    std::string line;
    line.reserve(256);
    std::size_t i = 0;
    for (auto _ : state) {
        line.clear();
        geodesy::FormatFixed(values[i++ & 1023], 9, 6, line);
        benchmark::DoNotOptimize(line.data());
    }
}
BENCHMARK(FormatFixedSeconds);

void CLibrarySnprintfSeconds(benchmark::State& state) {
    const std::vector<long double> values = ListValues(60.0L);
    char text[64];
    std::size_t i = 0;
    const locale_t previous = uselocale(CLocale());
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "%9.6Lf", values[i++ & 1023]);
        benchmark::DoNotOptimize(text);
    }
    uselocale(previous);
}
BENCHMARK(CLibrarySnprintfSeconds);

// Keeps each benchmark's time per iteration for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // CPU time, the median when repeated: steadier than wall time on a busy machine.
        for (const Run& run : runs) {
            if (run.aggregate_name.empty() || run.aggregate_name == "median")
                nanoseconds[run.run_name.str()] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [&](const char* ours, const char* theirs) {
        const auto a = reporter.nanoseconds.find(ours);
        const auto b = reporter.nanoseconds.find(theirs);
        if (a != reporter.nanoseconds.end() && b != reporter.nanoseconds.end() && b->second > 0)
            std::printf("%-24s / %-28s = %.3f\n", ours, theirs, a->second / b->second);
    };
    ratio("FieldToReal", "CLibraryStrtold");
    ratio("FormatFixedCoordinate", "CLibrarySnprintfCoordinate");
    ratio("FormatFixedSeconds", "CLibrarySnprintfSeconds");
    benchmark::Shutdown();
    return 0;
}
