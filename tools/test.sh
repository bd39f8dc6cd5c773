#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless;
# then builds the core tests with AddressSanitizer and UBSan and runs them too.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
tools/install-deps.sh

tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLANDERA_WERROR=ON
ctest --test-dir build --output-on-failure -j "$(nproc)"

if [ "${PLANDERA_SKIP_SANITIZE:-0}" != 1 ]; then
  tools/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DPLANDERA_CORE_ONLY=ON -DPLANDERA_SANITIZE=ON \
    -DPLANDERA_BENCHMARKS=OFF -DPLANDERA_WERROR=ON
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
fi
