#!/usr/bin/env bash
# Whole-process figures of `plandera --export-pdf`: bench/exchange/pdf-whole-process.sh [BUILD_DIR]
# Writes the benchmark plans (bench_cli_plans) into a temporary folder and times the program
# printing 10,000 and 100,000 plain lines to PDF with hyperfine (or /usr/bin/time). Run it on a
# quiet machine; it prints the load before and after.
set -euo pipefail
build=${1:-build}
program=$build/plandera
plans=$(mktemp -d)
trap 'rm -rf "$plans"' EXIT
"$build/bench/bench_cli_plans" "$plans"
mkdir -p "$plans/out"
uptime
commands=(
  "$program --export-pdf $plans/out/lines10k.pdf $plans/lines10k.pln"
  "$program --export-pdf $plans/out/lines100k.pdf $plans/lines100k.pln"
)
if command -v hyperfine >/dev/null; then
  nice -n 19 hyperfine -N --warmup 2 --runs "${RUNS:-10}" --style basic "${commands[@]}"
else
  for command in "${commands[@]}"; do
    /usr/bin/time -f "%e s elapsed, %U s user, %S s system, %M KB  ${command:0:80}" $command >/dev/null
  done
fi
ls -l "$plans/out"
uptime
