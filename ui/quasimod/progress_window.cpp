#include "ui/quasimod/progress_window.h"

#include "geoid/height_run.h"
#include "ui/quasimod/main_window.h"
#include "ui/work_folder.h"

#include <exception>

namespace ui::quasimod {

ProgressWindow::ProgressWindow(MainWindow& mainWindow)
    : mainWindow_(mainWindow),
      view_(mainWindow.Program().frontEnd().CreateForm(ProgressForm(), *this,
                                                        &mainWindow.View())) {
    view_->SetGauge(RoleNumber(ProgressControl::Gauge), 0, kMaximum);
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
    settings.Datum = request.datum;
    // The datum's model file lies beside the lists, whatever the letter case of its name.
    settings.ModelName = geoid::ModelFileName(request.datum);
    settings.ModelPath = WorkFolderListPath(request.workFolder, settings.ModelName);
    settings.DifferenceModelPath =
        WorkFolderListPath(request.workFolder, geoid::kDifferenceModelFileName);
    settings.Position = request.position;
    try {
        geoid::RunHeightTasks(settings, *this);
    } catch (const std::exception& failure) {
        // Faults the run does not report itself still reach the user, never silently.
        ShowMessage(std::string("*** Obliczenia przerwane: ") + failure.what(),
                    geoid::MessageKind::Failure);
    }
    mainWindow_.RefreshMap();
}

void ProgressWindow::SetPosition(int position) {
    gaugePosition_ = position;
    view_->SetGauge(RoleNumber(ProgressControl::Gauge), position, kMaximum);
}

void ProgressWindow::CloseProgress() { view_->Hide(); }

geoid::TaskTicks ProgressWindow::ReadTicks() { return mainWindow_.Ticks(); }

void ProgressWindow::ResultListCreated(geoid::HeightTask task) {
    mainWindow_.ShowResultListCreated(task);
}

void ProgressWindow::ShowMessage(std::string_view text, geoid::MessageKind kind) {
    const MessageIcon icon = kind == geoid::MessageKind::Plain         ? MessageIcon::None
                             : kind == geoid::MessageKind::Information ? MessageIcon::Information
                                                                       : MessageIcon::Error;
    // Over the progress window while it is shown, else over the main window.
    const Window* owner = view_->IsShown() ? static_cast<const Window*>(view_.get())
                                           : &mainWindow_.View();
    mainWindow_.Program().ShowProgramMessage(owner, std::string(text), icon);
}

}  // namespace ui::quasimod
