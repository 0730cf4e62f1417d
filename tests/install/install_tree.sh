#!/usr/bin/env bash
# install_tree.sh BUILD_DIR SOURCE_DIR PREFIX
# Installs the build into a fresh PREFIX and checks the tree as a packager would: only the
# project's own folder under include/, only libsorvel* libraries (the shared library under its
# soname and the archives), no object files, no header that says "using namespace", nothing that
# points back into the sources or the build, no language standard forced on a consumer, and every
# installed header compiling on its own as C++17 with every warning an error.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
build=$1 source=$2 prefix=$3

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

layers='runtime|layout|core|forms|calendar|component'
unexpected=$(cd "$prefix" && find . -type f | sed 's|^\./||' | grep -Ev \
    "^(include/sorvel/($layers)/.+\.h|lib/libsorvel(_[a-z0-9]+)?\.a|lib/libsorvel\.so\.1\.0|lib/cmake/Sorvel/[A-Za-z-]+\.cmake|lib/pkgconfig/sorvel(-static)?\.pc|bin/(trycal|sorvel-pick)|share/man/man1/sorvel-pick\.1|share/doc/sorvel/(README|component)\.md)$" || true)
[ -z "$unexpected" ] || fail "files that do not belong in the tree: $unexpected"
[ "$(ls "$prefix/include")" = sorvel ] || fail "include/ holds more than sorvel/: $(ls "$prefix/include")"
[ "$(ls "$prefix/include/sorvel" | tr '\n' '|')" = "calendar|component|core|forms|layout|runtime|" ] \
    || fail "include/sorvel/ holds $(ls "$prefix/include/sorvel" | tr '\n' ' ')"
for lib in libsorvel.a libsorvel_a11y.a libsorvel_calendar.a libsorvel_forms.a libsorvel_core.a libsorvel_layout.a libsorvel_rtl.a libsorvel.so.1.0; do
    [ -f "$prefix/lib/$lib" ] || fail "lib/$lib is missing"
done
# Linked as -lsorvel, loaded by its soname.
[ "$(readlink "$prefix/lib/libsorvel.so")" = libsorvel.so.1 ] || fail "lib/libsorvel.so is no link to libsorvel.so.1"
[ "$(readlink "$prefix/lib/libsorvel.so.1")" = libsorvel.so.1.0 ] || fail "lib/libsorvel.so.1 is no link to libsorvel.so.1.0"
readelf -d "$prefix/lib/libsorvel.so.1.0" | grep -q 'Library soname: \[libsorvel.so.1\]' || fail "libsorvel.so.1.0 has no soname libsorvel.so.1"
for header in component/SorvelDlg.h forms/Forms.h runtime/SysUtils.h; do
    [ -f "$prefix/include/sorvel/$header" ] || fail "include/sorvel/$header is missing"
done
[ -z "$(find "$prefix" -name '*.o' -o -name '*.obj')" ] || fail "object files in the tree"
! grep -rn 'using namespace' "$prefix/include" || fail "a public header says 'using namespace'"
for dir in "$source" "$build"; do
    ! grep -rlF "$dir" "$prefix/lib/cmake" "$prefix/lib/pkgconfig" || fail "package files refer to $dir"
done
# The layouts and pictures are inside the archives.
nm -C "$prefix/lib/libsorvel.a" | grep 'T qInitResources_sorvel()' >/dev/null || fail "libsorvel.a holds no resources"

# The consumer chooses its language standard: the package asks for C++17 at least and no more.
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
! pkg-config --cflags sorvel sorvel-static | grep -e '-std=' || fail "the .pc files set a language standard"
features=$(grep -ho 'INTERFACE_COMPILE_FEATURES "[^"]*"' "$prefix/lib/cmake/Sorvel/SorvelTargets.cmake" | sort -u)
[ "$features" = 'INTERFACE_COMPILE_FEATURES "cxx_std_17"' ] || fail "the CMake targets ask for $features"

# Each header alone, as a consumer includes it, as C++17 with every warning an error; Qt's own
# headers as system headers, as a consumer's build would see them.
qt_flags=$(pkg-config --cflags Qt6Widgets | sed 's/-I/-isystem /g')
compile_header()
{
    # shellcheck disable=SC2086
    echo "#include <$1>" | g++ -x c++ -std=c++17 -Wall -Wextra -Wpedantic -Werror -fPIC -fsyntax-only \
        -I"$prefix/include" $qt_flags - || { echo "FAILED: $1 does not compile as C++17" >&2; return 1; }
}
export -f compile_header
export prefix qt_flags
(cd "$prefix/include" && find sorvel -name '*.h' | sort | xargs -P 4 -I{} bash -c 'compile_header {}') \
    || fail "installed headers do not compile on their own with -std=c++17 -Wall -Wextra -Wpedantic -Werror"
echo "ok: the installed tree in $prefix"
