"""Writes N points spread over Poland (49-55 N, 14-24 E, 0-1500 m) as an ETRF89 input list
of the transformation program (name X Y Z komentarz, CR LF) and as plain "X Y Z" lines for
cct. Deterministic: the same N gives the same points.
Usage: python3 make_points.py N XYZ_LIST CCT_INPUT"""
import math
import random
import sys

A = 6378137.0
F = 1 / 298.257222101
E2 = F * (2 - F)


def main():
    count, list_path, cct_path = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    rng = random.Random(20240101)
    with open(list_path, "w", newline="") as kx, open(cct_path, "w") as cct:
        for i in range(count):
            lat = math.radians(rng.uniform(49.0, 55.0))
            lon = math.radians(rng.uniform(14.0, 24.0))
            h = rng.uniform(0.0, 1500.0)
            n = A / math.sqrt(1 - E2 * math.sin(lat) ** 2)
            x = (n + h) * math.cos(lat) * math.cos(lon)
            y = (n + h) * math.cos(lat) * math.sin(lon)
            z = (n * (1 - E2) + h) * math.sin(lat)
            kx.write(f"P{i} {x:.4f} {y:.4f} {z:.4f} pomiar\r\n")
            cct.write(f"{x:.4f} {y:.4f} {z:.4f}\n")


if __name__ == "__main__":
    main()
