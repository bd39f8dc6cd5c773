#!/usr/bin/env bash
# Whole-process figure of the headless DXF export: bench/exchange/dxf-whole-process.sh [BUILD_DIR]
# Writes a 100,000-element plan on four layers and times `plandera --export-dxf … --each-layer`
# with hyperfine (or /usr/bin/time when hyperfine is missing). Run it on a quiet machine.
set -euo pipefail
build=${1:-build}
program=$build/plandera
plans=$(mktemp -d)
trap 'rm -rf "$plans"' EXIT
"$build/bench/bench_dxf_plans" "$plans"
uptime
commands=(
  "$program --export-dxf $plans/mixed100k.dxf --each-layer $plans/mixed100k.pln"
  "$program --export-dxf $plans/mixed100k-one.dxf $plans/mixed100k.pln"
)
if command -v hyperfine >/dev/null; then
  nice -n 19 hyperfine -N --warmup 2 --runs "${RUNS:-10}" --style basic "${commands[@]}"
else
  for command in "${commands[@]}"; do
    /usr/bin/time -f "%e s elapsed, %U s user, %S s system, %M KB  ${command:0:80}" $command >/dev/null
  done
fi
ls -l "$plans"/*.dxf
uptime
