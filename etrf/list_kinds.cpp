#include "etrf/list_kinds.h"

#include <stdexcept>

#include "etrf/extra_lines.h"
#include "etrf/input_records.h"
#include "geodesy/line_text.h"

namespace etrf {

namespace {

constexpr int kNameWidth = 16;
constexpr int kCoordinateWidth = 15;

// In place of X, Y, Z of a point given without a height; Windows-1250 bytes ("wysokości").
constexpr std::string_view kHeightMissing = "  *** brak wysoko\x9c" "ci H";

// The result list's line: the point in the output frame and both frames' labels; a point
// without a height gets the line that says so.
void FormatResultLine(const PointToWrite& point, const LineStyle& style, std::string& line) {
    if (point.heightMissing) {
        geodesy::FormatText(point.name, kNameWidth, line);
        line += kHeightMissing;
        return;
    }
    geodesy::LineText text;
    text.Text(point.name, kNameWidth).Char(' ');
    text.Fixed(point.xyz.X, kCoordinateWidth, style.decimals).Char(' ');
    text.Fixed(point.xyz.Y, kCoordinateWidth, style.decimals).Char(' ');
    text.Fixed(point.xyz.Z, kCoordinateWidth, style.decimals).Char(' ');
    text.Text(style.inputLabel).Text(style.outputLabel);
    line.append(text.View());
}

std::string WithYear(std::string_view pattern, ReferenceFrame frame) {
    std::string name(pattern);
    const std::size_t mark = name.find('#');
    if (mark != std::string::npos) name.replace(mark, 1, FrameYear(frame));
    return name;
}

}  // namespace

const std::array<ListKindRow, kListKindCount> kListKinds = {{
    {ListKind::Xyz, "XYZ_#", {}, nullptr, 0, ReadXyzRecord},
    {ListKind::Result, "XYZ_#.1", {}, FormatResultLine, kNeedsXyz, nullptr},
    {ListKind::Blh, "blh_#", kBlhHeading, FormatBlhLine, kNeedsBL | kNeedsH, ReadBlhRecord},
    {ListKind::Puw1992, "xy92_#", kPuwHeading, FormatPuw1992Line, kNeedsBL, ReadPuw1992Record},
    {ListKind::Pl2000, "xy2000_#", kXy2000Heading, FormatPl2000Line, kNeedsBL, ReadPl2000Record},
}};

const std::array<AdditionalListChoice, 8> kAdditionalListChoices = {{
    {"none", {}},
    {"blh", {ListKind::Blh}},
    {"puw", {ListKind::Puw1992}},
    {"both", {ListKind::Blh, ListKind::Puw1992}},
    {"puw2000", {ListKind::Pl2000}},
    {"blh+puw2000", {ListKind::Blh, ListKind::Pl2000}},
    {"puw+puw2000", {ListKind::Puw1992, ListKind::Pl2000}},
    {"all", {ListKind::Blh, ListKind::Puw1992, ListKind::Pl2000}},
}};

const std::array<InputFormChoice, 4> kInputFormChoices = {{
    {ListKind::Xyz, "XYZ", "xyz"},
    {ListKind::Blh, "BLH", "blh"},
    {ListKind::Puw1992, "PUW 1992", "puw92"},
    {ListKind::Pl2000, "PL-2000", "pl2000"},
}};

std::string_view FrameYear(ReferenceFrame frame) {
    switch (frame) {
        case ReferenceFrame::Etrf89: return "1989";
        case ReferenceFrame::Etrf2005: return "2005";
        case ReferenceFrame::Etrf2000: return "2000";
        case ReferenceFrame::None: break;
    }
    throw std::invalid_argument("FrameYear: no reference frame chosen");
}

std::string ListName(ListKind kind, ReferenceFrame frame) {
    return WithYear(RowOf(kind).namePattern, frame);
}

bool AnyNeeds(ListKindSet kinds, unsigned needs) {
    for (const ListKindRow& row : kListKinds) {
        if (kinds.Has(row.kind) && (row.needs & needs) != 0) return true;
    }
    return false;
}

}  // namespace etrf
