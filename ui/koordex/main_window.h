#pragma once
// The main window of KOORDEX: the input and output frames, the precision and the additional
// lists, the run, the twelve lists with their panels, and the help. It owns the program's
// other windows.
#include "etrf/run_types.h"
#include "ui/koordex/main_form.h"
#include "ui/map/run_outcomes.h"
#include "ui/program_windows.h"

#include <array>
#include <memory>
#include <string>

namespace ui::map {
class MapWindow;
}  // namespace ui::map

namespace ui::koordex {

class MainWindow final : public FormEvents {
public:
    // The lists are looked for in `workFolder` (the folder of the executable; tests give
    // their own). The window is made, not shown.
    MainWindow(FrontEnd& frontEnd, std::string workFolder);
    ~MainWindow() override;

    ProgramWindows& Program() { return program_; }
    FormView& View() { return *view_; }
    const std::string& WorkFolder() const { return workFolder_; }
    int OutputDecimals() const { return outputDecimals_; }
    // The additional lists the next run writes (the second combo box's last item picked).
    etrf::ListKindSet ListKindsChosen() const { return listKinds_; }
    // The form of the input lists (ComboBox3): the left group's lists and the next run's.
    etrf::ListKind InputFormChosen() const { return inputForm_; }
    // The presence flags last found (at start, or by the last run that looked).
    const etrf::ListPresence& Presence() const { return presence_; }

    // The map of the chosen input list's points (the click on the axes' picture opens it);
    // null before the first click.
    map::MapWindow* Map() { return map_.get(); }

    void OnClick(int role) override;
    void OnChange(int role) override;
    // Asks each editor with unsaved changes first; a Cancel keeps the program running.
    void OnCloseRequest() override;

private:
    void ShowListsPresent(const etrf::ListPresence& presence);
    // Looks up the chosen form's input lists and lights the panels of those found.
    void LookUpInputLists();
    void ChooseExtraLists();
    void ChooseInputForm();
    void ShowInputLists();
    void Run();
    void ChooseInputFrame(geodesy::ReferenceFrame frame);
    void OpenMap();
    void RefreshMap();

    ProgramWindows program_;
    std::string workFolder_;
    std::unique_ptr<FormView> view_;
    // The window's choices, as the view's events left them.
    geodesy::ReferenceFrame inputFrame_ = geodesy::ReferenceFrame::None;
    geodesy::ReferenceFrame outputFrame_ = geodesy::ReferenceFrame::None;
    int precisionItem_ = -1;  // the precision box's item, -1 for typed text
    int outputDecimals_ = 4;  // of the latest run (typed text keeps it)
    etrf::ListKindSet listKinds_;
    etrf::ListPresence presence_;
    etrf::ListKind inputForm_ = etrf::ListKind::Xyz;  // the input form box's item
    // Which input lists of each kind (by frame, ETRF89 first) were ever found present: the
    // left panels show those of the chosen form.
    std::array<std::array<bool, etrf::ListPresence::kFrameCount>, etrf::kListKindCount>
        inputListsSeen_{};
    // What the latest run of each input list made of its records, for the map.
    map::RunOutcomes runOutcomes_;
    std::unique_ptr<map::MapWindow> map_;
};

}  // namespace ui::koordex
