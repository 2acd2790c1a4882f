#!/bin/sh
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each
# for the given number of seconds, one after another, at the lowest priority.
#
#   tools/fuzz/run.sh SECONDS [TARGET ...]
#
# Without targets every fuzz_*.cpp here is run. Seeds come from the sample
# game builder; new inputs collect in build/fuzz/corpus/TARGET, findings in
# build/fuzz/artifacts. Set FUZZ_OUT to build elsewhere, CLANGXX for another
# compiler.
set -eu

if [ $# -lt 1 ]; then
  echo "usage: $0 SECONDS [TARGET ...]" >&2
  exit 2
fi
RUN_SECONDS=$1
shift

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
OUT=${FUZZ_OUT:-$ROOT/build/fuzz}
CXX=${CLANGXX:-clang++}
COMMON="-std=c++20 -g -O1 -I$ROOT/src -I$ROOT/tools"
SANITIZE="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

if [ $# -eq 0 ]; then
  set -- $(cd "$HERE" && ls fuzz_*.cpp | sed 's/\.cpp$//')
fi

mkdir -p "$OUT/obj" "$OUT/artifacts" "$OUT/seeds"

# The readers under test (and the byte and text helpers they use), built once with
# coverage for the fuzzer.
OBJS=""
READERS="$ROOT/src/formats/*.cpp $ROOT/src/base/ansi_text.cpp $ROOT/src/base/byte_reader.cpp $ROOT/src/base/text_lines.cpp"
for src in $READERS; do
  obj="$OUT/obj/$(basename "$src" .cpp).o"
  # Rebuilt when its source or any header of the program changed since.
  if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ] ||
     [ -n "$(find "$ROOT/src" -name '*.h' -newer "$obj" -print -quit)" ]; then
    nice -n 19 "$CXX" $COMMON $SANITIZE -fsanitize=fuzzer-no-link \
      -include "$ROOT/src/platform/forbidden.h" -c "$src" -o "$obj"
  fi
  OBJS="$OBJS $obj"
done

# Seeds from the sample game builder (built without instrumentation).
if [ ! -f "$OUT/seeds/.done" ]; then
  BUILDER=$(ls "$ROOT"/tools/samplegame/*.cpp | grep -v '/main\.cpp$')
  nice -n 19 "$CXX" $COMMON -O1 "$HERE/make_seeds.cpp" $BUILDER $READERS -o "$OUT/make_seeds"
  "$OUT/make_seeds" "$OUT/seeds"
  touch "$OUT/seeds/.done"
fi

for target in "$@"; do
  nice -n 19 "$CXX" $COMMON $SANITIZE -fsanitize=fuzzer "$HERE/$target.cpp" $OBJS -o "$OUT/$target"
  mkdir -p "$OUT/corpus/$target" "$OUT/seeds/$target"
  extra=""
  [ -d "$HERE/corpus/$target" ] && extra="$HERE/corpus/$target"
  echo "== $target: $RUN_SECONDS s"
  nice -n 19 "$OUT/$target" -max_total_time="$RUN_SECONDS" -max_len=65536 -timeout=10 \
    -rss_limit_mb=2048 -malloc_limit_mb=256 -print_final_stats=1 \
    -artifact_prefix="$OUT/artifacts/$target-" \
    "$OUT/corpus/$target" "$OUT/seeds/$target" $extra
done
