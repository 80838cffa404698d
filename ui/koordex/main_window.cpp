#include "ui/koordex/main_window.h"

#include "etrf/run_messages.h"
#include "etrf/transformation_run.h"
#include "ui/map/map_window.h"
#include "ui/map/program_map_content.h"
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
// The captions of the left group's buttons: " XYZ_1989     " is 14 characters.
constexpr std::size_t kInputCaptionWidth = 14;

constexpr C kBlhPanels[3] = {C::BlhList1989, C::BlhList2005, C::BlhList2000};
constexpr C kPuwPanels[3] = {C::PuwList1989, C::PuwList2005, C::PuwList2000};
constexpr C kXy2000Panels[3] = {C::Xy2000List1989, C::Xy2000List2005, C::Xy2000List2000};

// What each of the first four items of the additional lists box (ComboBox2) writes; the four
// after them write the same with the PL-2000 list.
constexpr etrf::ExtraLists kExtraListsOfItem[kFirstPl2000Item] = {
    etrf::ExtraLists::None, etrf::ExtraLists::Blh, etrf::ExtraLists::Puw, etrf::ExtraLists::Both};

}  // namespace

MainWindow::MainWindow(FrontEnd& frontEnd, std::string workFolder)
    : program_(frontEnd, std::string(kTitle), help::HelpProgram::Koordex),
      workFolder_(std::move(workFolder)),
      view_(frontEnd.CreateForm(MainForm(), *this, nullptr)) {
    view_->SetControlText(RoleNumber(C::Status), WorkFolderStatusText(workFolder_));
    extraLists_ = etrf::ExtraLists::None;
    outputDecimals_ = 4;
    etrf::ListPresence presence;
    for (std::size_t i = 0; i < presence.present.size(); ++i) {
        presence.present[i] = WorkFolderListExists(workFolder_, kShownLists[i].name);
    }
    ShowListsPresent(presence);
}

MainWindow::~MainWindow() = default;

void MainWindow::ShowListsPresent(const etrf::ListPresence& presence) {
    presence_ = presence;
    const std::size_t form = static_cast<std::size_t>(inputForm_);
    for (std::size_t i = 0; i < presence.present.size(); ++i) {
        if (i < std::size(kInputButtons)) {
            inputListsSeen_[form][i] = inputListsSeen_[form][i] || presence.present[i];
        }
        if (presence.present[i]) {
            view_->SetControlBackground(RoleNumber(kShownLists[i].panel), colours::clInfoBk);
        }
    }
}

// The left group's buttons and panels after the chosen form: each names that form's list of
// its frame, and its panel has the colour it has for that list (the initial colour until
// the list was found present).
void MainWindow::ShowInputLists() {
    const std::size_t form = static_cast<std::size_t>(inputForm_);
    for (std::size_t i = 0; i < std::size(kInputButtons); ++i) {
        const geodesy::ReferenceFrame frame = kFrames[i];
        std::string caption = " ";
        caption += etrf::InputListName(inputForm_, frame);
        // As wide as the XYZ captions, so that the buttons keep their look.
        caption.resize(std::max<std::size_t>(caption.size() + 2, kInputCaptionWidth), ' ');
        view_->SetControlText(RoleNumber(kInputButtons[i]), caption);
        const int panel = RoleNumber(kShownLists[i].panel);
        view_->SetControlBackground(panel, inputListsSeen_[form][i]
                                               ? colours::clInfoBk
                                               : MainForm().Control(panel).background);
    }
}

void MainWindow::ChooseInputForm() {
    const int item = view_->ComboBox(RoleNumber(C::InputForm)).chosenItem;
    if (item < 0 || item >= static_cast<int>(std::size(etrf::kInputForms))) return;
    const etrf::InputForm form = etrf::kInputForms[item].form;
    if (form == inputForm_) return;
    inputForm_ = form;
    for (std::size_t i = 0; i < std::size(kInputButtons); ++i) {
        const std::size_t f = static_cast<std::size_t>(form);
        inputListsSeen_[f][i] = inputListsSeen_[f][i] ||
                                WorkFolderListExists(workFolder_, etrf::InputListName(form, kFrames[i]));
    }
    ShowInputLists();
    RefreshMap();
}

void MainWindow::OnClick(int role) {
    switch (static_cast<C>(role)) {
        case C::Run: Run(); break;
        case C::Info: program_.OpenHelp(); break;
        case C::Exit: OnCloseRequest(); break;
        case C::AxisTriads: OpenMap(); break;
        case C::Input1989:
        case C::Input2005:
        case C::Input2000: RefreshMap(); break;
        default:
            for (std::size_t i = 0; i < std::size(kInputButtons); ++i) {
                if (role == RoleNumber(kShownLists[i].panel)) {
                    program_.OpenWorkFolderList(
                        workFolder_, std::string(etrf::InputListName(inputForm_, kFrames[i])));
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
}

// The panels follow what the box shows: typed text (no item) hides them all and keeps the
// choice of lists the run writes.
void MainWindow::ChooseExtraLists() {
    for (C panel : kBlhPanels) view_->SetControlVisible(RoleNumber(panel), false);
    for (C panel : kPuwPanels) view_->SetControlVisible(RoleNumber(panel), false);
    for (C panel : kXy2000Panels) view_->SetControlVisible(RoleNumber(panel), false);
    int item = view_->ComboBox(RoleNumber(C::ExtraLists)).chosenItem;
    // Items from kFirstPl2000Item on are the first four with the PL-2000 list.
    if (item >= 0) pl2000List_ = item >= kFirstPl2000Item;
    if (item >= kFirstPl2000Item) {
        item -= kFirstPl2000Item;
        for (C panel : kXy2000Panels) view_->SetControlVisible(RoleNumber(panel), true);
    }
    if (item < 0 || item >= kFirstPl2000Item) return;
    using Lists = etrf::ExtraLists;
    const Lists lists = kExtraListsOfItem[item];
    extraLists_ = lists;
    const bool blh = lists == Lists::Blh || lists == Lists::Both;
    const bool puw = lists == Lists::Puw || lists == Lists::Both;
    if (blh) for (C panel : kBlhPanels) view_->SetControlVisible(RoleNumber(panel), true);
    if (puw) for (C panel : kPuwPanels) view_->SetControlVisible(RoleNumber(panel), true);
}

void MainWindow::Run() {
    const int precision = view_->ComboBox(RoleNumber(C::Precision)).chosenItem;
    if (precision >= 0 && precision < static_cast<int>(std::size(kPrecisionDecimals))) {
        outputDecimals_ = kPrecisionDecimals[precision];
    }

    auto checkedFrame = [this](C etrf89, C etrf2005, C etrf2000) {
        if (view_->IsChecked(RoleNumber(etrf89))) return geodesy::ReferenceFrame::Etrf89;
        if (view_->IsChecked(RoleNumber(etrf2005))) return geodesy::ReferenceFrame::Etrf2005;
        if (view_->IsChecked(RoleNumber(etrf2000))) return geodesy::ReferenceFrame::Etrf2000;
        return geodesy::ReferenceFrame::None;
    };
    etrf::RunSettings settings;
    settings.WorkFolder = workFolder_;
    settings.InputFrame = checkedFrame(C::Input1989, C::Input2005, C::Input2000);
    settings.Input = inputForm_;
    settings.OutputFrame = checkedFrame(C::Output1989, C::Output2005, C::Output2000);
    settings.OutputDecimals = outputDecimals_;
    settings.Extra = extraLists_;
    settings.Pl2000List = pl2000List_;

    etrf::RunOutcome outcome;
    try {
        outcome = etrf::RunTransformation(settings);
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
    if (outcome.status == etrf::Status::Completed) {
        runInput_ = settings.InputFrame;
        runForm_ = settings.Input;
        RefreshMap();
    }
    const MessageIcon icon =
        outcome.status == etrf::Status::ListFailure ? MessageIcon::Error : MessageIcon::None;
    for (const std::string& text : etrf::OutcomeMessages(outcome)) {
        program_.ShowProgramMessage(view_.get(), text, icon);
    }
}

geodesy::ReferenceFrame MainWindow::ChosenInputFrame() const {
    if (view_->IsChecked(RoleNumber(C::Input1989))) return geodesy::ReferenceFrame::Etrf89;
    if (view_->IsChecked(RoleNumber(C::Input2005))) return geodesy::ReferenceFrame::Etrf2005;
    if (view_->IsChecked(RoleNumber(C::Input2000))) return geodesy::ReferenceFrame::Etrf2000;
    return geodesy::ReferenceFrame::None;
}

void MainWindow::OpenMap() {
    if (!map_) {
        map_ = std::make_unique<map::MapWindow>(program_, view_.get(), [this] {
            const geodesy::ReferenceFrame input = ChosenInputFrame();
            return map::ReadKoordexMap(workFolder_, input,
                                       input == runInput_ && inputForm_ == runForm_, inputForm_);
        });
    }
    if (map_->IsAvailable()) map_->Open();
}

void MainWindow::RefreshMap() {
    if (map_ && map_->IsAvailable() && map_->View().IsShown()) map_->Reload();
}

void MainWindow::OnCloseRequest() { program_.CloseProgram(); }

}  // namespace ui::koordex
