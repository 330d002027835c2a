#!/usr/bin/env bash
# "dorv.exe /a": the window is first shown already on the running page and the program ends by
# itself with exit code 0. During the run dragging the background moves the window and dragging
# the minimise button does not; minimised, it comes back when a second copy is started (which
# ends at once) and shows the current status and progress. The selection fade, off before, stays
# off while the window is up and afterwards.
. "$(dirname "$0")/window_lib.sh"
e2e_begin win64
wine_fonts
keep_server
expect_eq "selection fade before" 0 "$(selection_fade)"

timeout 1500 wine "$DORV_EXE" /a &
pid=$!
id=$(window_id 60) || { fail "no window mapped"; finish; }
window_shot "$id" en/start-now
expect_eq "no install button on the first picture" teal "$(window_look "$id" 295 218)"
expect_eq "logo on the running page" light "$(window_look "$id" 255 100)"
expect_eq "no title on the running page after an argument" 0 "$(window_count "$id" 10 8 279 18 white)"
expect_eq "selection fade while the window is up" 0 "$(selection_fade)"
status=0
for _ in $(seq 100); do
  status=$(window_count "$id" 40 229 160 17 white)
  [ "$status" -gt 0 ] && break
  sleep 0.1
done
[ "$status" -gt 0 ] && echo "ok: status line on the running page" || fail "no status line"

read -r x y _ _ < <(window_geometry "$id")
window_drag "$id" 20 150 -30 20
read -r x2 y2 _ _ < <(window_geometry "$id")
expect_eq "dragging the background moves the window" "$((x - 30)),$((y + 20))" "$x2,$y2"
window_drag "$id" 554 18 0 80
read -r x3 y3 _ _ < <(window_geometry "$id")
expect_eq "dragging the minimise button moves nothing" "$x2,$y2" "$x3,$y3"

window_click "$id" 554 18  # minimise
# Without a window manager Wine keeps a minimised window as a small icon of its own. With the
# install busy beside it the X server may show the change a moment later.
minimised=
for _ in $(seq 50); do
  if [ -z "$(xdotool search --onlyvisible --name '^Dorv$' 2>/dev/null)" ]; then
    minimised="no visible window"
    break
  fi
  read -r mx my mw mh < <(window_geometry "$id")
  if [ "$mx,$my ${mw}x$mh" != "$x3,$y3 600x300" ]; then
    minimised="the window left its place for $mx,$my ${mw}x$mh"
    break
  fi
  sleep 0.1
done
[ -n "$minimised" ] && echo "ok: minimised: $minimised" || fail "the window is still shown after minimising"
sleep 3
# A second copy hands over: the running copy's window comes back, restored.
timeout 120 wine "$DORV_EXE"
expect_eq "exit code of the second copy" 0 "$?"
id=$(window_id 30) || fail "the window did not come back"
if [ -n "$id" ]; then
  sleep 0.5
  window_shot "$id" en/restored
  expect_eq "restored on the running page" teal "$(window_look "$id" 295 218)"
  status=$(window_count "$id" 40 229 160 17 white)
  [ "$status" -gt 0 ] && echo "ok: restored window shows the status" || fail "no status after restoring"
  bar=$(window_count "$id" 40 248 522 17 light)
  [ "$bar" -gt 0 ] && echo "ok: restored window shows the progress ($bar px)" || fail "no bar after restoring"
fi
wait "$pid"
rc=$?
expect_eq "exit code" 0 "$rc"
expect_eq "selection fade after the program" 0 "$(selection_fade)"
expect_eq "x86 packages installed" "$(expected_products x86)" "$(sample_products 32)"
expect_eq "x64 packages installed" "$(expected_products x64)" "$(sample_products 64)"
check_left_behind
finish
