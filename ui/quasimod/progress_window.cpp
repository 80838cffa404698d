#include "ui/quasimod/progress_window.h"

#include "geoid/height_run.h"
#include "geoid/model_file.h"
#include "ui/quasimod/main_window.h"
#include "ui/work_folder.h"

#include <exception>

namespace ui::quasimod {

ProgressWindow::ProgressWindow(MainWindow& mainWindow)
    : mainWindow_(mainWindow),
      view_(mainWindow.Program().frontEnd().CreateForm(ProgressForm(), *this,
                                                        &mainWindow.View())) {
    view_->SetGauge(RoleNumber(ProgressControl::Gauge), 0, geoid::ModelLoadProgress::kMaximum);
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::OnClick(int role) {
    if (role == RoleNumber(ProgressControl::Ok)) RunHeightTasks();
}

// The close box puts the window away; Escape does not (the front-end ignores it here).
void ProgressWindow::OnCloseRequest() { view_->Hide(); }

void ProgressWindow::RunHeightTasks() {
    const GeoidRunRequest request = mainWindow_.LatestRunRequest();
    geoid::HeightRunSettings settings;
    settings.WorkFolder = request.workFolder;
    settings.Frame = request.frame;
    settings.Datum = request.datum;  // the run finds the datum's model file beside the lists
    settings.Tasks = mainWindow_.Ticks();
    try {
        geoid::RunHeightTasks(settings, *this);
    } catch (const std::exception& failure) {
        // Faults the run does not report itself still reach the user, never silently.
        ShowText(std::string("*** Obliczenia przerwane: ") + failure.what(),
                 geoid::MessageKind::Failure);
    }
    mainWindow_.RefreshMap();
}

void ProgressWindow::Progress(int position, int maximum) {
    gaugePosition_ = position;
    view_->SetGauge(RoleNumber(ProgressControl::Gauge), position, maximum);
}

void ProgressWindow::ProgressEnded() { view_->Hide(); }

void ProgressWindow::ListStarted(const platform::ListEvent& list) {
    mainWindow_.RunOutcomes().Started(list.list);
    mainWindow_.ShowResultListCreated(geoid::kHeightTasks.at(static_cast<std::size_t>(list.list)));
}

void ProgressWindow::Record(const platform::RecordEvent& record) {
    mainWindow_.RunOutcomes().Record(record);
}

void ProgressWindow::ListFinished(const platform::ListEvent& list,
                                  const platform::ListSummary& summary) {
    mainWindow_.RunOutcomes().Finished(list.list, summary);
}

void ProgressWindow::Show(const geoid::HeightRunMessage& message) {
    ShowText(geoid::MessageText(message), geoid::ShownAs(message));
}

void ProgressWindow::ShowText(const std::string& text, geoid::MessageKind kind) {
    const MessageIcon icon = kind == geoid::MessageKind::Plain         ? MessageIcon::None
                             : kind == geoid::MessageKind::Information ? MessageIcon::Information
                                                                       : MessageIcon::Error;
    // Over the progress window while it is shown, else over the main window.
    const Window* owner = view_->IsShown() ? static_cast<const Window*>(view_.get())
                                           : &mainWindow_.View();
    mainWindow_.Program().ShowProgramMessage(owner, text, icon);
}

}  // namespace ui::quasimod
