#include "etrf/extra_lines.h"

#include <optional>

#include "geodesy/angles.h"
#include "geodesy/arithmetic_error.h"
#include "geodesy/line_text.h"
#include "geodesy/number_format.h"
#include "geodesy/pl2000.h"
#include "geodesy/puw1992.h"

namespace etrf {

namespace {
constexpr std::string_view kBlhRule =
    " --------------------------------------------------------------------------------------";
constexpr std::string_view kPuwRule =
    " -------------------------------------------------------------------------------------"
    "------------------------";
constexpr std::string_view kBlhDefect = " *** defekt rekordu danych ";  // blank at each end
// In H's column of a point given without a height; read back as no height.
constexpr std::string_view kHeightMissingColumn = "brak H";
// The defect line of both plane lists (PUW 1992 and PL-2000).
constexpr std::string_view kPlaneListDefect = " *** defekt rekordu danych";
constexpr std::string_view kPuwOutOfRange =
    " * Punkt poza rozszerzonym zakresem PUW1992 (45-60)x(10-30) stopni B i L";
constexpr std::string_view kXy2000Rule =
    " -------------------------------------------------------------------------------------"
    "----------------------------------";
constexpr std::string_view kXy2000OutOfArea =
    " * Punkt poza zakresem PL-2000 (48.5-56)x(13.5-25.5) stopni B i L";
constexpr int kNameWidth = 16;

// Seconds of arc of the widened PUW 1992 range, bounds inside.
constexpr long double kMinB = 162000.0L, kMaxB = 216000.0L;  // 45 and 60 deg
constexpr long double kMinL = 36000.0L, kMaxL = 108000.0L;   // 10 and 30 deg

// The scale distortion in cm/km of a scale factor m. Throws geodesy::ArithmeticError.
long double ScaleDistortionCmPerKm(long double m) {
    geodesy::FloatingPointGuard guard;
    const long double sigma = (m - 1.0L) * 100000.0L;
    guard.Check("scale distortion");
    return sigma;
}

void AppendDms(const geodesy::Dms& dms, geodesy::LineText& line) {
    line.Integer(dms.degrees, 3).Char(' ');
    line.Integer(dms.minutes, 3).Char(' ');
    line.Fixed(dms.seconds, 9, 6);
}

// What follows the name in a plane list's line: x and y at the run's precision, the zone's
// number when there is one (`zone` > 0), sigma in cm/km, gamma in grads, then the list's
// label and the frames.
void AppendPlaneNumbers(const geodesy::GaussKrugerPoint& plane, int zone, long double sigma,
                        std::string_view listLabel, const LineStyle& style, std::string& line) {
    geodesy::LineText text;
    text.Char(' ');
    text.Fixed(plane.x, 15, style.decimals).Char(' ');
    text.Fixed(plane.y, 15, style.decimals).Char(' ');
    if (zone > 0) text.Integer(zone, 6).Char(' ');
    text.Fixed(sigma, 9, 3).Text(" [cm/km] ");
    text.Fixed(plane.gamma, 11, 7).Text(" [g] ");
    text.Text(listLabel).Text(style.outputLabel).Char('z').Text(style.inputLabel);
    line.append(text.View());
}
}  // namespace

bool InPuw1992Range(long double B, long double L) noexcept {
    return B >= kMinB && B <= kMaxB && L >= kMinL && L <= kMaxL;
}

const std::string_view kBlhHeading[3] = {
    kBlhRule,
    "              Nr          B                  L             H      Komentarze",
    kBlhRule,
};
const std::string_view kPuwHeading[3] = {
    kPuwRule,
    "              Nr          x92             y92     sigma[cm/km]         gamma[g]      Komentarze ",
    kPuwRule,
};

const std::string_view kXy2000Heading[3] = {
    kXy2000Rule,
    "              Nr           x2000           y2000 strefa  sigma[cm/km]        gamma[g]      Komentarze ",
    kXy2000Rule,
};

void FormatBlhLine(const PointToWrite& point, const LineStyle& style, std::string& line) {
    if (!point.blh) {
        geodesy::FormatText(point.name, kNameWidth, line);
        line += kBlhDefect;
        return;
    }
    const geodesy::Dms b = geodesy::ArcSecondsToDms(point.blh->B);
    const geodesy::Dms l = geodesy::ArcSecondsToDms(point.blh->L);
    geodesy::LineText text;
    text.Text(point.name, kNameWidth).Char(' ');
    AppendDms(b, text);
    text.Text("  ");
    AppendDms(l, text);
    text.Text("  ");
    if (point.heightMissing) {
        text.Text(kHeightMissingColumn, 9).Char(' ');
    } else {
        text.Fixed(point.blh->H, 9, 4).Char(' ');
    }
    text.Text(style.outputLabel).Char('z').Text(style.inputLabel);
    line.append(text.View());
}

void FormatPuw1992Line(const PointToWrite& point, const LineStyle& style, std::string& line) {
    geodesy::FormatText(point.name, kNameWidth, line);
    if (!point.blh) {
        line += kPlaneListDefect;
        return;
    }
    if (!InPuw1992Range(point.blh->B, point.blh->L)) {
        line += ' ';
        line += kPuwOutOfRange;
        return;
    }
    geodesy::Puw1992Point plane{};
    long double sigma = 0.0L;  // cm/km
    try {
        plane = geodesy::GeodeticToPuw1992(point.blh->B, point.blh->L);
        sigma = ScaleDistortionCmPerKm(plane.m);
    } catch (const geodesy::ArithmeticError&) {
        line += kPlaneListDefect;
        return;
    }
    AppendPlaneNumbers(plane, 0, sigma, " xy92", style, line);
}

// As the PUW 1992 line, with the zone's number after y.
void FormatPl2000Line(const PointToWrite& point, const LineStyle& style, std::string& line) {
    geodesy::FormatText(point.name, kNameWidth, line);
    if (!point.blh) {
        line += kPlaneListDefect;
        return;
    }
    std::optional<geodesy::Pl2000Point> plane;
    long double sigma = 0.0L;  // cm/km
    try {
        plane = geodesy::GeodeticToPl2000(point.blh->B, point.blh->L);
        if (!plane) {
            line += ' ';
            line += kXy2000OutOfArea;
            return;
        }
        sigma = ScaleDistortionCmPerKm(plane->plane.m);
    } catch (const geodesy::ArithmeticError&) {
        line += kPlaneListDefect;
        return;
    }
    AppendPlaneNumbers(plane->plane, plane->zone, sigma, " xy2000", style, line);
}

}  // namespace etrf
