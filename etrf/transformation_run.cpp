#include "etrf/transformation_run.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "etrf/extra_list_writer.h"
#include "etrf/frame_lists.h"
#include "etrf/record_processor.h"
#include "geodesy/floating_point_flags.h"
#include "platform/file_system.h"
#include "platform/list_io.h"
#include "platform/output_check.h"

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

// The lists the run writes, in the order it creates them.
std::vector<std::string> OutputPaths(const RunSettings& settings) {
    const FrameLists& output = ListsOfFrame(settings.OutputFrame);
    std::vector<std::string> paths{platform::ResolveListPath(settings.WorkFolder, output.resultList)};
    if (settings.Extra == ExtraLists::Blh || settings.Extra == ExtraLists::Both) {
        paths.push_back(platform::ResolveListPath(settings.WorkFolder, output.blhList));
    }
    if (settings.Extra == ExtraLists::Puw || settings.Extra == ExtraLists::Both) {
        paths.push_back(platform::ResolveListPath(settings.WorkFolder, output.puwList));
    }
    if (settings.Pl2000List) {
        paths.push_back(platform::ResolveListPath(settings.WorkFolder, output.xy2000List));
    }
    return paths;
}

// The opened lists as they are now, before any is emptied: a file put in a list's place
// since the check by path, or two lists that were symbolic links to one missing file and are
// that one file now, are refused with every file as it was.
std::optional<platform::FileError> CheckOpenedLists(const platform::ListReader& reader,
                                                    const platform::ListWriter& result,
                                                    const ExtraListWriter& extras) {
    std::vector<platform::OpenedFile> outputs{{result.path(), result.identity()}};
    for (const platform::ListWriter* list : extras.Lists()) {
        outputs.push_back({list->path(), list->identity()});
    }
    return platform::CheckOpenedOutputs({{reader.path(), reader.identity()}}, outputs);
}

// Streams the input list into the lists the run writes; a list refused before streaming is
// returned (nothing is emptied when it is found).
std::optional<platform::FileError> StreamLists(const RunSettings& settings,
                                               const RecordProcessor& processor) {
    const std::string inputPath =
        platform::ResolveListPath(settings.WorkFolder, ListsOfFrame(settings.InputFrame).inputList);
    const std::vector<std::string> outputs = OutputPaths(settings);
    if (auto refusal = platform::CheckOutputs({inputPath}, outputs)) return refusal;

    // Destroyed in reverse order on a failure: the additional lists, the result list,
    // then the input list, each closed without further reports (a list not yet emptied
    // is closed untouched).
    constexpr auto kWhenChecked = platform::ListWriter::Emptying::WhenChecked;
    platform::ListReader reader(inputPath);
    platform::ListWriter result(outputs.front(), kWhenChecked);
    ExtraListWriter extras;
    if (settings.Extra != ExtraLists::None || settings.Pl2000List) {
        extras.Open(settings.WorkFolder, settings.InputFrame, settings.OutputFrame,
                    settings.OutputDecimals, settings.Extra, settings.Pl2000List, kWhenChecked);
    }
    if (auto refusal = CheckOpenedLists(reader, result, extras)) return refusal;
    result.Empty();
    extras.Empty();

    StreamRecords(reader, processor, result, extras, settings.Stream);

    reader.Close();
    try {
        result.Close();
    } catch (...) {
        try { extras.Close(); } catch (...) {}
        throw;
    }
    extras.Close();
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
        outcome.failure = StreamLists(settings, processor);
        outcome.status = outcome.failure ? Status::ListFailure : Status::Completed;
    } catch (const platform::FileError& error) {
        outcome.status = Status::ListFailure;
        outcome.failure = error;
    }
    return outcome;
}

}  // namespace etrf
