#!/usr/bin/env python3
"""Reference values of the frame step of the height tasks, in 50-digit arithmetic.

A point on the quasi-geoid at B, L with ellipsoidal height N in ETRF2000 ep. 2011.0 is
converted to X, Y, Z on GRS80, moved by the published linear transformation into ETRF89 or
ETRF2005 ep. 2008.13, and converted back; its new ellipsoidal height is printed. The
inverse conversion here is a fixed-point iteration on the geodetic latitude run to full
precision, a different method from the program's. Prints C++ table rows for
frame_step_test.cpp.
"""
from mpmath import mp, mpf, sin, cos, sqrt, atan2, pi

mp.dps = 50

A = mpf("6378137")
E = mpf("0.08181919104281576")       # forward conversion
F = mpf("0.003352810681182317")      # inverse conversion

ETRF2000_TO_ETRF89 = dict(
    centroid=("3696865.52504", "1301613.55103", "5009805.44696"),
    shift=("0.0345", "0.0374", "0.0555"),
    c=(("0.005948", "0.001921", "-0.004966"),
       ("-0.001921", "0.005948", "-0.008406"),
       ("0.004966", "0.008406", "0.005948")))
ETRF2000_TO_ETRF2005 = dict(
    centroid=("3704191.4564", "1319675.17588", "5000172.33085"),
    shift=("0.0139", "0.0152", "0.0147"),
    c=(("0", "-0.000273", "0.000882"),
       ("0.000273", "0", "0.000523"),
       ("-0.000882", "-0.000523", "0")))


def geodetic_to_cartesian(b_deg, l_deg, h):
    phi, lam = b_deg * pi / 180, l_deg * pi / 180
    e2 = E * E
    n = A / sqrt(1 - e2 * sin(phi) ** 2)
    return ((n + h) * cos(phi) * cos(lam), (n + h) * cos(phi) * sin(lam),
            ((1 - e2) * n + h) * sin(phi))


def transform(params, xyz):
    x0 = [mpf(v) for v in params["centroid"]]
    t = [mpf(v) for v in params["shift"]]
    c = [[mpf(v) for v in row] for row in params["c"]]
    d = [(xyz[k] - x0[k]) * mpf("1e-5") for k in range(3)]
    return tuple(xyz[r] + t[r] + sum(c[r][k] * d[k] for k in range(3)) for r in range(3))


def ellipsoidal_height(xyz):
    x, y, z = xyz
    e2 = 2 * F - F * F
    p = sqrt(x * x + y * y)
    phi = atan2(z, p * (1 - e2))
    for _ in range(60):
        n = A / sqrt(1 - e2 * sin(phi) ** 2)
        phi = atan2(z + e2 * n * sin(phi), p)
    n = A / sqrt(1 - e2 * sin(phi) ** 2)
    return p * cos(phi) + z * sin(phi) - n * (1 - e2 * sin(phi) ** 2)


# name, B (deg, min, sec), L (deg, min, sec), N in ETRF2000 (m)
POINTS = [
    ("A100", (51, 32, "19.85593"), (19, 36, "3.24319"), "34.4"),
    ("SW corner", (48, 0, "0"), (13, 0, "0"), "45.0"),
    ("NE corner", (56, 0, "0"), (25, 0, "0"), "22.5"),
    ("Szczecin", (53, 25, "42.66012"), (14, 33, "57.17430"), "35.7"),
    ("Przemysl", (49, 47, "4.12680"), (22, 46, "9.58217"), "33.8"),
    ("Hel", (54, 36, "0.05311"), (18, 48, "45.81166"), "28.6"),
    ("below ellipsoid", (52, 10, "0"), (20, 0, "0"), "-12.25"),
]

for name, (bd, bm, bs), (ld, lm, ls), n in POINTS:
    b = bd + mpf(bm) / 60 + mpf(bs) / 3600
    l = ld + mpf(lm) / 60 + mpf(ls) / 3600
    xyz = geodetic_to_cartesian(b, l, mpf(n))
    n89 = ellipsoidal_height(transform(ETRF2000_TO_ETRF89, xyz))
    n2005 = ellipsoidal_height(transform(ETRF2000_TO_ETRF2005, xyz))
    print(f'    {{"{name}", {bd}, {bm}, {bs}L, {ld}, {lm}, {ls}L, {n}L, '
          f'{mp.nstr(n89, 15, min_fixed=-1, max_fixed=3)}L, '
          f'{mp.nstr(n2005, 15, min_fixed=-1, max_fixed=3)}L}},')
