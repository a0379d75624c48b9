#!/usr/bin/env bash
# The meter in a real host: Ardour 7 headless (ardour7-lua), then with its GUI (the editor opened
# from the mixer, as a user opens it), with a private home, so nothing of the user's Ardour set-up
# is read or changed. Usage: ardour_test.sh BUNDLE.vst3 [EDITOR_SCREENSHOT.png]
# Needs an X server for the GUI part. Fails when Ardour hangs (a deadlock between host and
# plug-in) or dies, when the exports with the plug-in active and bypassed differ in any sample,
# when the session script reports a fault, or when the editor does not show in Ardour's window.
set -euo pipefail

bundle=$(realpath "$1")
screenshot=$(realpath -m "${2:-$(dirname "$bundle")/ardour-editor.png}")
here=$(cd "$(dirname "$0")" && pwd)
for tool in ardour7-lua ardour ffmpeg xdotool python3; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup --hosts"; exit 1; }
done
scanner=/usr/lib/ardour7/ardour-vst3-scanner

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"
mkdir -p "$HOME/.vst3" "$HOME/.config/ardour7/export" "$HOME/.config/ardour7/scripts"
cp "$here/test_signal.lua" "$HOME/.config/ardour7/scripts/"
ln -s "$bundle" "$HOME/.vst3/$(basename "$bundle")"

# Ardour finds VST 3 plug-ins through the cache its scanner writes.
LD_LIBRARY_PATH=/usr/lib/ardour7 "$scanner" -f -q "$HOME/.vst3/$(basename "$bundle")"

# 32-bit float WAV at the session rate, so that a comparison of samples is exact.
preset_id=5c0d1b6e-7a52-4d8e-9a43-2f1e0c9b7a11
cat > "$HOME/.config/ardour7/export/zuva-float.preset" <<PRESET
<?xml version="1.0" encoding="UTF-8"?>
<ExportPreset id="$preset_id" name="Zuva float WAV">
  <ExportFormat id="20b4ab09-6452-4cb3-bd66-b921cdbd2942"/>
  <ExportFilename>
    <Folder relative="1" path="export"/>
    <Field name="label" enabled="1"/>
  </ExportFilename>
</ExportPreset>
PRESET

export ZUVA_SESSION_DIR="$work/session" ZUVA_EXPORT_PRESET="$preset_id"
# Ardour 7.3 corrupts its own heap on CPUs with AVX-512 unless told which FPU features to use.
export ARDOUR_FPU_FLAGS=95

run_phase() {
  local log="$work/$1.log"
  if ! ZUVA_PHASE=$1 timeout 300 ardour7-lua "$here/ardour_session.lua" >"$log" 2>&1; then
    cat "$log"
    echo "ardour7-lua failed or hung in phase $1"
    exit 1
  fi
  grep -E '^(ardour-test|FAIL)' "$log"
  if grep -q '^FAIL' "$log" || ! grep -q "^ardour-test: passed $1" "$log"; then
    cat "$log"
    exit 1
  fi
}

run_phase create

samples() { ffmpeg -v error -i "$1" -f f32le -; }
through=$(find "$ZUVA_SESSION_DIR/exports/through-meter" -name '*.wav' | head -n 1)
bypassed=$(find "$ZUVA_SESSION_DIR/exports/bypassed" -name '*.wav' | head -n 1)
if [ -z "$through" ] || [ -z "$bypassed" ]; then
  ls -R "$ZUVA_SESSION_DIR"
  echo "the exports are missing"
  exit 1
fi
bytes=$(samples "$through" | wc -c)
if [ "$bytes" -lt $((2 * 48000 * 2 * 4)) ]; then
  echo "the export holds $bytes bytes of samples, less than the 2 s exported"
  exit 1
fi
if ! cmp -s <(samples "$through") <(samples "$bypassed"); then
  echo "the audio through the plug-in differs from the audio bypassing it"
  exit 1
fi
if [ "$(samples "$through" | md5sum)" = "$(head -c "$bytes" /dev/zero | md5sum)" ]; then
  echo "the export is silent: the test signal did not play"
  exit 1
fi
echo "ardour-test: exports are identical ($bytes bytes of samples)"

run_phase reload

python3 "$here/ardour_gui_test.py" "$ZUVA_SESSION_DIR" "$bundle" "$screenshot"
