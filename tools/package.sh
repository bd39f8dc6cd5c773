#!/usr/bin/env bash
# Builds the Debian package: tools/package.sh [build folder, default build]
# leaves <build folder>/plandera_<version>_<arch>.deb, to install with
#   sudo apt install ./build/plandera_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
tools/install-deps.sh
# dpkg-shlibdeps (dpkg-dev) works out the package's dependencies; CPack finds the program with file.
missing=()
command -v dpkg-shlibdeps >/dev/null || missing+=(dpkg-dev)
command -v file >/dev/null || missing+=(file)
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ -f "$dir/CMakeCache.txt" ]; then
  tools/build.sh "$dir"
else
  tools/build.sh "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
# CPack runs the install rules (and would build what is out of date): hold the build lock too.
exec 9>/tmp/plandera-build.lock
flock 9
cd "$dir"
cpack -G DEB
ls -1 "$PWD"/plandera_*.deb
