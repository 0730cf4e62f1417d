#!/usr/bin/env bash
# consumers.sh SOURCE_DIR PREFIX WORK_DIR BUILD_TYPE CXX
# Programs of their own against the installed PREFIX only, run as their users meet them:
# - the README's example, its two code blocks taken from README.md as they stand, built with
#   CMake and run on a virtual X display, keys pressed with xdotool;
# - a program with no QApplication, built with one g++ line from pkg-config, run there as well
#   (its dialog has no caption, so its title on the display must be empty);
# - a Qt program with its own QApplication and a form whose layout holds the date picker, built
#   with CMake and checking itself from inside (offscreen).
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
    cmake -S "$src" -B "$out" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE="$build_type" \
        -DCMAKE_CXX_COMPILER="$cxx" >"$out.log" 2>&1 || { cat "$out.log"; fail "configuring $src"; }
    cmake --build "$out" --parallel 4 >>"$out.log" 2>&1 || { cat "$out.log"; fail "building $src"; }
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
grep -q 'Execute()' "$work/readme/main.cpp" || fail "no main.cpp block in the README's section"
cmake_build "$work/readme" "$work/readme-build"

cp -r "$here/consumer" "$work/consumer"
cmake_build "$work/consumer" "$work/consumer-build"

# shellcheck disable=SC2046
"$cxx" -o "$work/noapp" "$here/noapp/main.cpp" $(pkg-config --cflags --libs sorvel) \
    || fail "the one-file program does not build with pkg-config"

QT_QPA_PLATFORM=offscreen "$work/consumer-build/pickdate" || fail "the program with its own QApplication"
echo "ok: a program with its own QApplication"
thread=$(QT_QPA_PLATFORM=offscreen "$work/noapp" --thread) || fail "Execute on another thread did not throw"
[ "$thread" = "Forms and dialogs can only be used from the thread that runs the application" ] \
    || fail "Execute on another thread said '$thread'"
echo "ok: Execute on another thread throws"

start_xvfb
drive "README example, Left then Enter" 0 "1992-05-22" "Pick a date" "Left Return" "$work/readme-build/pickadate"
drive "README example, Esc" 1 "Cancelled" "Pick a date" "Escape" "$work/readme-build/pickadate"
drive "no QApplication, Left then Enter" 0 "2000-02-28" "" "Left Return" "$work/noapp"
drive "no QApplication, Esc" 1 "Cancelled" "" "Escape" "$work/noapp"
