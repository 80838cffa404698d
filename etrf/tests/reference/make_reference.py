"""Expected values for the tests of the transformation run, computed independently of the
C++ code (mpmath at 60 digits; PUW 1992 by GeographicLib's TransverseMercatorProj).
Run once from the top of the repository; the outputs are committed under
etrf/tests/fixtures/:
  chain/points        one list of coordinates, used as the input list of every frame
  chain/expected.txt  from to name X Y Z (9 decimals) for every pair of frames
  samples_1989_to_2000.txt  name X Y Z B L H x92 y92 sigma gamma for the sample list
  worked_blh/XYZ_1989 the BLH worked example (52 15 25.5, 21 0 0.25, 12.5 m in ETRF2000)
                      carried into ETRF89
  range/XYZ_2000      points on and a tenth of a second outside the PUW 1992 range
  carry/XYZ_2000      seconds that round up to 60
  overflow/XYZ_2000   a point whose sum of squares overflows only in ETRF89
  pl2000_samples.txt  name zone x2000 y2000 sigma gamma for the sample list in ETRF2000
  pl2000/XYZ_2000     points a thousandth of a second either side of each zone boundary
                      and of each bound of the PL-2000 area, and a defective record
  pl2000/expected.txt name zone x2000 y2000 sigma gamma, or "out" outside the area
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import geodetic_reference as ref  # noqa: E402
from mpmath import mp, mpf  # noqa: E402

FIXTURES = os.path.join(HERE, "..", "fixtures")
FRAMES = (1989, 2005, 2000)


def fixed(value, decimals):
    scaled = int(mp.nint(mpf(value) * 10 ** decimals))
    sign = "-" if scaled < 0 else ""
    whole, rest = divmod(abs(scaled), 10 ** decimals)
    return f"{sign}{whole}.{rest:0{decimals}d}" if decimals else f"{sign}{whole}"


def write_list(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write("".join(l + "\r\n" for l in lines).encode("cp1250"))


def chain_fixture():
    # Corners and centre of Poland, and the chain's own centroids.
    places = [("NW", 54.5, 14.2, 50.0), ("NE", 54.4, 23.5, 180.0), ("SW", 50.3, 14.9, 400.0),
              ("SE", 49.1, 22.7, 1200.0), ("C", 52.0, 19.0, 100.0)]
    lines = []
    for name, lat, lon, h in places:
        xyz = ref.geodetic_to_cartesian(lat, lon, h)
        lines.append(f"{name} " + " ".join(fixed(v, 6) for v in xyz))
    lines.append("CEN89 3696865.55949 1301613.58847 5009805.50249")
    lines.append("CEN05 3704191.47035 1319675.19105 5000172.34553")
    write_list(os.path.join(FIXTURES, "chain", "points"), lines)

    table = []
    for frame_in in FRAMES:
        for frame_out in FRAMES:
            for line in lines:
                name, *coords = line.split()
                out = ref.chain(frame_in, frame_out, coords)
                table.append(f"{frame_in} {frame_out} {name} " + " ".join(fixed(v, 9) for v in out))
    with open(os.path.join(FIXTURES, "chain", "expected.txt"), "w") as f:
        f.write("# from to name X Y Z (metres), mpmath at 60 digits\n")
        f.write("\n".join(table) + "\n")


def samples_reference():
    path = os.path.join(HERE, "..", "..", "..", "samples", "etrf", "XYZ_1989")
    records = []
    for raw in open(path, "rb").read().decode("cp1250").splitlines():
        fields = raw.split()
        try:
            xyz = ref.chain(1989, 2000, fields[1:4])
        except ValueError:
            continue  # heading
        lat, lon, h = ref.cartesian_to_geodetic(*xyz)
        records.append((fields[0], xyz, lat, lon, h))
    plane = ref.puw1992([(r[2], r[3]) for r in records])
    with open(os.path.join(FIXTURES, "samples_1989_to_2000.txt"), "wb") as f:
        f.write(b"# name X Y Z (m) B L (deg) H (m) x92 y92 (m) sigma (cm/km) gamma (grads)\n")
        for (name, xyz, lat, lon, h), (x, y, sigma, gamma) in zip(records, plane):
            values = [fixed(v, 9) for v in xyz] + [fixed(lat, 12), fixed(lon, 12), fixed(h, 9),
                                                    fixed(x, 9), fixed(y, 9), fixed(sigma, 9),
                                                    fixed(gamma, 11)]
            f.write((name + " " + " ".join(values) + "\n").encode("cp1250"))


def worked_blh():
    lat = mpf(52) + mpf(15) / 60 + mpf("25.5") / 3600
    lon = mpf(21) + mpf("0.25") / 3600
    xyz = ref.chain(2000, 1989, ref.geodetic_to_cartesian(lat, lon, mpf("12.5")))
    write_list(os.path.join(FIXTURES, "worked_blh", "XYZ_1989"),
               ["P1 " + " ".join(fixed(v, 9) for v in xyz)])


def range_fixture():
    # Name, B and L in seconds of arc. "In" points lie a thousandth of a second inside a
    # bound (the conversion cannot land exactly on it), "Out" points a tenth outside.
    cases = [("InB45", 162000.001, 68400), ("InB60", 215999.999, 68400),
             ("InL10", 190000, 36000.001), ("InL30", 190000, 107999.999),
             ("OutB45", 161999.9, 68400), ("OutB60", 216000.1, 68400),
             ("OutL10", 190000, 35999.9), ("OutL30", 190000, 108000.1)]
    lines = []
    for name, b, l in cases:
        xyz = ref.geodetic_to_cartesian(mpf(b) / 3600, mpf(l) / 3600, mpf(100))
        lines.append(f"{name} " + " ".join(fixed(v, 9) for v in xyz))
    write_list(os.path.join(FIXTURES, "range", "XYZ_2000"), lines)


def carry_fixture():
    # Seconds less than half a millionth short of a whole minute: written as 60.000000.
    b = mpf(52) * 3600 + 10 * 60 + mpf("59.9999996")
    l = mpf(21) * 3600 + 0 * 60 + mpf("59.9999997")
    xyz = ref.geodetic_to_cartesian(b / 3600, l / 3600, mpf(100))
    write_list(os.path.join(FIXTURES, "carry", "XYZ_2000"),
               ["C60 " + " ".join(fixed(v, 9) for v in xyz)])


def overflow_fixture():
    # Equal coordinates whose sum of squares lies just inside the 80-bit range in ETRF2000,
    # and just outside it once ETRF89's scale has lengthened the vector.
    largest = (2 - mpf(2) ** -63) * mpf(2) ** 16383
    x = mp.sqrt(largest / 3) * (1 - mpf("3e-8"))
    text = mp.nstr(x, 15, min_fixed=0, max_fixed=0).replace("e+", "e")
    write_list(os.path.join(FIXTURES, "overflow", "XYZ_2000"),
               [f"HUGE {text} {text} {text}", "P 3654321.1 1412345.2 5012345.3"])


def pl2000_zone(lon_deg):
    # The zone whose EPSG area holds the meridian: 5 west of 16 30', 6 up to 19 30'
    # inclusive, 7 up to 22 30' inclusive, 8 east of it.
    if lon_deg < mpf("16.5"):
        return 5
    if lon_deg <= mpf("19.5"):
        return 6
    if lon_deg <= mpf("22.5"):
        return 7
    return 8


def pl2000_in_area(lat_deg, lon_deg):
    return mpf("48.5") <= lat_deg <= 56 and mpf("13.5") <= lon_deg <= mpf("25.5")


def write_pl2000(path, records):
    """records: [(name, lat_deg, lon_deg)] -> name zone x y sigma gamma, or name out."""
    with open(path, "wb") as f:
        f.write(b"# name zone x2000 y2000 (m) sigma (cm/km) gamma (grads); "
                b"GeographicLib TransverseMercatorProj\n")
        for name, lat, lon in records:
            if not pl2000_in_area(lat, lon):
                f.write(f"{name} out\n".encode("cp1250"))
                continue
            zone = pl2000_zone(lon)
            x, y, sigma, gamma = ref.pl2000([(lat, lon)], zone)[0]
            values = [str(zone), fixed(x, 9), fixed(y, 9), fixed(sigma, 9), fixed(gamma, 11)]
            f.write((name + " " + " ".join(values) + "\n").encode("cp1250"))


def pl2000_samples():
    path = os.path.join(HERE, "..", "..", "..", "samples", "etrf", "XYZ_1989")
    records = []
    for raw in open(path, "rb").read().decode("cp1250").splitlines():
        fields = raw.split()
        try:
            xyz = ref.chain(1989, 2000, fields[1:4])
        except ValueError:
            continue  # heading
        lat, lon, _ = ref.cartesian_to_geodetic(*xyz)
        records.append((fields[0], lat, lon))
    write_pl2000(os.path.join(FIXTURES, "pl2000_samples.txt"), records)


def pl2000_fixture():
    # Name, B and L in seconds of arc, in ETRF2000. A point cannot be put exactly on a
    # meridian through X, Y, Z: the boundaries themselves are tested on B, L directly.
    eps = mpf("0.001")
    cases = []
    for deg, east_zone in ((mpf("16.5"), 6), (mpf("19.5"), 7), (mpf("22.5"), 8)):
        for lat in (49, 52, 55):
            l = deg * 3600
            cases.append((f"W{int(deg * 10)}B{lat}", lat * 3600 + 1234, l - eps))
            cases.append((f"E{int(deg * 10)}B{lat}", lat * 3600 + 1234, l + eps))
    cases += [("InB485", mpf("48.5") * 3600 + eps, 70000), ("InB56", 56 * 3600 - eps, 70000),
              ("InL135", 190000, mpf("13.5") * 3600 + eps),
              ("InL255", 190000, mpf("25.5") * 3600 - eps),
              ("OutB485", mpf("48.5") * 3600 - mpf("0.1"), 70000),
              ("OutB56", 56 * 3600 + mpf("0.1"), 70000),
              ("OutL135", 190000, mpf("13.5") * 3600 - mpf("0.1")),
              ("OutL255", 190000, mpf("25.5") * 3600 + mpf("0.1")),
              ("Warszawa", mpf("52.2297") * 3600, mpf("21.0122") * 3600)]
    lines = []
    records = []
    for name, b, l in cases:
        lat, lon = mpf(b) / 3600, mpf(l) / 3600
        xyz = ref.geodetic_to_cartesian(lat, lon, mpf(100))
        lines.append(f"{name} " + " ".join(fixed(v, 9) for v in xyz))
        records.append((name, lat, lon))
    write_list(os.path.join(FIXTURES, "pl2000", "XYZ_2000"), lines)
    write_pl2000(os.path.join(FIXTURES, "pl2000", "expected.txt"), records)


if __name__ == "__main__":
    if len(sys.argv) > 1:  # only the fixtures named, e.g. pl2000_samples pl2000_fixture
        for name in sys.argv[1:]:
            globals()[name]()
        sys.exit(0)
    carry_fixture()
    overflow_fixture()
    chain_fixture()
    samples_reference()
    worked_blh()
    range_fixture()
    pl2000_samples()
    pl2000_fixture()
