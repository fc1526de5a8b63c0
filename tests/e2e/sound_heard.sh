# The game's sound reaches a real sound server: a private PulseAudio with a null sink is started, the
# game starts with sound on and a session whose picture is missing, so it plays the notice sound 9;
# the sink's monitor is recorded and the sound's samples are found in the recording by correlation
# with the WAV. Then, with the server gone, the game starts silently and still shows its notice.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
for tool in pulseaudio parec python3; do
  command -v "$tool" >/dev/null || vx_fail "missing tool '$tool'"
done
vx_start_xvfb

pulse="$VX_TMP/pulse"
mkdir -m 700 -p "$pulse"
export PULSE_SERVER="unix:$pulse/native"
PA_PID=""
stop_pulse() {
  [[ -n "$PA_PID" ]] && vx_end_process "$PA_PID"
  PA_PID=""
}
trap 'stop_pulse; vx_cleanup' EXIT
HOME="$VX_TMP/home" XDG_RUNTIME_DIR="$pulse" PULSE_RUNTIME_PATH="$pulse" \
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
  --load="module-null-sink sink_name=vx_nulo" \
  --load="module-native-protocol-unix socket=$pulse/native auth-anonymous=1" >"$VX_TMP/pulse.log" 2>&1 &
PA_PID=$!
vx_wait_until 10 pactl info || vx_fail "the private sound server did not start: $(tail -n 5 "$VX_TMP/pulse.log")"

# Sound on (the eighth item of the first line is 1), and a picture that is not there.
write_session() {
  {
    printf '"%s",50,4,2,#FALSE#,"Prueba   ",100,1,2\r\n' "$VX_APP/NOEXISTE.BMP"
    for ((i = 1; i <= 11; i++)); do printf '#TRUE#,#FALSE#\r\n'; done
    printf '"NOEXISTE.BMP",64,8,0,0,-1,0,100,"/","%s"\r\n' "$VX_APP"
  } >"$(vx_file VOLDRIX.INI)"
}

# The WAV of sound 9, as the build embeds it, gives the recording's format.
wav="$(dirname "$0")/../../assets/sounds/9.wav"
[[ -f "$wav" ]] || vx_fail "no $wav"
read -r rate bits channels < <(python3 - "$wav" <<'PY'
import sys, wave
w = wave.open(sys.argv[1])
print(w.getframerate(), 8 * w.getsampwidth(), w.getnchannels())
PY
)
[[ "$bits" == 8 ]] && fmt=u8 || fmt=s16le
parec -d vx_nulo.monitor --raw --format="$fmt" --rate="$rate" --channels="$channels" >"$VX_TMP/recording.raw" 2>"$VX_TMP/parec.log" &
REC_PID=$!

write_session
vx_launch
vx_wait_window . 20 >/dev/null
vx_key space
notice_shown() {
  local id
  for id in $(vx_find_window .); do
    read -r _ _ ww _ < <(vx_window_geometry "$id")
    [[ "$ww" == 400 ]] && return 0
  done
  return 1
}
vx_wait_until 30 notice_shown || vx_fail "no notice for the missing picture"
# The recording must hold the whole sound: wait until it has a second more than the WAV lasts.
need=$(python3 -c "import wave,sys; w=wave.open(sys.argv[1]); print(int((w.getnframes()/w.getframerate()+1.5)*w.getframerate()*w.getsampwidth()*w.getnchannels()))" "$wav")
recorded_enough() { (($(stat -c %s "$VX_TMP/recording.raw") >= need)); }
vx_wait_until 20 recorded_enough || vx_fail "the recording stayed at $(stat -c %s "$VX_TMP/recording.raw") bytes"
vx_end_process "$REC_PID"

python3 - "$wav" "$VX_TMP/recording.raw" "$fmt" <<'PY' || vx_fail "the notice sound is not in what the sound server played"
import array, math, sys, wave
w = wave.open(sys.argv[1])
frames = w.readframes(w.getnframes())
raw = open(sys.argv[2], "rb").read()
def samples(data, fmt):
    if fmt == "u8":
        return [b - 128 for b in data]
    a = array.array("h"); a.frombytes(data[: len(data) // 2 * 2]); return list(a)
ref = samples(frames, "u8" if w.getsampwidth() == 1 else "s16le")
rec = samples(raw, sys.argv[3])
# Where the recording first leaves silence, the sound starts; look for the best match around there.
loud = max(abs(s) for s in ref) / 4
onset = next((i for i, s in enumerate(rec) if abs(s) > loud), None)
if onset is None:
    sys.exit("the recording is silent")
n = len(ref)
rr = math.sqrt(sum(s * s for s in ref))
best = 0.0
for start in range(max(0, onset - 400), min(len(rec) - n, onset + 400)):
    seg = rec[start : start + n]
    ss = math.sqrt(sum(s * s for s in seg)) or 1.0
    best = max(best, sum(a * b for a, b in zip(ref, seg)) / (rr * ss))
print(f"best correlation with the WAV: {best:.3f} (onset at sample {onset})", file=sys.stderr)
sys.exit(0 if best > 0.6 else f"correlation {best:.3f} is too low")
PY
vx_end_game

# Without a server the same start is silent and goes on.
stop_pulse
write_session
vx_launch
vx_wait_window . 20 >/dev/null
vx_key space
vx_wait_until 30 notice_shown || vx_fail "without a sound server the notice did not appear"
vx_game_running || vx_fail "the game ended without a sound server"
vx_log "sound 9 was heard through the sound server; without it the game goes on silently"
