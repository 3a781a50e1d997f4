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

# ---- Fuzzing the cloud-string reader (game/save) ---------------------------------------------
# A short bounded libFuzzer run of SaveData::LoadCloudData in its own clang build folder.
# Skipped where clang is not installed.
if command -v clang++ >/dev/null 2>&1; then
  echo "== fuzz (LoadCloudData, bounded)"
  fuzz_dir="$root/build-fuzz"
  if [ ! -f "$fuzz_dir/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DIDLEMERGE_FUZZ=ON -DIDLEMERGE_BENCH=OFF "${fast[@]}" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
  fi
  cmake --build "$fuzz_dir" --target load_cloud_data_fuzz -j "$jobs"
  fuzz_corpus="$fuzz_dir/cloud_corpus"
  mkdir -p "$fuzz_corpus"
  cp "$root/tests/game/save/fuzz_corpus/"*.txt "$fuzz_corpus/"
  "$fuzz_dir/tests/load_cloud_data_fuzz" -max_total_time=20 -runs=200000 -max_len=8192 \
    -artifact_prefix="$fuzz_dir/" "$fuzz_corpus"
  echo "== fuzz (save code import, bounded)"
  cmake --build "$fuzz_dir" --target save_code_fuzz -j "$jobs"
  code_corpus="$fuzz_dir/code_corpus"
  mkdir -p "$code_corpus"
  cp "$root/tests/game/save/fuzz_corpus_code/"*.txt "$code_corpus/"
  "$fuzz_dir/tests/save_code_fuzz" -max_total_time=20 -runs=20000 -max_len=4096 \
    -artifact_prefix="$fuzz_dir/" "$code_corpus"
else
  echo "== fuzz skipped: clang++ not found"
fi
