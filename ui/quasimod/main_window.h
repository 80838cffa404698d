#pragma once
// The main window of quasimod_2008R: the frame of the ellipsoidal heights, the datum of the
// normal heights, the three task
// ticks, the six lists with their highlighted panels, the help, and runs started through
// progress windows. It owns the program's other windows.
#include "geodesy/reference_frame.h"
#include "geoid/height_datum.h"
#include "geoid/height_task.h"
#include "ui/map/run_outcomes.h"
#include "ui/program_windows.h"
#include "ui/quasimod/main_form.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace ui::quasimod {

class ProgressWindow;
}  // namespace ui::quasimod

namespace ui::map {
class MapWindow;
}  // namespace ui::map

namespace ui::quasimod {

// What a progress window's OK runs with: the pair handed over by the latest press of the
// run button, one for the whole program.
struct GeoidRunRequest {
    std::string workFolder;
    geodesy::ReferenceFrame frame = geodesy::ReferenceFrame::None;
    geoid::HeightDatum datum = geoid::HeightDatum::Kronstadt86;  // chooses the model file
};

// The program's title before the first run, and from then on.
inline constexpr std::string_view kTitleAtStart = "Ravora";
inline constexpr std::string_view kTitleAfterRun = "RAVORA";

class MainWindow final : public FormEvents {
public:
    // The lists and the model file are looked for in `workFolder` (the folder of the
    // executable; tests give their own). The window is made, not shown.
    MainWindow(FrontEnd& frontEnd, std::string workFolder);
    ~MainWindow() override;

    ProgramWindows& Program() { return program_; }
    FormView& View() { return *view_; }
    const std::string& WorkFolder() const { return workFolder_; }
    geodesy::ReferenceFrame ReferenceFrame() const { return referenceFrame_; }
    geoid::HeightDatum HeightDatum() const { return heightDatum_; }
    const GeoidRunRequest& LatestRunRequest() const { return latestRequest_; }
    // The three ticks as the clicks left them (all ticked at start).
    geoid::TaskTicks Ticks() const;
    // The result panel of `task` takes the highlight (never taken back).
    void ShowResultListCreated(geoid::HeightTask task);
    // What the latest run of each task made of its records (the runs' events fill it).
    map::RunOutcomes& RunOutcomes() { return runOutcomes_; }

    // The map of the input lists' points (the click on the model's picture opens it); null
    // before the first click. Refreshed when a run ends.
    map::MapWindow* Map() { return map_.get(); }
    void RefreshMap();

    std::size_t ProgressWindowCount() const { return progressWindows_.size(); }
    ProgressWindow& ProgressWindowAt(std::size_t index) { return *progressWindows_.at(index); }

    void OnClick(int role) override;
    // Asks each editor with unsaved changes first; a Cancel keeps the program running.
    void OnCloseRequest() override;

private:
    void ShowListsPresent();
    void Run();
    void StartGeoidRun(std::string workFolder, geodesy::ReferenceFrame frame);
    void OpenMap();
    void ChooseHeightDatum(geoid::HeightDatum datum);

    ProgramWindows program_;
    std::string workFolder_;
    std::unique_ptr<FormView> view_;
    // The window's choices, as the view's events left them.
    geodesy::ReferenceFrame referenceFrame_ = geodesy::ReferenceFrame::None;
    geoid::TaskTicks ticks_{true, true, true};
    geoid::HeightDatum heightDatum_ = geoid::HeightDatum::Kronstadt86;
    GeoidRunRequest latestRequest_;
    std::vector<std::unique_ptr<ProgressWindow>> progressWindows_;
    map::RunOutcomes runOutcomes_;
    std::unique_ptr<map::MapWindow> map_;
};

}  // namespace ui::quasimod
