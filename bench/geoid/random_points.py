"""Random points for the height benchmarks: a list of B, L in degrees, minutes, seconds and a
height (Windows-1250, CR LF) and the same points for PROJ's cct (L, B in degrees, h).

    python3 bench/geoid/random_points.py COUNT SEED LAT_MIN LAT_MAX LON_MIN LON_MAX LIST CCT_IN
"""
import random
import sys

n, seed = int(sys.argv[1]), int(sys.argv[2])
lat_min, lat_max, lon_min, lon_max = map(float, sys.argv[3:7])
list_path, cct_path = sys.argv[7], sys.argv[8]
random.seed(seed)
with open(list_path, "wb") as lst, open(cct_path, "w") as cct:
    for k in range(n):
        lat = random.uniform(lat_min, lat_max)
        lon = random.uniform(lon_min, lon_max)
        h = random.uniform(0, 1500)
        bd, bm = int(lat), int((lat - int(lat)) * 60)
        bs = round((lat - bd - bm / 60) * 3600, 5)
        ld, lm = int(lon), int((lon - int(lon)) * 60)
        ls = round((lon - ld - lm / 60) * 3600, 5)
        lst.write(f"P{k:07d} {bd} {bm} {bs:.5f} {ld} {lm} {ls:.5f} {h:.3f}\r\n".encode())
        cct.write(f"{ld + lm / 60 + ls / 3600:.10f} {bd + bm / 60 + bs / 3600:.10f} {h:.3f}\n")
