#!/usr/bin/env bash
# Installs what is missing, builds Plandera and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
  echo "On a machine without a screen, start Plandera under a virtual display:" >&2
  echo "    xvfb-run -a tools/start.sh" >&2
  exit 1
fi
exec build/plandera "$@"
