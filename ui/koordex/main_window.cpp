#include "ui/koordex/main_window.h"

#include "etrf/run_messages.h"
#include "etrf/transformation_run.h"
#include "ui/koordex/koordex_map.h"
#include "ui/map/map_window.h"
#include "ui/work_folder.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <iterator>

namespace ui::koordex {
namespace {

using C = MainControl;

constexpr std::string_view kTitle = "KOORDEX";

constexpr geodesy::ReferenceFrame kFrames[3] = {
    geodesy::ReferenceFrame::Etrf89, geodesy::ReferenceFrame::Etrf2005,
    geodesy::ReferenceFrame::Etrf2000};
// The captions of the left group's buttons are as wide as " XYZ_1989     ".
constexpr std::size_t kInputCaptionWidth = 14;

// The panels of each additional list kind, ETRF89 first. The items of the additional lists
// box (ComboBox2) are the rows of etrf::kAdditionalListChoices, in order.
struct KindPanels {
    etrf::ListKind kind;
    C panels[3];
};
constexpr KindPanels kKindPanels[] = {
    {etrf::ListKind::Blh, {C::BlhList1989, C::BlhList2005, C::BlhList2000}},
    {etrf::ListKind::Puw1992, {C::PuwList1989, C::PuwList2005, C::PuwList2000}},
    {etrf::ListKind::Pl2000, {C::Xy2000List1989, C::Xy2000List2005, C::Xy2000List2000}},
};

// What a run tells the window: its records kept for the map (as the input list of its frame),
// its messages kept to be shown once it has returned.
class WindowRunEvents final : public etrf::RunEvents {
public:
    WindowRunEvents(map::RunOutcomes& outcomes, int list) : outcomes_(outcomes), list_(list) {}
    std::vector<etrf::RunMessage> messages;

    void ListStarted(const platform::ListEvent&) override { outcomes_.Started(list_); }
    bool ObservesRecords() const override { return true; }
    void Record(const platform::RecordEvent& record) override {
        platform::RecordEvent inList = record;
        inList.list = list_;
        outcomes_.Record(inList);
    }
    void ListFinished(const platform::ListEvent&, const platform::ListSummary& summary) override {
        outcomes_.Finished(list_, summary);
    }
    void Show(const etrf::RunMessage& message) override { messages.push_back(message); }

private:
    map::RunOutcomes& outcomes_;
    int list_;
};

}  // namespace

MainWindow::MainWindow(FrontEnd& frontEnd, std::string workFolder)
    : program_(frontEnd, std::string(kTitle), help::HelpProgram::Koordex),
      workFolder_(std::move(workFolder)),
      view_(frontEnd.CreateForm(MainForm(), *this, nullptr)) {
    view_->SetControlText(RoleNumber(C::Status), WorkFolderStatusText(workFolder_));
    outputDecimals_ = 4;
    etrf::ListPresence presence;
    for (std::size_t i = 0; i < presence.present.size(); ++i) {
        presence.present[i] = WorkFolderListExists(workFolder_, kShownLists[i].name);
    }
    ShowListsPresent(presence);
}

MainWindow::~MainWindow() = default;

// The presence flags tell the XYZ input lists and the result lists; with another input form
// the left panels stand for that form's lists, looked up by the window itself.
void MainWindow::ShowListsPresent(const etrf::ListPresence& presence) {
    presence_ = presence;
    auto& xyzSeen = inputListsSeen_[etrf::KindIndex(etrf::ListKind::Xyz)];
    for (std::size_t i = 0; i < presence.present.size(); ++i) {
        const bool inputPanel = i < std::size(kInputButtons);
        if (inputPanel) xyzSeen[i] = xyzSeen[i] || presence.present[i];
        if (inputPanel && inputForm_ != etrf::ListKind::Xyz) continue;
        if (presence.present[i]) {
            view_->SetControlBackground(RoleNumber(kShownLists[i].panel), colours::clInfoBk);
        }
    }
    if (inputForm_ != etrf::ListKind::Xyz) LookUpInputLists();
}

void MainWindow::LookUpInputLists() {
    auto& seen = inputListsSeen_[etrf::KindIndex(inputForm_)];
    for (std::size_t i = 0; i < seen.size(); ++i) {
        seen[i] = seen[i] || WorkFolderListExists(workFolder_, etrf::ListName(inputForm_, kFrames[i]));
    }
    ShowInputLists();
}

// The left group after the chosen form: each button names that form's list of its frame,
// and its panel has the colour it has for that list (the initial colour until the list was
// found present).
void MainWindow::ShowInputLists() {
    const auto& seen = inputListsSeen_[etrf::KindIndex(inputForm_)];
    for (std::size_t i = 0; i < std::size(kInputButtons); ++i) {
        std::string caption(1, ' ');
        caption += etrf::ListName(inputForm_, kFrames[i]);
        caption.resize(std::max(caption.size() + 2, kInputCaptionWidth), ' ');
        view_->SetControlText(RoleNumber(kInputButtons[i]), caption);
        const int panel = RoleNumber(kShownLists[i].panel);
        view_->SetControlBackground(
            panel, seen[i] ? colours::clInfoBk : MainForm().Control(panel).background);
    }
}

void MainWindow::ChooseInputForm() {
    const int item = view_->ComboBox(RoleNumber(C::InputForm)).chosenItem;
    if (item < 0 || item >= static_cast<int>(etrf::kInputFormChoices.size())) return;
    const etrf::ListKind form = etrf::kInputFormChoices[static_cast<std::size_t>(item)].kind;
    if (form == inputForm_) return;
    inputForm_ = form;
    LookUpInputLists();
    RefreshMap();
}

void MainWindow::OnClick(int role) {
    switch (static_cast<C>(role)) {
        case C::Run: Run(); break;
        case C::Info: program_.OpenHelp(); break;
        case C::Exit: OnCloseRequest(); break;
        case C::AxisTriads: OpenMap(); break;
        case C::Input1989: ChooseInputFrame(geodesy::ReferenceFrame::Etrf89); break;
        case C::Input2005: ChooseInputFrame(geodesy::ReferenceFrame::Etrf2005); break;
        case C::Input2000: ChooseInputFrame(geodesy::ReferenceFrame::Etrf2000); break;
        case C::Output1989: outputFrame_ = geodesy::ReferenceFrame::Etrf89; break;
        case C::Output2005: outputFrame_ = geodesy::ReferenceFrame::Etrf2005; break;
        case C::Output2000: outputFrame_ = geodesy::ReferenceFrame::Etrf2000; break;
        default:
            // The left group's panels open the chosen form's lists.
            for (std::size_t i = 0; i < std::size(kInputButtons); ++i) {
                if (role == RoleNumber(kShownLists[i].panel)) {
                    program_.OpenWorkFolderList(workFolder_, etrf::ListName(inputForm_, kFrames[i]));
                    return;
                }
            }
            if (const ShownList* list = ListOfPanel(kShownLists, role)) {
                program_.OpenWorkFolderList(workFolder_, list->name);
            }
            break;
    }
}

void MainWindow::OnChange(int role) {
    if (role == RoleNumber(C::ExtraLists)) ChooseExtraLists();
    if (role == RoleNumber(C::InputForm)) ChooseInputForm();
    // The item the box shows now (none for typed text); the run takes it at the next press.
    if (role == RoleNumber(C::Precision)) {
        precisionItem_ = view_->ComboBox(RoleNumber(C::Precision)).chosenItem;
    }
}

// The map shows the chosen input list.
void MainWindow::ChooseInputFrame(geodesy::ReferenceFrame frame) {
    inputFrame_ = frame;
    RefreshMap();
}

// The panels follow what the box shows: typed text (no item) hides them all and keeps the
// choice of lists the run writes.
void MainWindow::ChooseExtraLists() {
    const int item = view_->ComboBox(RoleNumber(C::ExtraLists)).chosenItem;
    const bool picked =
        item >= 0 && item < static_cast<int>(etrf::kAdditionalListChoices.size());
    if (picked) listKinds_ = etrf::kAdditionalListChoices[static_cast<std::size_t>(item)].kinds;
    for (const KindPanels& kind : kKindPanels) {
        const bool shown = picked && listKinds_.Has(kind.kind);
        for (C panel : kind.panels) view_->SetControlVisible(RoleNumber(panel), shown);
    }
}

void MainWindow::Run() {
    // Typed text keeps the precision of the latest run.
    if (precisionItem_ >= 0 && precisionItem_ < static_cast<int>(std::size(kPrecisionDecimals))) {
        outputDecimals_ = kPrecisionDecimals[precisionItem_];
    }
    etrf::RunSettings settings;
    settings.WorkFolder = workFolder_;
    settings.InputFrame = inputFrame_;
    settings.InputForm = inputForm_;
    settings.OutputFrame = outputFrame_;
    settings.OutputDecimals = outputDecimals_;
    settings.AdditionalLists = listKinds_;

    etrf::RunOutcome outcome;
    const int list = settings.InputFrame == geodesy::ReferenceFrame::None
                         ? -1
                         : InputListIndex(settings.InputFrame, settings.InputForm);
    WindowRunEvents events(runOutcomes_, list);
    try {
        outcome = etrf::RunTransformation(settings, events);
    } catch (const std::exception& failure) {
        // Faults the run does not report itself still reach the user, never silently.
        program_.ShowProgramMessage(view_.get(),
                                    std::string(" *** OBLICZENIA PRZERWANE: ") + failure.what(),
                                    MessageIcon::Error);
        return;
    }
    // The flags tell the lists as they were when the run began its work.
    const bool worked = outcome.status == etrf::Status::Completed ||
                        outcome.status == etrf::Status::ListFailure;
    if (worked && outcome.presence) ShowListsPresent(*outcome.presence);
    if (outcome.status == etrf::Status::Completed) RefreshMap();
    for (const etrf::RunMessage& message : events.messages) {
        program_.ShowProgramMessage(view_.get(), etrf::MessageText(message),
                                    etrf::IsFailure(message) ? MessageIcon::Error
                                                             : MessageIcon::None);
    }
}

void MainWindow::OpenMap() {
    if (!map_) {
        map_ = std::make_unique<map::MapWindow>(program_, view_.get(), [this] {
            return ReadKoordexMap(workFolder_, inputFrame_, runOutcomes_, inputForm_);
        });
    }
    if (map_->IsAvailable()) map_->Open();
}

void MainWindow::RefreshMap() {
    if (map_ && map_->IsAvailable() && map_->View().IsShown()) map_->Reload();
}

void MainWindow::OnCloseRequest() { program_.CloseProgram(); }

}  // namespace ui::koordex
