#!/usr/bin/env python3
"""Writes the calendar's artwork: one SVG file per bitmap resource, in this folder.

Every picture is drawn on the pixel grid of its own size with whole-pixel
rectangles, polygons and text in "DejaVu Sans"; only SVG Tiny elements that
the Qt SVG renderer draws are used (no filters, masks, CSS or references to
other files). The places of the buttons follow the window's hot-spot table,
given below in window coordinates and turned into each picture's own.

    python3 make_artwork.py          # rewrites every *.svg next to this file

Standard library only; the build uses the SVG files, not this script.
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "DejaVu Sans"

INK = "#1b2623"
HILITE = "#ffffff"
SHADOW = "#6f6a5c"
FACE_TOP = "#fbfaf6"
FACE_BOT = "#d8d2c3"
PANEL = "#cfc9b9"       # the control area
PANEL_DARK = "#b3ac99"
DESK = "#1d5646"        # around the month frames
DESK_LIGHT = "#2a6f5b"
FRAME = "#ffffff"       # the month frames
DISPLAY = "#102820"     # digit window and scheme strip: RGB(16, 40, 32)
LIT = "#78e6aa"         # lit segments: RGB(120, 230, 170)
UNLIT = "#1c3d31"
GOLD = "#d9a72e"
RED = "#c62828"

# Window coordinates (left, top, right, bottom; right and bottom outside).
PANEL_FILLS = [(16, 12, 188, 151), (201, 12, 373, 151), (16, 160, 188, 299), (201, 160, 373, 299)]
CLOSE = (410, 21, 434, 41)
PRINT = (447, 21, 468, 40)
SWITCH_AT = (408, 66)       # BMP_MAS / BMP_HIJ, 57 × 17
UPDWN_AT = (404, 89)        # 65 × 60
BUTTONS = {"up": (409, 94, 430, 113), "down": (409, 124, 430, 143),
           "font": (442, 94, 463, 113), "brush": (442, 124, 463, 143)}
PAL_AT = (406, 91)          # 62 × 57, cells 15 × 14 from (407, 92)
TODAY = (387, 162, 486, 197)
DIGITS_AT = (390, 165)      # 21 × 29, 24 apart
DIGIT_FILL = (390, 165, 484, 194)
FLAG_AT = (402, 205)        # 69 × 20
FLAGS = [(403, 211, 418, 223), (420, 211, 435, 223), (437, 211, 452, 223), (454, 211, 469, 223)]
GSR_AT = (390, 226)         # 94 × 18
YEAR_DOWN = (391, 227, 405, 243)
YEAR_UP = (469, 227, 483, 243)
SLIDER = (409, 227, 464, 243)
SCHEME_STRIP = (388, 250, 488, 266)

PALETTE = [(0, 0, 0), (128, 128, 128), (192, 192, 192), (255, 255, 255),
           (0, 0, 128), (0, 0, 255), (0, 128, 0), (0, 255, 0),
           (128, 0, 0), (255, 0, 0), (0, 128, 128), (0, 255, 255),
           (128, 0, 128), (255, 0, 255), (128, 128, 0), (255, 255, 0)]


def local(rect, origin):
    return (rect[0] - origin[0], rect[1] - origin[1], rect[2] - origin[0], rect[3] - origin[1])


def svg(width, height, body, defs=""):
    head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n')
    if defs:
        head += f"<defs>{defs}</defs>\n"
    return head + "\n".join(body) + "\n</svg>\n"


def rect(x, y, w, h, fill):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}"/>'


def box(r, fill):
    return rect(r[0], r[1], r[2] - r[0], r[3] - r[1], fill)


def text(x, y, s, size, fill=INK, anchor="middle", weight="normal"):
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" '
            f'font-weight="{weight}" fill="{fill}" text-anchor="{anchor}">{s}</text>')


def poly(points, fill):
    pts = " ".join(f"{x},{y}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}"/>'


FACE_GRADIENT = ('<linearGradient id="face" x1="0" y1="0" x2="0" y2="1">'
                 f'<stop offset="0" stop-color="{FACE_TOP}"/>'
                 f'<stop offset="1" stop-color="{FACE_BOT}"/></linearGradient>')


def raised(r):
    """A button face filling r exactly: dark outline, light and dark bevels."""
    x0, y0, x1, y1 = r
    w, h = x1 - x0, y1 - y0
    return [rect(x0, y0, w, h, INK),
            rect(x0 + 1, y0 + 1, w - 2, h - 2, SHADOW),
            rect(x0 + 1, y0 + 1, w - 3, h - 3, HILITE),
            rect(x0 + 2, y0 + 2, w - 4, h - 4, "url(#face)")]


def groove(r):
    """An engraved frame just inside r: a dark line with a light one below and right of it."""
    x0, y0, x1, y1 = r
    w, h = x1 - x0, y1 - y0
    return [f'<rect x="{x0 + 1.5}" y="{y0 + 1.5}" width="{w - 2}" height="{h - 2}" fill="none" '
            f'stroke="{HILITE}" stroke-width="1"/>',
            f'<rect x="{x0 + 0.5}" y="{y0 + 0.5}" width="{w - 2}" height="{h - 2}" fill="none" '
            f'stroke="{SHADOW}" stroke-width="1"/>']


def sunken(r, fill):
    x0, y0, x1, y1 = r
    w, h = x1 - x0, y1 - y0
    return [rect(x0, y0, w, h, HILITE), rect(x0, y0, w - 1, h - 1, SHADOW),
            rect(x0 + 1, y0 + 1, w - 2, h - 2, fill)]


# --- BMP_MAIN -------------------------------------------------------------

def bmp_main():
    b = [rect(0, 0, 496, 313, DESK)]
    b.append('<rect x="0" y="0" width="380" height="313" fill="url(#desk)"/>')
    for (x0, y0, x1, y1) in PANEL_FILLS:
        b.append(rect(x0 - 4, y0 - 4, x1 - x0 + 8, y1 - y0 + 8, "#143e33"))
        b.append(rect(x0 - 3, y0 - 3, x1 - x0 + 6, y1 - y0 + 6, FRAME))
        b.append(rect(x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2, "#0b1f19"))
        b.append(rect(x0, y0, x1 - x0, y1 - y0, "#000000"))
    # Control area.
    b.append(rect(379, 0, 117, 313, INK))
    b.append(rect(380, 0, 116, 313, PANEL))
    b.append(rect(380, 0, 1, 313, HILITE))
    b.append(rect(495, 0, 1, 313, PANEL_DARK))
    b += groove((386, 13, 491, 49))
    # Close button: a power sign.
    b += raised(CLOSE)
    cx, cy = (CLOSE[0] + CLOSE[2]) / 2, (CLOSE[1] + CLOSE[3]) / 2
    b.append(f'<path d="M {cx - 3.5} {cy - 4.2} A 5.5 5.5 0 1 0 {cx + 3.5} {cy - 4.2}" '
             f'fill="none" stroke="{RED}" stroke-width="2"/>')
    b.append(rect(int(cx) - 1, CLOSE[1] + 3, 2, 8, RED))
    # Print button: a printer.
    b += raised(PRINT)
    px, py = PRINT[0], PRINT[1]
    b.append(rect(px + 6, py + 3, 9, 5, HILITE))
    b.append(f'<rect x="{px + 6.5}" y="{py + 3.5}" width="8" height="5" fill="none" '
             f'stroke="{INK}" stroke-width="1"/>')
    b.append(rect(px + 3, py + 8, 15, 6, "#5a5e63"))
    b.append(rect(px + 14, py + 9, 2, 1, "#8fe08f"))
    b.append(rect(px + 6, py + 12, 9, 4, HILITE))
    b.append(rect(px + 7, py + 13, 7, 1, "#9aa0a6"))
    # Recess behind the mode switch and the four buttons.
    b.append(box((SWITCH_AT[0] - 2, SWITCH_AT[1] - 2, SWITCH_AT[0] + 59, SWITCH_AT[1] + 19),
                 PANEL_DARK))
    b.append(box((UPDWN_AT[0] - 1, UPDWN_AT[1] - 1, UPDWN_AT[0] + 66, UPDWN_AT[1] + 61),
                 PANEL_DARK))
    # The year's window: its frame is the today hot-spot.
    x0, y0, x1, y1 = TODAY
    b.append(box(TODAY, SHADOW))
    b.append(box((x0 + 1, y0 + 1, x1, y1), HILITE))
    b.append(box((x0 + 1, y0 + 1, x1 - 1, y1 - 1), "#33403b"))
    b.append(box((x0 + 2, y0 + 2, x1 - 2, y1 - 2), DISPLAY))
    # The Hijri scheme strip.
    sx0, sy0, sx1, sy1 = SCHEME_STRIP
    b.append(box((sx0 - 2, sy0 - 2, sx1 + 2, sy1 + 2), SHADOW))
    b.append(box((sx0 - 1, sy0 - 1, sx1 + 2, sy1 + 2), HILITE))
    b.append(box((sx0 - 1, sy0 - 1, sx1 + 1, sy1 + 1), "#33403b"))
    b.append(box(SCHEME_STRIP, DISPLAY))
    # Name plate.
    b += groove((386, 275, 491, 305))
    b.append(crescent(400, 290, 8, PANEL, DESK))
    b.append(text(447, 296, "almanu", 15, DESK, weight="bold"))
    defs = FACE_GRADIENT + ('<linearGradient id="desk" x1="0" y1="0" x2="1" y2="1">'
                            f'<stop offset="0" stop-color="{DESK_LIGHT}"/>'
                            f'<stop offset="1" stop-color="{DESK}"/></linearGradient>')
    return svg(496, 313, b, defs)


def crescent(cx, cy, r, background, ink):
    return (f'<g><circle cx="{cx}" cy="{cy}" r="{r}" fill="{ink}"/>'
            f'<circle cx="{cx + r * 0.45}" cy="{cy - r * 0.2}" r="{r * 0.82}" fill="{background}"/></g>')


# --- mode switch ----------------------------------------------------------

def bmp_switch(hijri):
    b = [rect(0, 0, 57, 17, INK), rect(1, 1, 55, 15, "#52584f")]
    knob = (23, 1, 56, 16) if hijri else (1, 1, 34, 16)
    other_x = 11 if hijri else 45
    b.append(text(other_x, 12.5, "M" if hijri else "H", 10, "#b9c2b4", weight="bold"))
    x0, y0, x1, y1 = knob
    b.append(box(knob, HILITE))
    b.append(box((x0 + 1, y0 + 1, x1, y1), SHADOW))
    b.append(box((x0 + 1, y0 + 1, x1 - 1, y1 - 1), GOLD if hijri else "#3aa776"))
    b.append(text((x0 + x1) / 2, 11.5, "HIJRI" if hijri else "MASEHI", 7,
                  INK if hijri else HILITE, weight="bold"))
    return svg(57, 17, b)


# --- the four buttons and the palette --------------------------------------

def bmp_updwn():
    b = [rect(0, 0, 65, 60, PANEL)]
    for name, r in BUTTONS.items():
        lr = local(r, UPDWN_AT)
        b += raised(lr)
        x0, y0, x1, y1 = lr
        cx = (x0 + x1) / 2
        if name == "up":
            b.append(poly([(cx, y0 + 5), (cx + 6, y0 + 13), (cx - 6, y0 + 13)], DESK))
        elif name == "down":
            b.append(poly([(cx, y1 - 5), (cx + 6, y1 - 13), (cx - 6, y1 - 13)], DESK))
        elif name == "font":
            b.append(text(cx, y1 - 5, "Aa", 10, INK, weight="bold"))
        else:
            b.append(rect(x0 + 5, y0 + 5, 11, 9, INK))
            b.append(rect(x0 + 6, y0 + 6, 5, 7, "#000000"))
            b.append(rect(x0 + 11, y0 + 6, 4, 7, "#c0c0c0"))
    # Between each pair: the page and the look.
    b.append(text(16, 32.5, "hal", 7, SHADOW))
    b.append(text(49, 32.5, "gaya", 7, SHADOW))
    return svg(65, 60, b, FACE_GRADIENT)


def bmp_pal():
    b = [rect(0, 0, 62, 57, "#000000")]
    for i, (r, g, bl) in enumerate(PALETTE):
        column, row = divmod(i, 4)
        x = 407 + 15 * column - PAL_AT[0]
        y = 92 + 14 * row - PAL_AT[1]
        b.append(rect(x, y, 14, 13, f"#{r:02x}{g:02x}{bl:02x}"))
    return svg(62, 57, b)


# --- digits -----------------------------------------------------------------

SEGMENTS = {  # a b c d e f g
    "0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc",
    "5": "afgcd", "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def segment_polygon(name):
    # A 21 × 29 cell: segments 3 pixels thick with pointed ends.
    left, right, top, mid, bottom, t = 3, 17, 2, 14, 26, 3
    h = t / 2
    def horizontal(y):
        return [(left + 1, y), (left + 1 + h, y - h), (right - 1 - h, y - h), (right - 1, y),
                (right - 1 - h, y + h), (left + 1 + h, y + h)]
    def vertical(x, y0, y1):
        return [(x, y0 + 1), (x + h, y0 + 1 + h), (x + h, y1 - 1 - h), (x, y1 - 1),
                (x - h, y1 - 1 - h), (x - h, y0 + 1 + h)]
    return {"a": horizontal(top + h), "g": horizontal(mid), "d": horizontal(bottom - h),
            "f": vertical(left, top + h, mid), "b": vertical(right, top + h, mid),
            "e": vertical(left, mid, bottom - h), "c": vertical(right, mid, bottom - h)}[name]


def bmp_digit(d):
    b = [rect(0, 0, 21, 29, DISPLAY)]
    for name in "abcdefg":
        b.append(poly(segment_polygon(name), LIT if name in SEGMENTS[d] else UNLIT))
    return svg(21, 29, b)


# --- flags ------------------------------------------------------------------

def flag(n, r):
    x0, y0, x1, y1 = r
    w, h = x1 - x0, y1 - y0
    b = []
    if n == 0:  # Indonesia
        b += [rect(x0, y0, w, h // 2, "#ce1126"), rect(x0, y0 + h // 2, w, h - h // 2, "#ffffff")]
    elif n == 1:  # Germany
        b += [rect(x0, y0, w, 4, "#000000"), rect(x0, y0 + 4, w, 4, "#dd0000"),
              rect(x0, y0 + 8, w, h - 8, "#ffce00")]
    elif n == 2:  # Turkey
        b.append(rect(x0, y0, w, h, "#e30a17"))
        cy = y0 + h / 2
        b.append(f'<circle cx="{x0 + 5.5}" cy="{cy}" r="3.6" fill="#ffffff"/>')
        b.append(f'<circle cx="{x0 + 6.5}" cy="{cy}" r="2.9" fill="#e30a17"/>')
        b.append(poly([(x0 + 8.6, cy), (x0 + 11.2, cy - 1.1), (x0 + 10.0, cy + 1.6),
                       (x0 + 10.0, cy - 1.6), (x0 + 11.2, cy + 1.1)], "#ffffff"))
    else:  # United Kingdom
        b.append(rect(x0, y0, w, h, "#012169"))
        b.append(f'<path d="M {x0} {y0} L {x1} {y1} M {x1} {y0} L {x0} {y1}" stroke="#ffffff" '
                 f'stroke-width="2.6"/>')
        b.append(f'<path d="M {x0} {y0} L {x1} {y1} M {x1} {y0} L {x0} {y1}" stroke="#c8102e" '
                 f'stroke-width="1"/>')
        b.append(rect(x0, y0 + h / 2 - 2, w, 4, "#ffffff"))
        b.append(rect(x0 + w / 2 - 2, y0, 4, h, "#ffffff"))
        b.append(rect(x0, y0 + h / 2 - 1, w, 2, "#c8102e"))
        b.append(rect(x0 + w / 2 - 1, y0, 2, h, "#c8102e"))
    return b


def bmp_flag():
    b = [rect(0, 0, 69, 20, PANEL)]
    for n, r in enumerate(FLAGS):
        lr = local(r, FLAG_AT)
        b.append(box((lr[0] - 1, lr[1] - 1, lr[2] + 1, lr[3] + 1), INK))
        b += flag(n, lr)
        # The unlit marker over each flag.
        b.append(rect(390 + 17 * (n + 1) - FLAG_AT[0], 0, 8, 3, "#7b7565"))
    return svg(69, 20, b)


def bmp_dio_on():
    return svg(8, 3, [rect(0, 0, 8, 3, "#b71c1c"), rect(1, 0, 6, 2, "#ff5a3c"),
                      rect(2, 0, 3, 1, "#ffc2a8")])


# --- year arrows and page slider --------------------------------------------

def bmp_gsr(page):
    b = [rect(0, 0, 94, 18, PANEL)]
    for r, left in ((YEAR_DOWN, True), (YEAR_UP, False)):
        lr = local(r, GSR_AT)
        b += raised(lr)
        x0, y0, x1, y1 = lr
        cy = (y0 + y1) / 2
        if left:
            b.append(poly([(x0 + 3.5, cy), (x1 - 4, cy - 5), (x1 - 4, cy + 5)], DESK))
        else:
            b.append(poly([(x1 - 3.5, cy), (x0 + 4, cy - 5), (x0 + 4, cy + 5)], DESK))
    sx0, sy0, sx1, sy1 = local(SLIDER, GSR_AT)
    b += sunken((sx0, sy0, sx1, sy1), "#b7b09e")
    b.append(rect(sx0 + 3, 8, sx1 - sx0 - 6, 2, "#6f6a5c"))
    for tick in (27, 47, 66):
        b.append(rect(tick, 12, 1, 3, SHADOW))
    knob_left = {1: sx0 + 1, 2: 39, 3: sx1 - 17}[page]
    kr = (knob_left, sy0 + 1, knob_left + 16, sy1 - 1)
    b += raised(kr)
    b.append(text(knob_left + 8, 12.5, str(page), 9, DESK, weight="bold"))
    return svg(94, 18, b, FACE_GRADIENT)


# --- icon -------------------------------------------------------------------

def ico_main():
    b = [rect(3, 5, 26, 25, INK), rect(4, 6, 24, 23, "#fdfbf4"),
         rect(4, 6, 24, 7, DESK), rect(9, 3, 2, 5, SHADOW), rect(21, 3, 2, 5, SHADOW)]
    for row in range(3):
        for col in range(4):
            b.append(rect(7 + 5 * col, 16 + 4 * row, 3, 2, "#8a8474"))
    b.append(crescent(23, 24, 6, "#fdfbf4", GOLD))
    return svg(32, 32, b)


def write(name, content, written):
    with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(content)
    written.append(name)


def main():
    written = []
    write("BMP_MAIN", bmp_main(), written)
    write("BMP_MAS", bmp_switch(False), written)
    write("BMP_HIJ", bmp_switch(True), written)
    write("BMP_UPDWN", bmp_updwn(), written)
    write("BMP_PAL", bmp_pal(), written)
    for d in "0123456789":
        write("BMP_DIG" + d, bmp_digit(d), written)
    write("BMP_FLAG", bmp_flag(), written)
    write("BMP_DIO_ON", bmp_dio_on(), written)
    for page in (1, 2, 3):
        write(f"BMP_GSR{page}", bmp_gsr(page), written)
    write("ICO_MAIN", ico_main(), written)
    print("wrote", len(written), "pictures")


if __name__ == "__main__":
    main()
