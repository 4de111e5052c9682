#!/usr/bin/env bash
# Renders the reader's artwork onto one contact sheet, at 1x and 2x, for review.
#
#   tools/render_artwork.sh [OUT.png]      (default: artwork-reader.png in $TMPDIR or /tmp)
#
# Needs rsvg-convert (Debian: librsvg2-bin) and ImageMagick (convert, montage);
# neither is needed to build or run the programs. The sheet shows:
#   - the main window's pictures, each at 1x and 2x, and the status bar and
#     toolbar assembled as the window draws them, at 2x with every mouse
#     hot-spot outlined in red, so that buttons and hot-spots can be compared;
#   - the small pictures, icons and the program-information pictures;
#   - every dialog button at rest, pressed and with the focus, at 1x and 2x.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
art="$here/reader/resources/bitmaps"
out="${1:-${TMPDIR:-/tmp}/artwork-reader.png}"

for tool in rsvg-convert convert montage; do
  command -v "$tool" >/dev/null || { echo "render_artwork: $tool is missing (apt-get install librsvg2-bin imagemagick)" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
bg='#9aa29e'
font='DejaVu-Sans'

# render NAME SCALE -> $work/NAME@SCALE.png
render() {
  local name="$1" scale="$2"
  local f="$art/$name.svg"
  local w h
  w=$(sed -n 's/.*<svg[^>]* width="\([0-9]*\)".*/\1/p' "$f" | head -1)
  h=$(sed -n 's/.*<svg[^>]* height="\([0-9]*\)".*/\1/p' "$f" | head -1)
  rsvg-convert -w $((w * scale)) -h $((h * scale)) -o "$work/$name@$scale.png" "$f"
  echo "${w}x${h}"
}

# tile NAME: the picture at 1x beside (or, when wide, above) its 2x rendering, labelled.
tile() {
  local name="$1" size join="+append"
  size=$(render "$name" 1)
  render "$name" 2 >/dev/null
  [ "${size%x*}" -gt 120 ] && join="-append"
  convert -background "$bg" "$work/$name@1.png" "$work/$name@2.png" -gravity center \
    -splice 0x0 $join -bordercolor "$bg" -border 4 \
    -font "$font" -pointsize 12 -fill black label:"$name  $size" -gravity center -append \
    "$work/tile-$name.png"
  echo "$work/tile-$name.png"
}

heading() {
  convert -background '#2f3a36' -fill white -font "$font" -pointsize 16 \
    -size "${2}x28" -gravity west label:"  $1" "$work/head-$3.png"
  echo "$work/head-$3.png"
}

exists() { [ -f "$art/$1.svg" ]; }

# 1. Main window pictures.
main_tiles=()
for n in BMP_BUT BMP_BALK BMP_AYAT; do exists "$n" && main_tiles+=("$(tile "$n")"); done

# Toolbar and status bar at 2x with their hot-spots, as the window assembles them.
assembled=()
if exists BMP_BUT; then
  render BMP_BUT 2 >/dev/null
  draw=()
  for i in 0 1 2 3 4 5; do
    l=$((1 + 60 * i)); r=$((59 + 60 * i))
    draw+=(-draw "rectangle $((2 * l)),2 $((2 * r - 1)),63")
  done
  convert "$work/BMP_BUT@2.png" -fill none -stroke red -strokewidth 1 "${draw[@]}" \
    "$work/hot-but.png"
  assembled+=("$work/hot-but.png")
fi
if exists BMP_BALK; then
  render BMP_BALK 2 >/dev/null
  layers=("$work/BMP_BALK@2.png")
  # Bitmaps drawn on the status bar (offsets from its top-left corner).
  over() { exists "$1" && { render "$1" 2 >/dev/null; layers+=("$work/$1@2.png" -geometry "+$((2 * $2))+$((2 * $3))" -composite); }; }
  over BMP_EDON 157 7
  over BMP_CKATA 237 4
  over BMP_CARI1 84 3
  # Hot-spots: left top right bottom, relative to the status bar (H - 63).
  spots="6,6,23,14 112,6,128,14 6,6,25,14 108,6,126,14 192,6,208,14 237,4,286,16
         215,6,231,14 292,6,308,14 322,6,338,14 398,6,414,14"
  draw=()
  for s in $spots; do
    IFS=, read -r l t r b <<<"$s"
    draw+=(-draw "rectangle $((2 * l)),$((2 * t)) $((2 * r - 1)),$((2 * b - 1))")
  done
  convert "${layers[@]}" \
    -font DejaVu-Sans -pointsize 24 -fill '#00ff00' -undercolor black \
    -annotate +713+30 '2:255' \
    -fill none -stroke red -strokewidth 1 "${draw[@]}" "$work/hot-balk.png"
  assembled+=("$work/hot-balk.png")
fi

# The main window before the first click, at 1x, with the window's height
# H = 288 (status bar at H - 63, scroll bar at H - 79): toolbar, surah box
# (a plain box here), title picture, scroll bar (a plain strip), status bar.
if exists BMP_BUT && exists BMP_AYAT && exists BMP_BALK; then
  render BMP_AYAT 1 >/dev/null; render BMP_BUT 1 >/dev/null; render BMP_BALK 1 >/dev/null
  convert -size 421x246 xc:'#2b4f8a' \
    -fill white -stroke '#555555' -draw "rectangle 367,4 416,25" \
    -fill '#c8c8c8' -stroke '#888888' -draw "rectangle 0,209 420,225" \
    "$work/BMP_BUT@1.png" -geometry +0+0 -composite \
    "$work/BMP_AYAT@1.png" -geometry +2+34 -composite \
    "$work/BMP_BALK@1.png" -geometry +0+225 -composite \
    -fill black -stroke none -font "$font" -pointsize 11 -annotate +384+19 '1' \
    -fill '#00ff00' -undercolor black -annotate +359+240 '1:1' \
    "$work/window.png"
  assembled+=("$work/window.png")
fi

# 2. Small pictures, icons, information pictures.
small_tiles=()
for n in BMP_EDON BMP_EDOF BMP_CKATA BMP_BLACK BMP_CARI0 BMP_CARI1 BMP_FRISCH BMP_SIMPAN \
         ICON_0 ICON_1 2400 2401; do
  exists "$n" && small_tiles+=("$(tile "$n")")
done

# 3. Dialog buttons: one row per button, rest / pressed / focused at 1x, then 2x.
rows=()
for id in 1300 1301 1302 1303 1304 1305 1306 1307 1308 1309 405; do
  names=($((id + 1000)) $((id + 3000)) $((id + 5000)))
  exists "${names[0]}" || continue
  ones=(); twos=()
  for n in "${names[@]}"; do
    size=$(render "$n" 1); render "$n" 2 >/dev/null
    ones+=("$work/$n@1.png"); twos+=("$work/$n@2.png")
  done
  convert -background "$bg" \
    \( -font "$font" -pointsize 12 -size 170x48 -gravity west label:"${names[*]}\n$size" \) \
    \( "${ones[@]}" -bordercolor "$bg" -border 3 +append \) \
    \( "${twos[@]}" -bordercolor "$bg" -border 4 +append \) \
    -gravity center +append -bordercolor "$bg" -border 2 "$work/row-$id.png"
  rows+=("$work/row-$id.png")
done

parts=()
width=1000
if [ ${#main_tiles[@]} -gt 0 ]; then
  parts+=("$(heading 'Main window (1x above 2x)' $width main)")
  montage "${main_tiles[@]}" -background "$bg" -tile 1x -geometry +6+6 "$work/sec-main.png"
  parts+=("$work/sec-main.png")
fi
if [ ${#assembled[@]} -gt 0 ]; then
  parts+=("$(heading 'As drawn: toolbar and status bar at 2x with hot-spots in red; the window before the first click' $width hot)")
  convert -background "$bg" "${assembled[@]}" -bordercolor "$bg" -border 6 -append "$work/sec-hot.png"
  parts+=("$work/sec-hot.png")
fi
if [ ${#small_tiles[@]} -gt 0 ]; then
  parts+=("$(heading 'Small pictures, icons, program information (1x beside 2x)' $width small)")
  montage "${small_tiles[@]}" -background "$bg" -tile 4x -geometry +8+8 "$work/sec-small.png"
  parts+=("$work/sec-small.png")
fi
if [ ${#rows[@]} -gt 0 ]; then
  parts+=("$(heading 'Dialog buttons: at rest, pressed, focused (1x, then 2x)' $width buttons)")
  convert -background "$bg" "${rows[@]}" -gravity west -append "$work/sec-buttons.png"
  parts+=("$work/sec-buttons.png")
fi

convert -background "$bg" "${parts[@]}" -gravity northwest -append +repage -depth 8 "$out"
echo "$out"
