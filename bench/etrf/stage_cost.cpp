// What one point of a koordex-batch run (ETRF89 -> ETRF2000, 5 decimals, both additional
// lists) costs in each stage, on one thread with every line already in memory: no reading,
// queueing or writing. Each stage runs over all points of the list given, five times; the
// least processor time of the five counts. The stages' sum is what a point must cost
// before any file is touched; "whole record" is the record processor doing all of them
// at once (with its one fault-flag test per record).
//   koordex-stages XYZ_LIST [CCT_CPU_SECONDS]
// With cct's processor time for the same list, prints the time per point that the target
// 0.8 x cct's processor time allows, beside the sum.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "etrf/frame_chain.h"
#include "etrf/record_processor.h"
#include "geodesy/angles.h"
#include "geodesy/arithmetic_error.h"
#include "geodesy/field_conversion.h"
#include "geodesy/grs80.h"
#include "geodesy/line_text.h"
#include "geodesy/list_fields.h"
#include "geodesy/puw1992.h"

namespace {

using geodesy::ReferenceFrame;

constexpr int kPasses = 5;

// The process's processor time on Linux (one thread here); wall time on Windows.
double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Least processor time of kPasses runs of `pass`, in nanoseconds per point.
template <class Pass>
double NanosecondsPerPoint(std::size_t points, Pass&& pass) {
    double best = 1e300;
    for (int i = 0; i < kPasses; ++i) {
        const double start = ProcessorSeconds();
        pass();
        best = std::min(best, ProcessorSeconds() - start);
    }
    return best * 1e9 / static_cast<double>(points);
}

std::vector<std::string> ReadLines(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

// Keeps the compiler from dropping work whose results nothing reads.
volatile long double sink;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: koordex-stages XYZ_LIST [CCT_CPU_SECONDS]\n");
        return 2;
    }
    const std::vector<std::string> lines = ReadLines(argv[1]);
    const std::size_t n = lines.size();
    if (n == 0) {
        std::fprintf(stderr, "koordex-stages: no lines in %s\n", argv[1]);
        return 1;
    }

    // Every stage's inputs made once, by the routines of the stage before.
    geodesy::LineFields fields;
    std::vector<geodesy::Cartesian> read(n), moved(n);
    std::vector<geodesy::Geodetic> geodetic(n);
    std::vector<geodesy::Dms> b(n), l(n);
    std::vector<geodesy::Puw1992Point> plane(n);
    for (std::size_t i = 0; i < n; ++i) {
        geodesy::SplitListLine(lines[i], fields);
        read[i] = {geodesy::FieldToReal(fields.Field(2)), geodesy::FieldToReal(fields.Field(3)),
                   geodesy::FieldToReal(fields.Field(4))};
        moved[i] = etrf::TransformBetweenFrames(ReferenceFrame::Etrf89, ReferenceFrame::Etrf2000, read[i]);
        if (geodesy::CartesianToGeodeticNewton(moved[i].X, moved[i].Y, moved[i].Z, geodetic[i]) !=
            geodesy::NewtonStatus::Computed) {
            std::fprintf(stderr, "koordex-stages: line %zu is not a point over Poland\n", i + 1);
            return 1;
        }
        b[i] = geodesy::ArcSecondsToDms(geodetic[i].B);
        l[i] = geodesy::ArcSecondsToDms(geodetic[i].L);
        plane[i] = geodesy::GeodeticToPuw1992(geodetic[i].B, geodetic[i].L);
    }

    struct Stage {
        const char* name;
        double ns;
    };
    std::vector<Stage> stages;
    {
        // The routines' own guards stand aside, as inside a record of the run.
        const geodesy::DeferredFaultChecks deferred;
        stages.push_back({"split and read X Y Z", NanosecondsPerPoint(n, [&] {
                              long double sum = 0.0L;
                              for (const std::string& line : lines) {
                                  geodesy::SplitListLine(line, fields);
                                  long double x = 0.0L, y = 0.0L, z = 0.0L;
                                  geodesy::TryFieldToReal(fields.Field(2), x);
                                  geodesy::TryFieldToReal(fields.Field(3), y);
                                  geodesy::TryFieldToReal(fields.Field(4), z);
                                  sum += x + y + z;
                              }
                              sink = sum;
                          })});
        stages.push_back({"ETRF89 -> ETRF2000", NanosecondsPerPoint(n, [&] {
                              long double sum = 0.0L;
                              for (const geodesy::Cartesian& p : read)
                                  sum += etrf::TransformBetweenFrames(ReferenceFrame::Etrf89,
                                                                      ReferenceFrame::Etrf2000, p).X;
                              sink = sum;
                          })});
        stages.push_back({"X Y Z -> B L H", NanosecondsPerPoint(n, [&] {
                              long double sum = 0.0L;
                              geodesy::Geodetic g{};
                              for (const geodesy::Cartesian& p : moved) {
                                  geodesy::CartesianToGeodeticNewton(p.X, p.Y, p.Z, g);
                                  sum += g.B + g.H;
                              }
                              sink = sum;
                          })});
        stages.push_back({"B, L -> deg min sec", NanosecondsPerPoint(n, [&] {
                              long double sum = 0.0L;
                              for (const geodesy::Geodetic& g : geodetic)
                                  sum += geodesy::ArcSecondsToDms(g.B).seconds +
                                         geodesy::ArcSecondsToDms(g.L).seconds;
                              sink = sum;
                          })});
        stages.push_back({"B L -> PUW 1992 x y m gamma", NanosecondsPerPoint(n, [&] {
                              long double sum = 0.0L;
                              for (const geodesy::Geodetic& g : geodetic) {
                                  const geodesy::Puw1992Point p = geodesy::GeodeticToPuw1992(g.B, g.L);
                                  sum += p.x + (p.m - 1.0L) * 100000.0L + p.gamma;
                              }
                              sink = sum;
                          })});
        // The numbers of the three lines, as the run writes them: X Y Z, the two angles and
        // H, then x, y, the distortion and the convergence.
        stages.push_back({"numbers written (10 real, 4 whole)", NanosecondsPerPoint(n, [&] {
                              std::size_t bytes = 0;
                              geodesy::LineText text;
                              for (std::size_t i = 0; i < n; ++i) {
                                  text.Clear();
                                  text.Fixed(moved[i].X, 15, 5).Fixed(moved[i].Y, 15, 5).Fixed(moved[i].Z, 15, 5);
                                  text.Integer(b[i].degrees, 3).Integer(b[i].minutes, 3).Fixed(b[i].seconds, 9, 6);
                                  text.Integer(l[i].degrees, 3).Integer(l[i].minutes, 3).Fixed(l[i].seconds, 9, 6);
                                  text.Fixed(geodetic[i].H, 9, 4);
                                  text.Fixed(plane[i].x, 15, 5).Fixed(plane[i].y, 15, 5);
                                  text.Fixed((plane[i].m - 1.0L) * 100000.0L, 9, 3).Fixed(plane[i].gamma, 11, 7);
                                  bytes += text.View().size();
                              }
                              sink = static_cast<long double>(bytes);
                          })});
    }

    etrf::RunSettings settings;
    settings.InputFrame = ReferenceFrame::Etrf89;
    settings.OutputFrame = ReferenceFrame::Etrf2000;
    settings.OutputDecimals = 5;
    settings.AdditionalLists = etrf::ListKindSet{etrf::ListKind::Blh, etrf::ListKind::Puw1992};
    const etrf::RecordProcessor processor(settings);
    etrf::OutputBatches out;
    const double whole = NanosecondsPerPoint(n, [&] {
        for (std::size_t i = 0; i < n; ++i) {
            if ((i & 4095) == 0) out.Clear();  // blocks of lines, as the run holds them
            processor.Process(lines[i], fields, out);
        }
    });

    double sum = 0.0;
    std::printf("%-38s %8s\n", "stage (one thread, lines in memory)", "ns/point");
    for (const Stage& stage : stages) {
        std::printf("%-38s %8.0f\n", stage.name, stage.ns);
        sum += stage.ns;
    }
    std::printf("%-38s %8.0f\n", "sum of the stages", sum);
    std::printf("%-38s %8.0f\n", "whole record (record processor)", whole);
    if (argc == 3) {
        const double cctSeconds = std::strtod(argv[2], nullptr);
        const double target = 0.8 * cctSeconds * 1e9 / static_cast<double>(n);
        std::printf("%-38s %8.0f  (0.8 x cct's %.2f s over %zu points)\n",
                    "processor-time target per point", target, cctSeconds, n);
    }
    return 0;
}
