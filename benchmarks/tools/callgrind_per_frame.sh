#!/usr/bin/env bash
# Instructions per stereo frame of the whole measuring chain of `zuva measure` (file reading, the
# plug-in, the meters), counted by callgrind: 40 s and 10 s of stereo 48 kHz float WAV (pink noise, made
# with ffmpeg when missing) are measured, and the difference of their counts is divided by the 30 s of
# frames between them, so that start-up and the file's last block drop out. Instruction counts do not
# depend on the machine's load. Under valgrind the processor reports no AVX-512, so the AVX2 versions of
# the vector loops are the ones counted.
#
#   benchmarks/tools/callgrind_per_frame.sh
#
# It builds Release without sanitizers in build/bench (or $ZUVA_BENCH_BUILD) and keeps the WAV files in
# /tmp (or $ZUVA_BENCH_DIR).
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${ZUVA_BENCH_BUILD:-build/bench}
folder=${ZUVA_BENCH_DIR:-/tmp}
rate=48000

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZUVA_TESTS=OFF -DZUVA_BENCHMARKS=ON >/dev/null
cmake --build "$build" --parallel 2 --target zuva >/dev/null

instructions() {
  local file="$folder/zuva-pink-$1s.wav"
  if [ ! -f "$file" ]; then
    ffmpeg -y -hide_banner -loglevel error \
      -f lavfi -i "anoisesrc=color=pink:sample_rate=$rate:amplitude=0.3:duration=$1:seed=1" \
      -f lavfi -i "anoisesrc=color=pink:sample_rate=$rate:amplitude=0.3:duration=$1:seed=2" \
      -filter_complex "[0:a][1:a]join=inputs=2:channel_layout=stereo" -c:a pcm_f32le "$file"
  fi
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$build/tools/zuva/zuva" measure --jobs 1 "$file" \
    2>&1 >/dev/null | awk '/Collected/ { print $NF }'
}

long=$(instructions 40)
short=$(instructions 10)
awk -v long="$long" -v short="$short" -v frames=$((30 * rate)) 'BEGIN {
  printf "40 s: %d instructions, 10 s: %d\n", long, short
  printf "%.1f instructions per stereo frame\n", (long - short) / frames
}'
