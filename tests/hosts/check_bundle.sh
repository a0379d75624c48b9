#!/usr/bin/env bash
# The built bundle in the hands of others: the VST 3 SDK's validator in extensive mode,
# pluginval at strictness 10 (GUI tests included, so an X server is needed) in its fixed order
# and in a few random orders, and Ardour 7, headless and with its GUI. Usage: check_bundle.sh BUNDLE.vst3
# The two validators are the shared tools beside the repository (../shared/tools). Where they are
# missing (a clone elsewhere) this says so plainly and the Ardour check still runs; under CI (CI
# set) a missing validator fails the run: a run that skipped them proves nothing.
set -euo pipefail

bundle=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
tools=$(realpath -m "$repo/../shared/tools")

missing=()
for validator in vst3-validator pluginval; do
  [ -x "$tools/$validator" ] || missing+=("$validator")
done

failed=()
if [ ${#missing[@]} -eq 0 ]; then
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
elif [ -n "${CI:-}" ]; then
  echo "FAILED: CI is set but $tools lacks ${missing[*]}; the plug-in validators did not run."
  failed+=("missing ${missing[*]}")
else
  echo "NOT RUN: $tools lacks ${missing[*]}, so the plug-in validators did not run."
fi

echo "== Ardour 7, headless and with its GUI"
bash "$here/ardour_test.sh" "$bundle" || failed+=(ardour)

if [ ${#failed[@]} -gt 0 ]; then
  echo "host checks failed: ${failed[*]}"
  exit 1
fi
echo "host checks passed"
