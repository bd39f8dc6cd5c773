#!/usr/bin/env bash
# Runs one fuzz target with libFuzzer under ASan and UBSan for a while:
#   tools/fuzz.sh TARGET SECONDS [libFuzzer options...]
# TARGET is a folder under fuzz/ (planfile, planfile_roundtrip, planfile_disk…). Installs clang
# when it is missing (the tests do not need it), builds build-fuzz/ with it, then fuzzes from
# the target's seeds with its dictionary (fuzz/TARGET/TARGET.dict, else that of its family,
# the name before the first "_"). New inputs go to build-fuzz/corpus/TARGET, faults to
# build-fuzz/faults/TARGET; a fault found belongs in fuzz/TARGET/corpus once it is fixed.
# Run long campaigns under nice, so that builds keep the cores.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
  echo "usage: tools/fuzz.sh TARGET SECONDS [libFuzzer options...]" >&2
  exit 2
fi
target=${1#fuzz_}
seconds=$2
shift 2
if [ ! -d "fuzz/$target" ]; then
  echo "no fuzz target fuzz/$target" >&2
  exit 2
fi

libfuzzer_present() {
  compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null
}
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
apt_install() {
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
}
if ! command -v clang++ >/dev/null || ! libfuzzer_present; then
  echo "Installing clang and libFuzzer"
  as_root apt-get update -qq
  command -v clang++ >/dev/null || apt_install clang
  # libFuzzer ships with the compiler runtime of clang's own major version.
  version=$(clang++ --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
  libfuzzer_present || apt_install "libclang-rt-$version-dev"
fi

CXX=clang++ tools/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLANDERA_FUZZ=ON -DPLANDERA_CORE_ONLY=ON \
  -DPLANDERA_SANITIZE=ON -DPLANDERA_TESTS=OFF -DPLANDERA_BENCHMARKS=OFF

family=${target%%_*}
dict=fuzz/$target/$target.dict
[ -f "$dict" ] || dict=fuzz/$family/$family.dict
options=()
[ -f "$dict" ] && options+=("-dict=$dict")
work=build-fuzz/corpus/$target
faults=build-fuzz/faults/$target
mkdir -p "$work" "$faults"
# One second per input at most; leaks and every sanitizer report are faults; an input may
# not make the process hold more than 2 GB, nor ask for more than 1 GB at once.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=0} \
UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
  exec "build-fuzz/fuzz/fuzz_$target" "$work" "fuzz/$target/corpus" \
  -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -malloc_limit_mb=1024 -max_len=16384 \
  -artifact_prefix="$faults/" -print_final_stats=1 "${options[@]}" "$@"
