#!/usr/bin/env bash
# dorv.exe with no argument, in English (en) or on a Chinese thread locale (zh): the window appears
# centred, 600 x 300 and borderless on its main page; dragging the background moves it, dragging
# the install button does not. On the custom page every box is unticked: back on the main page the
# install button shows the validation message and nothing is installed. With two runtimes ticked
# the running page shows its status and progress moving, then the finished page; "OK" ends the
# program with exit code 0 and only those runtimes were installed. The selection fade, on before, is
# off while the window is up and on again afterwards. Each page is kept as a screenshot.
. "$(dirname "$0")/window_lib.sh"
lang=${1:-en}
e2e_begin win64
if [ "$lang" = zh ]; then
  wine_fonts cjk
  export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
else
  wine_fonts
fi
keep_server
selection_fade 1
expect_eq "selection fade before" 1 "$(selection_fade)"

timeout 600 wine "$DORV_EXE" &
pid=$!
id=$(window_id 60) || { fail "no window mapped"; finish; }
sleep 1
read -r x y w h < <(window_geometry "$id")
expect_eq "window size (client area, no frame)" 600x300 "${w}x${h}"
expect_eq "window centred on the 1024 x 768 screen" "212,234" "$x,$y"
expect_eq "selection fade while the window is up" 0 "$(selection_fade)"
window_shot "$id" "$lang/main"
expect_eq "logo on the main page" light "$(window_look "$id" 255 100)"
expect_eq "install button on the main page" light "$(window_look "$id" 295 218)"

window_drag "$id" 20 150 40 30
read -r x2 y2 _ _ < <(window_geometry "$id")
expect_eq "dragging the background moves the window" "$((x + 40)),$((y + 30))" "$x2,$y2"
# Pressed on the install button and let go away from it: no click, no move.
window_drag "$id" 230 234 0 60
read -r x3 y3 _ _ < <(window_geometry "$id")
expect_eq "dragging the install button moves nothing" "$x2,$y2" "$x3,$y3"
expect_eq "still on the main page" light "$(window_look "$id" 295 218)"

window_click "$id" 560 288  # "Custom install>"
window_shot "$id" "$lang/custom"
expect_eq "no logo on the custom page" teal "$(window_look "$id" 255 70)"
for box in "123 94" "123 117" "123 140" "123 163" "327 94" "327 117" "327 140" "327 163"; do
  read -r bx by <<<"$box"
  window_click "$id" "$bx" "$by"
done
window_shot "$id" "$lang/custom-unticked"
window_click "$id" 570 288  # "<Return"
window_click "$id" 295 234  # install
window_shot "$id" "$lang/validation"
expect_eq "logo back on the main page" light "$(window_look "$id" 255 100)"
yellow=$(window_count "$id" 40 185 522 17 yellow)
[ "$yellow" -gt 20 ] && echo "ok: validation message shows ($yellow yellow pixels)" ||
  fail "validation message: $yellow yellow pixels"
expect_eq "install button still there" light "$(window_look "$id" 295 218)"
expect_eq "nothing installed after the validation" "" "$(sample_products 32)"

window_click "$id" 560 288   # custom page again
window_click "$id" 123 117   # Microsoft Visual C++ 2008
window_click "$id" 327 140   # Visual Basic Virtual Machine 6
window_click "$id" 295 234   # install
# The running page: status line and bar, sampled as fast as the screen can be read.
samples=() status_seen=no
for i in $(seq 200); do
  [ "$(window_look "$id" 295 218)" = light ] && break
  samples+=("$(window_digest "$id" 40 229 522 36)")
  [ "$(window_count "$id" 40 229 160 17 white)" -gt 0 ] && status_seen=yes
  [ "$i" = 1 ] && window_shot "$id" "$lang/running"
done
distinct=$(printf '%s\n' "${samples[@]}" | sort -u | wc -l)
[ "$distinct" -ge 2 ] && echo "ok: status line and bar changed during the run ($distinct looks)" ||
  fail "status line and bar never changed (${#samples[@]} samples)"
expect_eq "status text on the running page" yes "$status_seen"
for i in $(seq 600); do
  [ "$(window_look "$id" 295 218)" = light ] && break
  sleep 0.5
done
window_shot "$id" "$lang/finished"
expect_eq "finish button" light "$(window_look "$id" 295 218)"
expect_eq "no status line on the finished page" 0 "$(window_count "$id" 40 229 160 17 white)"
expect_eq "validation message cleared by the run" 0 "$(window_count "$id" 40 185 522 17 yellow)"
window_click "$id" 295 234  # OK
wait "$pid"
rc=$?
expect_eq "exit code" 0 "$rc"
expect_eq "selection fade after the program" 1 "$(selection_fade)"
expect_eq "x86 packages installed" "Dorv Sample VC 2008 x86" "$(sample_products 32)"
expect_eq "x64 packages installed" "Dorv Sample VC 2008 x64" "$(sample_products 64)"
check_vb6 "$sys32"
expect_eq "setup programs run" "" "$(reg_values 'HKLM\Software\Dorv Sample\Setup' 32)"
expect_eq "files registered in the 64-bit view (no DirectX)" "" \
  "$(reg_values 'HKLM\Software\Dorv Sample\Registered' 64)"
expect_eq "files registered in the 32-bit view (VB6 only)" "$(vb6_names | wc -l)" \
  "$(reg_values 'HKLM\Software\Dorv Sample\Registered' 32 | wc -l)"
check_left_behind
finish
