#include "etrf/record_processor.h"

#include <stdexcept>

#include "etrf/frame_chain.h"
#include "etrf/frame_lists.h"
#include "geodesy/arithmetic_error.h"
#include "geodesy/number_format.h"

namespace etrf {

namespace {
constexpr int kNameWidth = 16;
constexpr std::string_view kDefect = " *** defekt rekordu danych";
// Windows-1250: "przecinek niejasny (dziesiętny czy separator pól)".
constexpr std::string_view kUnclearComma =
    " *** przecinek niejasny (dziesi\xEAtny czy separator p\xF3l)";
}  // namespace

RecordProcessor::RecordProcessor(const RunSettings& settings)
    : input_(settings.InputFrame),
      output_(settings.OutputFrame),
      read_(RowOf(settings.InputForm).read),
      kinds_(settings.AdditionalLists.Without(ListKind::Xyz).With(ListKind::Result)),
      needsGeodetic_(AnyNeeds(kinds_, kNeedsBL | kNeedsH)),
      style_{settings.OutputDecimals, ListsOfFrame(settings.InputFrame).label,
             ListsOfFrame(settings.OutputFrame).label} {
    if (style_.decimals < 3 || style_.decimals > 5) {
        throw std::invalid_argument("OutputDecimals must be 3, 4 or 5");
    }
    if (!read_) throw std::invalid_argument("InputForm is not a form that is read");
}

void RecordProcessor::AppendDefectLine(std::string_view name, LineBatch& result,
                                       bool unclearComma) const {
    std::string& line = result.Text();
    geodesy::FormatText(name, kNameWidth, line);
    line += ' ';
    line += unclearComma ? kUnclearComma : kDefect;
    result.Commit();
}

std::optional<ProcessedRecord> RecordProcessor::Process(std::string_view line,
                                                        geodesy::LineFields& fields,
                                                        OutputBatches& out) const {
    const XyzRecord record = read_(line, fields);
    if (record.kind == XyzRecord::Kind::NoRecord) {
        if (record.skippedLine) ++out.passedOver.skippedLines;
        return std::nullopt;
    }
    if (record.nameCut) ++out.passedOver.cutNames;  // every record's line writes its name
    if (record.kind == XyzRecord::Kind::Defect || record.kind == XyzRecord::Kind::UnclearComma) {
        AppendDefectLine(record.name, out[ListKind::Result],
                         record.kind == XyzRecord::Kind::UnclearComma);
        return ProcessedRecord{platform::RecordOutcome::BadRecord, record.name};
    }
    if (record.kind == XyzRecord::Kind::Outside) {
        LineBatch& result = out[ListKind::Result];
        geodesy::FormatText(record.name, kNameWidth, result.Text());
        result.Text() += ' ';
        result.Text() += record.outsideText;
        result.Commit();
        return ProcessedRecord{platform::RecordOutcome::Outside, record.name};
    }
    // The flags are tested once for the record; a record that raised one (rare: absurd
    // coordinates) is made again with every routine testing.
    std::array<std::size_t, kListKindCount> counts{};
    for (std::size_t k = 0; k < kListKindCount; ++k) counts[k] = out.lists[k].Count();
    platform::RecordOutcome outcome = platform::RecordOutcome::Computed;
    geodesy::ComputeWithOneFaultTest([&] { outcome = ProcessRecord(record, out); },
                                     [&] {
                                         for (std::size_t k = 0; k < kListKindCount; ++k) {
                                             out.lists[k].Truncate(counts[k]);
                                         }
                                     });
    return ProcessedRecord{outcome, record.name};
}

platform::RecordOutcome RecordProcessor::ProcessRecord(const XyzRecord& record,
                                                       OutputBatches& out) const {
    try {
        PointToWrite point{record.name, TransformBetweenFrames(input_, output_, record.xyz)};
        point.heightMissing = record.heightMissing;
        geodesy::Geodetic geodetic{};
        if (needsGeodetic_) {
            bool converted = false;
            try {
                converted = geodesy::CartesianToGeodeticNewton(point.xyz.X, point.xyz.Y,
                                                               point.xyz.Z, geodetic) ==
                            geodesy::NewtonStatus::Computed;
            } catch (const geodesy::ArithmeticError&) {
                // Only absurd coordinates get here; the point is as defective as one that
                // did not converge: each list that needs B, L says so.
                converted = false;
            }
            if (converted) point.blh = &geodetic;
        }
        for (const ListKindRow& row : kListKinds) {
            if (kinds_.Has(row.kind)) row.format(point, style_, out[row.kind].Text());
        }
    } catch (const geodesy::ArithmeticError&) {
        // Cannot happen for a point that passed the reading's test; should it, the record is
        // defective and no half-made line may reach a list.
        for (LineBatch& batch : out.lists) batch.Discard();
        AppendDefectLine(record.name, out[ListKind::Result], false);
        return platform::RecordOutcome::BadRecord;
    }
    for (const ListKindRow& row : kListKinds) {
        if (kinds_.Has(row.kind)) out[row.kind].Commit();
    }
    return platform::RecordOutcome::Computed;
}

}  // namespace etrf
