#include "etrf/transformation_run.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "etrf/record_stream.h"
#include "etrf/run_messages.h"
#include "etrf/frame_lists.h"
#include "etrf/record_processor.h"
#include "geodesy/floating_point_flags.h"
#include "platform/file_system.h"
#include "platform/list_io.h"
#include "platform/run_outputs.h"

namespace etrf {

namespace {

constexpr std::array<ReferenceFrame, 3> kFrames = {
    ReferenceFrame::Etrf89, ReferenceFrame::Etrf2005, ReferenceFrame::Etrf2000};

ListPresence LookUpLists(const std::string& folder) {
    ListPresence presence;
    for (const ReferenceFrame frame : kFrames) {
        const FrameLists& lists = ListsOfFrame(frame);
        presence.present[ListPresence::InputIndex(frame)] =
            platform::FileExists(platform::ResolveListPath(folder, lists.inputList));
        presence.present[ListPresence::ResultIndex(frame)] =
            platform::FileExists(platform::ResolveListPath(folder, lists.resultList));
    }
    return presence;
}

// The lists the run writes, in the order it creates them (the result list first), and
// where each kind's list is among them.
struct OutputLists {
    std::vector<std::string> paths;
    std::array<int, kListKindCount> place{};  // index in `paths`, or -1 when not written
};

OutputLists OutputPaths(const RunSettings& settings, ListKindSet kinds) {
    OutputLists lists;
    for (const ListKindRow& row : kListKinds) {
        lists.place[KindIndex(row.kind)] = -1;
        if (!kinds.Has(row.kind)) continue;
        lists.place[KindIndex(row.kind)] = static_cast<int>(lists.paths.size());
        lists.paths.push_back(platform::ResolveListPath(settings.WorkFolder,
                                                        ListName(row.kind, settings.OutputFrame)));
    }
    return lists;
}

// Streams the input list into the lists the run writes; a list refused before streaming is
// returned (nothing is emptied when it is found). `passedOver` receives what the run passed
// over once every list is in place.
std::optional<platform::FileError> StreamLists(const RunSettings& settings,
                                               const RecordProcessor& processor,
                                               RunEvents& events,
                                               platform::PassedOver& passedOver) {
    const std::string inputPath = platform::ResolveListPath(
        settings.WorkFolder, ListName(settings.InputForm, settings.InputFrame));
    const OutputLists lists = OutputPaths(settings, processor.Kinds());
    // On a failure the input list and then the lists written are closed without further
    // reports (a list not yet emptied is closed untouched).
    platform::RunOutputs outputs({inputPath}, lists.paths);
    if (auto refusal = outputs.CheckPaths()) return refusal;

    platform::ListReader reader(inputPath);
    for (std::size_t k = 0; k < outputs.Size(); ++k) outputs.Create(k);
    KindLists byKind{};
    for (const ListKindRow& row : kListKinds) {
        const int place = lists.place[KindIndex(row.kind)];
        if (place < 0) continue;
        platform::ListWriter& list = outputs[static_cast<std::size_t>(place)];
        byKind[KindIndex(row.kind)] = &list;
        for (std::string_view line : row.heading) list.WriteLine(line);
    }
    // The opened lists as they are now, before any is emptied: a file put in a list's place
    // since the check by path, or two lists that were symbolic links to one missing file and
    // are that one file now, are refused with every file as it was.
    if (auto refusal = outputs.CheckAndEmpty({{reader.path(), reader.identity()}})) return refusal;

    const platform::ListEvent list{0, inputPath, lists.paths.front()};
    events.ListStarted(list);
    const platform::ListSummary summary =
        StreamRecords(reader, processor, byKind, settings.Stream, &events, 0);

    reader.Close();
    outputs.Close();
    events.ListFinished(list, summary);
    passedOver = summary.passedOver;
    return std::nullopt;
}

RunOutcome Transform(const RunSettings& settings, RunEvents& events) {
    RunOutcome outcome;
    const bool noInput = settings.InputFrame == ReferenceFrame::None;
    const bool noOutput = settings.OutputFrame == ReferenceFrame::None;
    if (noInput || noOutput) {
        outcome.status = noInput && noOutput ? Status::MissingBothFrames
                         : noInput           ? Status::MissingInputFrame
                                             : Status::MissingOutputFrame;
        return outcome;
    }
    // Made before any list is looked at, so bad settings touch nothing.
    const RecordProcessor processor(settings);

    // A BLH, PUW 1992 or PL-2000 input with its own kind chosen in its own frame would be
    // written over by its results: refused before any list is looked at.
    if (settings.InputFrame == settings.OutputFrame && processor.Kinds().Has(settings.InputForm)) {
        outcome.status = Status::InputListAsResult;
        return outcome;
    }

    outcome.presence = LookUpLists(settings.WorkFolder);
    const bool inputPresent = platform::FileExists(platform::ResolveListPath(
        settings.WorkFolder, ListName(settings.InputForm, settings.InputFrame)));
    if (!inputPresent) {
        outcome.status = Status::MissingInputList;
        return outcome;
    }

    try {
        const geodesy::CleanFloatingPointFlags cleanFlags;
        outcome.failure = StreamLists(settings, processor, events, outcome.passedOver);
        outcome.status = outcome.failure ? Status::ListFailure : Status::Completed;
    } catch (const platform::FileError& error) {
        outcome.status = Status::ListFailure;
        outcome.failure = error;
    }
    return outcome;
}

}  // namespace

RunOutcome RunTransformation(const RunSettings& settings, RunEvents& events) {
    const RunOutcome outcome = Transform(settings, events);
    for (const RunMessage& message : MessagesOf(outcome)) events.Show(message);
    return outcome;
}

RunOutcome RunTransformation(const RunSettings& settings) {
    RunEvents ignored;
    return RunTransformation(settings, ignored);
}

}  // namespace etrf
