#include "etrf/extra_lines.h"

#include <optional>

#include "etrf/frame_lists.h"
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
constexpr std::string_view kPuwDefect = " *** defekt rekordu danych";
constexpr std::string_view kPuwOutOfRange =
    " * Punkt poza rozszerzonym zakresem PUW1992 (45-60)x(10-30) stopni B i L";
constexpr std::string_view kXy2000Rule =
    " -------------------------------------------------------------------------------------"
    "----------------------------------";
constexpr std::string_view kXy2000OutOfArea =
    " * Punkt poza zakresem PL-2000 (48.5-56)x(13.5-25.5) stopni B i L";
constexpr int kNameWidth = 16;
// In H's column of a point given without a height; read back as no height.
constexpr std::string_view kHeightMissingColumn = "brak H";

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

ExtraLineFormatter::ExtraLineFormatter(ReferenceFrame input, ReferenceFrame output,
                                       int outputDecimals)
    : inputLabel_(ListsOfFrame(input).label),
      outputLabel_(ListsOfFrame(output).label),
      decimals_(outputDecimals) {}

void ExtraLineFormatter::FormatPoint(std::string_view pointName, geodesy::Cartesian point,
                                     std::string* blh, std::string* puw,
                                     std::string* xy2000, bool heightMissing) const {
    geodesy::Geodetic geodetic{};
    bool converted = false;
    try {
        converted = geodesy::CartesianToGeodeticNewton(point.X, point.Y, point.Z, geodetic) ==
                    geodesy::NewtonStatus::Computed;
    } catch (const geodesy::ArithmeticError&) {
        // Only absurd coordinates get here; the point is as defective as one that
        // did not converge.
        converted = false;
    }

    if (!converted) {
        if (blh) {
            geodesy::FormatText(pointName, kNameWidth, *blh);
            *blh += kBlhDefect;
        }
        if (puw) {
            geodesy::FormatText(pointName, kNameWidth, *puw);
            *puw += kPuwDefect;
        }
        if (xy2000) {
            geodesy::FormatText(pointName, kNameWidth, *xy2000);
            *xy2000 += kPuwDefect;
        }
        return;
    }

    if (blh) {
        const geodesy::Dms b = geodesy::ArcSecondsToDms(geodetic.B);
        const geodesy::Dms l = geodesy::ArcSecondsToDms(geodetic.L);
        geodesy::LineText line;
        line.Text(pointName, kNameWidth).Char(' ');
        AppendDms(b, line);
        line.Text("  ");
        AppendDms(l, line);
        line.Text("  ");
        if (heightMissing) {
            line.Text(kHeightMissingColumn, 9).Char(' ');
        } else {
            line.Fixed(geodetic.H, 9, 4).Char(' ');
        }
        line.Text(outputLabel_).Char('z').Text(inputLabel_);
        blh->append(line.View());
    }

    if (xy2000) FormatPl2000(pointName, geodetic, *xy2000);

    if (puw) {
        std::string& line = *puw;
        geodesy::FormatText(pointName, kNameWidth, line);
        if (!InPuw1992Range(geodetic.B, geodetic.L)) {
            line += ' ';
            line += kPuwOutOfRange;
            return;
        }
        geodesy::Puw1992Point plane{};
        long double sigma = 0.0L;  // cm/km
        try {
            plane = geodesy::GeodeticToPuw1992(geodetic.B, geodetic.L);
            sigma = ScaleDistortionCmPerKm(plane.m);
        } catch (const geodesy::ArithmeticError&) {
            line += kPuwDefect;
            return;
        }
        AppendPlaneNumbers(plane, 0, sigma, " xy92", line);
    }
}

// What follows the name in a plane list's line: x and y at the run's precision, the zone's
// number when there is one (`zone` > 0), sigma in cm/km, gamma in grads, then the list's
// label and the frames.
void ExtraLineFormatter::AppendPlaneNumbers(const geodesy::GaussKrugerPoint& plane, int zone,
                                            long double sigma, std::string_view listLabel,
                                            std::string& line) const {
    geodesy::LineText text;
    text.Char(' ');
    text.Fixed(plane.x, 15, decimals_).Char(' ');
    text.Fixed(plane.y, 15, decimals_).Char(' ');
    if (zone > 0) text.Integer(zone, 6).Char(' ');
    text.Fixed(sigma, 9, 3).Text(" [cm/km] ");
    text.Fixed(plane.gamma, 11, 7).Text(" [g] ");
    text.Text(listLabel).Text(outputLabel_).Char('z').Text(inputLabel_);
    line.append(text.View());
}

// The PL-2000 line: as the PUW 1992 line, with the zone's number after y.
void ExtraLineFormatter::FormatPl2000(std::string_view pointName,
                                      const geodesy::Geodetic& geodetic,
                                      std::string& line) const {
    geodesy::FormatText(pointName, kNameWidth, line);
    std::optional<geodesy::Pl2000Point> point;
    long double sigma = 0.0L;  // cm/km
    try {
        point = geodesy::GeodeticToPl2000(geodetic.B, geodetic.L);
        if (!point) {
            line += ' ';
            line += kXy2000OutOfArea;
            return;
        }
        sigma = ScaleDistortionCmPerKm(point->plane.m);
    } catch (const geodesy::ArithmeticError&) {
        line += kPuwDefect;
        return;
    }
    AppendPlaneNumbers(point->plane, point->zone, sigma, " xy2000", line);
}

}  // namespace etrf
