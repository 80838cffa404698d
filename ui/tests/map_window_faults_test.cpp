// The map window where it used to mislead or overwrite: a point across the globe and the
// first view and "Wszystkie punkty" taking in every point, with Poland's points in an inset;
// "Zapisz PNG..." never replacing a list or a picture without a question.
#include "test_kit/scratch_folder.h"
#include "recording_front_end.h"
#include "tests/case_name.h"
#include "ui/koordex/main_window.h"
#include "ui/editor/list_editor.h"
#include "ui/map/map_inset.h"
#include "ui/map/map_window.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ui::testing {
namespace {

using test_kit::FileBytes;

const std::string kBlunderLists = std::string(MAP_LISTS_DIR) + "/koordex_blunder";
const std::string kListBytes = FileBytes(kBlunderLists + "/XYZ_1989");

class KoordexBlunderMap : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Put("XYZ_1989", kListBytes);
        main = std::make_unique<koordex::MainWindow>(frontEnd, folder.path());
        auto& view = dynamic_cast<FakeFormView&>(main->View());
        view.Click(RoleNumber(koordex::MainControl::Input1989));
        view.Click(RoleNumber(koordex::MainControl::AxisTriads));
    }
    void TearDown() override { EXPECT_EQ(frontEnd.dialogs.unexpected, 0); }

    map::MapWindow& Map() { return *main->Map(); }
    FakeMapView& MapView() { return *frontEnd.maps.at(0); }
    map::PixelPoint PixelOf(const std::string& name) {
        for (const map::MapPoint& point : Map().Content().points) {
            if (point.name == name) return Map().ViewState().PlaneToPixel(point.plane);
        }
        throw std::logic_error("no point " + name);
    }
    // Every point inside the map's area, and the blunder drawn apart from the good points.
    void ExpectEveryPointShown() {
        const auto& state = Map().ViewState();
        ASSERT_EQ(Map().Content().points.size(), 4u);
        for (const map::MapPoint& point : Map().Content().points) {
            const map::PixelPoint p = state.PlaneToPixel(point.plane);
            EXPECT_GE(p.xPx, 0) << point.name;
            EXPECT_LE(p.xPx, state.WidthPx()) << point.name;
            EXPECT_GE(p.yPx, 0) << point.name;
            EXPECT_LE(p.yPx, state.HeightPx()) << point.name;
        }
        // Far south of the others (about 16,900 km on the plane, against 700 km between K1
        // and K3).
        EXPECT_GT(PixelOf("MINUS_Z").yPx - PixelOf("K1").yPx, state.HeightPx() / 2.0);
    }

    RecordingFrontEnd frontEnd;
    test_kit::ScratchFolder folder;
    std::unique_ptr<koordex::MainWindow> main;
};

TEST_F(KoordexBlunderMap, TheFirstViewShowsThePointAcrossTheGlobeAndTheOthers) {
    ExpectEveryPointShown();
}

// Zoomed out that far, the three points in Poland would be one blot: an inset in a free
// corner shows them at their own scale, and there they are hit and named as anywhere.
TEST_F(KoordexBlunderMap, AnInsetShowsThePointsInPolandApartAndTheyAnswerThePointer) {
    const std::optional<map::Inset> inset = map::InsetOf(Map().Content(), Map().ViewState());
    ASSERT_TRUE(inset.has_value());
    std::vector<map::PixelPoint> inInset;
    for (const map::MapPoint& point : Map().Content().points) {
        const map::PixelPoint p = Map().ViewState().PlaneToPixel(point.plane);
        EXPECT_FALSE(inset->Contains(p)) << point.name << " hidden under the inset";
        if (point.name == "MINUS_Z") continue;
        const map::PixelPoint q = inset->view.PlaneToPixel(point.plane);
        inInset.push_back({q.xPx + inset->leftPx, q.yPx + inset->topPx});
        EXPECT_TRUE(inset->Contains(inInset.back())) << point.name;
    }
    ASSERT_EQ(inInset.size(), 3u);
    for (std::size_t i = 0; i < inInset.size(); ++i) {
        for (std::size_t j = i + 1; j < inInset.size(); ++j) {
            EXPECT_GT(std::hypot(inInset[i].xPx - inInset[j].xPx, inInset[i].yPx - inInset[j].yPx),
                      20.0);
        }
    }
    // K2, the list's second line: named under the pointer, opened by a click.
    const map::PixelPoint k2 = inInset[1];
    MapView().events.OnPointerMove(k2);
    EXPECT_EQ(MapView().statusText.rfind(" XYZ_1989, wiersz 2: K2 ", 0), 0u)
        << MapView().statusText;
    MapView().events.OnPointerPress(k2);
    MapView().events.OnPointerRelease(k2);
    ASSERT_EQ(frontEnd.EditorCount(), 1u);
    const FakeEditorView& editor = *frontEnd.Editor(0);
    const TextSelection selection = editor.text.Selection();
    EXPECT_EQ(editor.text.Text().substr(selection.start, 3), "K2 ");
}

TEST_F(KoordexBlunderMap, WszystkiePunktyTakesThemInAgainAfterAZoom) {
    for (int i = 0; i < 20; ++i) MapView().events.OnWheel(PixelOf("K1"), 1);
    for (int i = 0; i < 60; ++i) MapView().events.OnWheel({10, 10}, -1);  // far out
    MapView().events.OnCommand(map::MapCommand::ZoomToPoints);
    ExpectEveryPointShown();
}

TEST_F(KoordexBlunderMap, ANameWithoutExtensionGetsPngAndTheListStays) {
    frontEnd.dialogs.fileNames.push_back(folder / "XYZ_1989");
    MapView().events.OnCommand(map::MapCommand::SavePicture);
    EXPECT_EQ(FileBytes(folder / "XYZ_1989"), kListBytes);
    EXPECT_EQ(FileBytes(folder / "XYZ_1989.png"), Map().PictureAsPng());
    EXPECT_TRUE(frontEnd.dialogs.messages.empty());
    // The save dialog starts next time from the name written.
    frontEnd.dialogs.fileNames.push_back(std::nullopt);
    MapView().events.OnCommand(map::MapCommand::SavePicture);
    EXPECT_EQ(frontEnd.dialogs.fileRequests.back().fileName, "XYZ_1989.png");
}

struct ReplaceCase {
    const char* name;
    MessageAnswer answer;
    bool replaced;
};

class ReplaceQuestion : public KoordexBlunderMap,
                        public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplaceQuestion, AnExistingFileIsReplacedOnlyOnYes) {
    // A list under a name with an extension of its own, as a user may keep one.
    const std::string old = folder.Put("XYZ_1989.txt", kListBytes);
    frontEnd.dialogs.fileNames.push_back(old);
    frontEnd.dialogs.answers.push_back(GetParam().answer);
    MapView().events.OnCommand(map::MapCommand::SavePicture);
    ASSERT_EQ(frontEnd.dialogs.messages.size(), 1u);
    EXPECT_EQ(frontEnd.dialogs.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(frontEnd.dialogs.messages[0].text, map::ReplaceQuestion(old));
    EXPECT_NE(frontEnd.dialogs.messages[0].text.find(old), std::string::npos);
    EXPECT_EQ(FileBytes(old), GetParam().replaced ? Map().PictureAsPng() : kListBytes);
}

const ReplaceCase kReplaceCases[] = {
    {"yes", MessageAnswer::Yes, true},
    {"no", MessageAnswer::No, false},
    {"cancel", MessageAnswer::Cancel, false},
};

INSTANTIATE_TEST_SUITE_P(Answers, ReplaceQuestion, ::testing::ValuesIn(kReplaceCases),
                         test_names::ByName());

}  // namespace
}  // namespace ui::testing
