#include "etrf/record_processor.h"

#include <cmath>
#include <stdexcept>

#include "etrf/frame_chain.h"
#include "etrf/frame_lists.h"
#include "geodesy/arithmetic_error.h"
#include "geodesy/comma_reading.h"
#include "geodesy/field_conversion.h"
#include "geodesy/line_text.h"
#include "geodesy/number_format.h"

namespace etrf {

namespace {
constexpr std::size_t kNameBytes = 16;
constexpr int kNameWidth = 16;
constexpr int kCoordinateWidth = 15;
constexpr std::string_view kDefect = " *** defekt rekordu danych";
// Windows-1250: "przecinek niejasny (dziesiętny czy separator pól)".
constexpr std::string_view kUnclearComma =
    " *** przecinek niejasny (dziesi\xEAtny czy separator p\xF3l)";
// A real point of the Earth lies farther than this from the geocentre, metres.
constexpr long double kMinimumRadius = 1000000.0L;
}  // namespace

bool PlausibleGeocentricDistance(long double X, long double Y, long double Z) {
    try {
        geodesy::FloatingPointGuard guard;
        const long double radius = std::sqrt(X * X + Y * Y + Z * Z);
        guard.Check("plausibility test");
        return radius > kMinimumRadius;
    } catch (const geodesy::ArithmeticError&) {
        return false;  // a square beyond the 80-bit range: no real list holds such a point
    }
}

RecordProcessor::RecordProcessor(const RunSettings& settings)
    : input_(settings.InputFrame),
      output_(settings.OutputFrame),
      decimals_(settings.OutputDecimals),
      writeBlh_(settings.Extra == ExtraLists::Blh || settings.Extra == ExtraLists::Both),
      writePuw_(settings.Extra == ExtraLists::Puw || settings.Extra == ExtraLists::Both),
      writeXy2000_(settings.Pl2000List),
      inputLabel_(ListsOfFrame(settings.InputFrame).label),
      outputLabel_(ListsOfFrame(settings.OutputFrame).label),
      extras_(settings.InputFrame, settings.OutputFrame, settings.OutputDecimals) {
    if (decimals_ < 3 || decimals_ > 5) {
        throw std::invalid_argument("OutputDecimals must be 3, 4 or 5");
    }
}

void RecordProcessor::AppendDefectLine(std::string_view name, LineBatch& result,
                                       bool unclearComma) const {
    std::string& line = result.Text();
    geodesy::FormatText(name, kNameWidth, line);
    line += ' ';
    line += unclearComma ? kUnclearComma : kDefect;
    result.Commit();
}

void RecordProcessor::Process(std::string_view line, geodesy::LineFields& fields,
                              OutputBatches& out) const {
    // The flags are tested once for the record; a record that raised one (rare: absurd
    // coordinates) is made again from its line with every routine testing.
    const std::size_t results = out.result.Count();
    const std::size_t blhLines = out.blh.Count();
    const std::size_t puwLines = out.puw.Count();
    const std::size_t xy2000Lines = out.xy2000.Count();
    const platform::PassedOver passedOver = out.passedOver;
    geodesy::ComputeWithOneFaultTest([&] { ProcessGuarded(line, fields, out); },
                                     [&] {
                                         out.result.Truncate(results);
                                         out.blh.Truncate(blhLines);
                                         out.puw.Truncate(puwLines);
                                         out.xy2000.Truncate(xy2000Lines);
                                         out.passedOver = passedOver;
                                     });
}

void RecordProcessor::ProcessGuarded(std::string_view line, geodesy::LineFields& fields,
                                     OutputBatches& out) const {
    // Decimal commas read as points (geodesy/comma_reading.h); the copy is this thread's.
    thread_local std::string decimalLine;
    const geodesy::CommaSplit split =
        geodesy::SplitListLineReadingCommas(line, decimalLine, fields);
    if (split.count < 4) {
        ++out.passedOver.skippedLines;
        return;
    }

    const std::string_view wholeName = geodesy::FieldInLine(fields.Field(1), line, decimalLine);
    if (wholeName.size() > kNameBytes) ++out.passedOver.cutNames;
    const std::string_view name = wholeName.substr(0, kNameBytes);
    if (split.use == geodesy::CommaUse::Unclear) {
        AppendDefectLine(name, out.result, true);
        return;
    }
    geodesy::Cartesian read{};
    if (!geodesy::TryFieldToReal(fields.Field(2), read.X) ||
        !geodesy::TryFieldToReal(fields.Field(3), read.Y) ||
        !geodesy::TryFieldToReal(fields.Field(4), read.Z) ||
        !PlausibleGeocentricDistance(read.X, read.Y, read.Z)) {
        AppendDefectLine(name, out.result);
        return;
    }

    try {
        const geodesy::Cartesian point = TransformBetweenFrames(input_, output_, read);

        geodesy::LineText text;
        text.Text(name, kNameWidth).Char(' ');
        text.Fixed(point.X, kCoordinateWidth, decimals_).Char(' ');
        text.Fixed(point.Y, kCoordinateWidth, decimals_).Char(' ');
        text.Fixed(point.Z, kCoordinateWidth, decimals_).Char(' ');
        text.Text(inputLabel_).Text(outputLabel_);
        out.result.Text().append(text.View());

        if (writeBlh_ || writePuw_ || writeXy2000_) {
            extras_.FormatPoint(name, point, writeBlh_ ? &out.blh.Text() : nullptr,
                                writePuw_ ? &out.puw.Text() : nullptr,
                                writeXy2000_ ? &out.xy2000.Text() : nullptr);
        }
    } catch (const geodesy::ArithmeticError&) {
        // Cannot happen for a point that passed the test above; should it, the record is
        // defective and no half-made line may reach a list.
        out.result.Discard();
        out.blh.Discard();
        out.puw.Discard();
        out.xy2000.Discard();
        AppendDefectLine(name, out.result);
        return;
    }
    out.result.Commit();
    if (writeBlh_) out.blh.Commit();
    if (writePuw_) out.puw.Commit();
    if (writeXy2000_) out.xy2000.Commit();
}

}  // namespace etrf
