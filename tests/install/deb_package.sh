#!/usr/bin/env bash
# deb_package.sh BUILD_DIR WORK_DIR CXX
# Makes the Debian package with cpack as the README says, checks that it holds the installed tree
# under /usr and names its dependencies, unpacks it and builds and runs a program against it.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
build=$1 work=$2 cxx=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) \
    || { cat "$work/cpack.log"; fail "cpack -G DEB"; }
deb=$(ls "$work"/out/*.deb)

files=$(dpkg-deb -c "$deb" | awk '$1 ~ /^-/ { print $6 }')
for want in ./usr/include/sorvel/component/SorvelDlg.h ./usr/include/sorvel/platform/runtime/SysUtils.h \
            ./usr/lib/libsorvel.a ./usr/lib/libsorvel_forms.a ./usr/lib/libsorvel_rtl.a \
            ./usr/lib/cmake/Sorvel/SorvelConfig.cmake ./usr/lib/pkgconfig/sorvel.pc ./usr/bin/trycal \
            ./usr/bin/sorvel-pick ./usr/share/man/man1/sorvel-pick.1; do
    grep -qxF "$want" <<<"$files" || fail "$(basename "$deb") lacks $want"
done
unexpected=$(grep -Ev '^\./usr/(include/sorvel/.+\.h|lib/libsorvel(_[a-z]+)?\.a|lib/cmake/Sorvel/[A-Za-z-]+\.cmake|lib/pkgconfig/sorvel\.pc|bin/(trycal|sorvel-pick)|share/man/man1/sorvel-pick\.1|share/doc/sorvel/.+\.md)$' <<<"$files" || true)
[ -z "$unexpected" ] || fail "$(basename "$deb") holds files outside the tree: $unexpected"

depends=$(dpkg-deb -f "$deb" Depends)
for want in qt6-base-dev libqt6widgets6 fonts-liberation; do
    grep -q "$want" <<<"$depends" || fail "the package does not depend on $want: $depends"
done

dpkg-deb -x "$deb" "$work/root"
# shellcheck disable=SC2046
"$cxx" -o "$work/noapp" "$here/noapp/main.cpp" $(PKG_CONFIG_PATH="$work/root/usr/lib/pkgconfig" pkg-config --cflags --libs sorvel) \
    || fail "a program does not build against the unpacked package"
QT_QPA_PLATFORM=offscreen "$work/noapp" --thread >/dev/null || fail "the program built against the package does not run"
echo "ok: $(basename "$deb"): $depends"
