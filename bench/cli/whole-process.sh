#!/usr/bin/env bash
# Whole-process figures of the headless export: bench/cli/whole-process.sh [BUILD_DIR]
# Writes the benchmark plans into a temporary folder and times the program with hyperfine
# (or /usr/bin/time when hyperfine is missing). Run it on a quiet machine; it prints the load.
set -euo pipefail
build=${1:-build}
program=$build/plandera
plans=$(mktemp -d)
trap 'rm -rf "$plans"' EXIT
"$build/bench/bench_cli_plans" "$plans"
mkdir -p "$plans/out"
uptime
commands=(
  "$program --version"
  "$program --record-info $plans/lines10k.pln"
  "$program --export-png $plans/out/empty.png $plans/empty.pln"
  "$program --export-png $plans/out/lines10k.png $plans/lines10k.pln"
  "$program --export-png $plans/out/lines100k.png $plans/lines100k.pln"
  "$program --export --output-dir $plans/out $(echo "$plans"/batch/*.pln)"
)
if command -v hyperfine >/dev/null; then
  nice -n 19 hyperfine -N --warmup 2 --runs "${RUNS:-10}" --style basic "${commands[@]}" 2>&1 |
    sed "s|$plans/batch/plan000.pln.*plan099.pln|<100 plans of 1,000 lines>|"
else
  for command in "${commands[@]}"; do
    /usr/bin/time -f "%e s elapsed, %U s user, %S s system, %M KB  ${command:0:80}" $command >/dev/null
  done
fi
uptime
