// geodesy-selfcheck: runs worked examples of the numerical core and prints each with
// OK or FAILED and its values. Exit status 0 only when every example is OK.
// Expected values come from independent calculations (PROJ, GeographicLib's exact
// transverse Mercator, 40-digit meridian arcs), not from this program.
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "geodesy/etrf_transform.h"
#include "geodesy/grs80.h"
#include "geodesy/number_format.h"
#include "geodesy/puw1992.h"

namespace {

using namespace geodesy;

struct Value {
    const char* name;
    long double value;
    int decimals;
};

// What one example computed and whether every value matched its expectation.
struct Outcome {
    bool ok = true;
    std::vector<Value> values;

    // Adds a value and checks it against the expectation (|value - expected| <= tolerance;
    // a NaN never passes).
    void Expect(const char* name, long double value, int decimals, long double expected,
                long double tolerance) {
        values.push_back({name, value, decimals});
        if (!(std::fabs(value - expected) <= tolerance)) ok = false;
    }
    void ExpectExactly(const char* name, long double value, int decimals, long double expected) {
        values.push_back({name, value, decimals});
        if (!(value == expected)) ok = false;
    }
};

constexpr long double kArcSecondsPerDegree = 3600.0L;

// Prints the example and its values; an exception from the core counts as FAILED.
bool RunExample(const char* title, const std::function<Outcome()>& example) {
    std::string text;
    bool ok = false;
    try {
        const Outcome outcome = example();
        ok = outcome.ok;
        text = std::string(ok ? "OK      " : "FAILED  ") + title + "\n";
        // Three values a line, each right-aligned in its column.
        std::string line;
        int inLine = 0;
        for (const Value& v : outcome.values) {
            FormatText(v.name, 9, line);
            line += " =";
            FormatFixed(v.value, 19, v.decimals, line);
            if (++inLine == 3) {
                text += "    " + line + "\n";
                line.clear();
                inLine = 0;
            }
        }
        if (!line.empty()) text += "    " + line + "\n";
    } catch (const std::exception& error) {
        text = std::string("FAILED  ") + title + "\n    " + error.what() + "\n";
    }
    std::fputs(text.c_str(), stdout);
    return ok;
}

// 52 N 19 E 100 m to X, Y, Z (checked against PROJ's geocentric conversion) and back.
Outcome RoundTrip(bool newtonInverse) {
    const long double B = 52.0L * kArcSecondsPerDegree, L = 19.0L * kArcSecondsPerDegree;
    const long double H = 100.0L;
    Outcome out;
    const Cartesian xyz = GeodeticToCartesian(B, L, H);
    out.Expect("X", xyz.X, 6, 3720636.427464679L, 1e-6L);
    out.Expect("Y", xyz.Y, 6, 1281117.860987500L, 1e-6L);
    out.Expect("Z", xyz.Z, 6, 5002882.146444100L, 1e-6L);
    Geodetic back{};
    if (newtonInverse) {
        const NewtonStatus status = CartesianToGeodeticNewton(xyz.X, xyz.Y, xyz.Z, back);
        out.ExpectExactly("status", static_cast<long double>(status), 0, 0.0L);
    } else {
        back = CartesianToGeodetic(xyz.X, xyz.Y, xyz.Z);
    }
    out.Expect("B[\"]", back.B, 9, B, 1e-9L);
    out.Expect("L[\"]", back.L, 9, L, 1e-9L);
    out.Expect("H", back.H, 9, H, 1e-8L);
    return out;
}

// A transformation at its centroid gives the centroid moved by the shift.
Outcome AtCentroid(Cartesian (*transform)(Cartesian), Cartesian centroid, Cartesian expected) {
    Outcome out;
    const Cartesian moved = transform(centroid);
    out.Expect("X'", moved.X, 5, expected.X, 1e-9L);
    out.Expect("Y'", moved.Y, 5, expected.Y, 1e-9L);
    out.Expect("Z'", moved.Z, 5, expected.Z, 1e-9L);
    return out;
}

struct PuwExpectation {
    long double x, y, m, gamma;  // metres, metres, scale, grads
};

Outcome Puw(long double latitudeDeg, long double longitudeDeg, const PuwExpectation& expected,
            bool onCentralMeridian) {
    Outcome out;
    const Puw1992Point p =
        GeodeticToPuw1992(latitudeDeg * kArcSecondsPerDegree, longitudeDeg * kArcSecondsPerDegree);
    out.Expect("x", p.x, 6, expected.x, 1e-5L);
    if (onCentralMeridian) {
        out.ExpectExactly("y", p.y, 6, expected.y);
    } else {
        out.Expect("y", p.y, 6, expected.y, 1e-5L);
    }
    out.Expect("m", p.m, 15, expected.m, 1e-12L);
    if (onCentralMeridian) {
        out.ExpectExactly("gamma[g]", p.gamma, 10, expected.gamma);
    } else {
        out.Expect("gamma[g]", p.gamma, 10, expected.gamma, 1e-8L);
    }
    return out;
}

}  // namespace

int main() {
    bool allOk = true;
    auto run = [&](const char* title, const std::function<Outcome()>& example) {
        allOk = RunExample(title, example) && allOk;
    };

    run("52N 19E 100 m to XYZ and back, quasi-geoid inverse", [] { return RoundTrip(false); });
    run("52N 19E 100 m to XYZ and back, Newton inverse", [] { return RoundTrip(true); });

    run("ETRF2000 -> ETRF89 at its centroid", [] {
        return AtCentroid(Etrf2000ToEtrf89, {3696865.52504L, 1301613.55103L, 5009805.44696L},
                          {3696865.55954L, 1301613.58843L, 5009805.50246L});
    });
    run("ETRF89 -> ETRF2000 at its centroid", [] {
        return AtCentroid(Etrf89ToEtrf2000, {3696865.55949L, 1301613.58847L, 5009805.50249L},
                          {3696865.52499L, 1301613.55107L, 5009805.44699L});
    });
    run("ETRF2000 -> ETRF2005 at its centroid", [] {
        return AtCentroid(Etrf2000ToEtrf2005, {3704191.4564L, 1319675.17588L, 5000172.33085L},
                          {3704191.4703L, 1319675.19108L, 5000172.34555L});
    });
    run("ETRF2005 -> ETRF2000 at its centroid", [] {
        return AtCentroid(Etrf2005ToEtrf2000, {3704191.47035L, 1319675.19105L, 5000172.34553L},
                          {3704191.45645L, 1319675.17585L, 5000172.33083L});
    });

    // x on 19 E is 0.9993 times the meridian arc of 52 deg (5763343.549886531 m) - 5300000.
    run("PUW 1992 at 52N 19E, central meridian", [] {
        return Puw(52.0L, 19.0L, {459309.2094016107L, 500000.0L, 0.9993L, 0.0L}, true);
    });
    run("PUW 1992 at 52N 21E, east", [] {
        return Puw(52.0L, 21.0L,
                   {461197.242918435L, 637253.161104088L, 0.999531337099853L, -1.7514066717395467L},
                   false);
    });
    run("PUW 1992 at 52N 17E, west", [] {
        return Puw(52.0L, 17.0L,
                   {461197.242918435L, 362746.838895912L, 0.999531337099853L, 1.7514066717395467L},
                   false);
    });

    std::puts(allOk ? "all examples OK" : "SOME EXAMPLES FAILED");
    return allOk ? 0 : 1;
}
