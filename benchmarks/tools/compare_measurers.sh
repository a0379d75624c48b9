#!/usr/bin/env bash
# Times zuva against libebur128 (ebur128_measure) and ffmpeg's ebur128 filter on one 10-minute
# stereo 48 kHz file of pink noise whose level swells and fades (made with ffmpeg when missing).
# The three run in turn, RUNS rounds; it prints each one's median wall-clock and CPU (user + system)
# seconds and their ratios to zuva's.
#
#   benchmarks/tools/compare_measurers.sh [RUNS]     (default 5; build in build/bench, no sanitizers,
#                                                     or in $ZUVA_BENCH_BUILD)
set -euo pipefail
cd "$(dirname "$0")/../.."

runs=${1:-5}
build=${ZUVA_BENCH_BUILD:-build/bench}
file=${ZUVA_BENCH_FILE:-/tmp/zuva-programme.wav}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZUVA_TESTS=OFF -DZUVA_BENCHMARKS=ON >/dev/null
cmake --build "$build" --parallel 2 --target zuva ebur128_measure >/dev/null
if [ ! -f "$file" ]; then
  ffmpeg -y -hide_banner -loglevel error \
    -f lavfi -i "anoisesrc=color=pink:sample_rate=48000:amplitude=0.3:duration=600:seed=1" \
    -f lavfi -i "anoisesrc=color=pink:sample_rate=48000:amplitude=0.3:duration=600:seed=2" \
    -filter_complex "[0:a][1:a]join=inputs=2:channel_layout=stereo,volume='0.55+0.45*sin(2*PI*t/47)':eval=frame" \
    -c:a pcm_s24le "$file"
fi

measure() {
  case $1 in
    zuva) "$build/tools/zuva/zuva" measure "$file" ;;
    libebur128) "$build/benchmarks/tools/ebur128_measure" "$file" ;;
    ffmpeg) ffmpeg -nostats -hide_banner -i "$file" -af ebur128=peak=true -f null - ;;
  esac
}

# Wall-clock and CPU (user + system) seconds of one run, as "wall cpu".
timed() {
  local TIMEFORMAT='%R %U %S'
  { time measure "$1" >/dev/null 2>&1; } 2>&1 | awk '{ print $1, $2 + $3 }'
}

names=(zuva libebur128 ffmpeg)
declare -A walls cpus
for ((round = 0; round < runs; ++round)); do
  for name in "${names[@]}"; do
    read -r wall cpu < <(timed "$name")
    walls[$name]+="$wall "
    cpus[$name]+="$cpu "
  done
done

median() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
zuvaWall=$(median "${walls[zuva]}")
zuvaCpu=$(median "${cpus[zuva]}")
for name in "${names[@]}"; do
  awk -v name="$name" -v wall="$(median "${walls[$name]}")" -v cpu="$(median "${cpus[$name]}")" \
    -v zuvaWall="$zuvaWall" -v zuvaCpu="$zuvaCpu" 'BEGIN {
      printf "%-11s median %6.2f s (%5.2f x zuva), CPU %6.2f s (%5.2f x zuva)\n", name, wall, wall / zuvaWall,
        cpu, cpu / zuvaCpu
    }'
done
