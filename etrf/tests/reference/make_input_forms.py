"""Reference values for the input forms of KOORDEX (B, L, H; PUW 1992; PL-2000), computed by
PROJ's cct, independently of the C++ code. Run once from the top of the repository; the
outputs are committed under etrf/tests/fixtures/input_forms/:
  blh_2000     the points as B, L in degrees, minutes, seconds (9 decimals) and H (6)
  XYZ_2000     the same points as X, Y, Z (9 decimals): cct +proj=cart
  xy92_2000    PUW 1992 x, y of the points (6 decimals): cct +proj=tmerc, k 0.9993
  xy2000_2000  PL-2000 x, y of the points in the zone of each (6 decimals)
  expected.txt per point: name, B L (degrees) from cct -I of its PUW 1992 x, y, B L from
               cct -I of its PL-2000 x, y, X Y Z, x92 y92, zone x2000 y2000
"""
import os
import subprocess
from decimal import Decimal, ROUND_HALF_EVEN

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "fixtures", "input_forms")

PUW92 = "+proj=tmerc +lon_0=19 +k=0.9993 +x_0=500000 +y_0=-5300000 +ellps=GRS80"


def pl2000(zone):
    return (f"+proj=tmerc +lon_0={3 * zone} +k=0.999923 +x_0={zone * 1000000 + 500000} "
            "+y_0=0 +ellps=GRS80")


def zone_of(lon):
    # Zone 5 west of 16.5 E, 6 to 19.5, 7 to 22.5, 8 east of it (19.5 itself: zone 6).
    if lon < 16.5:
        return 5
    if lon <= 19.5:
        return 6
    if lon < 22.5:
        return 7
    return 8


def cct(definition, triples, inverse=False):
    text = "".join(f"{a} {b} {c}\n" for a, b, c in triples)
    args = ["cct", "-d", "12"] + (["-I"] if inverse else []) + definition.split()
    out = subprocess.run(args, input=text, capture_output=True, text=True, check=True).stdout
    return [tuple(Decimal(v) for v in line.split()[:3]) for line in out.splitlines() if line]


def fixed(value, decimals):
    return str(Decimal(value).quantize(Decimal(1).scaleb(-decimals), ROUND_HALF_EVEN))


def dms(degrees):
    d = Decimal(degrees)
    whole = int(d)
    minutes_all = (d - whole) * 60
    minutes = int(minutes_all)
    seconds = (minutes_all - minutes) * 60
    return f"{whole} {minutes} {fixed(seconds, 9)}"


# Corners, the middle and the zone edges of Poland, at heights from below sea level to
# the Tatras; degrees given to 9 decimals so the lists hold them exactly.
POINTS = [
    ("NW", "54.512345678", "14.234567891", "48.123456"),
    ("NE", "54.398765432", "23.487654321", "181.654321"),
    ("SW", "50.312345678", "14.912345678", "402.987654"),
    ("SE", "49.123456789", "22.712345678", "1203.456789"),
    ("RYSY", "49.179548000", "20.088087000", "2540.123456"),
    ("C", "52.000000000", "19.000000000", "100.000000"),
    ("ZULAWY", "54.123456789", "19.123456789", "-1.812345"),
    ("E16_5", "51.234567891", "16.499999999", "150.000001"),
    ("W16_5", "51.234567891", "16.500000001", "150.000001"),
    ("E19_5", "52.876543219", "19.499999999", "75.500000"),
    ("E22_5", "50.765432198", "22.499999999", "233.250000"),
    ("W22_5", "50.765432198", "22.500000001", "233.250000"),
    ("HEL", "54.608765432", "18.801234567", "1.000000"),
    ("BIESZCZADY", "49.070000000", "22.850000000", "1346.000000"),
]


def write_list(name, lines):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1250"))


def main():
    os.makedirs(OUT, exist_ok=True)
    geodetic = [(Decimal(lon), Decimal(lat), Decimal(h)) for _, lat, lon, h in POINTS]
    xyz = cct("+proj=cart +ellps=GRS80", geodetic)
    puw = cct(PUW92, [(lon, lat, 0) for lon, lat, _ in geodetic])
    zones = [zone_of(float(lon)) for lon, _, _ in geodetic]
    pl = [cct(pl2000(z), [(lon, lat, 0)])[0] for z, (lon, lat, _) in zip(zones, geodetic)]
    # The plane lists as written (6 decimals), taken back by PROJ's inverse.
    puw_written = [(Decimal(fixed(e, 6)), Decimal(fixed(n, 6))) for e, n, _ in puw]
    pl_written = [(Decimal(fixed(e, 6)), Decimal(fixed(n, 6))) for e, n, _ in pl]
    puw_back = cct(PUW92, [(e, n, 0) for e, n in puw_written], inverse=True)
    pl_back = [cct(pl2000(z), [(e, n, 0)], inverse=True)[0] for z, (e, n) in zip(zones, pl_written)]

    names = [p[0] for p in POINTS]
    write_list("blh_2000", [f"{n} {dms(lat)} {dms(lon)} {h}"
                            for n, (lon, lat, h) in zip(names, geodetic)])
    write_list("XYZ_2000", [f"{n} {fixed(x, 9)} {fixed(y, 9)} {fixed(z, 9)}"
                            for n, (x, y, z) in zip(names, xyz)])
    write_list("xy92_2000", [f"{n} {n_} {e}" for n, (e, n_) in zip(names, puw_written)])
    write_list("xy2000_2000", [f"{n} {n_} {e}" for n, (e, n_) in zip(names, pl_written)])
    with open(os.path.join(OUT, "expected.txt"), "w") as f:
        f.write("# name  B L from xy92 (deg)  B L from xy2000 (deg)  X Y Z (m)  x92 y92 (m)"
                "  zone x2000 y2000 (m); PROJ cct\n")
        for k, n in enumerate(names):
            f.write(" ".join([n, str(puw_back[k][1]), str(puw_back[k][0]), str(pl_back[k][1]),
                              str(pl_back[k][0]), *(str(v) for v in xyz[k]), str(puw[k][1]),
                              str(puw[k][0]), str(zones[k]), str(pl[k][1]), str(pl[k][0])])
                    + "\n")


if __name__ == "__main__":
    main()
