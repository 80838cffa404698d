#pragma once
// What a transformation run is given and what it gives back. The window, the command-line
// tool and the tests all drive the run through these types only.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <optional>
#include <string>

#include "etrf/list_kinds.h"
#include "geodesy/reference_frame.h"
#include "platform/block_stream.h"
#include "platform/file_error.h"
#include "platform/passed_over.h"
#include "platform/run_events.h"

namespace etrf {

using geodesy::ReferenceFrame;

struct RunSettings {
    std::string WorkFolder;                          // no trailing separator
    ReferenceFrame InputFrame = ReferenceFrame::None;
    ReferenceFrame OutputFrame = ReferenceFrame::None;
    int OutputDecimals = 4;                          // 3, 4 or 5 decimals of a metre
    ListKind InputForm = ListKind::Xyz;              // a kind with a reader (IsInputForm)
    ListKindSet AdditionalLists;                     // beside the result list, which is
                                                     // always written (a Result kind here
                                                     // is ignored)
    platform::StreamOptions Stream;                  // threads and block size; the lists
                                                     // come out the same whatever it is
};

enum class Status {
    MissingInputFrame,
    MissingOutputFrame,
    MissingBothFrames,
    MissingInputList,
    // A list to be written is the input list itself (a BLH, PUW 1992 or PL-2000 input with
    // the additional list of its own form in its own frame): refused, nothing looked at.
    InputListAsResult,
    Completed,
    ListFailure,  // a list could not be opened, read, created or written; see RunOutcome::failure
};

// Which of the six XYZ lists existed as files when the run began, before it created anything,
// whatever the run's input form (a window showing another form looks up that form's lists
// itself). Index order: XYZ_1989, XYZ_2005, XYZ_2000, then XYZ_1989.1, XYZ_2005.1, XYZ_2000.1.
struct ListPresence {
    static constexpr std::size_t kFrameCount = 3;
    std::array<bool, 2 * kFrameCount> present{};

    // A frame's place among the three (ETRF89 first); out_of_range for None.
    static std::size_t FramePlace(ReferenceFrame frame) {
        if (frame == ReferenceFrame::None) throw std::out_of_range("no frame");
        return static_cast<std::size_t>(frame) - static_cast<std::size_t>(ReferenceFrame::Etrf89);
    }
    static std::size_t InputIndex(ReferenceFrame frame) { return FramePlace(frame); }
    static std::size_t ResultIndex(ReferenceFrame frame) { return kFrameCount + FramePlace(frame); }

    bool InputList(ReferenceFrame frame) const { return present.at(InputIndex(frame)); }
    bool ResultList(ReferenceFrame frame) const { return present.at(ResultIndex(frame)); }
};

struct RunOutcome {
    Status status = Status::Completed;
    std::optional<ListPresence> presence;  // set for MissingInputList, Completed and ListFailure
    // Set for ListFailure only: the list that stopped the run (its full path), what failed and
    // the system's code; a list refused before the run emptied anything carries
    // FileRefusal::NotRegularFile, or SameAsInput / SameAsOutput with the other list's path
    // (a hard link, a symbolic link: writing it would destroy that list).
    std::optional<platform::FileError> failure;
    // Completed: the lines skipped and the names cut, told after the closing message.
    platform::PassedOver passedOver;
};

// A message of the run for the user, as data: its kind and values; the text is made where
// it is shown (etrf/run_messages.h).
enum class RunMessageKind {
    NoInputFrame,  // " *** ALE OKREŚL NAJPIERW ZBIÓR DANYCH "
    NoOutputFrame,
    NoInputList,
    InputListAsResult,  // the run would write over its own input list
    Completed,     // " KONIEC OBLICZEŃ", then what the run passed over, when it did
    ListFailure,   // `failure` names the list, what failed and the system's code
};

struct RunMessage {
    RunMessageKind kind = RunMessageKind::Completed;
    std::optional<platform::FileError> failure;  // ListFailure only
    platform::PassedOver passedOver;             // Completed only
};

// What the transformation run tells while it works: the input list started and finished
// (list 0), each record with its outcome when observed, and its messages at the end.
using RunEvents = platform::RunEvents<RunMessage>;

}  // namespace etrf
