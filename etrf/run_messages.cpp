#include "etrf/run_messages.h"

#include "platform/file_system.h"
#include "platform/passed_over.h"
#include "platform/system_error_text.h"

namespace etrf {

namespace {
const char* const kNoInputFrame = " *** ALE OKREŚL NAJPIERW ZBIÓR DANYCH ";
const char* const kNoOutputFrame = " *** ALE OKREŚL NAJPIERW ZBIÓR WYNIKOWY ";
const char* const kNoInputList = " *** BRAK ZBIORU DANYCH";
const char* const kInputAsResult =
    " *** WYKAZ DODATKOWY ZASTĄPIŁBY ZBIÓR DANYCH - WYBIERZ INNY ZBIÓR WYNIKOWY LUB INNE WYKAZY";
const std::string kCompleted = " KONIEC OBLICZEŃ";

// The list's name without its folder, cut at the platform's separators ('\\' on Windows too).
std::string ListName(const std::string& path) {
    const std::u8string name = platform::FileSystemPath(path).filename().u8string();
    return std::string(name.begin(), name.end());
}

std::string ClashMessage(const platform::FileError& failure, bool otherIsInput) {
    return " *** ZBIÓR WYNIKOWY " + failure.path() + " TO TEN SAM PLIK CO " +
           (otherIsInput ? "ZBIÓR DANYCH " : "ZBIÓR WYNIKOWY ") + failure.otherPath() +
           " - OBLICZENIA PRZERWANE";
}

std::string FailureMessage(const platform::FileError& failure) {
    if (failure.code() == platform::FileRefusal::SameAsInput) return ClashMessage(failure, true);
    if (failure.code() == platform::FileRefusal::SameAsOutput) return ClashMessage(failure, false);
    std::string text;
    switch (failure.operation()) {
        case platform::FileOperation::Open: text = " *** NIE MOŻNA OTWORZYĆ ZBIORU "; break;
        case platform::FileOperation::Read: text = " *** BŁĄD ODCZYTU ZBIORU "; break;
        case platform::FileOperation::Create: text = " *** NIE MOŻNA UTWORZYĆ ZBIORU "; break;
        case platform::FileOperation::Write:
        case platform::FileOperation::Replace:
        case platform::FileOperation::Close: text = " *** BŁĄD ZAPISU ZBIORU "; break;
    }
    text += ListName(failure.path());
    text += " (";
    text += platform::PolishErrorText(failure.code());  // Polish like every text of the program
    text += ") - OBLICZENIA PRZERWANE";
    return text;
}
}  // namespace

std::vector<RunMessage> MessagesOf(const RunOutcome& outcome) {
    using K = RunMessageKind;
    const auto of = [](K kind) {
        RunMessage message;
        message.kind = kind;
        return message;
    };
    RunMessage message = of(K::Completed);
    switch (outcome.status) {
        case Status::MissingInputFrame: return {of(K::NoInputFrame)};
        case Status::MissingOutputFrame: return {of(K::NoOutputFrame)};
        case Status::MissingBothFrames: return {of(K::NoInputFrame), of(K::NoOutputFrame)};
        case Status::MissingInputList: return {of(K::NoInputList)};
        case Status::InputListAsResult: return {of(K::InputListAsResult)};
        case Status::Completed:
            message.passedOver = outcome.passedOver;
            return {message};
        case Status::ListFailure:
            message = of(K::ListFailure);
            message.failure = outcome.failure;
            return {message};
    }
    return {};
}

std::string MessageText(const RunMessage& message) {
    switch (message.kind) {
        case RunMessageKind::NoInputFrame: return kNoInputFrame;
        case RunMessageKind::NoOutputFrame: return kNoOutputFrame;
        case RunMessageKind::NoInputList: return kNoInputList;
        case RunMessageKind::InputListAsResult: return kInputAsResult;
        case RunMessageKind::Completed:
            return kCompleted + platform::PassedOverText(message.passedOver);
        case RunMessageKind::ListFailure:
            if (message.failure) return FailureMessage(*message.failure);
            return " *** BŁĄD ZBIORU - OBLICZENIA PRZERWANE";
    }
    return {};
}

bool IsFailure(const RunMessage& message) noexcept {
    return message.kind == RunMessageKind::ListFailure;
}

std::vector<std::string> OutcomeMessages(const RunOutcome& outcome) {
    std::vector<std::string> texts;
    for (const RunMessage& message : MessagesOf(outcome)) texts.push_back(MessageText(message));
    return texts;
}

}  // namespace etrf
