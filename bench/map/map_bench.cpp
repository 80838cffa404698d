// Drawing time of the map for a large list: 100,000 points (a bl list written here, spread
// over Poland) read with the program's reading, then drawn whole at the start view and at a
// view zoomed in on the middle, by the software renderer and, when built with Qt, by QPainter
// into an image of the same size (on Windows by GDI into a memory bitmap); also a hit-test over all
// points. Prints milliseconds per drawing (best of several). Not a test.
//   map-bench [POINTS]
#include "test_kit/scratch_folder.h"
#include "ui/map/map_drawing.h"
#include "ui/map/map_hit_test.h"
#include "ui/map/run_outcomes.h"
#include "ui/quasimod/quasimod_map.h"
#include "ui/map/software_canvas.h"

#ifdef MAP_BENCH_GDI
#include "win32/map_view.h"
#endif

#ifdef MAP_BENCH_QT
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include "qt/map_view.h"
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

namespace {

double BestMilliseconds(int rounds, const std::function<void()>& work) {
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef MAP_BENCH_QT
    QGuiApplication app(argc, argv);
#endif
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    ui::map::MapContent content;
    double readMs = 0;
    {
        const test_kit::ScratchFolder folder("map-bench-");
        std::string list;
        std::mt19937 random(2024);
        std::uniform_real_distribution<double> b(49.0, 54.8), l(14.1, 24.1);
        for (int i = 0; i < count; ++i) {
            const double bd = b(random), ld = l(random);
            const int bdeg = static_cast<int>(bd), ldeg = static_cast<int>(ld);
            const int bmin = static_cast<int>((bd - bdeg) * 60),
                      lmin = static_cast<int>((ld - ldeg) * 60);
            char line[128];
            std::snprintf(line, sizeof line, "P%06d %d %d %.5f %d %d %.5f\r\n", i, bdeg, bmin,
                          ((bd - bdeg) * 60 - bmin) * 60, ldeg, lmin,
                          ((ld - ldeg) * 60 - lmin) * 60);
            list += line;
        }
        folder.Put("bl", list);
        readMs = BestMilliseconds(1, [&] {
            content = ui::quasimod::ReadQuasimodMap(folder.path(), ui::map::RunOutcomes{});
        });
    }
    std::printf("points read: %zu in %.1f ms\n", content.points.size(), readMs);

    constexpr int kWidth = ui::map::kMapStartWidthPx, kHeight = ui::map::kMapStartHeightPx;
    ui::map::MapViewState whole(kWidth, kHeight);
    ui::map::MapViewState zoomed = whole;
    zoomed.ZoomAt({kWidth / 2.0, kHeight / 2.0}, 8.0L);

    for (const auto& [name, view] :
         {std::pair{"whole area", whole}, std::pair{"zoomed x8", zoomed}}) {
        ui::map::SoftwareCanvas canvas(kWidth, kHeight);
        const double software =
            BestMilliseconds(5, [&] { ui::map::DrawMap(content, view, canvas); });
        std::printf("software renderer, %s, %dx%d: %.1f ms\n", name, kWidth, kHeight, software);
#ifdef MAP_BENCH_QT
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        const double painter = BestMilliseconds(5, [&] {
            QPainter p(&image);
            qtui::MapCanvas qtCanvas(p, kWidth, kHeight);
            ui::map::DrawMap(content, view, qtCanvas);
        });
        std::printf("QPainter (raster image), %s, %dx%d: %.1f ms\n", name, kWidth, kHeight,
                    painter);
#endif
#ifdef MAP_BENCH_GDI
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = kWidth;
        info.bmiHeader.biHeight = -kHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        const HDC dc = CreateCompatibleDC(nullptr);
        const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HGDIOBJ before = SelectObject(dc, bitmap);
        const double gdi = BestMilliseconds(5, [&] {
            win32::MapCanvas gdiCanvas(dc, kWidth, kHeight);
            ui::map::DrawMap(content, view, gdiCanvas);
            GdiFlush();
        });
        SelectObject(dc, before);
        DeleteObject(bitmap);
        DeleteDC(dc);
        std::printf("GDI (memory bitmap), %s, %dx%d: %.1f ms\n", name, kWidth, kHeight, gdi);
#endif
    }
    const double hit = BestMilliseconds(5, [&] {
        (void)ui::map::FindPointAt(content, whole, {kWidth / 2.0, kHeight / 2.0});
    });
    std::printf("hit-test over all points: %.2f ms\n", hit);
    return 0;
}
