#pragma once
// The progress window "Czytanie geoidy" and the host of the run it starts. Its OK carries out
// a whole run of the height tasks with the work folder and frame of the latest press of the
// main window's run button, and the ticks as they are when the run prepares its tasks. The
// gauge shows the model being read; after a load the window hides for good, after a missing
// or unusable model it stays open and OK tries again.
#include "geoid/height_run_host.h"
#include "geoid/model_file.h"
#include "ui/quasimod/progress_form.h"
#include "ui/views.h"

#include <memory>

namespace ui::quasimod {

class MainWindow;

class ProgressWindow final : public FormEvents,
                             public geoid::HeightRunHost,
                             public geoid::ModelLoadProgress {
public:
    explicit ProgressWindow(MainWindow& mainWindow);
    ~ProgressWindow() override;

    FormView& View() { return *view_; }
    // The gauge as last shown: position of ModelLoadProgress::kMaximum.
    int GaugePosition() const { return gaugePosition_; }

    void OnClick(int role) override;
    void OnCloseRequest() override;

    // The run's host.
    geoid::ModelLoadProgress& LoadProgress() override { return *this; }
    void SetPosition(int position) override;
    void CloseProgress() override;
    geoid::TaskTicks ReadTicks() override;
    void ResultListCreated(geoid::HeightTask task) override;
    void ShowMessage(std::string_view text, geoid::MessageKind kind) override;

private:
    void RunHeightTasks();

    MainWindow& mainWindow_;
    std::unique_ptr<FormView> view_;
    int gaugePosition_ = 0;
};

}  // namespace ui::quasimod
