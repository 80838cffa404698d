#include "etrf/transformation_run.h"

#include <array>
#include <stdexcept>

#include "etrf/clean_fault_flags.h"
#include "etrf/extra_list_writer.h"
#include "etrf/frame_lists.h"
#include "etrf/record_processor.h"
#include "platform/file_system.h"
#include "platform/list_io.h"

namespace etrf {

namespace {

constexpr std::array<ReferenceFrame, 3> kFrames = {
    ReferenceFrame::Etrf89, ReferenceFrame::Etrf2005, ReferenceFrame::Etrf2000};

ListPresence LookUpLists(const std::string& folder) {
    ListPresence presence;
    for (std::size_t i = 0; i < kFrames.size(); ++i) {
        const FrameLists& lists = ListsOfFrame(kFrames[i]);
        presence.present[i] =
            platform::FileExists(platform::ResolveListPath(folder, lists.inputList));
        presence.present[i + 3] =
            platform::FileExists(platform::ResolveListPath(folder, lists.resultList));
    }
    return presence;
}

void StreamLists(const RunSettings& settings, const StreamPlan& plan,
                 const RecordProcessor& processor) {
    const FrameLists& input = ListsOfFrame(settings.InputFrame);
    const FrameLists& output = ListsOfFrame(settings.OutputFrame);

    // Destroyed in reverse order on a failure: the additional lists, the result list,
    // then the input list, each closed without further reports.
    platform::ListReader reader(platform::ResolveListPath(settings.WorkFolder, input.inputList));
    platform::ListWriter result(platform::ResolveListPath(settings.WorkFolder, output.resultList));
    ExtraListWriter extras;
    if (settings.Extra != ExtraLists::None) {
        extras.Open(settings.WorkFolder, settings.InputFrame, settings.OutputFrame,
                    settings.OutputDecimals, settings.Extra);
    }

    StreamRecords(reader, processor, result, extras, plan);

    reader.Close();
    try {
        result.Close();
    } catch (...) {
        try { extras.Close(); } catch (...) {}
        throw;
    }
    extras.Close();
}

}  // namespace

RunOutcome RunTransformation(const RunSettings& settings, const StreamPlan& plan) {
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
        const CleanFaultFlags cleanFlags;
        StreamLists(settings, plan, processor);
        outcome.status = Status::Completed;
    } catch (const platform::ListIoError& error) {
        outcome.status = Status::ListFailure;
        outcome.failure = ListFailure{error.operation(), error.path(), error.reason()};
    }
    return outcome;
}

}  // namespace etrf
