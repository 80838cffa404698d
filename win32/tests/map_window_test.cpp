// The map window on Windows, in both programs run by clicks on the sample lists: the
// picture at the top left opens it, the status bar names the point under the pointer, a
// click on a point opens its list in the editor, the PNG saved through the system's save
// dialog is the software rendering, and GDI's drawing of the same map agrees with it within
// a small tolerance (lines and texts are drawn by different hands).
#include "ui/map/map_window.h"
#include "ui/koordex/main_window.h"
#include "ui/map/map_drawing.h"
#include "ui/map/map_hit_test.h"
#include "ui/map/software_canvas.h"
#include "ui/quasimod/main_window.h"
#include "ui/quasimod/progress_window.h"
#include "win32/control_ids.h"
#include "win32/form_view.h"
#include "win32/map_view.h"
#include "win32/tests/test_support.h"

#include "platform/file_system.h"
#include "win32/wide_text.h"

#include <cmath>
#include <cstdlib>

namespace win32::testing {
namespace {

using ui::RoleNumber;

// GDI's drawing of the map as the window shows it now, pixel by pixel (red, green, blue).
std::vector<std::uint8_t> DrawnByGdi(ui::map::MapWindow& map, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ before = SelectObject(dc, bitmap);
    {
        MapCanvas canvas(dc, width, height);
        map.OnPaint(canvas);
    }
    GdiFlush();
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    const auto* bgra = static_cast<const std::uint8_t*>(bits);
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
        rgb[3 * i] = bgra[4 * i + 2];
        rgb[3 * i + 1] = bgra[4 * i + 1];
        rgb[3 * i + 2] = bgra[4 * i];
    }
    SelectObject(dc, before);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return rgb;
}

class MapWindowTest : public WindowTest {
protected:
    MapWindowTest() : work_("map") {}

    // Opens the map by the picture `picture` and checks it against the core.
    void CheckMap(ui::map::MapWindow* map, std::size_t expectedPoints) {
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(map->IsAvailable());
        Pump(100);
        const auto shown = ShownWindowsCaptioned("MAPA PUNKTÓW");
        ASSERT_EQ(shown.size(), 1u);
        auto& window = dynamic_cast<MapView&>(map->View());
        EXPECT_EQ(window.Handle(), shown.front());
        ASSERT_EQ(map->Content().points.size(), expectedPoints);
        RECT area{};
        GetClientRect(window.Area(), &area);
        EXPECT_EQ(area.right, map->ViewState().WidthPx());
        EXPECT_EQ(area.bottom, map->ViewState().HeightPx());

        // The PNG saved through the save dialog is the software rendering.
        const std::string png = work_.File("mapa.png");
        dialogs_.TypeFileName(png);
        Click(GetDlgItem(window.Handle(),
                         kMapCommandIdBase + static_cast<int>(ui::map::MapCommand::SavePicture)));
        Pump(200);
        EXPECT_EQ(ReadBytes(png), map->PictureAsPng());

        // GDI draws what the software renderer draws, but for a few per cent of the pixels.
        const int width = map->ViewState().WidthPx(), height = map->ViewState().HeightPx();
        ui::map::SoftwareCanvas software(width, height);
        map->OnPaint(software);
        const std::vector<std::uint8_t> gdi = DrawnByGdi(*map, width, height);
        std::size_t differing = 0;
        for (std::size_t i = 0; i < gdi.size(); i += 3) {
            for (std::size_t c = 0; c < 3; ++c) {
                if (std::abs(int(gdi[i + c]) - int(software.Bytes()[i + c])) > 40) {
                    ++differing;
                    break;
                }
            }
        }
        const double share = static_cast<double>(differing) / (width * height);
        std::printf("pixels differing between GDI and the PNG: %.3f %%\n", 100 * share);
        EXPECT_LT(share, 0.03);
        // Each point on top of its place (the sample lists put several at one place) has its
        // outcome's colour at its centre in both.
        std::size_t checked = 0;
        for (const ui::map::MapPoint& point : map->Content().points) {
            const ui::map::PixelPoint at = map->ViewState().PlaneToPixel(point.plane);
            const int x = static_cast<int>(std::floor(at.xPx)),
                      y = static_cast<int>(std::floor(at.yPx));
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            const ui::map::Rgb colour = ui::map::OutcomeColour(point.outcome);
            if (!(software.Pixel(x, y) == colour)) continue;  // another mark lies over it
            const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
            EXPECT_EQ(gdi[i], colour.red);
            EXPECT_EQ(gdi[i + 1], colour.green);
            EXPECT_EQ(gdi[i + 2], colour.blue);
            ++checked;
        }
        EXPECT_GT(checked, 0u);

        // The pointer over the first point (the one drawn on top there is named), then a
        // click on it.
        const ui::map::PixelPoint at =
            map->ViewState().PlaneToPixel(map->Content().points.front().plane);
        const std::optional<std::size_t> hit =
            ui::map::FindPointAt(map->Content(), map->ViewState(), at);
        ASSERT_TRUE(hit.has_value());
        const ui::map::MapPoint& first = map->Content().points[*hit];
        const LPARAM where =
            MAKELPARAM(static_cast<int>(std::floor(at.xPx)), static_cast<int>(std::floor(at.yPx)));
        SendMessageW(window.Area(), WM_MOUSEMOVE, 0, where);
        wchar_t status[512] = {};
        SendMessageW(GetDlgItem(window.Handle(), kMapStatusId), SB_GETTEXTW, 0,
                     reinterpret_cast<LPARAM>(status));
        const std::string expected = " " + map->Content().lists[first.list].name + ", wiersz " +
                                     std::to_string(first.lineNumber);
        EXPECT_EQ(Narrow(status).rfind(expected, 0), 0u) << Narrow(status);
        SendMessageW(window.Area(), WM_LBUTTONDOWN, MK_LBUTTON, where);
        SendMessageW(window.Area(), WM_LBUTTONUP, 0, where);
        Pump(100);
        EXPECT_EQ(editorsOpened_(), 1u);
    }

    ScratchFolder work_;
    std::function<std::size_t()> editorsOpened_;
};

// Over the picture that opens the map: the hand and the tool tip "Mapa punktów", in both
// programs.
TEST_F(MapWindowTest, ThePictureShowsAHandAndATipThatItOpensTheMap) {
    ui::quasimod::MainWindow quasimod(frontEnd_, work_.Path());
    ui::koordex::MainWindow koordex(frontEnd_, work_.Path());
    const std::pair<FormView*, int> pictures[] = {
        {&FormOf(quasimod.View()), RoleNumber(ui::quasimod::MainControl::ModelMap)},
        {&FormOf(koordex.View()), RoleNumber(ui::koordex::MainControl::AxisTriads)},
    };
    for (const auto& [form, role] : pictures) {
        form->Show();
        Pump();
        EXPECT_EQ(form->HintOf(role), "Mapa punktów");
        const HWND picture = form->ControlHandle(role);
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        SendMessageW(picture, WM_SETCURSOR, reinterpret_cast<WPARAM>(picture),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
    }
}

// The map window opens at its size scaled and, on a monitor of 144 DPI, draws 1.5 times
// larger: its font, and the scale the drawing takes its lines, marks and legend by.
TEST_F(MapWindowTest, OnAScreenOf144DpiTheMapGrowsWithIt) {
    ui::koordex::MainWindow main(frontEnd_, work_.Path());
    main.View().Show();
    Pump();
    Click(FormOf(main.View()).ControlHandle(RoleNumber(ui::koordex::MainControl::AxisTriads)));
    ui::map::MapWindow* map = main.Map();
    ASSERT_NE(map, nullptr);
    auto& view = dynamic_cast<MapView&>(map->View());
    RECT area{};
    GetClientRect(view.Area(), &area);
    EXPECT_EQ(area.right, MulDiv(ui::map::kMapStartWidthPx, FormOf(main.View()).Dpi(), 96));
    RECT outer{};
    GetWindowRect(view.Handle(), &outer);
    RECT suggested{0, 0, MulDiv(outer.right - outer.left, 3, 2),
                   MulDiv(outer.bottom - outer.top, 3, 2)};
    SendMessageW(view.Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
    Pump(20);
    EXPECT_DOUBLE_EQ(map->ViewState().ScreenScale(), 1.5);
    GetClientRect(view.Area(), &area);
    EXPECT_EQ(map->ViewState().WidthPx(), area.right);
    // Larger, as far as the work area lets it (the window is kept inside it).
    EXPECT_GT(area.right, ui::map::kMapStartWidthPx * 5 / 4);

    const HDC dc = CreateCompatibleDC(nullptr);
    int heights[2] = {};
    int widths[2] = {};
    for (int i = 0; i < 2; ++i) {
        MapCanvas canvas(dc, 100, 100, i == 0 ? 96 : 144);
        heights[i] = canvas.TextHeightPx();
        widths[i] = canvas.TextWidthPx("PL-2000 strefa 5");
    }
    DeleteDC(dc);
    EXPECT_NEAR(heights[1], 1.5 * heights[0], 2);
    EXPECT_NEAR(widths[1], 1.5 * widths[0], 0.1 * widths[1]);
}

TEST_F(MapWindowTest, QuasimodRunByClicksThenTheMapOfItsLists) {
    if (Settings().model.empty()) GTEST_SKIP() << "no model file given (--model=)";
    for (const char* list : {"bl", "blh_e", "blh_n"}) {
        work_.CopyIn(platform::JoinPath(Settings().samples, std::string("geoid\\") + list));
    }
    work_.CopyIn(Settings().model);
    ui::quasimod::MainWindow main(frontEnd_, work_.Path());
    main.View().Show();
    Pump();
    auto control = [&](ui::quasimod::MainControl role) {
        return FormOf(main.View()).ControlHandle(RoleNumber(role));
    };
    Click(control(ui::quasimod::MainControl::FrameEtrf2000));
    Click(control(ui::quasimod::MainControl::Run));
    const auto progress = ShownWindowsCaptioned("Czytanie geoidy");
    ASSERT_EQ(progress.size(), 1u);
    dialogs_.PressForAllOthers(IDOK);
    Click(GetDlgItem(progress.front(), ControlId(RoleNumber(ui::quasimod::ProgressControl::Ok))));
    Pump(100);
    Click(control(ui::quasimod::MainControl::ModelMap));
    editorsOpened_ = [&] { return main.Program().Editors().Count(); };
    ui::map::MapWindow* map = main.Map();
    ASSERT_NE(map, nullptr);
    std::size_t computed = 0;
    for (const ui::map::MapPoint& point : map->Content().points) {
        computed += point.outcome == ui::map::PointOutcome::Computed;
    }
    EXPECT_GT(computed, 0u);
    CheckMap(map, map->Content().points.size());
}

TEST_F(MapWindowTest, KoordexRunByClicksThenTheMapOfItsInputList) {
    work_.CopyIn(platform::JoinPath(Settings().samples, "etrf\\XYZ_1989"));
    ui::koordex::MainWindow main(frontEnd_, work_.Path());
    main.View().Show();
    Pump();
    auto control = [&](ui::koordex::MainControl role) {
        return FormOf(main.View()).ControlHandle(RoleNumber(role));
    };
    Click(control(ui::koordex::MainControl::Input1989));
    Click(control(ui::koordex::MainControl::Output2000));
    dialogs_.PressForAllOthers(IDOK);
    Click(control(ui::koordex::MainControl::Run));
    Pump(100);
    Click(control(ui::koordex::MainControl::AxisTriads));
    editorsOpened_ = [&] { return main.Program().Editors().Count(); };
    ui::map::MapWindow* map = main.Map();
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(map->Content().points.empty());
    for (const ui::map::MapPoint& point : map->Content().points) {
        EXPECT_EQ(point.outcome, ui::map::PointOutcome::Computed);
    }
    CheckMap(map, map->Content().points.size());
}

}  // namespace
}  // namespace win32::testing
