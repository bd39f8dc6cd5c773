#!/usr/bin/env bash
# Regenerates the reference pictures of the golden tests after a deliberate
# change of the drawing: runs the picture tests with PLANDERA_ACCEPT_GOLDEN set,
# so each writes what it draws as its new reference, then lists the changed
# pictures. Look at every one of them before committing.
#
#   tools/accept-golden.sh [BUILD_DIR] [GTEST_FILTER]
#
# BUILD_DIR defaults to "build"; GTEST_FILTER (for example "GoldenRender.*")
# defaults to every test of the picture test programs.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
filter="${2:-*}"
export QT_QPA_PLATFORM=offscreen
export PLANDERA_ACCEPT_GOLDEN=1

programs=(tests/qt/render/test_qt_render tests/qt/surface/test_qt_surface)
ran=0
for program in "${programs[@]}"; do
  if [ -x "$build/$program" ]; then
    "$build/$program" --gtest_filter="$filter" >/dev/null || true
    ran=1
  fi
done
if [ "$ran" = 0 ]; then
  echo "No picture test programs in $build; build test_qt_render first." >&2
  exit 1
fi
# Leftovers of failed comparisons are no longer current.
find tests/golden -name '*.actual.png' -delete -o -name '*.diff.png' -delete
echo "Reference pictures now differing from the repository:"
git status --short -- tests/golden
