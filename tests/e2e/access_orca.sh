#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What Orca says, read from its speech log: the notice at a start without a session as an alert
# with its title and text; the settings dialog as it opens and at every stop of Tab, each painted
# control with its name, role and choice or value, a step of a spinner; the button placement's
# choices with their command; the game window; the history window; the exit's question.
# VX_SERVER chooses the display server (see vx_start_display); access_orca_weston.sh runs it under weston.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_access.sh"
vx_init "$@"
rm -f "$(vx_file VOLDRIX.INI)"
vx_test_picture "$(vx_file 000.BMP)" 640 480
vx_start_display
vx_start_access_bus
vx_start_orca

vx_orca_mark
vx_launch
vx_wait_window . 20 >/dev/null
vx_key space
vx_orca_says "the notice" "alert Error leyendo fichero de datos iniciales" \
  "No se encuentra el fichero de inicialización con los datos de la última sesión." "Salir push button"

vx_orca_key Return "the settings dialog" "Personalizar dialog" "Imagen del puzzle panel" "combo box"
vx_orca_key Tab "the folders" "Carpeta" "List with"
vx_orca_key Tab "the files" "Fichero de imagen" "List with"
vx_orca_key Tab "the zoom" "Zoom de la imagen 100 spin button" "Porcentaje"
vx_orca_key Tab "the shapes" "Forma de las piezas panel" "Irregulares" "selected radio button"
vx_orca_key Right "the next shape" "Círculos/Rect." "not selected radio button"
vx_orca_key Tab "the colours" "Color del fondo panel" "Granate" "selected radio button"
vx_orca_key Tab "the attraction" "Factor de atracción 50 spin button"
vx_orca_key Up "a step up of the attraction" "55"
vx_orca_key Tab "the test" "Prueba push button"
vx_orca_key Tab "the button placement's button" "Personalizar botones >> push button"
vx_orca_key Tab "the what's-this button" "¿Qué es esto? push button"
vx_orca_key Tab "the piece counts" "Número de piezas" "List with"
vx_orca_key Tab "the chronometer selector" "Cronómetro check box not checked" "Oculto"
vx_orca_key Tab "the sound selector" "Sonido check box checked" "Activado"
vx_orca_key Tab "the button information selector" "Información Botones check box checked" "Activada"
vx_orca_key Tab "the speed" "Velocidad de juego 50 spin button"
vx_orca_key Tab "the reject" "Rechazar push button" "Rechazar los cambios y salir de Personalizar"
vx_orca_key Tab "the accept" "Aceptar push button" "Aceptar los cambios y salir de Personalizar"

# Eight stops back, the button placement: each choice with its command.
vx_key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
vx_orca_key shift+Tab "back to the button placement's button" "Personalizar botones >> push button"
vx_orca_key space "the button placement" "Personalizar Botones panel" "Ayuda de la aplicación panel" \
  "Siempre visible" "selected radio button"
vx_orca_key Tab "the right-click choice" "Botón derecho" "not selected radio button" "Ayuda de la aplicación"
vx_orca_key Tab "the next command" "Personalizar la aplicación panel" "Siempre visible"
vx_orca_key Escape "the end of the button placement" "Personalizar botones >> push button"
vx_key Tab
vx_orca_key Tab "the piece counts again" "Número de piezas"
vx_orca_key Return "the game window" "Volderix frame"

vx_orca_mark
vx_access_open frame Volderix "push button" "Histórico de puzzles" dialog "Histórico de puzzles"
vx_orca_says "the history window" "Histórico de puzzles dialog" "Nombre"
vx_key shift+Tab shift+Tab shift+Tab
vx_orca_key shift+Tab "the first tab" "Por fecha page tab"
vx_key Escape
vx_wait_window_closed 541 344 "Escape did not close the history window" 20

if [[ -n "$VX_WAYLAND" ]]; then
  # Under Wayland a dialog over the game window is a popup of it, which Qt never reports as the
  # active window, so Orca keeps the game window as its own; and here Alt+F4 from the keyboard
  # does not reach the game while Orca runs. access_tree_weston.sh reads the question from the bus.
  vx_log "Orca named the windows and the controls the focus reached, under weston up to the history window"
  exit 0
fi
vx_orca_key alt+F4 "the exit's question" "alert SALIR DE VOLDERIX" "¿Desea abandonar el programa?" "Aceptar push button"
vx_key Return
vx_expect_exit 0
vx_log "Orca named every window on opening and every control the focus reached"
