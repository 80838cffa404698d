"""High-precision reference computations for the transformation run, independent of the
C++ code: GRS80 forward and inverse conversion and the four ETRF transformations in mpmath
(60 significant digits), PUW 1992 through GeographicLib's TransverseMercatorProj.

Used once to make the sample lists and the expected tables of the tests; the results are
committed, so neither the build nor the tests run this."""
import subprocess

from mpmath import mp, mpf, sin, cos, sqrt, atan2, pi, degrees

mp.dps = 60

A = mpf(6378137)
F = 1 / mpf("298.257222101")   # GRS80
E2 = F * (2 - F)

# (centroid, shift, rows) per transformation, metres and metres per 100 km.
TRANSFORMS = {
    "2000to89": (("3696865.52504", "1301613.55103", "5009805.44696"),
                 ("0.0345", "0.0374", "0.0555"),
                 (("0.005948", "0.001921", "-0.004966"),
                  ("-0.001921", "0.005948", "-0.008406"),
                  ("0.004966", "0.008406", "0.005948"))),
    "89to2000": (("3696865.55949", "1301613.58847", "5009805.50249"),
                 ("-0.0345", "-0.0374", "-0.0555"),
                 (("-0.005948", "-0.001921", "0.004966"),
                  ("0.001921", "-0.005948", "0.008406"),
                  ("-0.004966", "-0.008406", "-0.005948"))),
    "2000to2005": (("3704191.4564", "1319675.17588", "5000172.33085"),
                   ("0.0139", "0.0152", "0.0147"),
                   (("0", "-0.000273", "0.000882"),
                    ("0.000273", "0", "0.000523"),
                    ("-0.000882", "-0.000523", "0"))),
    "2005to2000": (("3704191.47035", "1319675.19105", "5000172.34553"),
                   ("-0.0139", "-0.0152", "-0.0147"),
                   (("0", "0.000273", "-0.000882"),
                    ("-0.000273", "0", "-0.000523"),
                    ("0.000882", "0.000523", "0"))),
}


def transform(name, xyz):
    centroid, shift, rows = TRANSFORMS[name]
    d = [(mpf(v) - mpf(c)) * mpf("1e-5") for v, c in zip(xyz, centroid)]
    return tuple(mpf(v) + mpf(t) + sum(mpf(r) * dk for r, dk in zip(row, d))
                 for v, t, row in zip(xyz, shift, rows))


def chain(frame_in, frame_out, xyz):
    """Frames as years 1989, 2005, 2000; through ETRF2000, nothing for equal frames."""
    xyz = tuple(mpf(v) for v in xyz)
    if frame_in == frame_out:
        return xyz
    if frame_in == 1989:
        xyz = transform("89to2000", xyz)
    elif frame_in == 2005:
        xyz = transform("2005to2000", xyz)
    if frame_out == 1989:
        xyz = transform("2000to89", xyz)
    elif frame_out == 2005:
        xyz = transform("2000to2005", xyz)
    return xyz


def geodetic_to_cartesian(lat_deg, lon_deg, h):
    phi, lam = mpf(lat_deg) * pi / 180, mpf(lon_deg) * pi / 180
    n = A / sqrt(1 - E2 * sin(phi) ** 2)
    return ((n + h) * cos(phi) * cos(lam), (n + h) * cos(phi) * sin(lam),
            (n * (1 - E2) + h) * sin(phi))


def cartesian_to_geodetic(x, y, z):
    """Latitude and longitude in degrees (longitude 0..360), height in metres."""
    x, y, z = mpf(x), mpf(y), mpf(z)
    p = sqrt(x * x + y * y)
    phi = atan2(z, p * (1 - E2))
    for _ in range(200):
        n = A / sqrt(1 - E2 * sin(phi) ** 2)
        nxt = atan2(z + E2 * n * sin(phi), p)
        if abs(nxt - phi) < mpf("1e-50"):
            phi = nxt
            break
        phi = nxt
    n = A / sqrt(1 - E2 * sin(phi) ** 2)
    h = p / cos(phi) - n
    lam = atan2(y, x)
    if lam < 0:
        lam += 2 * pi
    return degrees(phi), degrees(lam), h


def puw1992(points):
    """[(lat_deg, lon_deg)] -> [(x92, y92, sigma_cm_per_km, gamma_grads)], exact
    transverse Mercator of GeographicLib; gamma negative east of 19 E."""
    text = "".join(f"{mp.nstr(la, 25)} {mp.nstr(lo, 25)}\n" for la, lo in points)
    out = subprocess.run(
        ["TransverseMercatorProj", "-k", "0.9993", "-l", "19",
         "-e", "6378137", "1/298.257222101", "-p", "12"],
        input=text, capture_output=True, text=True, check=True).stdout.split("\n")
    result = []
    for line in out[:len(points)]:
        easting, northing, gamma_deg, k = (mpf(v) for v in line.split())
        result.append((northing - 5300000, easting + 500000, (k - 1) * 100000,
                       -gamma_deg * 400 / 360))
    return result


def pl2000(points, zone):
    """[(lat_deg, lon_deg)] in one PL-2000 zone (5..8) -> [(x2000, y2000, sigma_cm_per_km,
    gamma_grads)], exact transverse Mercator of GeographicLib on the zone's meridian
    (3 * zone deg E), scale 0.999923; gamma negative east of the meridian, as in PUW 1992."""
    text = "".join(f"{mp.nstr(la, 25)} {mp.nstr(lo, 25)}\n" for la, lo in points)
    out = subprocess.run(
        ["TransverseMercatorProj", "-k", "0.999923", "-l", str(3 * zone),
         "-e", "6378137", "1/298.257222101", "-p", "12"],
        input=text, capture_output=True, text=True, check=True).stdout.split("\n")
    result = []
    for line in out[:len(points)]:
        easting, northing, gamma_deg, k = (mpf(v) for v in line.split())
        result.append((northing, easting + zone * 1000000 + 500000, (k - 1) * 100000,
                       -gamma_deg * 400 / 360))
    return result
