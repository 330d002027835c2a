# Shared steps of the window scenarios: dorv.exe's window under Xvfb, found with xdotool, clicked
# and dragged with real pointer input, and looked at through ImageMagick screenshots.
# Needs DORV_SCREENSHOTS (the folder the pictures are kept in) besides what e2e_lib.sh needs.
. "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

# The id of dorv.exe's visible window, waiting up to LIMIT seconds; empty when none maps.
window_id() {  # window_id [LIMIT]
  local limit=${1:-60} id i
  for i in $(seq $((limit * 10))); do
    id=$(xdotool search --onlyvisible --name '^Dorv$' 2>/dev/null | head -1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Screen position and size of the window as "X Y W H".
window_geometry() {  # window_geometry ID
  xdotool getwindowgeometry --shell "$1" |
    awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } $1 == "WIDTH" { w = $2 }
             $1 == "HEIGHT" { h = $2 } END { print x, y, w, h }'
}

# Keeps what the window shows as DORV_SCREENSHOTS/NAME.png.
window_shot() {  # window_shot ID NAME
  local x y w h
  read -r x y w h < <(window_geometry "$1")
  mkdir -p "$(dirname "$DORV_SCREENSHOTS/$2")"
  import -silent -window root -crop "${w}x${h}+${x}+${y}" +repage "$DORV_SCREENSHOTS/$2.png"
}

# The colour at window coordinates as "R G B" (0-255).
window_pixel() {  # window_pixel ID X Y
  local x y w h
  read -r x y w h < <(window_geometry "$1")
  local hex
  hex=$(import -silent -window root -crop "1x1+$((x + $2))+$((y + $3))" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p')
  [ -n "$hex" ] && echo "$((16#${hex:0:2})) $((16#${hex:2:2})) $((16#${hex:4:2}))"
}

# What a spot shows: "light" (the logo's plate, the buttons' face, a ticked box), "teal" (the
# background) or "other".
window_look() {  # window_look ID X Y
  window_pixel "$@" | awk '{ if ($1 > 200 && $2 > 200 && $3 > 200) print "light";
                             else if ($2 > $1 + 60 && $3 > $1 + 40) print "teal"; else print "other" }'
}

# Pointer input at window coordinates.
window_click() {  # window_click ID X Y [BUTTON]
  local x y w h
  read -r x y w h < <(window_geometry "$1")
  xdotool mousemove --sync $((x + $2)) $((y + $3)) click "${4:-1}"
  sleep 0.5
}
window_drag() {  # window_drag ID X Y DX DY : press at X,Y, move by DX,DY, release
  local x y w h
  read -r x y w h < <(window_geometry "$1")
  xdotool mousemove --sync $((x + $2)) $((y + $3)) mousedown 1
  sleep 0.3
  xdotool mousemove --sync $((x + $2 + $4 / 2)) $((y + $3 + $5 / 2))
  sleep 0.2
  xdotool mousemove --sync $((x + $2 + $4)) $((y + $3 + $5))
  sleep 0.3
  xdotool mouseup 1
  sleep 0.5
}

# The selection fade as another program reads it. A setting not written to the profile lives as
# long as the prefix's wine server: keep_server keeps it up between the programs of a test.
selection_fade() { wine "$DORV_SELECTION_FADE" "$@" | tr -d '\r'; }
keep_server() { wineserver -p; }

# How many pixels of a window rectangle are of a kind: "white" (text on the background),
# "yellow" (the validation message) or "light".
window_count() {  # window_count ID X Y W H KIND
  local x y w h
  read -r x y w h < <(window_geometry "$1")
  import -silent -window root -crop "${4}x${5}+$((x + $2))+$((y + $3))" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | while read -r hex; do
      echo "$((16#${hex:0:2})) $((16#${hex:2:2})) $((16#${hex:4:2}))"
    done | awk -v kind="$6" '
      kind == "white" && $1 > 230 && $2 > 230 && $3 > 230 { n++ }
      kind == "yellow" && $1 > 200 && $2 > 200 && $3 < 120 { n++ }
      kind == "light" && $1 > 200 && $2 > 200 && $3 > 200 { n++ }
      END { print n + 0 }'
}

# A fingerprint of a window rectangle's pixels, to see whether it changed.
window_digest() {  # window_digest ID X Y W H
  local x y w h
  read -r x y w h < <(window_geometry "$1")
  import -silent -window root -crop "${4}x${5}+$((x + $2))+$((y + $3))" -depth 8 rgb:- 2>/dev/null |
    md5sum | cut -c1-12
}
