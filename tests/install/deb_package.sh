#!/usr/bin/env bash
# deb_package.sh BUILD_DIR WORK_DIR CXX SOURCE_DIR
# Makes the Debian packages with cpack as the README says and checks them as Debian would: three
# packages split as a library is (runtime, development files, the program), each holding its own
# files under /usr with the library in the multiarch folder, naming what it depends on (and the
# fonts of its languages recommended), with no development package behind sorvel-pick, binaries
# stripped and with no RUNPATH, and no error from lintian. Then unpacks them and builds and runs
# programs against what they hold.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
build=$1 work=$2 cxx=$3 source=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) \
    || { cat "$work/cpack.log"; fail "cpack -G DEB"; }
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
libdir=usr/lib/$multiarch
[ "$(cd "$work/out" && ls ./*.deb | tr '\n' ' ')" = "./libsorvel-dev_1.0-1_$arch.deb ./libsorvel1_1.0-1_$arch.deb ./sorvel-pick_1.0-1_$arch.deb " ] \
    || fail "cpack made $(ls "$work/out")"

# contents PACKAGE WANTED... -- ALLOWED: every WANTED file there, and nothing outside ALLOWED
# (a regular expression on the paths of files and links).
contents()
{
    local deb=$work/out/$1_1.0-1_$arch.deb files want
    shift
    files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||')
    while [ "$1" != -- ]; do
        grep -qxF "$1" <<<"$files" || fail "$(basename "$deb") lacks $1"
        shift
    done
    local unexpected
    unexpected=$(grep -Ev "^($2|usr/share/doc/$(basename "$deb" | cut -d_ -f1)/(copyright|changelog\.Debian\.gz))$" <<<"$files" || true)
    [ -z "$unexpected" ] || fail "$(basename "$deb") holds files that are not its own: $unexpected"
}
contents libsorvel1 "$libdir/libsorvel.so.1.0" "$libdir/libsorvel.so.1" usr/share/doc/libsorvel1/copyright \
    usr/share/doc/libsorvel1/changelog.Debian.gz -- "$libdir/libsorvel\.so\.1(\.0)?"
contents libsorvel-dev usr/include/sorvel/component/SorvelDlg.h usr/include/sorvel/runtime/SysUtils.h \
    "$libdir/libsorvel.so" "$libdir/libsorvel.a" "$libdir/libsorvel_forms.a" "$libdir/libsorvel_rtl.a" \
    "$libdir/cmake/Sorvel/SorvelConfig.cmake" "$libdir/pkgconfig/sorvel.pc" "$libdir/pkgconfig/sorvel-static.pc" \
    usr/bin/trycal -- \
    "usr/include/sorvel/(runtime|layout|core|forms|calendar|component)/[A-Za-z]+\.h|$libdir/libsorvel(_[a-z0-9]+)?\.a|$libdir/libsorvel\.so|$libdir/cmake/Sorvel/[A-Za-z-]+\.cmake|$libdir/pkgconfig/sorvel(-static)?\.pc|usr/bin/trycal|usr/share/doc/libsorvel-dev/(README|component)\.md|usr/share/lintian/overrides/libsorvel-dev"
contents sorvel-pick usr/bin/sorvel-pick usr/share/man/man1/sorvel-pick.1.gz -- \
    "usr/bin/sorvel-pick|usr/share/man/man1/sorvel-pick\.1\.gz"

# depends PACKAGE PATTERN...: its Depends field names each.
depends()
{
    local field
    field=$(dpkg-deb -f "$work/out/$1_1.0-1_$arch.deb" Depends)
    shift
    for want in "$@"; do
        grep -qE "(^|, )$want" <<<"$field" || fail "the dependencies do not name $want: $field"
    done
    echo "$field"
}
echo "libsorvel1: $(depends libsorvel1 'libqt6widgets6 ' 'libqt6svg6 ' 'qt6-qpa-plugins' 'fonts-liberation')"
recommends=$(dpkg-deb -f "$work/out/libsorvel1_1.0-1_$arch.deb" Recommends)
for want in fonts-noto-core fonts-noto-cjk; do
    grep -qE "(^|, )$want(,|$)" <<<"$recommends" || fail "libsorvel1 does not recommend $want: $recommends"
done
echo "libsorvel1 recommends: $recommends"
echo "libsorvel-dev: $(depends libsorvel-dev 'libsorvel1 \(= 1\.0-1\)' 'qt6-base-dev ' 'qt6-svg-dev' 'libxcb1-dev' 'libfontconfig-dev' 'libicu-dev')"
pick_depends=$(depends sorvel-pick 'libsorvel1 \(>= 1\.0-1\)' 'libqt6core6 ')
echo "sorvel-pick: $pick_depends"
! grep -E -- '-dev( |,|$)' <<<"$pick_depends" || fail "sorvel-pick depends on a development package"
dpkg-deb --ctrl-tarfile "$work/out/libsorvel1_1.0-1_$arch.deb" | tar -xO ./shlibs | grep -qx 'libsorvel 1 libsorvel1 (>= 1.0-1)' \
    || fail "libsorvel1 has no shlibs file for libsorvel.so.1"

# lintian, as a Debian maintainer runs it: an error fails, warnings are shown (but the one that
# asks a first upload to Debian's archive to close a request-for-packaging bug).
lintian --fail-on error --suppress-tags initial-upload-closes-no-bugs "$work"/out/*.deb >"$work/lintian.log" 2>&1 \
    || { cat "$work/lintian.log"; fail "lintian reports errors"; }
sed -n 's/^[WI]: /lintian: /p' "$work/lintian.log"

mkdir "$work/root"
for deb in "$work"/out/*.deb; do dpkg-deb -x "$deb" "$work/root"; done
for elf in usr/bin/sorvel-pick usr/bin/trycal "$libdir/libsorvel.so.1.0"; do
    file -b "$work/root/$elf" | grep -q ', stripped' || fail "$elf is not stripped"
    ! readelf -d "$work/root/$elf" | grep -E 'RPATH|RUNPATH' || fail "$elf has its own library search path"
done
zcat "$work/root/usr/share/man/man1/sorvel-pick.1.gz" | head -n1 | grep -q '^\.TH SORVEL-PICK 1' || fail "the manual page does not read"

# What the packages hold works as installed: the program, and programs built against them with
# pkg-config (shared and static) and CMake, the library found where the loader would find it.
export LD_LIBRARY_PATH="$work/root/$libdir"
[ "$("$work/root/usr/bin/sorvel-pick" --version)" = "sorvel-pick 1.0" ] || fail "the packaged sorvel-pick does not run"
export PKG_CONFIG_PATH="$work/root/$libdir/pkgconfig"
for module in sorvel sorvel-static; do
    # shellcheck disable=SC2046
    "$cxx" -std=c++17 -o "$work/guest-$module" "$here/guest/main.cpp" "$here/guest/Own.cpp" \
        $(pkg-config --cflags --libs "$module") || fail "a program does not build against the unpacked $module"
    "$work/guest-$module" --errors >/dev/null || fail "the program built against the unpacked $module does not run"
    # The Qt programmer's host (QDate, GetDate, the signals, Open), offscreen; consumers.sh reads
    # what it prints.
    # shellcheck disable=SC2046
    "$cxx" -std=c++17 -o "$work/qthost-$module" "$here/guest/QtHost.cpp" $(pkg-config --cflags --libs "$module") \
        || fail "the Qt host does not build against the unpacked $module"
    QT_QPA_PLATFORM=offscreen "$work/qthost-$module" >/dev/null || fail "the Qt host built against the unpacked $module exits $?"
done
mkdir "$work/readme"
awk '/^```cmake$/ { copying = 1; next } copying && /^```$/ { exit } copying' "$source/README.md" | sed '/add_executable/,$d' \
    >"$work/readme/CMakeLists.txt"
cmake -S "$work/readme" -B "$work/readme-build" -DCMAKE_PREFIX_PATH="$work/root/usr" >"$work/readme.log" 2>&1 \
    || { cat "$work/readme.log"; fail "find_package(Sorvel) does not find the unpacked package"; }
echo "ok: $(cd "$work/out" && ls ./*.deb | xargs -n1 basename | paste -sd' ' -)"
