// The form tables: every window's controls are named once, lie inside their parent's client
// area, and lie in group boxes only; the help texts have their lengths and fit the code page.
#include "platform/windows1250.h"
#include "ui/editor/editor_form.h"
#include "ui/help/help_form.h"
#include "ui/koordex/main_form.h"
#include "ui/quasimod/main_form.h"
#include "ui/quasimod/progress_form.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ui {
namespace {

struct NamedForm {
    const char* name;
    const FormSpec* form;
};

std::vector<NamedForm> AllForms() {
    return {{"QuasimodMain", &quasimod::MainForm()},
            {"QuasimodProgress", &quasimod::ProgressForm()},
            {"KoordexMain", &koordex::MainForm()},
            {"QuasimodHelp", &help::HelpForm(help::HelpProgram::Quasimod)},
            {"KoordexHelp", &help::HelpForm(help::HelpProgram::Koordex)}};
}

class EveryForm : public ::testing::TestWithParam<NamedForm> {};

TEST_P(EveryForm, RolesAndNamesAreUniqueAndParentsAreGroupBoxesBeforeTheirChildren) {
    const FormSpec& form = *GetParam().form;
    std::set<int> roles;
    std::set<std::string_view> names;
    for (const ControlSpec& control : form.controls) {
        EXPECT_TRUE(roles.insert(control.role).second) << control.name;
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
        if (control.parent != kWindowRole) {
            ASSERT_TRUE(roles.count(control.parent)) << control.name << " before its parent";
            EXPECT_EQ(form.Control(control.parent).kind, ControlKind::GroupBox) << control.name;
        }
    }
}

TEST_P(EveryForm, ControlsLieInsideTheirParent) {
    const FormSpec& form = *GetParam().form;
    for (const ControlSpec& control : form.controls) {
        const Size room = control.parent == kWindowRole
                              ? form.clientSize
                              : Size{form.Control(control.parent).rect.width,
                                     form.Control(control.parent).rect.height};
        EXPECT_GE(control.rect.left, 0) << control.name;
        EXPECT_GE(control.rect.top, 0) << control.name;
        EXPECT_LE(control.rect.left + control.rect.width, room.width) << control.name;
        EXPECT_LE(control.rect.top + control.rect.height, room.height) << control.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, EveryForm, ::testing::ValuesIn(AllForms()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HelpTexts, HaveTheirLengthsAndOnlyCharactersOfTheCodePage) {
    EXPECT_EQ(help::HelpText(help::HelpProgram::Quasimod).size(), 252u);  // datums, the map
    EXPECT_EQ(help::HelpText(help::HelpProgram::Koordex).size(), 176u);  // PL-2000, inputs, map
    for (auto program : {help::HelpProgram::Quasimod, help::HelpProgram::Koordex}) {
        for (const std::string& line : help::HelpText(program)) {
            EXPECT_EQ(platform::Utf8ToWindows1250(line, '\x01').find('\x01'), std::string::npos)
                << line;
        }
    }
}

TEST(EditorForm, ToolbarCommandsAndMenusAreEachOnce) {
    const EditorFormSpec& form = ListEditorForm();
    std::set<std::string_view> names;
    for (const ToolSpec& tool : form.tools) {
        if (tool.kind == ToolKind::Gap) continue;
        EXPECT_TRUE(names.insert(tool.name).second) << tool.name;
    }
    for (const MenuSpec& menu : form.menus) {
        EXPECT_TRUE(names.insert(menu.name).second) << menu.name;
        for (const MenuItemSpec& item : menu.items) {
            EXPECT_TRUE(names.insert(item.name).second) << item.name;
        }
    }
    for (const MenuItemSpec& item : form.popup.items) {
        EXPECT_TRUE(names.insert(item.name).second) << item.name;
    }
    int toolbarWidth = 0;
    for (const ToolSpec& tool : form.tools) toolbarWidth += tool.width;
    EXPECT_LE(toolbarWidth, form.clientSize.width);
}

}  // namespace
}  // namespace ui
