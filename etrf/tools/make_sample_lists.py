"""Writes the sample input lists of the transformation program into samples/etrf/:
the same points of Poland in ETRF2000 ep. 2011.0 (from their geodetic coordinates on
GRS80), ETRF89 and ETRF2005 ep. 2008.13 (ETRF2000 carried out with the published
transformations). Lists are Windows-1250 with CR LF line ends.

Run once from the top of the repository: python3 etrf/tools/make_sample_lists.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import geodetic_reference as ref  # noqa: E402
from mpmath import mp  # noqa: E402

# name, latitude deg N, longitude deg E, ellipsoidal height m, trailing comment
POINTS = [
    ("GDA1", 54.352025, 18.646638, 42.871, "s\u0142up_pomiarowy"),
    ("RP-101", 53.428543, 14.552812, 66.214, ""),
    ("SUW_0012", 54.111524, 22.930797, 205.630, ""),
    ("BIA-7", 53.132489, 23.168840, 173.905, "dach"),
    ("1203", 53.778422, 20.480119, 162.348, ""),
    ("Pkt_7", 53.013790, 18.598444, 96.127, ""),
    ("POZN", 52.406374, 16.925168, 117.560, "\u015bruba"),
    ("W-12/3", 52.229676, 21.012229, 141.702, ""),
    ("\u0141\u00f3d\u017a-12", 51.759248, 19.455983, 232.415, ""),
    ("LUB.45", 51.246454, 22.568446, 214.058, ""),
    ("WROC", 51.107885, 17.038538, 157.391, ""),
    ("2715", 51.935621, 15.506186, 109.846, "p\u0142yta"),
    ("K-3", 50.866077, 20.628569, 301.770, ""),
    ("KAT_101", 50.264892, 19.023782, 313.092, ""),
    ("KRAK_0057", 50.064650, 19.944980, 258.663, ""),
    ("RZE9", 50.041187, 21.999121, 251.480, ""),
    ("ZAK01", 49.299181, 19.949562, 878.240, "kopiec"),
    ("PRZ-2", 49.783760, 22.767840, 233.915, ""),
    ("JG_88", 50.904440, 15.719370, 383.376, ""),
    ("HEL", 54.608010, 18.801013, 34.120, "latarnia"),
    ("UG-1", 49.106000, 22.651000, 691.005, ""),
]

FRAMES = (1989, 2005, 2000)
HEADING = {2005: "Nr X Y Z"}


def fixed4(value):
    """The value rounded to 0.1 mm, as text with four decimals."""
    tenths_of_mm = int(mp.nint(value * 10000))
    sign = "-" if tenths_of_mm < 0 else ""
    whole, rest = divmod(abs(tenths_of_mm), 10000)
    return f"{sign}{whole}.{rest:04d}"


def main():
    out_dir = os.path.join(os.path.dirname(__file__), "..", "..", "samples", "etrf")
    os.makedirs(out_dir, exist_ok=True)
    for frame in FRAMES:
        lines = [HEADING[frame]] if frame in HEADING else []
        for name, lat, lon, h, comment in POINTS:
            xyz = ref.chain(2000, frame, ref.geodetic_to_cartesian(lat, lon, h))
            coords = " ".join(fixed4(v) for v in xyz)
            line = f"{name:<10} {coords}"
            if comment:
                line += f" {comment}"
            lines.append(line)
        path = os.path.join(out_dir, f"XYZ_{frame}")
        with open(path, "wb") as f:
            f.write("".join(l + "\r\n" for l in lines).encode("cp1250"))


if __name__ == "__main__":
    main()
