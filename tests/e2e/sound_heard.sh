# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's sound reaches a real sound server, and its silence is silence: under a private PulseAudio
# and under a private PipeWire (with pipewire-pulse, a desktop's usual set-up), each with a null sink,
# the game starts with sound on and a session whose picture is missing, so it plays the notice sound 9.
# The sink's monitor is recorded; the sound's samples are found in the recording by correlation with
# the WAV, and the second after the sound, while the game's stream stays open and idle, is quiet.
# Then, with no server at all, the game starts silently and still shows its notice.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
for tool in parec python3; do
  command -v "$tool" >/dev/null || vx_fail "missing tool '$tool'"
done
vx_start_xvfb

# Sound on (the eighth item of the first line is 1), and a picture that is not there.
write_session() {
  {
    printf '"%s",50,4,2,#FALSE#,"Prueba   ",100,1,2\r\n' "$VX_APP/NOEXISTE.BMP"
    for ((i = 1; i <= 11; i++)); do printf '#TRUE#,#FALSE#\r\n'; done
    printf '"NOEXISTE.BMP",64,8,0,0,-1,0,100,"/","%s"\r\n' "$VX_APP"
  } >"$(vx_file VOLDRIX.INI)"
}

notice_shown() {
  local id
  for id in $(vx_find_window .); do
    read -r _ _ ww _ < <(vx_window_geometry "$id")
    [[ "$ww" == 400 ]] && return 0
  done
  return 1
}

# The WAV of sound 9, as the build embeds it, gives the recording's rate; the recording is mono
# 32-bit float, fine enough to measure a quiet second.
wav="$(dirname "$0")/../../assets/sounds/9.wav"
[[ -f "$wav" ]] || vx_fail "no $wav"
rate=$(python3 -c "import wave,sys; print(wave.open(sys.argv[1]).getframerate())" "$wav")

# analyse <ready|check> <recording>: "ready" succeeds once the recording holds the sound and the second
# after it; "check" finds the sound and measures that second.
analyse() {
  python3 - "$1" "$wav" "$2" <<'PY'
import array, math, sys, wave
mode, wav, raw = sys.argv[1:4]
w = wave.open(wav)
frames = w.readframes(w.getnframes())
rate = w.getframerate()
if w.getsampwidth() == 1:
    ref = [(b - 128) / 128 for b in frames]
else:
    a = array.array("h"); a.frombytes(frames); ref = [s / 32768 for s in a]
data = open(raw, "rb").read()
rec = array.array("f"); rec.frombytes(data[: len(data) // 4 * 4])
n, search = len(ref), 400
# A server may play a sound a little longer than its samples say (PipeWire matches rates, 2 % seen):
# the quiet second is measured from a tenth of a second past the WAV's length.
grace = rate // 10
# Where the recording first leaves silence, the sound starts; look for the best match around there.
loud = max(abs(s) for s in ref) / 4
onset = next((i for i, s in enumerate(rec) if abs(s) > loud), None)
if mode == "ready":
    sys.exit(0 if onset is not None and len(rec) >= onset + search + n + grace + rate else 1)
if onset is None:
    sys.exit("the recording is silent")
rr = math.sqrt(sum(s * s for s in ref))
best, at = 0.0, onset
for start in range(max(0, onset - search), onset + search):
    seg = rec[start : start + n]
    ss = math.sqrt(sum(s * s for s in seg)) or 1.0
    c = sum(a * b for a, b in zip(ref, seg)) / (rr * ss)
    if c > best:
        best, at = c, start
after = rec[at + n + grace : at + n + grace + rate]
rms = math.sqrt(sum(s * s for s in after) / len(after))
mean = sum(after) / len(after)
print(f"best correlation with the WAV {best:.3f} at sample {at}; the second after it: RMS {rms:.6f}, mean {mean:+.6f}",
      file=sys.stderr)
if best <= 0.6:
    sys.exit(f"correlation {best:.3f} is too low")
if rms >= 0.001:
    sys.exit(f"the second after the sound is not silent: RMS {rms:.6f}, mean {mean:+.6f}")
PY
}

for server in pulseaudio pipewire; do
  vx_start_sound_server "$server"
  recording="$VX_TMP/recording-$server.raw"
  parec -d vx_nulo.monitor --raw --format=float32le --rate="$rate" --channels=1 >"$recording" 2>"$VX_TMP/parec.log" &
  REC_PID=$!
  write_session
  vx_launch
  vx_wait_window . 20 >/dev/null
  vx_key space
  vx_wait_until 30 notice_shown || vx_fail "$server: no notice for the missing picture"
  vx_wait_until 30 analyse ready "$recording" ||
    vx_fail "$server: the recording ($(stat -c %s "$recording") bytes) never held the sound and a second after it"
  vx_end_process "$REC_PID"
  analyse check "$recording" 2>"$VX_TMP/analysis.log" || vx_fail "$server: $(cat "$VX_TMP/analysis.log")"
  vx_log "$server: $(cat "$VX_TMP/analysis.log")"
  vx_end_game
  vx_stop_sound_server
done

# Without a server the same start is silent and goes on.
write_session
vx_launch
vx_wait_window . 20 >/dev/null
vx_key space
vx_wait_until 30 notice_shown || vx_fail "without a sound server the notice did not appear"
vx_game_running || vx_fail "the game ended without a sound server"
vx_log "sound 9 was heard through PulseAudio and PipeWire, with silence after it; without a server the game goes on silently"
