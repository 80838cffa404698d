#pragma once
// Frame step at points of the model area: N in ETRF2000 ep. 2011.0 and the ellipsoidal
// height of that quasi-geoid point in ETRF89 and in ETRF2005 ep. 2008.13, from
// reference/frame_step_reference.py (mpmath, 50 digits).

#include <ostream>

namespace geoid_test {

struct FrameStepReference {
    const char* name;
    int bDeg, bMin;
    long double bSec;
    int lDeg, lMin;
    long double lSec;
    long double n2000, n89, n2005;  // metres
};

inline const FrameStepReference kFrameStepReferences[] = {
    {"A100", 51, 32, 19.85593L, 19, 36, 3.24319L, 34.4L, 34.4776907061566L, 34.4223072855063L},
    {"SW corner", 48, 0, 0L, 13, 0, 0L, 45.0L, 45.0752479939338L, 45.0196123718983L},
    {"NE corner", 56, 0, 0L, 25, 0, 0L, 22.5L, 22.5624666003348L, 22.5263337061133L},
    {"Szczecin", 53, 25, 42.66012L, 14, 33, 57.17430L, 35.7L, 35.7398056753816L, 35.7248904651681L},
    {"Przemysl", 49, 47, 4.12680L, 22, 46, 9.58217L, 33.8L, 33.9072145214801L, 33.8201306787757L},
    {"Hel", 54, 36, 0.05311L, 18, 48, 45.81166L, 28.6L, 28.649049399479L, 28.6255167932909L},
    {"below ellipsoid", 52, 10, 0L, 20, 0, 0L, -12.25L, -12.1758059338356L, -12.227093912515L},
};

inline void PrintTo(const FrameStepReference& r, std::ostream* os) { *os << r.name; }

}  // namespace geoid_test
