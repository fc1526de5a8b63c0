#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The eleven buttons of the always-visible bar under a real pointer, on a prepared 4 x 4 game of
# rectangles: what each command shows, the pop-up bar of the right click, the exit question of the
# button and of Alt+F4, and a termination signal that leaves the board to the next start.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_xvfb

N=4
PIC_W=640 PIC_H=480
W=$((PIC_W / N)) H=$((PIC_H / N))
FONDO=4 FONDO_RGB=0000FF   # blue
PIC=$(vx_file PRUEBA.BMP)
vx_test_picture "$PIC" "$PIC_W" "$PIC_H"

# Button c of the always-visible bar (all eleven, one column) and the screen's work area.
boton_x=977
boton_y() { echo $((31 + 58 * ($1 - 1))); }
pulsa() { vx_click "$boton_x" "$(boton_y "$1")"; }

# Cell of piece k: its home place.
casa_x() { echo $((W * ((N * N - $1) % N))); }
casa_y() { echo $((H * ((N * N - $1) / N))); }

# Pieces 1..8 at home; 9..15 loose in the free band below and right of the puzzle; 16 loose too,
# but hidden under piece 1 at piece 1's home.
sitio() {
  case $1 in
    9) echo "660 10" ;; 10) echo "660 140" ;; 11) echo "660 270" ;; 12) echo "10 500" ;;
    13) echo "180 500" ;; 14) echo "350 500" ;; 15) echo "520 500" ;; 16) echo "$(casa_x 1) $(casa_y 1)" ;;
    *) echo "$(casa_x "$1") $(casa_y "$1")" ;;
  esac
}
{
  printf '"%s",50,%d,2,#FALSE#,"Prueba   ",100,2,1\r\n' "$PIC" "$FONDO"
  for ((i = 1; i <= 11; i++)); do
    if ((i == 3 || i == 4)); then printf '#TRUE#,#TRUE#\r\n'; else printf '#TRUE#,#FALSE#\r\n'; fi
  done
  printf '"PRUEBA.BMP",%d,%d,0,0,-1,0,100,"/","%s"\r\n' $((N * N)) "$N" "$VX_APP"
  for ((i = 1; i <= N * N; i++)); do
    read -r x y < <(sitio "$i")
    printf '%d,%d,%d,%d,%d\r\n' "$x" "$y" "$(casa_x "$i")" "$(casa_y "$i")" "$i"
  done
} >"$(vx_file VOLDRIX.INI)"

# The left half of the inside of a cell of the picture (the cut lines lie on the cells' edges; a
# piece may reach under the button bar with its right half, never with its left one).
celda() { vx_crop "$PIC" $(($1 + 3)) $(($2 + 3)) $((W / 2 - 3)) $((H - 6)) "$3"; }
# Pixels of that part of the screen's box at x,y that differ from the picture's cell at cx,cy.
difiere() {
  celda "$4" "$5" "$VX_TMP/celda.png"
  vx_region_diff "$1" $(($2 + 3)) $(($3 + 3)) "$VX_TMP/celda.png"
}
azules() { vx_count_colour "$1" "$FONDO_RGB" "$2" "$3" "$4" "$5"; }

vx_start_game 900 700 "$FONDO_RGB"
inicio=$(vx_shot "$VX_TMP/shots/inicio1.png")
read -r x1 y1 < <(sitio 1)
(($(difiere "$inicio" "$x1" "$y1" "$(casa_x 1)" "$(casa_y 1)") < 50)) || vx_fail "piece 1 is not on top at home"

# 1: the help window, without blocking the game; Escape closes it.
pulsa 1
ayuda=$(vx_wait_window '^Ayuda de Volderix$')
vx_shot "$VX_TMP/shots/cmd1_help.png" >/dev/null
read -r ax ay aw ah < <(vx_window_geometry "$ayuda")
((ax == (1024 - aw) / 2 && ay == (768 - ah) / 2)) || vx_fail "the help window opened at $ax,$ay, not centred over the game"
vx_key Escape
vx_wait_until 10 vx_window_gone '^Ayuda de Volderix$' || vx_fail "Escape did not close the help window"
vx_log "1: the help window opened and closed"

# 2: the settings dialog (640 x 480); its red cross rejects and closes it. 10: the history notebook
# (541 x 344); its exit icon closes it (its own journey is history_window).
pulsa 2
ajustes=$(vx_wait_window_of_size 640 480)
vx_shot "$VX_TMP/shots/cmd2_settings.png" >/dev/null
read -r ax ay _ _ < <(vx_window_geometry "$ajustes")
vx_click $((ax + 462 + 28)) $((ay + 414 + 28))
vx_wait_window_closed 640 480 "the settings dialog stayed"
vx_log "2: the settings dialog opened and was rejected"
pulsa 10
historico=$(vx_wait_window_of_size 541 344)
read -r hx hy _ _ < <(vx_window_geometry "$historico")
vx_click $((hx + 15)) $((hy + 16))
vx_wait_window_closed 541 344 "the history window stayed"
vx_game_running || vx_fail "the game ended after command 10"
vx_log "10: the history window opened and was left by its exit icon"

# 3: the model, centred over the bottom of the view; a second press hides it.
MW=$((PIC_W / 2)) MH=$((PIC_H / 2)) MX=$(((1024 - PIC_W / 2) / 2)) MY=$((752 - PIC_H / 2))
# The picture has no pixel of the background blue: the model covers all the blue of its place.
modelo_visible() { (($(azules "$(vx_shot)" "$MX" "$MY" "$MW" "$MH") == 0)); }
antes=$(vx_shot "$VX_TMP/shots/antes2.png")
(($(azules "$antes" "$MX" "$MY" "$MW" "$MH") > 1000)) || vx_fail "the model's place shows no background before"
pulsa 3
vx_wait_until 10 modelo_visible || vx_fail "no model window at $MX,$MY"
vx_shot "$VX_TMP/shots/cmd3_model.png" >/dev/null
pulsa 3
vx_crop "$antes" "$MX" "$MY" "$MW" "$MH" "$VX_TMP/sin_modelo.png"
waited=0
until (($(vx_region_diff "$(vx_shot)" "$MX" "$MY" "$VX_TMP/sin_modelo.png") == 0)); do
  vx_sleep_step waited 10 || vx_fail "the model window stayed"
done
vx_log "3: the model showed at $MX,$MY and went"

# 5: piece 16, hidden under piece 1, comes to the top.
pulsa 5
waited=0
until (($(difiere "$(vx_shot)" "$x1" "$y1" "$(casa_x 16)" "$(casa_y 16)") < 50)); do
  vx_sleep_step waited 10 || vx_fail "the hidden piece 16 did not come up at $x1,$y1"
done
vx_shot "$VX_TMP/shots/cmd5_hidden.png" >/dev/null
vx_log "5: the hidden piece came to the top"

# 6: red shapes for the eight loose pieces, green for the seven home pieces left in view.
pulsa 6
shot=$(vx_shot "$VX_TMP/shots/cmd6_placed.png")
rojos=$(vx_count_colour "$shot" FF0000)
verdes=$(vx_count_colour "$shot" 00FF00)
((rojos >= 8 * W * H * 9 / 10)) || vx_fail "only $rojos red pixels for eight loose pieces"
((verdes >= 7 * W * H * 9 / 10)) || vx_fail "only $verdes green pixels for seven placed pieces"
# A press on the background ends the coloured look.
vx_click 900 700
waited=0
until (($(vx_count_colour "$(vx_shot)" FF0000 0 0 940 752) == 0)); do
  vx_sleep_step waited 10 || vx_fail "the coloured look stayed after a press on the work area"
done
vx_log "6: $rojos red and $verdes green pixels, gone after a press on the work area"

# 8: the tutor flashes (at full speed, at once) and leaves the board as it was.
antes=$(vx_shot "$VX_TMP/shots/antes4.png")
pulsa 8
vx_crop "$antes" 0 0 940 752 "$VX_TMP/tablero.png"
(($(vx_region_diff "$(vx_shot)" 0 0 "$VX_TMP/tablero.png") == 0)) || vx_fail "the tutor left a trace"

# 11, then Alt+F4: the exit question; declined, the game goes on.
for como in boton alt+F4; do
  if [[ $como == boton ]]; then pulsa 11; else vx_key alt+F4; fi
  pregunta=$(vx_wait_window_of_size 400 151)
  vx_shot "$VX_TMP/shots/cmd11_question_$como.png" >/dev/null
  read -r qx qy _ _ < <(vx_window_geometry "$pregunta")
  vx_click $((qx + 278)) $((qy + 110))   # the red cross
  vx_wait_window_closed 400 151 "the question stayed ($como)"
  vx_game_running || vx_fail "the game ended although the exit was declined ($como)"
  vx_log "11 ($como): the question was asked and declined"
done

# The right click shows the pop-up bar there; its command 3 shows the model.
vx_click 300 600 3
vx_expect_pixel 330 600 FFFFFF
vx_shot "$VX_TMP/shots/popup_bar.png" >/dev/null
vx_click $((300 + 31)) $((600 + 31))
vx_wait_until 10 modelo_visible || vx_fail "the pop-up bar's model button showed no model"
pulsa 3
vx_log "pop-up bar: shown at the click, its model button worked"

# 7: the loose pieces travel to the L-shaped grid along the right and bottom edges.
pulsa 7
for sitio in "786 0" "786 132" "786 264" "786 396" "786 528" "610 528" "434 528" "258 528"; do
  read -r sx sy <<<"$sitio"
  waited=0
  until (($(azules "$(vx_shot)" "$sx" "$sy" "$W" "$H") < W * H / 20)); do
    vx_sleep_step waited 30 || vx_fail "no piece arranged at $sx,$sy"
  done
done
vx_shot "$VX_TMP/shots/cmd7_arranged.png" >/dev/null
vx_log "7: eight pieces arranged"

# 4 shuffles; 9 solves and shows the whole picture.
vx_crop "$PIC" 0 0 "$PIC_W" "$PIC_H" "$VX_TMP/entera.png"
antes=$(vx_shot "$VX_TMP/shots/antes5.png")
pulsa 4
vx_crop "$antes" 0 0 940 752 "$VX_TMP/tablero.png"
(($(vx_region_diff "$(vx_shot)" 0 0 "$VX_TMP/tablero.png") > 10000)) || vx_fail "the shuffle changed nothing"
pulsa 9
waited=0
until (($(vx_region_diff "$(vx_shot)" 0 0 "$VX_TMP/entera.png") == 0)); do
  vx_sleep_step waited 60 || vx_fail "the solve did not end in the whole picture"
done
vx_shot "$VX_TMP/shots/cmd9_solved.png" >/dev/null
vx_log "4 and 9: shuffled, then solved"

# A termination signal saves the board as it is; the next start shows the same board.
pulsa 4
# The shuffle is drawn in one go at full speed: once the whole picture has gone, the board stands.
waited=0
until (($(vx_region_diff "$(vx_shot)" 0 0 "$VX_TMP/entera.png") > 10000)); do
  vx_sleep_step waited 10 || vx_fail "the shuffle after the solve changed nothing"
done
antes=$(vx_shot "$VX_TMP/shots/antes6.png")
kill -TERM "$VX_GAME_PID"
vx_wait_exit 20 >"$VX_TMP/rc"  # in this shell: the game is its child
rc=$(<"$VX_TMP/rc")
[[ "$rc" == 0 ]] || vx_fail "the game ended with status $rc after SIGTERM"
ini=$(vx_file VOLDRIX.INI)
(($(wc -l <"$ini") == 13 + N * N + 1)) || vx_fail "the session file has $(wc -l <"$ini") lines"  # the window mode last
read -r tx ty _ _ top < <(sed -n 14p "$ini" | tr ',\r' '  ')
read -r px py hx hy _ < <(sed -n "$((13 + top))p" "$ini" | tr ',\r' '  ')
(($(difiere "$antes" "$px" "$py" "$hx" "$hy") < 50)) || vx_fail "the top piece $top is not on the screen at $px,$py"
# The shuffle may have left a piece anywhere on the work area: the blue of the bar's help icon, which
# no piece covers, tells the game is up; the board is compared whole below.
vx_start_game 958 14 0000FF "the start after SIGTERM"
vx_crop "$antes" 0 0 940 752 "$VX_TMP/tablero.png"
waited=0
until (($(vx_region_diff "$(vx_shot)" 0 0 "$VX_TMP/tablero.png") == 0)); do
  vx_sleep_step waited 10 || vx_fail "the next start shows another board"
done
vx_log "SIGTERM: the board came back as it was"

# 11 accepted ends the program with status 0.
pulsa 11
pregunta=$(vx_wait_window_of_size 400 151)
read -r qx qy _ _ < <(vx_window_geometry "$pregunta")
vx_click $((qx + 128)) $((qy + 110))   # the green tick
vx_wait_exit 20 >"$VX_TMP/rc"  # in this shell: the game is its child
rc=$(<"$VX_TMP/rc")
[[ "$rc" == 0 ]] || vx_fail "the accepted exit ended with status $rc"
vx_log "11: accepted, the game ended with status 0"
