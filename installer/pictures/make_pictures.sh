#!/usr/bin/env bash
# Draws the installer's pictures beside this script. The results are checked in
# as build inputs; rerun this only when a picture should change.
# Needs Debian's ImageMagick 6; /usr/local/bin may hold a stand-in, so call it by path.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
convert=/usr/bin/convert
# No creation dates in the PNGs, so a rerun gives the same bytes.
png_options=(-define png:exclude-chunks=date,time,tEXt,zTXt,iTXt)

# Window background: drawn at 700x463 and scaled once here to the 570x380
# window (x0.814), so the title band ends at y=49 in the drawing (y=40 in the
# window) and the installer shows it pixel for pixel. Kept light and low in
# contrast so the magenta title, red and black texts and light buttons read.
# The soft shapes are drawn and blurred at half size: the same look, far faster.
# Its grain and soft shapes lose nothing visible at quality 85.
MakeBackground() {
  local width=700 height=463
  "$convert" -size ${width}x${height} -define gradient:angle=135 gradient:'#d4e8f5-#f8fbfe' \
    \( -size ${width}x49 gradient:'rgba(150,195,230,0.40)-rgba(150,195,230,0.18)' \) \
    -gravity north -composite \
    \( -size 350x232 xc:none \
       -fill 'rgba(255,255,255,0.60)' -draw 'circle 300,70 300,150' \
       -fill 'rgba(255,255,255,0.35)' -draw 'circle 215,-10 215,50' \
       -fill 'rgba(140,205,210,0.22)' -draw 'circle 345,200 345,280' \
       -fill 'rgba(150,190,230,0.20)' -draw 'circle 10,215 10,285' \
       -blur 0x14 -resize ${width}x${height}! \) -composite \
    \( -size ${width}x${height} xc:none -fill none -strokewidth 3 \
       -stroke 'rgba(120,180,215,0.16)' -draw 'circle 560,150 560,250' \
       -stroke 'rgba(120,180,215,0.12)' -draw 'circle 640,250 640,320' \
       -blur 0x2 \) -composite \
    \( -size 350x232 xc:none -fill none \
       -stroke 'rgba(255,255,255,0.85)' -strokewidth 14 -draw 'bezier -10,212 90,170 230,240 360,168' \
       -stroke 'rgba(120,185,215,0.22)' -strokewidth 8 -draw 'bezier -10,228 110,192 240,250 360,186' \
       -blur 0x6 -resize ${width}x${height}! \) -composite \
    \( -size ${width}x${height} xc:none -fill none -stroke 'rgba(255,255,255,0.90)' -strokewidth 1.5 \
       -draw 'bezier -20,420 190,338 470,476 720,334' \) -composite \
    \( -size ${width}x2 xc:'rgba(255,255,255,0.70)' \) -geometry +0+49 -composite \
    -seed 7 -attenuate 0.18 +noise Gaussian \
    -filter Catrom -resize 570x380! \
    -strip -interlace none -quality 85 "JPEG:$here/background.jpg"
}

# Busy animation: a ring of ten dots whose bright head moves a fifth of a turn
# per frame, clockwise, with a fading tail. Drawn over a pale colour that is
# then made transparent, so the dots' soft edges blend towards the light window.
# The first frame fills the picture; the later ones are cut to their dots, as
# each clears its place before the next: the same frames, in fewer bytes.
MakeBusy() {
  local paper='#f2f7fb' frame_drawings=() drawing draws=()
  # One line of drawing primitives per frame.
  mapfile -t frame_drawings < <(awk 'BEGIN {
    dots = 10; frames = 5; cx = 147.5; cy = 152; ring = 100
    split("#1f7fc4 #3a93d2 #5aa6dc #7ab8e3 #97c8ea #afd4ee #c2def1 #cfe4f3 #d6e8f4 #d6e8f4", shade, " ")
    for (frame = 0; frame < frames; frame++) {
      for (dot = 0; dot < dots; dot++) {
        behind = (frame * 2 - dot + dots * 2) % dots
        angle = -1.5707963 + 6.2831853 * dot / dots
        x = cx + ring * cos(angle); y = cy + ring * sin(angle); radius = 21 - behind * 0.9
        printf "fill %s circle %.2f,%.2f %.2f,%.2f ", shade[behind + 1], x, y, x + radius, y
      }
      print ""
    }
  }')
  for drawing in "${frame_drawings[@]}"; do
    draws+=(\( -size 295x304 xc:"$paper" -draw "$drawing" \))
  done
  "$convert" -delay 12 -dispose background "${draws[@]}" -transparent "$paper" \
    -loop 0 "GIF:$here/busy.gif"
  # Cut from the written frames, whose colours are final, so nothing changes.
  "$convert" "$here/busy.gif" -coalesce \( -clone 1--1 -trim \) -delete 1-$((${#frame_drawings[@]} - 1)) \
    -set dispose background -loop 0 "GIF:$here/busy.gif"
}

# One caption-button state: a backdrop colour and a glyph drawn pixel-exact.
MakeCaptionButton() {
  local name=$1 width=$2 backdrop=$3 ink=$4 glyph=$5
  "$convert" -size ${width}x20 xc:"$backdrop" +antialias -fill "$ink" -stroke "$ink" -strokewidth 1 \
    -draw "$glyph" "${png_options[@]}" "PNG32:$here/caption_$name.png"
}

# Glyphs are 10x10 pixels centred in the button, drawn as lines and points so
# nothing is filled; coordinates are pixel centres.
kMinimiseGlyph='line 9,10 18,10'
kMaximiseGlyph='line 9,5 18,5 line 18,5 18,14 line 18,14 9,14 line 9,14 9,5'
# Front window at the bottom left; only the uncovered edges of the back one show.
kRestoreGlyph='line 9,7 16,7 line 16,7 16,14 line 16,14 9,14 line 9,14 9,7 line 11,5 18,5 line 18,5 18,12 line 11,5 11,7 line 16,12 18,12'
# Set pixel by pixel: a non-antialiased line staggers its ends.
kCloseGlyph=$(for i in {0..9}; do printf 'point %d,%d point %d,%d ' $((14 + i)) $((5 + i)) $((23 - i)) $((5 + i)); done)

MakeCaptionButtons() {
  local normal='rgba(0,0,0,0)' hover='rgba(196,216,234,0.90)' pressed='rgba(150,178,204,0.95)'
  local ink='#3c3c3c' button glyph
  for button in minimise maximise restore; do
    case $button in
      minimise) glyph=$kMinimiseGlyph ;;
      maximise) glyph=$kMaximiseGlyph ;;
      restore) glyph=$kRestoreGlyph ;;
    esac
    MakeCaptionButton "${button}_normal" 28 "$normal" "$ink" "$glyph"
    MakeCaptionButton "${button}_hover" 28 "$hover" "$ink" "$glyph"
    MakeCaptionButton "${button}_pressed" 28 "$pressed" '#202020' "$glyph"
  done
  MakeCaptionButton close_normal 39 "$normal" "$ink" "$kCloseGlyph"
  MakeCaptionButton close_hover 39 '#e0303a' white "$kCloseGlyph"
  MakeCaptionButton close_pressed 39 '#a81c24' white "$kCloseGlyph"
}

MakeBackground
MakeBusy
MakeCaptionButtons
