// Windows at 120 to 200 % scaling: placing in a work area, widening text controls to their
// text without touching another control, and the whole table of windows at four DPIs on two
// screens. The front-ends' tests measure real text; here the texts' widths are modelled, so
// that the rules are exercised on every row of every table.
#include "tests/case_name.h"
#include "ui/editor/editor_form.h"
#include "ui/form_parts.h"
#include "ui/help/help_form.h"
#include "ui/koordex/main_form.h"
#include "ui/quasimod/main_form.h"
#include "ui/screen_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ui {
namespace {

// ---- placing a window in a work area ----

struct PlacementCase {
    const char* name;
    Rect window;
    Rect workArea;
    Rect expected;
};

class Placing : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placing, MovesTheWindowInAsLittleAsNeeded) {
    EXPECT_EQ(PlaceInWorkArea(GetParam().window, GetParam().workArea), GetParam().expected);
}

// The main window at 144 DPI at its scaled point (390, 261) on a 1920 x 1080 screen with a
// 40 px task bar: 1142 x 885 must move up by 106 px only.
INSTANTIATE_TEST_SUITE_P(
    WorkArea, Placing,
    ::testing::Values(
        PlacementCase{"InsideStaysPut", {390, 261, 1142, 600}, {0, 0, 1920, 1040},
                      {390, 261, 1142, 600}},
        PlacementCase{"BottomOutMovesUpOnly", {390, 261, 1142, 885}, {0, 0, 1920, 1040},
                      {390, 155, 1142, 885}},
        PlacementCase{"RightOutMovesLeftOnly", {1000, 10, 1142, 500}, {0, 0, 1920, 1040},
                      {778, 10, 1142, 500}},
        PlacementCase{"AboveAndLeftMoveIn", {-50, -20, 300, 200}, {0, 0, 1920, 1040},
                      {0, 0, 300, 200}},
        PlacementCase{"WorkAreaNotAtOrigin", {0, 0, 300, 200}, {1920, 30, 1366, 738},
                      {1920, 30, 300, 200}},
        PlacementCase{"TallerKeepsTopInside", {390, 261, 1522, 1180}, {0, 0, 1920, 1040},
                      {390, 0, 1522, 1180}},
        PlacementCase{"LargerKeepsTopLeftInside", {520, 348, 1522, 1180}, {0, 0, 1366, 728},
                      {0, 0, 1522, 1180}}),
    test_names::ByName());

// ---- widening text controls ----

FormSpec SmallForm() {
    FormSpec form;
    form.name = "Small";
    form.clientSize = {300, 200};
    form.controls = {
        MakeControl(0, "Label1", ControlKind::Label, {10, 10, 50, 16}, "a"),
        MakeControl(1, "Panel1", ControlKind::Panel, {100, 5, 40, 30}, "b"),
        MakeControl(2, "GroupBox1", ControlKind::GroupBox, {10, 50, 200, 100}, "c"),
        MakeControl(3, "RadioButton1", ControlKind::RadioButton, {20, 20, 100, 17}, "d", 2),
        MakeControl(4, "Label2", ControlKind::Label, {150, 90, 40, 16}, "e"),
        MakeControl(5, "Label3", ControlKind::Label, {10, 170, 50, 16}, "f"),
        MakeControl(6, "Label4", ControlKind::Label, {40, 165, 50, 16}, "g"),
    };
    return form;
}

struct WideningCase {
    const char* name;
    std::size_t row;
    int textWidth;  // at 144 DPI
    int expectedWidth;
    bool short_;
};

class Widening : public ::testing::TestWithParam<WideningCase> {};

TEST_P(Widening, GrowsRightwardUntilTheNextControlOrItsFrame) {
    const FormSpec form = SmallForm();
    std::vector<int> widths(form.controls.size(), 0);
    widths[GetParam().row] = GetParam().textWidth;
    const FittedControls fitted = FitControls(form, 144, widths, {450, 300});
    const Rect before = ScaledRect(RectOnWindow(form, form.controls[GetParam().row]), 144);
    const Rect after = fitted.rects[GetParam().row];
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.height, before.height);
    EXPECT_EQ(after.width, GetParam().expectedWidth);
    ASSERT_EQ(fitted.shortRooms.size(), GetParam().short_ ? 1u : 0u);
    if (GetParam().short_) {
        EXPECT_EQ(fitted.shortRooms[0].name, form.controls[GetParam().row].name);
        EXPECT_EQ(fitted.shortRooms[0].textWidth, GetParam().textWidth);
        EXPECT_EQ(fitted.shortRooms[0].width, GetParam().expectedWidth);
    }
    EXPECT_TRUE(NewOverlaps(form, fitted.rects).empty());
}

// At 144 DPI: Label1 15..90 wide 75, Panel1 from 150; the group box 15..315 holds
// RadioButton1 at 45 (frame line 3 px); Label2 at 240 in the group box; Label3 (15..90)
// overlaps Label4 (60..135) already at 96 DPI, so Label4 does not stop it; the client ends at
// 450.
INSTANTIATE_TEST_SUITE_P(
    SmallForm, Widening,
    ::testing::Values(WideningCase{"WideEnoughStays", 0, 60, 75, false},
                      WideningCase{"GrowsIntoFreeRoom", 0, 120, 120, false},
                      WideningCase{"StopsAtTheNextControl", 0, 200, 135, true},
                      WideningCase{"StaysInsideItsGroupBox", 3, 400, 267, true},
                      WideningCase{"ClearOfAControlBelowInItsGroup", 3, 180, 180, false},
                      WideningCase{"AnOverlapAt96DoesNotStopIt", 5, 500, 435, true}),
    test_names::ByName());

// ---- every window at every scale ----

// A text's width in the front-ends' fonts, modelled: 0.62 of the font's pixel height per
// character (Arial bold runs about 0.55-0.6), and a check box with its gap before the text.
int ModelTextWidth(const FormSpec& form, const ControlSpec& control, int dpi) {
    if (!ShowsOneLineText(control.kind) || control.caption.empty()) return 0;
    const Font& font = control.font ? *control.font : form.font;
    const int pixels = font.unit == FontSizeUnit::Pixels ? ScaledPixels(font.size, dpi)
                                                         : (font.size * dpi + 36) / 72;
    int characters = 0;
    for (unsigned char byte : control.caption) characters += (byte & 0xC0) != 0x80;
    int width = static_cast<int>(std::ceil(0.62 * pixels * characters));
    if (control.kind == ControlKind::CheckBox || control.kind == ControlKind::RadioButton) {
        width += ScaledPixels(17, dpi);
    }
    return width;
}

// A frame round the client area: borders and a title bar, scaled.
Rect OuterRect(Rect clientAt, int dpi) {
    const int border = ScaledPixels(3, dpi);
    return {clientAt.left, clientAt.top, clientAt.width + 2 * border,
            clientAt.height + ScaledPixels(23, dpi) + 2 * border};
}

struct ScreenCase {
    std::string name;
    const FormSpec* form;  // null: the editor
    int dpi;
    Size workArea;
};

std::vector<ScreenCase> ScreenCases() {
    const std::pair<const char*, const FormSpec*> forms[] = {
        {"QuasimodMain", &quasimod::MainForm()},
        {"KoordexMain", &koordex::MainForm()},
        {"QuasimodHelp", &help::HelpForm(help::HelpProgram::Quasimod)},
        {"KoordexHelp", &help::HelpForm(help::HelpProgram::Koordex)},
        {"Editor", nullptr}};
    std::vector<ScreenCase> cases;
    for (const auto& [name, form] : forms) {
        for (const int dpi : {96, 120, 144, 192}) {
            for (const Size area : {Size{1920, 1040}, Size{1366, 728}}) {
                cases.push_back({std::string(name) + "At" + std::to_string(dpi) + "On" +
                                     std::to_string(area.width),
                                 form, dpi, area});
            }
        }
    }
    return cases;
}

class EveryWindowAtEveryScale : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(EveryWindowAtEveryScale, StaysInTheWorkAreaAndFitsItsTextsWithoutNewOverlaps) {
    const ScreenCase& screen = GetParam();
    const Rect workArea{0, 0, screen.workArea.width, screen.workArea.height};
    Rect window;
    if (screen.form) {
        const Size client{ScaledPixels(screen.form->clientSize.width, screen.dpi),
                          ScaledPixels(screen.form->clientSize.height, screen.dpi)};
        window = OuterRect({ScaledPixels(screen.form->position.left, screen.dpi),
                            ScaledPixels(screen.form->position.top, screen.dpi), client.width,
                            client.height},
                           screen.dpi);
    } else {
        const Size outer = ListEditorForm().outerSize;
        const int width = ScaledPixels(outer.width, screen.dpi);
        const int height = ScaledPixels(outer.height, screen.dpi);
        window = {(workArea.width - width) / 2, (workArea.height - height) / 2, width, height};
    }
    const Rect placed = PlaceInWorkArea(window, workArea);
    EXPECT_EQ(placed.width, window.width);
    EXPECT_EQ(placed.height, window.height);
    EXPECT_GE(placed.left, 0);
    EXPECT_GE(placed.top, 0);
    if (window.width <= workArea.width) {
        EXPECT_LE(placed.left + placed.width, workArea.width);
    }
    if (window.height <= workArea.height) {
        EXPECT_LE(placed.top + placed.height, workArea.height);
    }
    if (!screen.form) return;

    const FormSpec& form = *screen.form;
    std::vector<int> widths;
    for (const ControlSpec& control : form.controls) {
        widths.push_back(ModelTextWidth(form, control, screen.dpi));
    }
    const Size client{ScaledPixels(form.clientSize.width, screen.dpi),
                      ScaledPixels(form.clientSize.height, screen.dpi)};
    const FittedControls fitted = FitControls(form, screen.dpi, widths, client);
    for (std::size_t row = 0; row < form.controls.size(); ++row) {
        const ControlSpec& control = form.controls[row];
        if (control.autoSize || widths[row] <= fitted.rects[row].width) continue;
        // Short of its text only where it reached as far as it may, and then said so.
        EXPECT_EQ(fitted.rects[row].width,
                  WidestRoom(form, screen.dpi, fitted.rects, row, client))
            << control.name;
        bool reported = false;
        for (const ShortRoom& room : fitted.shortRooms) reported |= room.name == control.name;
        EXPECT_TRUE(reported) << control.name;
    }
    for (const auto& [first, second] : NewOverlaps(form, fitted.rects)) {
        ADD_FAILURE() << form.controls[first].name << " now overlaps "
                      << form.controls[second].name;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryWindowAtEveryScale, ::testing::ValuesIn(ScreenCases()),
                         test_names::ByName());

}  // namespace
}  // namespace ui
