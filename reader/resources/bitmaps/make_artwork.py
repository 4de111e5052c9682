#!/usr/bin/env python3
"""Writes the reader's artwork: one SVG file per bitmap resource, in this folder.

Every picture is drawn on the pixel grid of its own size: filled rectangles of
whole pixels for frames and bevels, strokes of odd width centred on x.5, text
in "DejaVu Sans". Only what the Qt SVG renderer draws (SVG Tiny 1.2) is used:
rect, circle, ellipse, line, polyline, polygon, path, text, g with transforms,
linear and radial gradients. No filters, masks, CSS or external references.

    python3 make_artwork.py          # rewrites every *.svg next to this file

Standard library only; the build uses the SVG files, not this script.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "DejaVu Sans"

# Colours shared by all pictures.
INK = "#1b2623"        # text and outlines
OUTLINE = "#2f3a36"    # outer frame of buttons
HILITE = "#ffffff"     # light edge of raised things
SHADOW = "#7d7767"     # dark edge of raised things
FACE_TOP = "#fbfaf6"   # button face gradient
FACE_BOT = "#dcd6c8"
PANEL = "#d9d4c7"      # status bar and other panels
GREEN = "#17604a"      # the program's deep green
GREEN_MID = "#2f8a63"
GREEN_LIGHT = "#d5eadf"
GOLD = "#c79a2e"
GOLD_LIGHT = "#efd27a"
CREAM = "#f8f2e2"
RED = "#c62828"
BLUE = "#24589e"
FOCUS = "#1f63b8"      # focus ring of dialog buttons


# Advance widths of DejaVu Sans (Book and Bold) for the characters 32 … 126,
# in thousandths of the font size, to lay words out without the font file.
_WIDTHS_BOOK = [
    318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361, 318, 337,
    636, 636, 636, 636, 636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531,
    1000, 684, 686, 698, 770, 632, 575, 775, 752, 295, 295, 656, 557, 863, 748, 787,
    603, 787, 695, 635, 611, 732, 684, 989, 685, 611, 685, 390, 337, 390, 838, 500,
    500, 613, 635, 550, 635, 615, 352, 635, 634, 278, 278, 579, 278, 974, 634, 612,
    635, 635, 411, 521, 392, 634, 592, 818, 592, 592, 525, 636, 337, 636, 838]
_WIDTHS_BOLD = [
    348, 456, 521, 838, 696, 1002, 872, 306, 457, 457, 523, 838, 380, 415, 380, 365,
    696, 696, 696, 696, 696, 696, 696, 696, 696, 696, 400, 400, 838, 838, 838, 580,
    1000, 774, 762, 734, 830, 683, 683, 821, 837, 372, 372, 775, 637, 995, 837, 850,
    733, 850, 770, 720, 682, 812, 774, 1103, 771, 724, 725, 457, 365, 457, 838, 500,
    500, 675, 716, 593, 716, 678, 435, 716, 712, 343, 343, 665, 343, 1042, 712, 687,
    716, 716, 493, 595, 478, 712, 652, 924, 645, 652, 582, 712, 365, 712, 838]


def text_width(s, size, bold=False):
    """Width in pixels of s in DejaVu Sans: text_width("OK", 10) ⇒ 14.6."""
    table = _WIDTHS_BOLD if bold else _WIDTHS_BOOK
    units = sum(table[ord(c) - 32] if 32 <= ord(c) <= 126 else 1000 for c in s)
    return units * size / 1000.0


def fmt(v):
    """Numbers as short text: 3 ⇒ "3", 2.5 ⇒ "2.5", 1/3 ⇒ "0.333"."""
    if isinstance(v, float):
        s = "%.3f" % v
        s = s.rstrip("0").rstrip(".")
        return s if s not in ("", "-0") else "0"
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v)))
    return " ".join(out)


def rect(x, y, w, h, fill, **kw):
    return "<rect %s/>" % attrs(x=x, y=y, width=w, height=h, fill=fill, **kw)


def frame(x, y, w, h, top_left, bottom_right, width=1):
    """A bevel of whole pixels around the box x..x+w-1, y..y+h-1 (inside it)."""
    t = width
    return "".join([
        rect(x, y, w, t, top_left),
        rect(x, y, t, h, top_left),
        rect(x, y + h - t, w, t, bottom_right),
        rect(x + w - t, y, t, h, bottom_right),
    ])


def box(x, y, w, h, colour):
    """A one-pixel outline on the border pixels of the box."""
    return frame(x, y, w, h, colour, colour)


def line(x1, y1, x2, y2, stroke, width=1, cap="butt", **kw):
    return "<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke,
                                stroke_width=width, stroke_linecap=cap, **kw)


def poly(points, fill="none", stroke=None, width=None, join="round", tag="polygon", **kw):
    pts = " ".join("%s,%s" % (fmt(float(px)), fmt(float(py))) for px, py in points)
    return "<%s %s/>" % (tag, attrs(points=pts, fill=fill, stroke=stroke,
                                    stroke_width=width,
                                    stroke_linejoin=join if stroke else None, **kw))


def polyline(points, stroke, width=1, cap="round", join="round", **kw):
    return poly(points, fill="none", stroke=stroke, width=width, join=join,
                tag="polyline", stroke_linecap=cap, **kw)


def path(d, fill="none", stroke=None, width=None, **kw):
    return "<path %s/>" % attrs(d=d, fill=fill, stroke=stroke, stroke_width=width, **kw)


def circle(cx, cy, r, fill="none", stroke=None, width=None, **kw):
    return "<circle %s/>" % attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke,
                                  stroke_width=width, **kw)


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, width=None, **kw):
    return "<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill,
                                   stroke=stroke, stroke_width=width, **kw)


def text(x, y, s, size, fill=INK, weight=None, anchor="middle", **kw):
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return "<text %s>%s</text>" % (attrs(x=x, y=y, font_family=FONT, font_size=size,
                                          font_weight=weight, fill=fill,
                                          text_anchor=anchor, **kw), s)


def group(body, dx=0, dy=0, scale=None):
    t = "translate(%s,%s)" % (fmt(dx), fmt(dy))
    if scale is not None:
        t += " scale(%s)" % fmt(scale)
    return '<g transform="%s">%s</g>' % (t, body)


def vgrad(gid, top, bottom, y1=0, y2=1):
    return ('<linearGradient id="%s" x1="0" y1="%s" x2="0" y2="%s">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient>') % (gid, fmt(y1), fmt(y2), top, bottom)


def rgrad(gid, inner, outer, cx=0.5, cy=0.5, r=0.5):
    return ('<radialGradient id="%s" cx="%s" cy="%s" r="%s">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</radialGradient>') % (gid, fmt(cx), fmt(cy), fmt(r), inner, outer)


def svg(w, h, body, defs="", title=""):
    head = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            'width="%d" height="%d" viewBox="0 0 %d %d">\n' % (w, h, w, h))
    if title:
        head += "<title>%s</title>\n" % title
    if defs:
        head += "<defs>%s</defs>\n" % defs
    return head + body + "\n</svg>\n"


def star_points(cx, cy, r_out, r_in, n=8, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def octagram(cx, cy, r, fill, stroke=None, width=None):
    """Two squares, one turned by 45 degrees: the eight-pointed star."""
    out = []
    for rot in (0, 45):
        pts = []
        for i in range(4):
            a = math.radians(rot + 45 + i * 90)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        out.append(poly(pts, fill=fill, stroke=stroke, width=width, join="miter"))
    return "".join(out)


# --------------------------------------------------------------------------
# Small pictures for the dialog buttons: each fits a box 12 × 12 whose
# top-left corner is (x, y).

def glyph_cross(x, y):
    return (line(x + 2.2, y + 2.2, x + 9.8, y + 9.8, RED, 2.6, cap="round") +
            line(x + 9.8, y + 2.2, x + 2.2, y + 9.8, RED, 2.6, cap="round"))


def glyph_tick(x, y):
    return polyline([(x + 1.4, y + 6.4), (x + 4.6, y + 9.6), (x + 10.8, y + 2.2)],
                    "#1e8a3e", 2.8)


def glyph_question(x, y):
    return (circle(x + 6, y + 6, 5.8, fill=BLUE) +
            text(x + 6.1, y + 10, "?", 10, fill="#ffffff", weight="bold"))


def glyph_magnifier(x, y):
    return (line(x + 7.6, y + 7.6, x + 10.8, y + 10.8, "#5a3a1a", 2.8, cap="round") +
            circle(x + 5, y + 5, 3.8, fill="#d7ebfa", stroke=INK, width=1.5))


def glyph_table(x, y):
    return (rect(x + 0.5, y + 1.5, 11, 9, "#ffffff", stroke=INK, stroke_width=1) +
            rect(x + 1, y + 2, 10, 2, GREEN_MID) +
            rect(x + 1, y + 6, 10, 1, "#9aa5a1") + rect(x + 1, y + 8, 10, 1, "#9aa5a1") +
            rect(x + 4, y + 4, 1, 6, "#9aa5a1"))


def glyph_floppy(x, y):
    return (path("M%s,%sh9l2,2v9h-11z" % (fmt(x + 0.5), fmt(y + 0.5)),
                 fill=BLUE, stroke="#163a6b", width=1) +
            rect(x + 3, y + 1, 6, 4, "#ffffff") + rect(x + 7, y + 2, 1, 2, "#163a6b") +
            rect(x + 2, y + 7, 8, 4, "#b9c6d8"))


def glyph_letters(x, y, s):
    """A glyph 15 wide: two bold letters or digits."""
    return text(x + 7.5, y + 10, s, 10, fill=BLUE, weight="bold")


def glyph_folder(x, y):
    return (path("M%s,%sh4l1.5,1.5h5.5v8h-11z" % (fmt(x + 0.5), fmt(y + 1.5)),
                 fill="#d9a93a", stroke="#8a6412", width=1) +
            path("M%s,%sh9.5l1.5,-5h-9.5z" % (fmt(x + 0.5), fmt(y + 10.5)),
                 fill="#f3d580", stroke="#8a6412", width=1, stroke_linejoin="round"))


def glyph_door(x, y):
    # A door standing open in its frame, with a light beyond it.
    return (rect(x + 2.5, y + 0.5, 8, 11, "#fff4c8", stroke=INK, stroke_width=1) +
            poly([(x + 3, y + 1), (x + 7.5, y + 2.2), (x + 7.5, y + 12), (x + 3, y + 11.5)],
                 fill="#a86a32", stroke="#5e3714", width=0.8) +
            rect(x + 6, y + 6, 1, 1, "#f3d580"))


def glyph_copy(x, y):
    return (rect(x + 0.5, y + 0.5, 7, 8, "#ffffff", stroke="#56605c", stroke_width=1) +
            rect(x + 4.5, y + 3.5, 7, 8, "#ffffff", stroke=INK, stroke_width=1) +
            rect(x + 6, y + 6, 4, 1, GREEN_MID) + rect(x + 6, y + 8, 4, 1, GREEN_MID))


# The size of a button's pictures is that of its rectangle in the reader's
# dialog templates. The desktop's stand-ins for the dialog fonts have base
# units (average letter width, line height) of 7 × 13 pixels for 8-point
# Arial and 8 × 15 for the system font; a dialog unit is a quarter of the
# first across and an eighth of the second down, rounded to the nearest
# pixel (27 × 15 units of an 8-point dialog ⇒ 47 × 24 pixels).
ARIAL_8 = (7, 13)
SYSTEM_FONT = (8, 15)


def button_size(dlu, base):
    return (dlu[0] * base[0] + 2) // 4, (dlu[1] * base[1] + 4) // 8


# id, word, rectangle (width, height) in dialog units of the template font
# it is taken from, glyph (see dialog_button). Where a button has several rectangles, the one
# that most of its dialogs give is used.
DIALOG_BUTTONS = [
    (1300, "Batal", (27, 15), ARIAL_8, glyph_cross),
    (1301, "OK", (26, 15), ARIAL_8, glyph_tick),
    (1302, "Info", (25, 14), ARIAL_8, glyph_question),
    (1303, "Lihat", (29, 16), ARIAL_8, glyph_magnifier),
    (1304, "Tabel", (28, 14), ARIAL_8, glyph_table),
    (1305, "Simpan", (35, 16), ARIAL_8, glyph_floppy),
    (1306, "Abjad", (28, 14), SYSTEM_FONT, (15, lambda x, y: glyph_letters(x, y, "Az"))),
    (1307, "Nomor", (28, 14), SYSTEM_FONT, (15, lambda x, y: glyph_letters(x, y, "12"))),
    (1308, "Cari", (30, 16), ARIAL_8, glyph_folder),
    (1309, "Selesai", (36, 15), ARIAL_8, glyph_door),
    (405, "Copy", (33, 16), ARIAL_8, glyph_copy),
]


def dialog_button(word, size, glyph, state):
    """state: "rest", "pressed" or "focus". The picture sits left, the word right.

    glyph is a drawing function for a 12 × 12 box, or (width, function)."""
    w, h = size
    gw = 12
    if isinstance(glyph, tuple):
        gw, glyph = glyph
    gid = "f"
    if state == "pressed":
        defs = vgrad(gid, "#e4dfd2", "#d2ccbd")
    else:
        defs = vgrad(gid, FACE_TOP, FACE_BOT)
    body = [rect(0, 0, w, h, "url(#%s)" % gid)]
    if state == "pressed":
        body.append(frame(1, 1, w - 2, h - 2, SHADOW, "#ece8de"))
        body.append(rect(2, 2, w - 4, 1, "#bdb7a8"))
        body.append(rect(2, 2, 1, h - 4, "#bdb7a8"))
        dx, dy = 1, 1
    else:
        body.append(frame(1, 1, w - 2, h - 2, HILITE, SHADOW))
        dx, dy = 0, 0
    if state == "focus":
        body.append(box(0, 0, w, h, FOCUS))
        body.append(box(1, 1, w - 2, h - 2, FOCUS))
    else:
        body.append(box(0, 0, w, h, OUTLINE))
    # Picture and word side by side, centred between x = 3 and x = w - 3; a
    # word that does not fit at 10 pixels is set a little smaller.
    inner = w - 6
    for size, gap in ((10, 3), (9.5, 2), (9, 2)):
        total = gw + gap + text_width(word, size)
        if total <= inner:
            break
    else:
        print("warning: %r does not fit a button %d wide" % (word, w), file=sys.stderr)
    gx = 3 + int((inner - total) / 2.0 + 0.5)
    gy = (h - 12) // 2
    baseline = gy + 10.5
    content = glyph(gx, gy) + text(gx + gw + gap, baseline, word, size, anchor="start")
    body.append(group(content, dx, dy) if (dx or dy) else content)
    return svg(w, h, "".join(body), defs)


# --------------------------------------------------------------------------
# The toolbar: six buttons side by side. Button i covers x = 60 i … 60 i + 59;
# its face, x = 60 i + 1 … 60 i + 58 and y = 1 … 31, is exactly the mouse
# hot-spot that the window inverts when the button is clicked.
# Each picture below is drawn in a box 22 wide and 17 high at (x, y).

def tool_book(x, y):
    """Go to a verse: an open book with a bookmark ribbon."""
    return "".join([
        path("M%s,%s q5,-2.5 10,0 v12 q-5,-2.5 -10,0 z" % (fmt(x + 1), fmt(y + 3)),
             fill=CREAM, stroke=GREEN, width=1.2, stroke_linejoin="round"),
        path("M%s,%s q5,-2.5 10,0 v12 q-5,-2.5 -10,0 z" % (fmt(x + 11), fmt(y + 3)),
             fill=CREAM, stroke=GREEN, width=1.2, stroke_linejoin="round"),
        line(x + 3, y + 6.5, x + 9, y + 6.5, "#8d9792", 1),
        line(x + 3, y + 9.5, x + 9, y + 9.5, "#8d9792", 1),
        line(x + 3, y + 12.5, x + 8, y + 12.5, "#8d9792", 1),
        line(x + 13, y + 6.5, x + 15, y + 6.5, "#8d9792", 1),
        line(x + 13, y + 9.5, x + 15, y + 9.5, "#8d9792", 1),
        line(x + 13, y + 12.5, x + 19, y + 12.5, "#8d9792", 1),
        poly([(x + 16, y + 0), (x + 20, y + 0), (x + 20, y + 10), (x + 18, y + 8),
              (x + 16, y + 10)], fill=RED, stroke="#7d1414", width=0.8, join="miter"),
    ])


def tool_search(x, y):
    """Word search: a magnifier over a line of text."""
    return "".join([
        rect(x + 1.5, y + 1.5, 15, 14, "#ffffff", stroke="#56605c", stroke_width=1),
        rect(x + 4, y + 4, 10, 1, "#8d9792"), rect(x + 4, y + 7, 10, 1, "#8d9792"),
        rect(x + 4, y + 10, 7, 1, "#8d9792"), rect(x + 4, y + 13, 9, 1, "#8d9792"),
        line(x + 15.5, y + 11.5, x + 20.5, y + 16.5, "#5a3a1a", 3, cap="round"),
        circle(x + 11.5, y + 7.5, 5, fill="#d7ebfa", stroke=INK, width=1.6, fill_opacity=0.85),
        rect(x + 8, y + 7, 7, 1, GOLD),
    ])


def tool_themes(x, y):
    """Themes: a box of index cards with coloured tabs."""
    return "".join([
        path("M%s,%sh6v-3h5v3h8v9h-19z" % (fmt(x + 1.5), fmt(y + 4.5)),
             fill=GREEN_MID, stroke=GREEN, width=1),
        path("M%s,%sh8v-3h5v3h5v9h-18z" % (fmt(x + 2.5), fmt(y + 7.5)),
             fill=GOLD_LIGHT, stroke="#8a6412", width=1),
        rect(x + 0.5, y + 10.5, 21, 6, "#ffffff", stroke=INK, stroke_width=1),
        rect(x + 3, y + 13, 12, 1, "#8d9792"),
    ])


def tool_recitation(x, y):
    """Recitation: an open book resting on a folding book stand."""
    wood, dark = "#a86a32", "#5e3714"
    return "".join([
        line(x + 4, y + 16.5, x + 17, y + 7.5, dark, 2.6, cap="round"),
        line(x + 18, y + 16.5, x + 5, y + 7.5, dark, 2.6, cap="round"),
        line(x + 4, y + 16.5, x + 17, y + 7.5, wood, 1.4, cap="round"),
        line(x + 18, y + 16.5, x + 5, y + 7.5, wood, 1.4, cap="round"),
        path("M%s,%s l9.5,4.5 l9.5,-4.5 l0,-6.5 l-9.5,4 l-9.5,-4 z" % (fmt(x + 1.5), fmt(y + 7.5)),
             fill=CREAM, stroke=GREEN, width=1.2, stroke_linejoin="round"),
        line(x + 11, y + 5.5, x + 11, y + 11.5, GREEN, 1),
        line(x + 4, y + 4.2, x + 9, y + 6.4, "#8d9792", 0.9),
        line(x + 13, y + 6.4, x + 18, y + 4.2, "#8d9792", 0.9),
    ])


def tool_copy(x, y):
    """Copy: two sheets, the front one being the copy."""
    return "".join([
        rect(x + 2.5, y + 0.5, 11, 13, "#ffffff", stroke="#56605c", stroke_width=1),
        rect(x + 5, y + 3, 6, 1, "#9aa5a1"), rect(x + 5, y + 5, 6, 1, "#9aa5a1"),
        rect(x + 8.5, y + 3.5, 11, 13, "#ffffff", stroke=INK, stroke_width=1),
        rect(x + 11, y + 6, 6, 1, GREEN_MID), rect(x + 11, y + 9, 6, 1, GREEN_MID),
        rect(x + 11, y + 12, 4, 1, GREEN_MID),
    ])


def tool_calendar(x, y):
    """Calendar: a sheet with a crescent moon."""
    return "".join([
        rect(x + 2.5, y + 2.5, 17, 14, "#ffffff", stroke=INK, stroke_width=1),
        rect(x + 3, y + 3, 16, 4, GREEN_MID),
        rect(x + 6, y + 0, 2, 5, "#56605c"), rect(x + 14, y + 0, 2, 5, "#56605c"),
        circle(x + 8.5, y + 11.5, 3.5, fill=GOLD),
        circle(x + 10, y + 10.3, 3, fill="#ffffff"),
        rect(x + 14, y + 9, 2, 2, "#8d9792"), rect(x + 14, y + 12, 2, 2, RED),
        rect(x + 5, y + 12, 1, 1, "#ffffff"),
    ])


TOOLBAR = [("Ayat", tool_book), ("Kata", tool_search), ("Tema", tool_themes),
           ("Tilawah", tool_recitation), ("Copy", tool_copy), ("Kalender", tool_calendar)]


def toolbar():
    w, h = 361, 33
    defs = vgrad("face", FACE_TOP, FACE_BOT)
    body = [rect(0, 0, w, h, OUTLINE)]
    for i, (word, picture) in enumerate(TOOLBAR):
        x0 = 60 * i
        body.append(rect(x0 + 1, 1, 58, 31, "url(#face)"))
        body.append(frame(x0 + 1, 1, 58, 31, HILITE, SHADOW))
        body.append(picture(x0 + 19, 3))
        body.append(text(x0 + 30, 29, word, 10))
    return svg(w, h, "".join(body), defs)


# --------------------------------------------------------------------------
# The status bar, 421 × 21. Its buttons' faces are exactly their mouse
# hot-spots (y = 6 … 13 from the bar's top); the black fields take the texts
# that the window writes in green (position, hit number) and the pictures it
# draws over the bar (edit lamp, first-hit button, progress book).

STATUS_BUTTONS = {  # name: first and last column of the face
    "exit": (6, 24), "edit": (108, 127), "list": (192, 207), "prev_hit": (215, 230),
    "next_hit": (292, 307), "prev_verse": (322, 337), "next_verse": (398, 413),
}
HIT_AMBER = "#8a5200"


def well(x, y, w, h, fill):
    """A recessed field whose inside is the box x..x+w-1, y..y+h-1."""
    return frame(x - 1, y - 1, w + 2, h + 2, SHADOW, HILITE) + rect(x, y, w, h, fill)


def status_glyph(name, l, r):
    cx = (l + r + 1) / 2.0
    if name == "exit":
        return "".join([
            rect(8.5, 7.5, 5, 5, "#3b2a1a", stroke=INK, stroke_width=1),
            poly([(9, 8), (11.5, 7), (11.5, 13), (9, 12)], fill="#b07a3c"),
            rect(15, 9, 4, 2, RED),
            poly([(18.5, 7), (22, 10), (18.5, 13)], fill=RED),
        ])
    if name == "edit":
        # A pencil lying on its side, point to the right.
        return "".join([
            rect(111, 7, 10, 1, INK), rect(111, 12, 10, 1, INK), rect(110, 8, 1, 4, INK),
            rect(111, 8, 2, 4, "#e58f9a"), rect(113, 8, 1, 4, "#9aa5a1"),
            rect(114, 8, 7, 2, "#f6c94a"), rect(114, 10, 7, 2, "#d99a14"),
            poly([(121, 7), (125.8, 10), (121, 13)], fill="#efd2a0", stroke=INK,
                 width=0.8, join="miter"),
            poly([(124, 8.9), (125.8, 10), (124, 11.1)], fill=INK),
        ])
    if name == "list":
        out = []
        for row in (7, 9, 11):
            out.append(rect(l + 3, row, 2, 2, GREEN_MID))
            out.append(rect(l + 6, row, 7, 1, INK))
        return "".join(out)
    colour = HIT_AMBER if name.endswith("hit") else GREEN
    if name.startswith("prev"):
        return poly([(cx - 3, 10), (cx + 2, 6.5), (cx + 2, 13.5)], fill=colour)
    return poly([(cx + 3, 10), (cx - 2, 6.5), (cx - 2, 13.5)], fill=colour)


def status_bar():
    w, h = 421, 21
    defs = vgrad("panel", "#e6e2d7", "#cbc5b5") + vgrad("face", FACE_TOP, FACE_BOT)
    body = [rect(0, 0, w, h, "url(#panel)"),
            rect(0, 0, w, 1, SHADOW), rect(0, 1, w, 1, HILITE), rect(0, h - 1, w, 1, SHADOW)]
    # Fields drawn over by the window.
    body.append(well(84, 3, 17, 14, BOOK_BG))       # progress book
    body.append(well(157, 7, 21, 7, "#000000"))     # edit lamp
    body.append(well(237, 4, 50, 13, "#000000"))    # hit number / first-hit button
    body.append(well(345, 4, 49, 13, "#000000"))    # position text
    # Separators between the groups.
    for x in (184, 314):
        body.append(rect(x, 3, 1, 15, SHADOW) + rect(x + 1, 3, 1, 15, HILITE))
    # Buttons.
    for name, (l, r) in STATUS_BUTTONS.items():
        fw = r - l + 1
        body.append(box(l - 1, 5, fw + 2, 10, OUTLINE))
        body.append(rect(l, 6, fw, 8, "url(#face)"))
        body.append(frame(l, 6, fw, 8, HILITE, "#a9a393"))
        body.append(status_glyph(name, l, r))
    # Labels.
    body.append(text(54, 14, "Kalimora", 9, fill=GREEN, weight="bold"))
    body.append(text(142, 14, "Edit", 9, fill=INK))
    return svg(w, h, "".join(body), defs)


def first_hit_button():
    """BMP_CKATA: the button in the hit field that shows the first hit."""
    w, h = 50, 13
    defs = vgrad("face", FACE_TOP, FACE_BOT)
    body = [rect(0, 0, w, h, "#000000"), rect(1, 1, w - 2, h - 2, "url(#face)"),
            frame(1, 1, w - 2, h - 2, HILITE, SHADOW),
            text(25, 10, "Temuan", 9, fill=HIT_AMBER, weight="bold")]
    return svg(w, h, "".join(body), defs)


def black(w=49, h=13):
    return svg(w, h, rect(0, 0, w, h, "#000000"))


def edit_lamp(on):
    w, h = 21, 7
    if on:
        defs = rgrad("glow", "#fff3c0", "#f08a00", cx=0.5, cy=0.35, r=0.7)
        body = [rect(0, 0, w, h, "#000000"), rect(1, 1, 19, 5, "#7a3000"),
                rect(2, 1, 17, 5, "url(#glow)"), rect(4, 2, 9, 1, "#fffbe6")]
    else:
        defs = vgrad("dim", "#4a3d33", "#2a221c")
        body = [rect(0, 0, w, h, "#000000"), rect(1, 1, 19, 5, "#1c1713"),
                rect(2, 1, 17, 5, "url(#dim)"), rect(4, 2, 9, 1, "#5d5046")]
    return svg(w, h, "".join(body), defs)


BOOK_BG = "#173a30"


def book(open_):
    """BMP_CARI0 (closed) and BMP_CARI1 (open): the search's progress blinker."""
    w, h = 17, 14
    body = [rect(0, 0, w, h, BOOK_BG)]
    if not open_:
        body += [rect(4, 2, 10, 12, CREAM), rect(13, 3, 1, 10, "#d6cba8"),  # pages
                 rect(2, 1, 10, 12, GREEN_MID), box(2, 1, 10, 12, "#0c2a21"),
                 rect(3, 2, 1, 10, GREEN),                       # spine
                 box(5, 3, 5, 8, GOLD),
                 octagram(7.5, 7, 1.6, GOLD_LIGHT)]
    else:
        body += [path("M1.5,4.5 q3.5,-2 7,0 q3.5,-2 7,0 v8 q-3.5,-2 -7,0 q-3.5,-2 -7,0 z",
                      fill=GREEN_MID, stroke="#0c2a21", width=1),
                 path("M2.5,3.5 q3,-1.5 6,0 v8 q-3,-1.5 -6,0 z", fill=CREAM),
                 path("M8.5,3.5 q3,-1.5 6,0 v8 q-3,-1.5 -6,0 z", fill="#efe6cc"),
                 rect(8, 3, 1, 9, "#9d8c5a"),
                 rect(3, 6, 4, 1, "#9aa5a1"), rect(3, 8, 4, 1, "#9aa5a1"),
                 rect(10, 6, 4, 1, "#9aa5a1"), rect(10, 8, 4, 1, "#9aa5a1"),
                 rect(11, 0, 2, 4, RED)]
    return svg(w, h, "".join(body))


# --------------------------------------------------------------------------
# The busy pictures drawn over the window while a file is rewritten.

def busy(kind):
    w, h = 152, 35
    defs = vgrad("bg", "#fffdf6", "#efe7d1")
    body = [rect(0, 0, w, h, GREEN), rect(1, 1, w - 2, h - 2, GOLD),
            rect(2, 2, w - 4, h - 4, "url(#bg)")]
    if kind == "frisch":
        # Two arrows chasing each other around a sheet: the index is made anew.
        body += [rect(11.5, 10.5, 10, 13, "#ffffff", stroke="#56605c", stroke_width=1),
                 rect(13, 13, 7, 1, "#8d9792"), rect(13, 16, 7, 1, "#8d9792"),
                 rect(13, 19, 5, 1, "#8d9792"),
                 path("M6.5,17.5 a10,10 0 0,1 16.5,-7.6", stroke=GREEN_MID, width=2.2,
                      stroke_linecap="round"),
                 poly([(25.5, 6.5), (25.5, 13.5), (19, 12)], fill=GREEN_MID),
                 path("M26.5,17.5 a10,10 0 0,1 -16.5,7.6", stroke=GREEN_MID, width=2.2,
                      stroke_linecap="round"),
                 poly([(7.5, 28.5), (7.5, 21.5), (14, 23)], fill=GREEN_MID)]
        lines = ("Aktualisasi file", "menyusun indeks\u2026")
    else:
        # A floppy disk: the edited verse is being written.
        body += [path("M6.5,6.5h17l4,4v18h-21z", fill=BLUE, stroke="#163a6b", width=1),
                 rect(10, 7, 11, 8, "#ffffff"), rect(10, 9, 11, 1, "#c9d3e2"),
                 rect(10, 11, 11, 1, "#c9d3e2"),
                 rect(10, 19, 12, 9, "#b9c6d8"), rect(17, 21, 3, 6, "#163a6b")]
        lines = ("Simpan perubahan", "ke QURAN.DAT\u2026")
    body.append(text(36, 15, lines[0], 10, fill=GREEN, weight="bold", anchor="start"))
    body.append(text(36, 28, lines[1], 10, fill=INK, anchor="start"))
    return svg(w, h, "".join(body), defs)


# --------------------------------------------------------------------------
# Icons, 32 × 32.

def icon_program():
    defs = vgrad("g", "#2c8a64", "#0e4635")
    body = [rect(1, 1, 30, 30, "url(#g)", rx=6, stroke="#0a3327", stroke_width=1),
            octagram(16, 16, 12.5, GOLD, stroke="#8a6412", width=0.8),
            circle(16, 16, 8, fill="#0e4635"),
            path("M9,13.5 q3.5,-1.8 7,0 q3.5,-1.8 7,0 v7 q-3.5,-1.8 -7,0 q-3.5,-1.8 -7,0 z",
                 fill=CREAM, stroke="#d7c9a0", width=0.6),
            line(16, 13.5, 16, 20.5, "#b9a878", 0.8)]
    return svg(32, 32, "".join(body), defs)


def icon_data_file():
    defs = vgrad("p", "#ffffff", "#ede6d2")
    body = [path("M6.5,1.5h14l6,6v23h-20z", fill="url(#p)", stroke=INK, width=1),
            path("M20.5,1.5v6h6", fill="#d9d0b6", stroke=INK, width=1, stroke_linejoin="round"),
            rect(7, 9, 19, 6, GREEN),
            octagram(12, 12, 2.4, GOLD_LIGHT)]
    for y in (18, 21, 24, 27):
        body.append(rect(9, y, 15 if y != 27 else 10, 1, "#8d9792"))
    body.append(rect(16, 11, 8, 1, GREEN_LIGHT))
    body.append(rect(16, 13, 6, 1, GREEN_LIGHT))
    return svg(32, 32, "".join(body), defs)


# --------------------------------------------------------------------------
# The title picture and the two pictures of the program information.

def medallion(cx, cy, r, ground, ink, light):
    """A calm geometric rosette: rings, an eight-pointed star, a 16-point ray."""
    out = [circle(cx, cy, r, fill=ground, stroke=ink, width=1.5),
           circle(cx, cy, r - 4, fill="none", stroke=ink, width=0.8)]
    # Small beads around the ring.
    for i in range(32):
        a = math.radians(i * 360 / 32.0)
        out.append(circle(cx + (r - 2) * math.cos(a), cy + (r - 2) * math.sin(a), 0.9, fill=light))
    out.append(poly(star_points(cx, cy, r - 7, (r - 7) * 0.78, n=16), fill="none",
                    stroke=ink, width=0.8))
    out.append(octagram(cx, cy, (r - 9) * 0.98, light, stroke=ink, width=1))
    out.append(octagram(cx, cy, (r - 9) * 0.86, "none", stroke=ground, width=0.8))
    out.append(octagram(cx, cy, (r - 9) * 0.62, ground, stroke=ink, width=0.8))
    out.append(circle(cx, cy, (r - 9) * 0.38, fill=light, stroke=ink, width=0.8))
    out.append(poly(star_points(cx, cy, (r - 9) * 0.32, (r - 9) * 0.14, n=8, rot=-90 + 22.5),
                    fill=ground))
    return "".join(out)


def title_picture():
    w, h = 417, 173
    defs = (rgrad("bg", "#1f6b52", "#0b3a2c", cx=0.45, cy=0.45, r=0.75) +
            vgrad("gold", GOLD_LIGHT, GOLD))
    body = [rect(0, 0, w, h, "url(#bg)"),
            box(4, 4, w - 8, h - 8, GOLD), box(7, 7, w - 14, h - 14, "#9a7a2a")]
    for cx, cy in ((7.5, 7.5), (w - 7.5, 7.5), (7.5, h - 7.5), (w - 7.5, h - 7.5)):
        body.append(octagram(cx, cy, 5, "#0b3a2c", stroke=GOLD, width=1))
        body.append(circle(cx, cy, 1.4, fill=GOLD_LIGHT))
    # A band of small diamonds above and below.
    for x in range(24, w - 20, 12):
        for y in (15, h - 15):
            body.append(poly([(x, y - 2.5), (x + 2.5, y), (x, y + 2.5), (x - 2.5, y)],
                             fill="#c79a2e", fill_opacity=0.55))
    body.append(medallion(92, 86.5, 58, "#0e4635", GOLD, "url(#gold)"))
    tx = 268
    body.append(text(tx, 80, "Kalimora", 40, fill=CREAM))
    body.append(rect(tx - 90, 93, 180, 1, GOLD))
    body.append(poly([(tx, 89), (tx + 4, 93.5), (tx, 98), (tx - 4, 93.5)], fill=GOLD_LIGHT))
    body.append(text(tx, 116, "Belajar terjemahan al-Qur'an", 12, fill=CREAM))
    body.append(text(tx, 133, "versi 1.0", 10, fill="#cfe0d7"))
    body.append(text(tx, 154, "Klik di mana saja untuk mulai membaca", 10, fill=GOLD_LIGHT))
    return svg(w, h, "".join(body), defs)


# Their sizes are their rectangles in the program-information dialog, in
# dialog units of 8-point Arial: 100 × 81 and 85 × 77.
INFO_PANEL_SIZE = button_size((100, 81), ARIAL_8)    # 175 × 132
INFO_EMBLEM_SIZE = button_size((85, 77), ARIAL_8)    # 149 × 125


def info_panel():
    """Bitmap 2400: the program's name, its version and that it may be copied freely."""
    w, h = INFO_PANEL_SIZE
    defs = vgrad("band", "#23775a", "#0e4635") + vgrad("paper", "#fffdf6", "#f1ead6")
    cx = w / 2.0
    body = [rect(0, 0, w, h, "url(#paper)"), rect(0, 0, w, 48, "url(#band)"),
            rect(0, 48, w, 1, GOLD), rect(0, 49, w, 1, "#9a7a2a"),
            text(cx, 25, "KALIMORA", 20, fill=CREAM, weight="bold"),
            text(cx, 41, "versi 1.0", 11, fill=GOLD_LIGHT),
            text(cx, 70, "Belajar terjemahan al-Qur'an", 10, fill=GREEN),
            octagram(cx, 83, 5.5, GOLD, stroke="#8a6412", width=0.8),
            circle(cx, 83, 1.8, fill=CREAM),
            rect(24, 83, int(cx) - 33, 1, GOLD), rect(int(cx) + 10, 83, int(cx) - 33, 1, GOLD),
            text(cx, 104, "Program ini bebas disalin dan", 10, fill=INK),
            text(cx, 118, "diberikan kepada siapa saja.", 10, fill=INK),
            box(0, 0, w, h, "#9a7a2a")]
    return svg(w, h, "".join(body), defs)


def info_emblem():
    """Bitmap 2401: a round emblem."""
    w, h = INFO_EMBLEM_SIZE
    defs = vgrad("paper", "#fffdf6", "#f1ead6") + vgrad("gold", GOLD_LIGHT, GOLD)
    body = [rect(0, 0, w, h, "url(#paper)"),
            medallion(w / 2.0, h / 2.0, 56, "#0e4635", GOLD, "url(#gold)")]
    for x, y in ((9.5, 9.5), (w - 9.5, 9.5), (9.5, h - 9.5), (w - 9.5, h - 9.5)):
        body.append(octagram(x, y, 4.5, GOLD, stroke="#8a6412", width=0.6))
    body.append(box(0, 0, w, h, "#9a7a2a"))
    return svg(w, h, "".join(body), defs)


# --------------------------------------------------------------------------

def write(name, content, written):
    with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
        f.write(content)
    written.append(name)


def main():
    written = []
    for bid, word, dlu, base, glyph in DIALOG_BUTTONS:
        size = button_size(dlu, base)
        write(str(bid + 1000), dialog_button(word, size, glyph, "rest"), written)
        write(str(bid + 3000), dialog_button(word, size, glyph, "pressed"), written)
        write(str(bid + 5000), dialog_button(word, size, glyph, "focus"), written)
    write("BMP_BUT", toolbar(), written)
    write("BMP_BALK", status_bar(), written)
    write("BMP_CKATA", first_hit_button(), written)
    write("BMP_BLACK", black(), written)
    write("BMP_EDON", edit_lamp(True), written)
    write("BMP_EDOF", edit_lamp(False), written)
    write("BMP_CARI0", book(False), written)
    write("BMP_CARI1", book(True), written)
    write("BMP_FRISCH", busy("frisch"), written)
    write("BMP_SIMPAN", busy("simpan"), written)
    write("BMP_AYAT", title_picture(), written)
    write("ICON_0", icon_program(), written)
    write("ICON_1", icon_data_file(), written)
    write("2400", info_panel(), written)
    write("2401", info_emblem(), written)
    print("wrote %d pictures" % len(written), file=sys.stderr)


if __name__ == "__main__":
    main()
