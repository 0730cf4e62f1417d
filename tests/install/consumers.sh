#!/usr/bin/env bash
# consumers.sh SOURCE_DIR PREFIX WORK_DIR BUILD_TYPE CXX
# Programs of their own against the installed PREFIX only, run as their users meet them, each
# built against the shared library and against the archives:
# - the README's example, its two code blocks taken from README.md as they stand, built with
#   CMake and run on a virtual X display, keys pressed with xdotool;
# - the booking form of docs/component.md, its code block made the body of a program, built with
#   one g++ line from pkg-config;
# - consumer/, one C++17 CMake project built once with Sorvel::sorvel and once with
#   Sorvel::sorvel_static: a program with its own QApplication and a form whose layout holds the
#   date picker, checking itself from inside (offscreen); a form whose layout is the only place
#   that names TSorvelDialog; a plugin of its own with the dialog in it and a host that loads it
#   (and, offscreen, loads, uses and unloads it twice);
# - guest/, a program with names of its own that the library once defined globally and no
#   QApplication, built with CMake and with one g++ line from pkg-config (sorvel, sorvel-static).
# - guest/QtHost.cpp, a Qt program that uses qApp, built with one g++ line from pkg-config, using
#   the Qt face: QDate in and out, GetDate, the signals and Open;
# - every installed header in one translation unit under -Wconversion -Wsign-conversion -Werror.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
source=$1 prefix=$2 work=$3 build_type=$4 cxx=$5
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/readme"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"

cmake_build()
{
    local src=$1 out=$2
    shift 2
    cmake -S "$src" -B "$out" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE="$build_type" \
        -DCMAKE_CXX_COMPILER="$cxx" "$@" >"$out.log" 2>&1 || { cat "$out.log"; fail "configuring $src $*"; }
    cmake --build "$out" --parallel 4 >>"$out.log" 2>&1 || { cat "$out.log"; fail "building $src $*"; }
}

# The first cmake block and the first cpp block of the README's section on using the component.
readme_block()
{
    awk -v lang="$1" '
        /^## / { inside = ($0 == "## Using the component in another project") }
        inside && !done && $0 == "```" lang { copying = 1; next }
        copying && $0 == "```" { copying = 0; done = 1 }
        copying { print }
    ' "$source/README.md"
}
readme_block cmake >"$work/readme/CMakeLists.txt"
readme_block cpp >"$work/readme/main.cpp"
grep -q 'find_package(Sorvel' "$work/readme/CMakeLists.txt" || fail "no CMakeLists.txt block in the README's section"
grep -q 'GetDate(' "$work/readme/main.cpp" || fail "no main.cpp block in the README's section"

# The booking form: its includes first, then its statements as the body of main, with the
# book() it hands the date to.
awk '
    /^## / { inside = ($0 == "## A booking form") }
    inside && !done && $0 == "```cpp" { copying = 1; next }
    copying && $0 == "```" { copying = 0; done = 1 }
    copying && /^#include/ { print; next }
    copying { body = body $0 "\n" }
    END { printf "static void book(int, int, int) {}\nint main()\n{\n%s    return 0;\n}\n", body }
' "$source/docs/component.md" >"$work/booking.cpp"
grep -q 'SetDateRange' "$work/booking.cpp" || fail "no code block in docs/component.md's booking form"
# shellcheck disable=SC2046
"$cxx" -std=c++17 -Wall -Wextra -o "$work/booking" "$work/booking.cpp" $(pkg-config --cflags --libs sorvel) \
    -Wl,-rpath,"$prefix/lib" || fail "docs/component.md's booking form does not build"
echo "ok: docs/component.md's booking form builds"

# The consumers as another project has them: copied out of this tree.
cp -r "$here/consumer" "$here/guest" "$work/"
cmake_build "$work/readme" "$work/readme-build"
for kind in shared static; do
    target=Sorvel::sorvel
    [ "$kind" = shared ] || target=Sorvel::sorvel_static
    cmake_build "$work/consumer" "$work/$kind" -DSORVEL_TARGET="$target"
done
# As the README says for a folder: the shared library found through an rpath.
# shellcheck disable=SC2046
"$cxx" -std=c++17 -Wall -Wextra -o "$work/guest-pc-shared" "$work/guest/main.cpp" "$work/guest/Own.cpp" \
    $(pkg-config --cflags --libs sorvel) -Wl,-rpath,"$prefix/lib" || fail "guest/ does not build with pkg-config sorvel"
# shellcheck disable=SC2046
"$cxx" -std=c++17 -Wall -Wextra -o "$work/guest-pc-static" "$work/guest/main.cpp" "$work/guest/Own.cpp" \
    $(pkg-config --cflags --libs sorvel-static) || fail "guest/ does not build with pkg-config sorvel-static"
guests="$work/shared/guest $work/static/guest $work/guest-pc-shared $work/guest-pc-static"
# A Qt program that uses qApp, by the same lines: Debian's Qt needs it position-independent.
# shellcheck disable=SC2046
"$cxx" -std=c++17 -Wall -Wextra -o "$work/qthost-pc-shared" "$work/guest/QtHost.cpp" \
    $(pkg-config --cflags --libs sorvel) -Wl,-rpath,"$prefix/lib" || fail "guest/QtHost.cpp does not build with pkg-config sorvel"
# shellcheck disable=SC2046
"$cxx" -std=c++17 -Wall -Wextra -o "$work/qthost-pc-static" "$work/guest/QtHost.cpp" \
    $(pkg-config --cflags --libs sorvel-static) || fail "guest/QtHost.cpp does not build with pkg-config sorvel-static"
for kind in shared static; do
    got=$(QT_QPA_PLATFORM=offscreen "$work/qthost-pc-$kind") || fail "$kind: the Qt program that uses qApp, built by pkg-config, exits $?"
    want="qthost 2000-03-16 2000-01-01 shown=3 accepted=1 changed=1 finished=101 2000-03-23 get=2026-12-31 cancelled"
    [ "$got" = "$want" ] || fail "$kind: the Qt program that uses qApp printed '$got', not '$want'"
    echo "ok: $kind: a Qt program that uses qApp, built by the pkg-config line, runs"
done

# Every installed header in one host's translation unit, with the warnings a strict host turns
# into errors; the module's flags as pkg-config gives them, Qt's headers as system headers.
(cd "$prefix/include" && find sorvel -name '*.h' | sort | sed 's/.*/#include <&>/') >"$work/every_header.cpp"
strict="-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Werror"
for module in sorvel sorvel-static; do
    # shellcheck disable=SC2046,SC2086
    "$cxx" -std=c++17 $strict -fsyntax-only $(pkg-config --cflags-only-other "$module") -I"$prefix/include" \
        $(pkg-config --cflags-only-I Qt6Widgets | sed 's/-I/-isystem /g') "$work/every_header.cpp" \
        || fail "the installed headers warn in a host ($module, $strict)"
done
echo "ok: every installed header in one translation unit with $strict"

# Linked as chosen: the archives leave no trace of the shared library.
for program in $guests "$work/shared/pickplugin.so" "$work/static/pickplugin.so"; do
    needs=$(readelf -d "$program" | grep -c 'NEEDED.*libsorvel\.so\.1' || true)
    case ${program#"$work"/} in
        *shared*) [ "$needs" = 1 ] || fail "$program does not load libsorvel.so.1" ;;
        *) [ "$needs" = 0 ] || fail "$program, linked with the archives, loads libsorvel.so.1" ;;
    esac
done

for kind in shared static; do
    QT_QPA_PLATFORM=offscreen "$work/$kind/pickdate" >/dev/null || fail "$kind: the program with its own QApplication"
    echo "ok: $kind: a program with its own QApplication and the date picker in its form's layout"
    read_out=$(QT_QPA_PLATFORM=offscreen "$work/$kind/layoutonly") || fail "$kind: the layout-only form: $read_out"
    echo "ok: $kind: a layout that alone names the class is read: $read_out"
    # Loaded, used and unloaded twice: what the library registered with Qt must still be there
    # for the host's own accessibility query and its ~QApplication.
    unloaded=$(QT_QPA_PLATFORM=offscreen "$work/$kind/pluginhost" "$work/$kind/pickplugin.so" --twice \
        2>"$work/$kind/unloaded.err") || { cat "$work/$kind/unloaded.err" >&2; fail "$kind: the plugin loaded and unloaded twice"; }
    [ "$(tr '\n' ' ' <<<"$unloaded")" = "1992-05-22 1992-05-21 the host's own " ] \
        || fail "$kind: the plugin loaded and unloaded twice printed: $unloaded"
    echo "ok: $kind: a plugin loaded, used and unloaded twice by a host that goes on"
done
for guest in $guests; do
    checks=$("$guest" --errors) || { echo "$checks"; fail "$guest --errors"; }
done
echo "ok: the program's own Exception, String, Date, Application and StrToInt beside the component's; its errors caught as documented:"
sed 's/^/    /' <<<"$checks"

start_xvfb
drive "README example, Left then Enter" 0 "1992-05-22" "Pick a date" "Left Return" "$work/readme-build/pickadate"
drive "README example, Esc" 1 "Cancelled" "Pick a date" "Escape" "$work/readme-build/pickadate"
for guest in $guests; do
    drive "$(basename "$(dirname "$guest")")/$(basename "$guest"), no QApplication, Left then Enter" 0 "2000-02-28" "" "Left Return" "$guest"
done
drive "guest, Esc" 1 "Cancelled" "" "Escape" "$work/static/guest"
for kind in shared static; do
    drive "$kind plugin loaded by a host, Left then Enter" 0 "1992-05-22" "Picked in a plugin" "Left Return" \
        "$work/$kind/pluginhost" "$work/$kind/pickplugin.so"
done
