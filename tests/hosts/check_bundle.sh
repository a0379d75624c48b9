#!/usr/bin/env bash
# The built bundle in the hands of others: the VST 3 SDK's validator in extensive mode,
# pluginval at strictness 10 (GUI tests included, so an X server is needed) in its fixed order
# and in a few random orders, and Ardour 7, headless and with its GUI. Usage: check_bundle.sh BUNDLE.vst3
# The two validators come with this machine's shared tools; where they are missing (a clone
# elsewhere) this says so plainly and the Ardour check still runs.
set -euo pipefail

bundle=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)

tools=${ZUVA_PLUGIN_TOOLS:-}
if [ -z "$tools" ]; then
  for candidate in "$repo/../shared/tools" /work/shared/tools; do
    if [ -x "$candidate/pluginval" ] && [ -x "$candidate/vst3-validator" ]; then
      tools=$candidate
      break
    fi
  done
fi

failed=()
if [ -n "$tools" ]; then
  echo "== vst3-validator -e"
  log=$(mktemp)
  "$tools/vst3-validator" -e "$bundle" >"$log" 2>&1 || true
  tail -n 3 "$log"
  if ! grep -q 'Result: [0-9]* tests passed, 0 tests failed' "$log"; then
    cat "$log"
    failed+=(vst3-validator)
  fi
  for seed in fixed 1 2 3; do
    echo "== pluginval --strictness-level 10 ($seed order)"
    order=()
    [ "$seed" = fixed ] || order=(--randomise --random-seed "$seed")
    if ! "$tools/pluginval" --strictness-level 10 "${order[@]}" --validate "$bundle" >"$log" 2>&1 ||
       ! tail -n 1 "$log" | grep -q SUCCESS; then
      cat "$log"
      failed+=("pluginval $seed")
    else
      echo SUCCESS
    fi
  done
  rm -f "$log"
else
  echo "NOT RUN: the plug-in validators (vst3-validator, pluginval) are not on this machine;"
  echo "         set ZUVA_PLUGIN_TOOLS to their folder to run them."
fi

echo "== Ardour 7, headless and with its GUI"
bash "$here/ardour_test.sh" "$bundle" || failed+=(ardour)

if [ ${#failed[@]} -gt 0 ]; then
  echo "host checks failed: ${failed[*]}"
  exit 1
fi
echo "host checks passed"
