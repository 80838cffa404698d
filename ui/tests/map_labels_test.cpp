// The map's labels: none covers another (zoomed out, the PL-2000 zones' labels give way to
// one another and to the PUW 1992 range's; the legend covers none), no line drawn over a
// label (no meridian through a parallel's degrees), and the drawing scaled with the
// screen (marks, lines, legend and texts 1.5 times larger at 144 DPI).
#include "tests/case_name.h"
#include "ui/map/map_drawing.h"
#include "ui/map/software_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ui::map {
namespace {

// Records what is drawn, in order; texts measure 6 pixels a character, 13 high (times the
// scale), as the map's small font about does.
class RecordingCanvas final : public Canvas {
public:
    struct Text {
        std::string text;
        double left, top, right, bottom;
        std::size_t order;
    };
    RecordingCanvas(int width, int height, double scale = 1.0)
        : width_(width), height_(height), scale_(scale) {}
    int WidthPx() const override { return width_; }
    int HeightPx() const override { return height_; }
    void Clear(Rgb) override { ++drawn_; }
    void DrawPolyline(const std::vector<PixelPoint>& points, Rgb, int widthPx) override {
        if (points.size() >= 2) {
            Text box{"", 1e9, 1e9, -1e9, -1e9, drawn_};
            for (const PixelPoint& p : points) {
                box.left = std::min(box.left, p.xPx);
                box.right = std::max(box.right, p.xPx);
                box.top = std::min(box.top, p.yPx);
                box.bottom = std::max(box.bottom, p.yPx);
            }
            lines.push_back(box);
        }
        lineWidths.push_back(widthPx);
        ++drawn_;
    }
    void FillPolygon(const std::vector<PixelPoint>&, Rgb, Rgb) override { ++drawn_; }
    void FillRectangle(int left, int top, int width, int height, Rgb) override {
        rectangles.push_back({"", double(left), double(top), double(left + width),
                              double(top + height), drawn_++});
    }
    void DrawMark(PixelPoint, MarkShape, int sizePx, Rgb) override {
        markSizes.push_back(sizePx);
        ++drawn_;
    }
    void DrawText(PixelPoint anchor, TextAnchor placing, const std::string& text, Rgb) override {
        const double w = TextWidthPx(text), h = TextHeightPx();
        double left = anchor.xPx, top = anchor.yPx;
        if (placing == TextAnchor::TopCentre) left -= w / 2;
        if (placing == TextAnchor::CentreLeft || placing == TextAnchor::CentreRight) top -= h / 2;
        if (placing == TextAnchor::CentreRight) left -= w;
        texts.push_back({text, left, top, left + w, top + h, drawn_++});
    }
    int TextWidthPx(const std::string& text) const override {
        return static_cast<int>(6 * scale_ * static_cast<double>(text.size()));
    }
    int TextHeightPx() const override { return static_cast<int>(13 * scale_); }

    bool Drew(const std::string& text) const {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const Text& t) { return t.text == text; });
    }

    std::vector<Text> texts;
    std::vector<Text> rectangles;
    std::vector<Text> lines;  // each polyline's bounding box
    std::vector<int> lineWidths;
    std::vector<int> markSizes;

private:
    int width_, height_;
    double scale_;
    std::size_t drawn_ = 0;
};

bool Overlap(const RecordingCanvas::Text& a, const RecordingCanvas::Text& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// KOORDEX's lines with the PL-2000 zones and one list of one point in Poland.
MapContent KoordexContent() {
    MapContent content;
    content.lists.push_back({"XYZ_1989", "/x/XYZ_1989", MarkShape::Circle, ""});
    MapPoint point;
    point.name = "P";
    point.latitudeDegrees = 52;
    point.longitudeDegrees = 19;
    point.plane = ProjectDegrees(52, 19);
    content.points.push_back(point);
    content.puw1992Range = true;
    content.pl2000Zones = true;
    return content;
}

struct ScaleCase {
    const char* name;
    long double metresPerPixel;
    bool everyZoneLabelled;
    bool rangeLabelled;  // "PUW 1992" inside its frame, when the frame is wide enough
};

const ScaleCase kScales[] = {
    {"zoomed_in", 1500.0L, true, true},    // 3 deg of longitude about 140 pixels apart
    {"whole_area", 5000.0L, false, true},  // about 40 pixels: "PL-2000 strefa N" is 96
    {"zoomed_out", 30000.0L, false, false},
    {"far_out", 300000.0L, false, false},
};

class MapLabels : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(MapLabels, NoneCoversAnotherAndNoLineCrossesOne) {
    RecordingCanvas canvas(760, 560);
    MapViewState view(760, 560);
    // Poland a little south of the centre: at the finest scale the zones' labels clear the
    // legend in the top right corner.
    view.Show(ProjectDegrees(53.5L, 19), GetParam().metresPerPixel);
    DrawMap(KoordexContent(), view, canvas);
    ASSERT_FALSE(canvas.rectangles.empty());  // the legend
    const RecordingCanvas::Text legend = canvas.rectangles.back();
    std::vector<RecordingCanvas::Text> labels;  // the texts outside the legend
    for (const auto& text : canvas.texts) {
        if (!Overlap(text, legend)) labels.push_back(text);
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // No line drawn after a label crosses it (the inset's lines keep to its box).
        for (const auto& line : canvas.lines) {
            if (line.order < labels[i].order) continue;
            EXPECT_FALSE(Overlap(line, labels[i])) << labels[i].text << " under a line";
        }
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            EXPECT_FALSE(Overlap(labels[i], labels[j]))
                << labels[i].text << " covers " << labels[j].text;
        }
    }
    // Only the legend's own texts lie in the legend's box.
    EXPECT_EQ(canvas.texts.size() - labels.size(), 1u);
    EXPECT_EQ(canvas.Drew("PUW 1992"), GetParam().rangeLabelled);
    int zones = 0;
    for (int zone = 5; zone <= 8; ++zone) {
        zones += canvas.Drew("PL-2000 strefa " + std::to_string(zone)) ? 1 : 0;
    }
    if (GetParam().everyZoneLabelled) {
        EXPECT_EQ(zones, 4);
    } else {
        EXPECT_LT(zones, 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, MapLabels, ::testing::ValuesIn(kScales), test_names::ByName());

TEST(MapScreenScale, MarksLinesLegendAndTextsGrowWithTheScreen) {
    auto draw = [](double scale, RecordingCanvas& canvas) {
        MapViewState view(canvas.WidthPx(), canvas.HeightPx());
        view.SetScreenScale(scale);
        view.Show(ProjectDegrees(52, 19), 1500.0L / scale);  // the same part of the plane
        DrawMap(KoordexContent(), view, canvas);
    };
    RecordingCanvas at96(760, 560), at144(1140, 840, 1.5);
    draw(1.0, at96);
    draw(1.5, at144);
    EXPECT_EQ(at96.markSizes.front(), kMarkSizePx);
    EXPECT_EQ(at144.markSizes.front(), 11);  // 7 x 1.5, odd to centre on its pixel
    EXPECT_EQ(*std::max_element(at96.lineWidths.begin(), at96.lineWidths.end()), 2);
    EXPECT_EQ(*std::max_element(at144.lineWidths.begin(), at144.lineWidths.end()), 3);
    const auto& legend96 = at96.rectangles.back();
    const auto& legend144 = at144.rectangles.back();
    EXPECT_NEAR(legend144.right - legend144.left, 1.5 * (legend96.right - legend96.left), 2);
    EXPECT_NEAR(legend144.bottom - legend144.top, 1.5 * (legend96.bottom - legend96.top), 2);
    EXPECT_NEAR(at144.WidthPx() - legend144.right, 1.5 * (at96.WidthPx() - legend96.right), 1);
}

// The software renderer's font grows with the screen: a text 1.5 times as wide and high.
TEST(MapScreenScale, TheSoftwareFontGrowsWithTheScreen) {
    SoftwareCanvas at96(200, 60), at144(300, 90, 1.5);
    EXPECT_NEAR(at144.TextWidthPx("60°"), 1.5 * at96.TextWidthPx("60°"), 1);
    EXPECT_NEAR(at144.TextHeightPx(), 1.5 * at96.TextHeightPx(), 1);
    auto inked = [](const SoftwareCanvas& canvas) {
        int count = 0;
        for (int y = 0; y < canvas.HeightPx(); ++y) {
            for (int x = 0; x < canvas.WidthPx(); ++x) count += canvas.Pixel(x, y).red == 0;
        }
        return count;
    };
    at96.DrawText({10, 10}, TextAnchor::TopLeft, "60°", Rgb{0, 0, 0});
    at144.DrawText({15, 15}, TextAnchor::TopLeft, "60°", Rgb{0, 0, 0});
    EXPECT_NEAR(inked(at144), 2.25 * inked(at96), 0.2 * 2.25 * inked(at96));
}

}  // namespace
}  // namespace ui::map
