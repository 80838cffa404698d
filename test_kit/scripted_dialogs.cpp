#include "test_kit/scripted_dialogs.h"

#include <utility>

namespace test_kit {
namespace {

// The next answer of `queue`; `cancelled` when there is none, which `dialogs` counts.
template <typename Answer>
Answer TakeAnswer(std::deque<Answer>& queue, ScriptedDialogs& dialogs, Answer cancelled) {
    if (queue.empty()) {
        dialogs.CountUnexpected();
        return cancelled;
    }
    Answer answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

}  // namespace

ui::MessageAnswer ScriptedDialogs::ShowMessage(const ui::Window* owner,
                                               const ui::Message& message) {
    messages.push_back(message);
    messageOwners.push_back(owner);
    if (onMessage) onMessage(message);
    if (message.buttons == ui::MessageButtons::Ok) return ui::MessageAnswer::Ok;
    return TakeAnswer(answers, *this, ui::MessageAnswer::Cancel);
}

std::optional<std::string> ScriptedDialogs::AskOpenFileName(const ui::Window*,
                                                            const ui::FileDialogRequest& request) {
    fileRequests.push_back(request);
    return TakeAnswer(fileNames, *this, std::optional<std::string>());
}

std::optional<std::string> ScriptedDialogs::AskSaveFileName(const ui::Window* owner,
                                                            const ui::FileDialogRequest& request) {
    return AskOpenFileName(owner, request);
}

std::optional<ui::FontChoice> ScriptedDialogs::ChooseFont(const ui::Window*,
                                                          const ui::FontChoice& start) {
    fontStarts.push_back(start);
    return TakeAnswer(fonts, *this, std::optional<ui::FontChoice>());
}

ui::PrintResult ScriptedDialogs::Print(const ui::Window* owner, const ui::PrintJob& job) {
    printJobs.push_back(job);
    if (printHandler) return printHandler(owner, job);
    return TakeAnswer(printResults, *this, ui::PrintResult{});
}

std::vector<std::string> ScriptedDialogs::MessageTexts() const {
    std::vector<std::string> texts;
    for (const ui::Message& message : messages) texts.push_back(message.text);
    return texts;
}

}  // namespace test_kit
