#include "etrf/transformation_run.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "etrf/extra_list_writer.h"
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

// The lists the run writes, in the order it creates them: the result list first.
struct OutputLists {
    std::vector<std::string> paths;
    int blh = -1;  // index in `paths`, or -1 when not written
    int puw = -1;
    int xy2000 = -1;
};

OutputLists OutputPaths(const RunSettings& settings) {
    const FrameLists& output = ListsOfFrame(settings.OutputFrame);
    OutputLists lists;
    const auto add = [&](std::string_view name) {
        lists.paths.push_back(platform::ResolveListPath(settings.WorkFolder, name));
        return static_cast<int>(lists.paths.size()) - 1;
    };
    add(output.resultList);
    if (settings.Extra == ExtraLists::Blh || settings.Extra == ExtraLists::Both) {
        lists.blh = add(output.blhList);
    }
    if (settings.Extra == ExtraLists::Puw || settings.Extra == ExtraLists::Both) {
        lists.puw = add(output.puwList);
    }
    if (settings.Pl2000List) lists.xy2000 = add(output.xy2000List);
    return lists;
}

// Streams the input list into the lists the run writes; a list refused before streaming is
// returned (nothing is emptied when it is found).
std::optional<platform::FileError> StreamLists(const RunSettings& settings,
                                               const RecordProcessor& processor,
                                               platform::PassedOver& passedOver) {
    const std::string inputPath =
        platform::ResolveListPath(settings.WorkFolder, ListsOfFrame(settings.InputFrame).inputList);
    const OutputLists lists = OutputPaths(settings);
    // On a failure the input list and then the lists written are closed without further
    // reports (a list not yet emptied is closed untouched).
    platform::RunOutputs outputs({inputPath}, lists.paths);
    if (auto refusal = outputs.CheckPaths()) return refusal;

    platform::ListReader reader(inputPath);
    for (std::size_t k = 0; k < outputs.Size(); ++k) outputs.Create(k);
    const auto list = [&](int index) { return index < 0 ? nullptr : &outputs[static_cast<std::size_t>(index)]; };
    ExtraListWriter extras;
    extras.Attach(list(lists.blh), list(lists.puw), list(lists.xy2000), settings.InputFrame,
                  settings.OutputFrame, settings.OutputDecimals);
    // The opened lists as they are now, before any is emptied: a file put in a list's place
    // since the check by path, or two lists that were symbolic links to one missing file and
    // are that one file now, are refused with every file as it was.
    if (auto refusal = outputs.CheckAndEmpty({{reader.path(), reader.identity()}})) return refusal;

    StreamRecords(reader, processor, outputs[0], extras, settings.Stream, &passedOver);

    reader.Close();
    outputs.Close();
    return std::nullopt;
}

}  // namespace

RunOutcome RunTransformation(const RunSettings& settings) {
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

    outcome.presence = LookUpLists(settings.WorkFolder);
    if (!outcome.presence->InputList(settings.InputFrame)) {
        outcome.status = Status::MissingInputList;
        return outcome;
    }

    try {
        const geodesy::CleanFloatingPointFlags cleanFlags;
        outcome.failure = StreamLists(settings, processor, outcome.passedOver);
        outcome.status = outcome.failure ? Status::ListFailure : Status::Completed;
    } catch (const platform::FileError& error) {
        outcome.status = Status::ListFailure;
        outcome.failure = error;
    }
    return outcome;
}

}  // namespace etrf
