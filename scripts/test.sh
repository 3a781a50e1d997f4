#!/usr/bin/env bash
# Sets up, builds and runs every test: once normally, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, with the Debian package made and its unpacked copy run in between.
# Fails when any build or test fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
jobs=$(nproc)
# A clean build here every time: precompiled headers and lld make it cheaper, and the sanitizer
# build keeps only the line tables its stack traces need.
fast=(-DIDLEMERGE_PCH=ON -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld)

echo "== build (Release)"
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release "${fast[@]}"
echo "== tests (Release)"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"
echo "== package (build, list, unpack, run headless)"
bash "$root/scripts/package_check.sh" "$root/build"

echo "== build (ASan + UBSan)"
bash "$root/scripts/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DIDLEMERGE_SANITIZE=ON -DIDLEMERGE_BENCH=OFF \
  "${fast[@]}" -DCMAKE_CXX_FLAGS_DEBUG=-g1
echo "== tests (ASan + UBSan)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"

# ---- Fuzzing (game/save, engine/script, game/data) ---------------------------------------------
# Short bounded libFuzzer runs in their own clang build folder: the cloud-string reader, the
# save-code import, the script reader, and the table loader followed by the main scene (the
# only target that compiles the whole game). Skipped where clang is not installed.
if command -v clang++ >/dev/null 2>&1; then
  fuzz_dir="$root/build-fuzz"
  if [ ! -f "$fuzz_dir/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DIDLEMERGE_FUZZ=ON -DIDLEMERGE_BENCH=OFF "${fast[@]}" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
  fi
  # fuzz TARGET SEED_FOLDER MAX_LEN [libFuzzer options...]: builds the target and runs it for
  # at most 20 seconds on a copy of its seeds.
  fuzz() {
    local target=$1 seeds=$2 max_len=$3
    shift 3
    echo "== fuzz ($target, bounded)"
    cmake --build "$fuzz_dir" --target "$target" -j "$jobs"
    local corpus="$fuzz_dir/corpus-$target"
    mkdir -p "$corpus"
    cp "$seeds"/* "$corpus/"
    "$fuzz_dir/tests/$target" -max_total_time=20 -max_len="$max_len" -artifact_prefix="$fuzz_dir/" "$@" "$corpus"
  }
  fuzz load_cloud_data_fuzz "$root/tests/game/save/fuzz_corpus" 8192 -runs=200000
  fuzz save_code_fuzz "$root/tests/game/save/fuzz_corpus_code" 4096 -runs=20000
  fuzz script_fuzz "$root/tests/engine/script/fuzz_corpus" 4096
  fuzz table_battle_fuzz "$root/tests/game/data/fuzz_corpus_tables" 8192
else
  echo "== fuzz skipped: clang++ not found"
fi
