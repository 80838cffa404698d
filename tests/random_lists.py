"""The one generator of random input lists for both batch tools: N random points over Poland
(and a few far away) with malformed, empty and odd lines among them. Deterministic: the
same arguments give the same bytes. Used by scripts/batch-identity.sh (long lists) and by
the Windows tools' identity check (tests/windows/identity.sh, short lists, "dense": an odd
line every few dozen, and points far off, down to the geocentre's refusal radius).
Usage: python3 tests/random_lists.py N FOLDER [dense]
Writes FOLDER/XYZ_1989, XYZ_2005, XYZ_2000 (one list, three names) and bl, blh_e, blh_n."""
import math
import random
import sys

A = 6378137.0
F = 1 / 298.257222101
E2 = F * (2 - F)
# One line of more than 1 MiB in each list: a block of the streams holds it alone.
LONG_COMMENT = "k" * (1 << 20) + "koniec"


def name(rng, k):
    # Names of every shape the lists meet: long (cut to 16 bytes), Polish letters
    # (Windows-1250), plain numbers.
    return rng.choice([f"P{k}", f"PUNKT_{k:07d}", f"\xa3\xf3d\xbf-{k}", f"{k}",
                       f"Bardzo_d\xb3uga_nazwa_{k}"])


def xyz_odd_line(rng, k):
    return rng.choice([
        "", "   ", "\t", "# komentarz", f"X{k} 1 2", f"X{k} abc 3686332.1 5099156.2",
        f"X{k} 1e5 2e5 3e5", f"X{k} 3686332,18 956976,30 5099156,17",
        f"X{k}\t3686332.1841\t956976.3043\t5099156.1703", f"X{k};3686332.1;956976.3;5099156.2",
        f"X{k} 1e4000 1 1", f"X{k} 1e2500 1 1", f"X{k} 1e300 1e300 1e300",
        f"X{k} 1e40 0 0", f"X{k} -1e37 2e36 5e36", f"X{k} 0 0 0", f"X{k} 999999 0 0",
        f"X{k} 0 0 -6356752.3", f"X{k} -3686332.18 -956976.30 -5099156.17",
        f"X{k} 6378137 0 0", f"X{k} 0 6378137 0", f"X{k} 1e-4950 6378137 1",
        f"X{k} 3686332.1841 956976.3043 5099156.1703 reszta linii \xb1\xe6",
        f"X{k} 3686332.1841 956976.3043 5099156.1703\rsrodek",
        f"X{k} 3686332.18410000000000000000001 956976.30430e0 +5099156.1703E+0",
        f"X{k} .5 5. -.0", f"X{k} 0x10 $10 10", f"X{k} 3686332.18 956976.30 5099156.17\x00nul",
        f"{'N' * 40} 3686332.1841 956976.3043 5099156.1703",
    ])


def cartesian(b, l, h):
    br, lr = math.radians(b), math.radians(l)
    n = A / math.sqrt(1 - E2 * math.sin(br) ** 2)
    return ((n + h) * math.cos(br) * math.cos(lr), (n + h) * math.cos(br) * math.sin(lr),
            (n * (1 - E2) + h) * math.sin(br))


# How often an odd line and a far point come: every so many lines.
SPARSE = {"xyz_odd": 331, "far": 97, "bl_odd": 307}
DENSE = {"xyz_odd": 37, "far": 53, "bl_odd": 41}


def xyz_lines(rng, count, every):
    for k in range(count):
        if k % every["xyz_odd"] == 0:
            yield xyz_odd_line(rng, k)
            continue
        if k == count // 2:
            yield f"LONG 3686332.1841 956976.3043 5099156.1703 {LONG_COMMENT}"
            continue
        if k % every["far"] == 0:  # anywhere on Earth, some outside PUW 1992's range
            deepest = -7e6 if every is DENSE else -5e4  # dense: near the geocentre too
            b, l, h = rng.uniform(-90, 90), rng.uniform(-180, 180), rng.uniform(deepest, 1e6)
        else:
            b, l, h = rng.uniform(49.0, 55.0), rng.uniform(14.0, 24.5), rng.uniform(0, 1500)
        x, y, z = cartesian(b, l, h)
        digits = 4 if k % 5 else rng.choice([0, 3, 5, 6, 9])
        comment = " pomiar" if k % 3 else ""
        yield f"{name(rng, k)} {x:.{digits}f} {y:.{digits}f} {z:.{digits}f}{comment}"


def dms(angle):
    d = int(angle)
    m = int((angle - d) * 60)
    s = ((angle - d) * 60 - m) * 60
    return d, m, s


def bl_odd_line(rng, k, with_height):
    h = " 123.456" if with_height else ""
    return rng.choice([
        "", "  ", f"0 51 0 0 19 0 0{h}", "0", f"Q{k}", f"Q{k} 51", f"Q{k} 51 30 1.5 19 30 1.5",
        f"Q{k} 51.5 30 1.5 19 30 1.5{h}", f"Q{k} $33 30 1.5 0x13 30 1.5{h}",
        f"Q{k} -51 30 1.5 19 30 1.5{h}", f"Q{k} 600000 30 1.5 19 30 1.5{h}",
        f"Q{k} 51 35791394 1.5 19 30 1.5{h}", f"Q{k} 51 30 1e5000 19 30 1.5{h}",
        f"Q{k} 51 30 1e300 19 30 1.5{h}", f"Q{k} 51 30 -1e300 19 30 1.5{h}",
        f"Q{k} 51 30 1.5 19 30 x{h}", f"Q{k} 51 90 100.5 19 75 200.25{h}",
        f"Q{k} 47 0 0 19 0 0{h}", f"Q{k} 56 0 0 25 0 0{h}", f"Q{k} 55 59 59.9 24 59 59.9{h}",
        f"Q{k}\t51\t30\t1.5\t19\t30\t1.5{h}", f"Q{k};51;30;1.5;19;30;1.5{h}",
        f"Q{k} 51 30 1.5 19 30 1.5 1e4999", f"Q{k} 51 30 1.5 19 30 1.5 -1e4931 reszta",
        f"Q{k} 51 30 1.5 19 30 1.5{h} komentarz \xb1\xe6",
        f"{'M' * 30} 51 30 1.5 19 30 1.5{h}", f"Q{k} 51 30 1.5\r19 30 1.5{h}",
        f"Q{k} 51 30 1.5 19 30 1.5\x00{h}", f"Q{k} 2147483647 0 0 19 0 0{h}",
    ])


def bl_lines(rng, count, with_height, every):
    for k in range(count):
        if k % every["bl_odd"] == 0:
            yield bl_odd_line(rng, k, with_height)
            continue
        if k == count // 2:
            yield f"LONG 51 x 19.85 19 36 3.24 100.25 {LONG_COMMENT}"
            continue
        if k % 89 == 0:  # around and beyond the model's area
            b, l = rng.uniform(46.0, 57.5), rng.uniform(11.0, 26.5)
        else:
            b, l = rng.uniform(49.0, 54.8), rng.uniform(14.1, 24.1)
        bd, bm, bs = dms(b)
        ld, lm, ls = dms(l)
        text = f"{name(rng, k)} {bd} {bm} {bs:.5f} {ld} {lm} {ls:.5f}"
        if with_height:
            text += f" {rng.uniform(-30, 2600):.3f}"
        yield text


def write_list(path, lines, rng):
    # CR LF mostly, a few LF-only ends; 0x1A ends the list, what follows it is never read.
    with open(path, "wb") as out:
        for line in lines:
            end = "\n" if rng.random() < 0.01 else "\r\n"
            out.write((line + end).encode("latin-1"))
        out.write(b"\x1aP_PO_KONCU 3686332.1841 956976.3043 5099156.1703\r\n")


def main():
    count, folder = int(sys.argv[1]), sys.argv[2]
    every = DENSE if sys.argv[3:] == ["dense"] else SPARSE
    rng = random.Random(15015)
    write_list(f"{folder}/XYZ_1989", xyz_lines(rng, count, every), rng)
    for frame in ("2005", "2000"):
        with open(f"{folder}/XYZ_1989", "rb") as source, open(f"{folder}/XYZ_{frame}", "wb") as copy:
            copy.write(source.read())
    for list_name, with_height in (("bl", False), ("blh_e", True), ("blh_n", True)):
        write_list(f"{folder}/{list_name}", bl_lines(rng, count, with_height, every), rng)


if __name__ == "__main__":
    main()
