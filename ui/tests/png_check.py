#!/usr/bin/env python3
"""Checks a PNG of the map against the raw pixels it was made from, with python's zlib only:
the signature, every chunk's CRC-32, an 8-bit RGB header, the zlib stream (whose Adler-32
zlib checks) and each row, filter type 0, against the raw RGB bytes.
    png_check.py PNG RAW_RGB   -> exit 0 when they agree"""
import struct
import sys
import zlib


def main(png_path, raw_path):
    data = open(png_path, "rb").read()
    raw = open(raw_path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("no PNG signature")
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        (crc,) = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        if zlib.crc32(kind + body) != crc:
            sys.exit("bad CRC in " + kind.decode())
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 2, 0):
        sys.exit("not 8-bit RGB without interlace")
    pixels = zlib.decompress(idat)
    row = width * 3
    if len(pixels) != height * (row + 1) or len(raw) != height * row:
        sys.exit("sizes differ")
    for y in range(height):
        line = pixels[y * (row + 1):(y + 1) * (row + 1)]
        if line[0] != 0 or line[1:] != raw[y * row:(y + 1) * row]:
            sys.exit("row %d differs" % y)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
