#!/usr/bin/env python3
"""Draws the program's pictures and writes them as 8-bit BMP files.

Every picture is drawn here pixel by pixel, so running the script again gives
byte-identical files. The files are palette-indexed (256 entries, the 16 VGA
colours first), uncompressed and bottom-up. The bottom-left pixel of each
picture is its background colour, which the buttons and the image draw
transparent. The vector forms (the .svg beside each picture) are written by
hand on the same pixel grid; a change of shape here belongs in them too.

    scripts/make_pictures.py                 rewrite the pictures in resources/
    scripts/make_pictures.py --preview DIR   also write PNG previews (x8) to DIR
"""

import argparse
import os
import struct
import sys
import zlib

# The 16 VGA colours in their usual palette order; the remaining entries are black.
VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
PALETTE = VGA + [(0, 0, 0)] * (256 - len(VGA))

BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)


class Picture:
    """A grid of palette indices; (0, 0) is the top-left pixel."""

    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        self.rows = [[background] * width for _ in range(height)]

    def set(self, x, y, colour):
        self.rows[y][x] = colour

    def get(self, x, y):
        return self.rows[y][x]

    def paste(self, other, left, top):
        for y, row in enumerate(other.rows):
            self.rows[top + y][left:left + len(row)] = row


def bmp_bytes(pic):
    """The BMP file of a picture: file header, info header, palette, bottom-up rows."""
    stride = (pic.width + 3) & ~3
    pixels = bytearray()
    for row in reversed(pic.rows):
        pixels += bytes(row) + bytes(stride - pic.width)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    info = struct.pack(
        "<IiiHHIIiiII",
        40, pic.width, pic.height,  # positive height: bottom-up
        1, 8, 0,                    # one plane, 8 bits per pixel, BI_RGB
        len(pixels),
        3780, 3780,                 # 96 dpi in pixels per metre
        len(PALETTE), 0)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + palette + bytes(pixels)


def png_bytes(pic, scale):
    """A nearest-neighbour enlargement as an RGB PNG, for looking at the result."""
    raw = bytearray()
    for row in pic.rows:
        line = bytearray(b"\0")  # filter type: none
        for index in row:
            line += bytes(PALETTE[index]) * scale
        raw += bytes(line) * scale

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    ihdr = struct.pack(">IIBBBBB", pic.width * scale, pic.height * scale, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


# --- Day arrows -------------------------------------------------------------

def triangle(width, height, left, top, base, pointing_left):
    """A black triangle on silver with a two-pixel tip.

    Each row is one pixel shorter than the row nearer the middle, which gives
    clean 45-degree edges; the two middle rows are `base` pixels long and the
    triangle is 2 * base rows tall.
    """
    pic = Picture(width, height, SILVER)
    for i in range(2 * base):
        length = 1 + min(i, 2 * base - 1 - i)  # 1 at the ends, base in the middle
        for j in range(length):
            x = left + j if not pointing_left else left + base - 1 - j
            pic.set(x, top + i, BLACK)
    return pic


def prev_day():
    return triangle(12, 10, left=4, top=1, base=4, pointing_left=True)


def next_day():
    return triangle(9, 8, left=3, top=0, base=4, pointing_left=False)


# --- Button glyphs (normal and disabled side by side) -------------------------

GLYPH = 18


def glyph_strip(shape, edge, fill):
    """Two 18 x 18 images on olive: the glyph, then its greyed disabled form.

    `shape` is the set of (x, y) pixels of the glyph. In the normal image its
    border pixels take `edge` and the inner ones `fill`. The disabled image is
    the shape in grey over a white copy moved one pixel down and right, the
    usual engraved look of a disabled glyph.
    """
    normal = Picture(GLYPH, GLYPH, OLIVE)
    for x, y in shape:
        inner = all(n in shape for n in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))
        normal.set(x, y, fill if inner else edge)

    disabled = Picture(GLYPH, GLYPH, OLIVE)
    for x, y in shape:
        if x + 1 < GLYPH and y + 1 < GLYPH:
            disabled.set(x + 1, y + 1, WHITE)
    for x, y in shape:
        disabled.set(x, y, GREY)

    strip = Picture(2 * GLYPH, GLYPH, OLIVE)
    strip.paste(normal, 0, 0)
    strip.paste(disabled, GLYPH, 0)
    return strip


def band(columns, top_of, thickness):
    """Pixels of a stroke that is `thickness` pixels tall in each column."""
    return {(x, top_of(x) + k) for x in columns for k in range(thickness)}


def ok_check():
    # A short arm falling to the bottom vertex at column 7, then a long arm
    # rising to the top right, both at 45 degrees and four pixels tall.
    short = band(range(2, 8), lambda x: 6 + (x - 2), 4)
    long_ = band(range(7, 16), lambda x: 11 - (x - 7), 4)
    return glyph_strip(short | long_, edge=GREEN, fill=LIME)


def cancel_x():
    # Two diagonals through the centre, symmetric in both axes.
    down = band(range(3, 15), lambda x: x - 1, 3)
    up = band(range(3, 15), lambda x: GLYPH - 2 - x, 3)
    return glyph_strip(down | up, edge=MAROON, fill=RED)


# --- Calendar page ---------------------------------------------------------

CALPAGE = [
    # Teal is the transparent background and appears nowhere inside the page.
    "........................",
    "......GG........GG......",
    "......GS........GS......",
    "..KKKKGSKKKKKKKKGSKKKK..",
    "..KRRRGSRRRRRRRRGSRRRK..",
    "..KRRRKKRRRRRRRRKKRRRK..",
    "..KRRRRRRRRRRRRRRRRRRK..",
    "..KRRRRRRRRRRRRRRRRRRK..",
    "..KRRRRRRRRRRRRRRRRRRK..",
    "..KKKKKKKKKKKKKKKKKKKK..",
    "..KWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWNNWNNWNNWWK..",
    "..KWWWWWWWWNNWNNWNNWWK..",
    "..KWWWWWWWWWWWWWWWWWWK..",
    "..KWWNNWNNWNNWRRWNNWWK..",
    "..KWWNNWNNWNNWRRWNNWWK..",
    "..KWWWWWWWWWWWWWWWWWWK..",
    "..KWWNNWNNWNNWNNWNNWWK..",
    "..KWWNNWNNWNNWNNWNNWWK..",
    "..KWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWK..",
    "..KKKKKKKKKKKKKKKKKKKK..",
    "........................",
]
CALPAGE_KEY = {".": TEAL, "K": BLACK, "W": WHITE, "R": RED, "N": NAVY,
               "G": GREY, "S": SILVER}


def cal_page():
    pic = Picture(24, 24, TEAL)
    assert len(CALPAGE) == pic.height
    for y, line in enumerate(CALPAGE):
        assert len(line) == pic.width, y
        for x, ch in enumerate(line):
            pic.set(x, y, CALPAGE_KEY[ch])
    return pic


PICTURES = [
    ("resources/component/pictures/prevday.bmp", prev_day),
    ("resources/component/pictures/nextday.bmp", next_day),
    ("resources/platform/pictures/okcheck.bmp", ok_check),
    ("resources/component/pictures/cancelx.bmp", cancel_x),
    ("resources/component/pictures/calpage.bmp", cal_page),
]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", metavar="DIR", help="also write PNG previews here")
    args = parser.parse_args(argv)
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    for path, draw in PICTURES:
        pic = draw()
        target = os.path.join(top, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as f:
            f.write(bmp_bytes(pic))
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            name = os.path.splitext(os.path.basename(path))[0] + ".png"
            with open(os.path.join(args.preview, name), "wb") as f:
                f.write(png_bytes(pic, 8))
        print(path, f"{pic.width}x{pic.height}")


if __name__ == "__main__":
    main(sys.argv[1:])
