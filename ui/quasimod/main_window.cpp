#include "ui/quasimod/main_window.h"

#include "platform/file_system.h"
#include "ui/map/map_window.h"
#include "ui/quasimod/progress_window.h"
#include "ui/quasimod/quasimod_map.h"
#include "ui/work_folder.h"

namespace ui::quasimod {
namespace {

using C = MainControl;

constexpr std::string_view kChooseFrameFirst = " ALE WYBIERZ NAJPIERW UKLAD ODNIESIENIA ";

constexpr C kResultPanels[3] = {C::ListBln, C::ListBlhN1, C::ListBlhE1};

}  // namespace

MainWindow::MainWindow(FrontEnd& frontEnd, std::string workFolder)
    : program_(frontEnd, std::string(kTitleAtStart), help::HelpProgram::Quasimod),
      workFolder_(std::move(workFolder)),
      view_(frontEnd.CreateForm(MainForm(), *this, nullptr)) {
    view_->SetControlText(RoleNumber(C::Status), WorkFolderStatusText(workFolder_));
    ShowListsPresent();
}

MainWindow::~MainWindow() = default;

void MainWindow::ShowListsPresent() {
    for (const ShownList& list : kShownLists) {
        if (WorkFolderListExists(workFolder_, list.name)) {
            view_->SetControlBackground(RoleNumber(list.panel), colours::clInfoBk);
        }
    }
}

geoid::TaskTicks MainWindow::Ticks() const { return ticks_; }

void MainWindow::ShowResultListCreated(geoid::HeightTask task) {
    view_->SetControlBackground(RoleNumber(kResultPanels[geoid::TaskIndex(task)]),
                                colours::clInfoBk);
}

void MainWindow::OnClick(int role) {
    switch (static_cast<C>(role)) {
        case C::FrameEtrf89: referenceFrame_ = geodesy::ReferenceFrame::Etrf89; break;
        case C::FrameEtrf2005: referenceFrame_ = geodesy::ReferenceFrame::Etrf2005; break;
        case C::FrameEtrf2000: referenceFrame_ = geodesy::ReferenceFrame::Etrf2000; break;
        // A click turns a check box's tick over.
        case C::Task1: ticks_[0] = !ticks_[0]; break;
        case C::Task2: ticks_[1] = !ticks_[1]; break;
        case C::Task3: ticks_[2] = !ticks_[2]; break;
        case C::DatumKronstadt86: ChooseHeightDatum(geoid::HeightDatum::Kronstadt86); break;
        case C::DatumEvrf2007: ChooseHeightDatum(geoid::HeightDatum::Evrf2007); break;
        case C::Run: Run(); break;
        case C::Info: program_.OpenHelp(); break;
        case C::ModelMap: OpenMap(); break;
        case C::Exit: OnCloseRequest(); break;
        default:
            if (const ShownList* list = ListOfPanel(kShownLists, role)) {
                program_.OpenWorkFolderList(workFolder_, list->name);
            }
            break;
    }
}

// The texts that name the datum follow the choice; the run takes it at the next press.
void MainWindow::ChooseHeightDatum(geoid::HeightDatum datum) {
    heightDatum_ = datum;
    const DatumTexts& texts =
        datum == geoid::HeightDatum::Evrf2007 ? kEvrf2007Texts : kKronstadt86Texts;
    view_->SetControlText(RoleNumber(C::NormalHeightDatum), std::string(texts.normalHeightDatum));
    view_->SetControlText(RoleNumber(C::Task2Text), std::string(texts.task2Text));
    view_->SetControlText(RoleNumber(C::Task3Text), std::string(texts.task3Text));
}

void MainWindow::Run() {
    if (referenceFrame_ == geodesy::ReferenceFrame::None) {
        program_.ShowProgramMessage(view_.get(), std::string(kChooseFrameFirst));
        return;
    }
    StartGeoidRun(workFolder_, referenceFrame_);
}

void MainWindow::StartGeoidRun(std::string workFolder, geodesy::ReferenceFrame frame) {
    latestRequest_ = GeoidRunRequest{std::move(workFolder), frame, heightDatum_};
    program_.SetApplicationTitle(std::string(kTitleAfterRun));
    progressWindows_.push_back(std::make_unique<ProgressWindow>(*this));
    progressWindows_.back()->View().Show();
}

void MainWindow::OpenMap() {
    if (!map_) {
        map_ = std::make_unique<map::MapWindow>(program_, view_.get(), [this] {
            return ReadQuasimodMap(workFolder_, runOutcomes_);
        });
    }
    if (map_->IsAvailable()) map_->Open();
}

void MainWindow::RefreshMap() {
    if (map_ && map_->IsAvailable() && map_->View().IsShown()) map_->Reload();
}

void MainWindow::OnCloseRequest() { program_.CloseProgram(); }

}  // namespace ui::quasimod
