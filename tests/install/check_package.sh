#!/usr/bin/env bash
# tests/install/check_package.sh CPACK BUILD_FOLDER VERSION OUT_FOLDER MODULE_DIR
# Makes the Debian package as tools/package.sh does (cpack -G DEB, into OUT_FOLDER) and checks its
# name, control fields and contents. Exit 77 (skipped) without Debian's package tools.
set -euo pipefail
cpack=$1 build=$2 version=$3 out=$4 module_dir=$5
for tool in dpkg-deb dpkg-shlibdeps dpkg; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
rm -rf "$out"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb="$out/plandera_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no $deb"; ls "$out"; exit 1; }

fail() { echo "FAIL: $*"; exit 1; }
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = plandera ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = graphics ] || fail "Section: $(field Section)"
# Dependencies worked out from the linked libraries, not written by hand.
depends=$(field Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
  grep -q "\b$lib (>=" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
# libzip is loaded only when a zipped plan is read, so the package names it itself.
grep -q "\blibzip4\b" <<<"$depends" || fail "Depends lacks libzip4: $depends"
description=$(field Description)
[ "${description%%$'\n'*}" = "draw house plans to scale" ] || fail "summary: ${description%%$'\n'*}"
[ "$(wc -l <<<"$description")" -ge 4 ] || fail "no long description"
# The desktop's own triggers do the work: no maintainer scripts.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sort | tr '\n' ' ')
[ "$control" = "./control ./md5sums " ] || fail "control archive: $control"

expected="./usr/bin/plandera
./usr/$module_dir/plandera-window.so
./usr/share/applications/plandera.desktop
./usr/share/icons/hicolor/128x128/apps/plandera.png
./usr/share/icons/hicolor/256x256/apps/plandera.png
./usr/share/icons/hicolor/48x48/apps/plandera.png
./usr/share/icons/hicolor/64x64/apps/plandera.png
./usr/share/icons/hicolor/scalable/apps/plandera.svg
./usr/share/icons/hicolor/scalable/mimetypes/application-x-plandera-plan.svg
./usr/share/man/man1/plandera.1.gz
./usr/share/metainfo/org.plandera.Plandera.metainfo.xml
./usr/share/mime/packages/plandera.xml
./usr/share/plandera/Htmlpgs/index.html"
# The figure libraries the build drew.
[ "$(ls "$build/Figures" | wc -l)" -eq 26 ] || fail "not 26 figure libraries in $build/Figures"
expected=$( { echo "$expected"; for library in "$build"/Figures/*; do
  echo "./usr/share/plandera/Figures/${library##*/}"; done; } | sort)
files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)
[ "$files" = "$expected" ] || fail "contents differ:
$(diff <(echo "$expected") <(echo "$files"))"
# The program is stripped: the package carries no debugging information.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/plandera > "$out/plandera"
kind=$(file "$out/plandera")
grep -q ", stripped" <<<"$kind" || fail "not stripped: $kind"
dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/$module_dir/plandera-window.so" > "$out/plandera-window.so"
kind=$(file "$out/plandera-window.so")
grep -q ", stripped" <<<"$kind" || fail "window module not stripped: $kind"
echo "ok: $deb"
