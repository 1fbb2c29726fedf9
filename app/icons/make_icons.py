#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the program's icon: a pocket calculator showing 3.14, in the 16
colours of the classic palette. One shape list on a 32 x 32 grid gives the
scalable org.tavcalc.TavCalc.svg and, through ImageMagick, the PNGs (the
32 x 32 one pixel for pixel), named after the application's id, under which
the icon is installed and looked up. Run it here after changing a shape; the
outputs are kept in git."""
import subprocess

APP_ID = "org.tavcalc.TavCalc"

BLACK, NAVY, TEAL, MAROON = "#000000", "#000080", "#008080", "#800000"
GREY, SILVER, WHITE, RED = "#808080", "#C0C0C0", "#FFFFFF", "#FF0000"

SEGMENTS = {  # seven-segment digits on a 3 x 5 grid: (x0, y0, x1, y1)
    "a": (0, 0, 3, 1), "b": (2, 0, 3, 3), "c": (2, 2, 3, 5), "d": (0, 4, 3, 5),
    "e": (0, 2, 1, 5), "f": (0, 0, 1, 3), "g": (0, 2, 3, 3),
}
DIGITS = {"1": "bc", "3": "abcdg", "4": "bcfg"}


def shapes():
    s = [
        ("rect", 2, 1, 30, 31, BLACK),   # outline of the case
        ("rect", 3, 2, 29, 30, GREY),    # the case
        ("rect", 3, 2, 29, 3, SILVER),   # its lit top edge
        ("rect", 3, 2, 4, 30, SILVER),   # and left edge
        ("rect", 5, 4, 27, 13, BLACK),   # display frame
        ("rect", 6, 5, 26, 12, WHITE),   # display
    ]
    x = 10
    for ch in "3.14":
        if ch == ".":
            s.append(("rect", x, 10, x + 1, 11, NAVY))
            x += 2
            continue
        for seg in DIGITS[ch]:
            x0, y0, x1, y1 = SEGMENTS[seg]
            s.append(("rect", x + x0, 5 + y0 + 1, x + x1, 5 + y1 + 1, NAVY))
        x += 4
    for row, top in enumerate((14, 18, 22, 26)):
        for col, left in enumerate((5, 11, 17, 23)):
            face = SILVER
            if (row, col) == (0, 3):
                face = RED
            elif (row, col) == (3, 3):
                face = TEAL
            s.append(("rect", left, top, left + 4, top + 3, BLACK))
            s.append(("rect", left, top, left + 3, top + 2, WHITE if face == SILVER else face))
            s.append(("rect", left + 1, top + 1, left + 3, top + 2, face))
    return s


def svg():
    out = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" '
           'width="256" height="256" shape-rendering="crispEdges">',
           '  <title>Tav Calc</title>']
    for _, x0, y0, x1, y1, colour in shapes():
        out.append(f'  <rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" '
                   f'fill="{colour}"/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def png(size):
    k = size / 32
    draw = []
    for _, x0, y0, x1, y1, colour in shapes():
        # ImageMagick's rectangle includes its far corner.
        draw += ["-fill", colour, "-draw",
                 f"rectangle {round(x0 * k)},{round(y0 * k)} "
                 f"{round(x1 * k) - 1},{round(y1 * k) - 1}"]
    subprocess.run(["convert", "-size", f"{size}x{size}", "xc:none", "+antialias", *draw,
                    "-define", "png:exclude-chunks=date,time", "-strip",
                    f"{APP_ID}-{size}.png"], check=True)


if __name__ == "__main__":
    with open(f"{APP_ID}.svg", "w", encoding="ascii") as f:
        f.write(svg())
    for size in (16, 22, 24, 32, 48, 64, 128, 256):
        png(size)
