#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a screen reader finds in each window, read from the accessibility bus (AT-SPI): the notice
# at a start without a session as an alert of its title and text; the settings dialog's painted
# controls with their roles, names, choices and values, and how a choice made by keyboard shows
# there; the button placement's rows tied to their commands; the game window's bar buttons, the
# placed-pieces count and the chronometer; the history window's tabs and pages of records; the
# exit's question.
# VX_SERVER chooses the display server (see vx_start_display); access_tree_weston.sh runs it under weston.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_access.sh"
vx_init "$@"
rm -f "$(vx_file VOLDRIX.INI)"
vx_test_picture "$(vx_file 000.BMP)" 640 480
# Two solves for the history's pages, oldest first.
{
  printf '"16/12/2026","09:10:11","CASA.JPG",640,480,5,0,25,128,96,12.5,300,50,"Ana      "\r\n'
  printf '"17/12/2026","20:01:02","TRANVIA.JPG",640,480,12,3,288,53,40,66.25,90061,50,"Bruno    "\r\n'
} >"$(vx_file VOLDRIX.HIS)"
vx_start_display
vx_start_access_bus
tree="$VX_TMP/tree.log"

vx_launch
vx_wait_window . 20 >/dev/null
vx_key space
vx_wait_window_of_size 400 183 20 >/dev/null
# Its key holder takes the focus once the window is on the screen.
vx_access_tree_when alert "Error leyendo fichero de datos iniciales" 'push button \| Salir \|  \| focused' "$tree"
vx_tree_has "$tree" "the notice" \
  '^ +label \| No se encuentra el fichero de inicialización con los datos de la última sesión\.'

vx_key Return
vx_wait_window_of_size 640 480 20 >/dev/null
vx_access_tree dialog Personalizar >"$tree"
cp "$tree" "$VX_TMP/tree-settings-opened.log"
vx_tree_has "$tree" "the settings dialog as it opens" \
  '^ +panel \| Imagen del puzzle \|' \
  '^ +list \| Fichero de imagen \|' \
  '^ +label \| Tamaño de la imagen \|.*\| Ancho: 640, alto: 480$' \
  '^ +spin button \| Zoom de la imagen \| Porcentaje \|.*\| 100 \[5\.\.995\] \|' \
  '^ +list \| Número de piezas \|' \
  '^ +panel \| Forma de las piezas \|' \
  '^ +radio button \| Irregulares \|  \| checked' \
  '^ +radio button \| Rectángulos \|  \| focusable' \
  '^ +radio button \| Estrellas/Rect\. \|' \
  '^ +panel \| Color del fondo \|' \
  '^ +radio button \| Granate \|  \| checked' \
  '^ +radio button \| Blanco \|  \| focusable' \
  '^ +check box \| Cronómetro \| Oculto \| focusable' \
  '^ +check box \| Sonido \| Activado \| checked' \
  '^ +check box \| Información Botones \| Activada \| checked' \
  '^ +spin button \| Factor de atracción \| Porcentaje \|.*\| 50 \[0\.\.100\] \|' \
  '^ +spin button \| Velocidad de juego \| Porcentaje \|.*\| 50 \[0\.\.100\] \|' \
  '^ +push button \| ¿Qué es esto\? \|' \
  '^ +push button \| Rechazar \| Rechazar los cambios y salir de Personalizar \|' \
  '^ +push button \| Aceptar \| Aceptar los cambios y salir de Personalizar \|'

# By keyboard: the rectangles, the blue, one step up of the attraction, the chronometer shown and
# the button information off; the reader's tree follows every choice.
vx_key Tab Tab Tab Tab Left space Tab Right space Tab Up Tab Tab Tab Tab Tab space Tab Tab space
vx_access_tree_when dialog Personalizar 'check box \| Información Botones \| Desactivada' "$tree"
vx_tree_has "$tree" "the settings dialog after choices by keyboard" \
  '^ +radio button \| Rectángulos \|  \| checked,focusable' \
  '^ +radio button \| Irregulares \|  \| focusable' \
  '^ +radio button \| Azul \|  \| checked,focusable' \
  '^ +radio button \| Granate \|  \| focusable' \
  '^ +spin button \| Factor de atracción \| Porcentaje \|.*\| 5[1-9] \[0\.\.100\] \|' \
  '^ +label \| Porcentaje \|.*\| 5[1-9]%$' \
  '^ +check box \| Cronómetro \| Visible \| checked' \
  '^ +check box \| Información Botones \| Desactivada \| focused' \
  '^ +push button \| Rechazar \| Rechazar los cambios y salir de Personalizar \|' \
  '^ +push button \| Aceptar \| Aceptar los cambios y salir de Personalizar \|'

# The button placement, from its push button five stops back: each row a panel of its command.
vx_key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
vx_access_tree_when dialog Personalizar '^ +panel \| Personalizar Botones' "$tree"
vx_tree_has "$tree" "the button placement" \
  '^ +panel \| Ayuda de la aplicación \|' \
  '^ +radio button \| Siempre visible \| Ayuda de la aplicación \| checked,focused' \
  '^ +radio button \| Botón derecho \| Ayuda de la aplicación \|' \
  '^ +panel \| Histórico de puzzles \|' \
  '^ +radio button \| Siempre visible \| Histórico de puzzles \| checked' \
  '^ +push button \| Salir de Personalizar Botones \|'
# Escape leaves it, two stops on a list takes Return as the accept.
vx_key Escape Tab Tab Return
vx_wait_window_closed 640 480 "Return did not accept the dialog" 20

vx_access_tree_when frame Volderix 'label \| Piezas colocadas' "$tree" 30
vx_tree_has "$tree" "the game window" \
  '^ +panel \| Botones siempre visibles \|' \
  '^ +push button \| Ayuda de la aplicación \|' \
  '^ +push button \| Resolver puzzle \|' \
  '^ +push button \| Histórico de puzzles \|' \
  '^ +push button \| Salir de la aplicación \|' \
  '^ +label \| Piezas colocadas \|.*\| 0 / 64$' \
  '^ +label \| Cronómetro \|'

vx_access_open frame Volderix "push button" "Histórico de puzzles" dialog "Histórico de puzzles"
vx_access_tree_when dialog "Histórico de puzzles" 'Archivo imagen: 000\.BMP' "$tree"
vx_tree_has "$tree" "the history window" \
  '^ +document frame \| Puzzle Actual \|.*\| Archivo imagen: 000\.BMP Tamaño imagen: 640 x 480 Piezas por lado: 8 ' \
  '^ +push button \| Salir \|' \
  '^ +page tab \| Por fecha \|' \
  '^ +page tab \| Por dificultad \|' \
  '^ +push button \| Página siguiente \|' \
  '^ +text \| Nombre \|  \| focused'
# Four stops back, the tab of the records by date.
vx_key shift+Tab shift+Tab shift+Tab shift+Tab space
vx_access_tree_when dialog "Histórico de puzzles" '^ +document frame \| Por fecha \|' "$tree"
vx_tree_has "$tree" "the records by date" \
  '^ +page tab \| Por fecha \|  \| selected' \
  '^ +document frame \| Por fecha \|.*\| Fecha: 1[67]/12/2026 Hora: [0-9:]+ Archivo imagen: (CASA|TRANVIA)\.JPG Tamaño imagen: 640 x 480 .* Nombre: (Ana|Bruno) Orden: 1 Fecha: .* Orden: 2$'
vx_key Escape
vx_access_tree_when frame Volderix 'label \| Cronómetro' "$tree"

# A press on a piece (a pixel of the work area that is not the blue) starts the chronometer: its
# text counts on.
vx_shot "$VX_TMP/board.png" >/dev/null
convert "$VX_TMP/board.png" -crop 800x500+0+150 +repage txt:"$VX_TMP/board.txt" || vx_fail "cannot read the board"
at=$(awk -F'[,: ]+' 'NR > 1 && $0 !~ /#0000FF/ { print $1, $2 + 150; exit }' "$VX_TMP/board.txt")
[[ -n "$at" ]] || vx_fail "no piece on the board to press"
vx_press ${at% *} ${at#* }
vx_release ${at% *} ${at#* }
vx_access_tree_when frame Volderix 'label \| Cronómetro \|.*\| 0:00:0[1-9]$' "$tree"
vx_access_tree_when frame Volderix 'label \| Cronómetro \|.*\| 0:00:0[2-9]$' "$tree"

# The exit asks: an alert whose key accepts.
vx_key alt+F4
vx_wait_window_of_size 400 151 >/dev/null
vx_access_tree_when alert "SALIR DE VOLDERIX" 'push button \| Aceptar \|  \| focused' "$tree"
vx_tree_has "$tree" "the exit's question" '^ +label \| ¿Desea abandonar el programa\? \|' \
  '^ +push button \| Aceptar \|  \| focusable' '^ +push button \| Rechazar \|'

vx_key Return
vx_expect_exit 0
vx_log "every window's painted controls reached the accessibility bus with their names, choices and values"
