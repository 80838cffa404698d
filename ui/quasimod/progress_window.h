#pragma once
// The progress window "Czytanie geoidy" and the host of the run it starts. Its OK carries out
// a whole run of the height tasks with the work folder and frame of the latest press of the
// main window's run button, and the ticks as they are when the run prepares its tasks. The
// gauge shows the model being read; after a load the window hides for good, after a missing
// or unusable model it stays open and OK tries again.
#include "geoid/run_messages.h"
#include "ui/quasimod/progress_form.h"
#include "ui/views.h"

#include <memory>

namespace ui::quasimod {

class MainWindow;

class ProgressWindow final : public FormEvents, public geoid::HeightRunEvents {
public:
    explicit ProgressWindow(MainWindow& mainWindow);
    ~ProgressWindow() override;

    FormView& View() { return *view_; }
    // The gauge as last shown: position of its maximum (the model's load).
    int GaugePosition() const { return gaugePosition_; }

    void OnClick(int role) override;
    void OnCloseRequest() override;

    // The run's events: the gauge, the result panels lit, the records kept for the map, the
    // messages shown as they come.
    void Progress(int position, int maximum) override;
    void ProgressEnded() override;
    void ListStarted(const platform::ListEvent& list) override;
    bool ObservesRecords() const override { return true; }
    void Record(const platform::RecordEvent& record) override;
    void ListFinished(const platform::ListEvent& list, const platform::ListSummary& summary) override;
    void Show(const geoid::HeightRunMessage& message) override;

private:
    void RunHeightTasks();
    void ShowText(const std::string& text, geoid::MessageKind kind);

    MainWindow& mainWindow_;
    std::unique_ptr<FormView> view_;
    int gaugePosition_ = 0;
};

}  // namespace ui::quasimod
