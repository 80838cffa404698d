#pragma once
// The windows' dialogs answered from a script, for the tests of the window core and of a
// front-end that takes the core's dialogs from the test.
#include "ui/dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test_kit {

// Answers in the order the windows will ask, and records of what they asked. A dialog asked
// for with nothing scripted is cancelled and counted as unexpected, so that a test fails
// instead of waiting. What a front-end must do itself goes through the hooks: the print
// handler (a front-end's own printing of the job, e.g. into a PDF file) and a call while a
// message box is up.
//
// The Win32 tests keep a native answerer of their own (win32/tests/dialog_answerer.h): they
// show what only that front-end has, the system's real message boxes, file, font and print
// dialogs, pressed under Wine as a user would; a script in place of ui::Dialogs would take
// away exactly what they check.
class ScriptedDialogs : public ui::Dialogs {
public:
    // Prints `job` the front-end's way once the print dialog is answered; its result is the
    // job's. It counts through CountUnexpected a print dialog it has no answer for.
    using PrintHandler =
        std::function<ui::PrintResult(const ui::Window* owner, const ui::PrintJob& job)>;

    ui::MessageAnswer ShowMessage(const ui::Window* owner, const ui::Message& message) override;
    std::optional<std::string> AskOpenFileName(const ui::Window* owner,
                                               const ui::FileDialogRequest& request) override;
    std::optional<std::string> AskSaveFileName(const ui::Window* owner,
                                               const ui::FileDialogRequest& request) override;
    std::optional<ui::FontChoice> ChooseFont(const ui::Window* owner,
                                             const ui::FontChoice& start) override;
    // The job is recorded, then printed by the print handler when there is one, or else
    // answered with the next of `printResults`.
    ui::PrintResult Print(const ui::Window* owner, const ui::PrintJob& job) override;

    // The answers. An OK box needs none.
    std::deque<ui::MessageAnswer> answers;             // Yes/No/Cancel boxes
    std::deque<std::optional<std::string>> fileNames;  // open and save dialogs; nothing = cancel
    std::deque<std::optional<ui::FontChoice>> fonts;   // nothing = cancel
    std::deque<ui::PrintResult> printResults;          // without a print handler
    PrintHandler printHandler;
    // Called while a message box is up (e.g. to check the state at that moment).
    std::function<void(const ui::Message&)> onMessage;

    // What was asked, in order.
    std::vector<ui::Message> messages;
    std::vector<const ui::Window*> messageOwners;
    std::vector<ui::FileDialogRequest> fileRequests;  // open and save dialogs alike
    std::vector<ui::FontChoice> fontStarts;
    std::vector<ui::PrintJob> printJobs;
    int unexpected = 0;

    void CountUnexpected() { ++unexpected; }
    std::vector<std::string> MessageTexts() const;
};

}  // namespace test_kit
