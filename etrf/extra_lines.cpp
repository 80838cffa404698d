#include "etrf/extra_lines.h"

#include "etrf/frame_lists.h"
#include "geodesy/angles.h"
#include "geodesy/arithmetic_error.h"
#include "geodesy/number_format.h"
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
constexpr int kNameWidth = 16;

// Seconds of arc of the widened PUW 1992 range, bounds inside.
constexpr long double kMinB = 162000.0L, kMaxB = 216000.0L;  // 45 and 60 deg
constexpr long double kMinL = 36000.0L, kMaxL = 108000.0L;   // 10 and 30 deg

void AppendDms(const geodesy::Dms& dms, std::string& line) {
    geodesy::FormatInteger(dms.degrees, 3, line);
    line += ' ';
    geodesy::FormatInteger(dms.minutes, 3, line);
    line += ' ';
    geodesy::FormatFixed(dms.seconds, 9, 6, line);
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

ExtraLineFormatter::ExtraLineFormatter(ReferenceFrame input, ReferenceFrame output,
                                       int outputDecimals)
    : inputLabel_(ListsOfFrame(input).label),
      outputLabel_(ListsOfFrame(output).label),
      decimals_(outputDecimals) {}

void ExtraLineFormatter::FormatPoint(std::string_view pointName, geodesy::Cartesian point,
                                     std::string* blh, std::string* puw) const {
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
        return;
    }

    if (blh) {
        const geodesy::Dms b = geodesy::ArcSecondsToDms(geodetic.B);
        const geodesy::Dms l = geodesy::ArcSecondsToDms(geodetic.L);
        std::string& line = *blh;
        geodesy::FormatText(pointName, kNameWidth, line);
        line += ' ';
        AppendDms(b, line);
        line += "  ";
        AppendDms(l, line);
        line += "  ";
        geodesy::FormatFixed(geodetic.H, 9, 4, line);
        line += ' ';
        line += outputLabel_;
        line += 'z';
        line += inputLabel_;
    }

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
            geodesy::FloatingPointGuard guard;
            sigma = (plane.m - 1.0L) * 100000.0L;
            guard.Check("scale distortion");
        } catch (const geodesy::ArithmeticError&) {
            line += kPuwDefect;
            return;
        }
        line += ' ';
        geodesy::FormatFixed(plane.x, 15, decimals_, line);
        line += ' ';
        geodesy::FormatFixed(plane.y, 15, decimals_, line);
        line += ' ';
        geodesy::FormatFixed(sigma, 9, 3, line);
        line += " [cm/km] ";
        geodesy::FormatFixed(plane.gamma, 11, 7, line);
        line += " [g] ";
        line += " xy92";
        line += outputLabel_;
        line += 'z';
        line += inputLabel_;
    }
}

}  // namespace etrf
