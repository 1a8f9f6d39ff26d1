#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each for a while, seeded from the
# shipped assets. Skips (exit 0) where clang or libFuzzer is missing.
#   fuzz/run.sh [SECONDS_PER_TARGET]   (default 14; FUZZ_JOBS targets at once, default 2)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-14}"
jobs="${FUZZ_JOBS:-2}"

probe_dir="$(mktemp -d)"
trap 'rm -rf "$probe_dir"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe_dir/probe.cpp"
if ! command -v clang++ >/dev/null || ! clang++ -fsanitize=fuzzer "$probe_dir/probe.cpp" -o "$probe_dir/probe" 2>/dev/null; then
  echo "fuzz: skipped (clang++ with libFuzzer is not installed)"
  exit 0
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake --preset fuzz "${launcher[@]}" >/dev/null
cmake --build --preset fuzz

# target: seed folders (or files) from the shipped content
declare -A seeds=(
  [fuzz_json]="assets/data assets/input assets/scenes"
  [fuzz_objects]="assets/templates assets/scenes"
  [fuzz_animation]="assets/clips assets/controllers assets/curves"
  [fuzz_input_script]="fuzz/seeds/input_script"
  [fuzz_physics_layers]="fuzz/seeds/physics_layers"
  [fuzz_png]="assets/sprites"
  [fuzz_sound]="assets/sounds"
)
work="$(mktemp -d)"
trap 'rm -rf "$probe_dir" "$work"' EXIT

run_one() {
  local target="$1" seconds="$2" work="$3"
  shift 3
  local corpus="$work/$target"
  mkdir -p "$corpus"
  for seed in "$@"; do cp -r "$seed"/. "$corpus"/ 2>/dev/null || cp "$seed" "$corpus"/; done
  if (cd "$work" && "$OLDPWD/build/fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=0 "$corpus" >"$work/$target.log" 2>&1); then
    echo "fuzz: $target ok ($(grep -c '^#' "$work/$target.log" || true) progress lines, ${seconds}s)"
  else
    echo "fuzz: $target FAILED; its log:"
    tail -40 "$work/$target.log"
    mkdir -p build/fuzz/findings
    cp "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* build/fuzz/findings/ 2>/dev/null || true
    echo "fuzz: the input that failed is kept in build/fuzz/findings"
    return 1
  fi
}
export -f run_one

failed=0
for target in "${!seeds[@]}"; do
  # shellcheck disable=SC2086
  echo "$target ${seeds[$target]}"
done | xargs -P "$jobs" -L 1 bash -c 'run_one "$0" '"$seconds"' '"$work"' "$@"' || failed=1
[ "$failed" -eq 0 ] && echo "fuzz: every target ran ${seconds}s without a finding"
exit "$failed"
