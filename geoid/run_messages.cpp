#include "geoid/run_messages.h"

#include "geoid/model_grid.h"
#include "platform/system_error_text.h"

namespace geoid {

namespace {

std::string_view OperationText(platform::FileOperation operation) {
    switch (operation) {
        case platform::FileOperation::Open: return "Nie można otworzyć listy";
        case platform::FileOperation::Read: return "Błąd odczytu listy";
        case platform::FileOperation::Create: return "Nie można utworzyć listy";
        case platform::FileOperation::Write:
        case platform::FileOperation::Replace: return "Błąd zapisu listy";
        case platform::FileOperation::Close: return "Błąd zamknięcia listy";
    }
    return "Błąd listy";
}

constexpr std::string_view kRunStopped = "Obliczenia przerwane.";

}  // namespace

std::string ModelMissingMessage(std::string_view modelName) {
    return "*** Brak pliku: " + std::string(modelName);
}

std::string ModelWrongSizeMessage(const std::string& path, std::uintmax_t bytes) {
    return "*** Niewłaściwa długość pliku modelu: " + path + "\nplik ma " + std::to_string(bytes) +
           " bajtów, powinien mieć " + std::to_string(kModelFileBytes) +
           " (801 × 1201 liczb po 4 bajty).\n" + std::string(kRunStopped);
}

std::string ModelReadFailureMessage(const std::string& path, const std::error_code& reason) {
    return "*** Błąd odczytu pliku modelu: " + path + "\n(" + platform::PolishErrorText(reason) +
           ").\n" + std::string(kRunStopped);
}

namespace {

// Hundredths as a decimal text: 4800 gives "48.00".
std::string Hundredths(std::size_t hundredths) {
    const std::string rest = std::to_string(hundredths % 100);
    std::string text = std::to_string(hundredths / 100);
    text += '.';
    text.append(2 - rest.size(), '0');
    text += rest;
    return text;
}

// A value in 0.00001 m as metres with five decimals, exactly.
std::string Metres(std::int32_t units) {
    const std::int64_t value = units;
    const std::uint64_t magnitude = static_cast<std::uint64_t>(value < 0 ? -value : value);
    const std::string decimals = std::to_string(magnitude % 100000);
    std::string text(value < 0 ? 1 : 0, '-');
    text += std::to_string(magnitude / 100000);
    text += '.';
    text.append(5 - decimals.size(), '0');
    text += decimals;
    return text;
}

}  // namespace

std::string ModelImplausibleMessage(const std::string& path, std::int32_t valueUnits,
                                    std::size_t node) {
    const std::size_t columns = static_cast<std::size_t>(kModelColumns);
    const std::size_t row = node / columns;
    const std::size_t column = node % columns;
    return "*** Plik modelu nie jest modelem quasi-geoidy nad Polską: " + path + "\nwartość " +
           Metres(valueUnits) + " m w węźle B = " + Hundredths(4800 + row) + "°, L = " +
           Hundredths(1300 + column) +
           "° wykracza poza ±200 m (plik innego formatu albo o odwróconej kolejności "
           "bajtów).\n" +
           std::string(kRunStopped);
}

std::string ListFailureMessage(const platform::FileError& failure) {
    return "*** " + std::string(OperationText(failure.operation())) + ": " + failure.path() +
           "\n(" + platform::PolishErrorText(failure.code()) + ").\n" + std::string(kRunStopped);
}

std::string SameFileMessage(std::string_view resultPath, std::string_view otherPath,
                            SameFileOther other) {
    std::string_view what;
    switch (other) {
        case SameFileOther::InputList: what = " to ten sam plik co lista danych "; break;
        case SameFileOther::Model: what = " to ten sam plik co plik modelu "; break;
        case SameFileOther::ResultList: what = " to ten sam plik co lista wynikowa "; break;
    }
    return "*** Lista wynikowa " + std::string(resultPath) + std::string(what) +
           std::string(otherPath) + ".\n" + std::string(kRunStopped);
}

std::string TaskListsMessage(std::string_view inputPath, std::string_view resultPath) {
    std::string text(inputPath);
    text += "->";
    text += resultPath;
    return text;
}

std::string MessageText(const HeightRunMessage& message) {
    const auto value = [&](std::size_t k) -> const std::string& { return message.values.at(k); };
    switch (message.kind) {
        case HeightMessage::ModelMissing: return ModelMissingMessage(value(0));
        case HeightMessage::ModelWrongSize:
            return ModelWrongSizeMessage(value(0), std::stoull(value(1)));
        case HeightMessage::ModelReadFailure: return ModelReadFailureMessage(value(0), message.reason);
        case HeightMessage::ModelImplausible:
            return ModelImplausibleMessage(value(0), static_cast<std::int32_t>(std::stol(value(1))),
                                           static_cast<std::size_t>(std::stoull(value(2))));
        case HeightMessage::NoInputList: return std::string(kNoInputListMessage);
        case HeightMessage::TaskLists:
            return WithDatumNote(TaskListsMessage(value(0), value(1)), message.datum);
        case HeightMessage::ListFailure:
            return message.failure ? ListFailureMessage(*message.failure) : std::string(kRunStopped);
        case HeightMessage::SameFile: return SameFileMessage(value(0), value(1), message.other);
        case HeightMessage::EndOfRun:
            return WithDatumNote(kEndOfRunMessage, message.datum) +
                   platform::PassedOverText(message.passedOver);
    }
    return {};
}

MessageKind ShownAs(const HeightRunMessage& message) noexcept {
    switch (message.kind) {
        case HeightMessage::ModelMissing:
        case HeightMessage::NoInputList: return MessageKind::Information;
        case HeightMessage::TaskLists:
        case HeightMessage::EndOfRun: return MessageKind::Plain;
        case HeightMessage::ModelWrongSize:
        case HeightMessage::ModelReadFailure:
        case HeightMessage::ModelImplausible:
        case HeightMessage::ListFailure:
        case HeightMessage::SameFile: return MessageKind::Failure;
    }
    return MessageKind::Failure;
}

}  // namespace geoid
