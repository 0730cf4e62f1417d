#!/usr/bin/env bash
# install_tree.sh BUILD_DIR SOURCE_DIR PREFIX
# Installs the build into a fresh PREFIX and checks the tree as a packager would: only the
# project's own folder under include/, only libsorvel* libraries, no object files, no header that
# says "using namespace", nothing that points back into the sources or the build, and every
# installed header usable with -I<prefix>/include alone.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
build=$1 source=$2 prefix=$3

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

unexpected=$(cd "$prefix" && find . -type f | sed 's|^\./||' | grep -Ev \
    '^(include/sorvel/(platform|component)/.+\.h|lib/libsorvel(_[a-z]+)?\.a|lib/cmake/Sorvel/[A-Za-z-]+\.cmake|lib/pkgconfig/sorvel\.pc|bin/(trycal|sorvel-pick)|share/man/man1/sorvel-pick\.1|share/doc/sorvel/(README|component)\.md)$' || true)
[ -z "$unexpected" ] || fail "files that do not belong in the tree: $unexpected"
[ "$(ls "$prefix/include")" = sorvel ] || fail "include/ holds more than sorvel/: $(ls "$prefix/include")"
for lib in libsorvel.a libsorvel_forms.a libsorvel_core.a libsorvel_layout.a libsorvel_rtl.a; do
    [ -f "$prefix/lib/$lib" ] || fail "lib/$lib is missing"
done
for header in component/SorvelDlg.h platform/Forms.h platform/runtime/SysUtils.h; do
    [ -f "$prefix/include/sorvel/$header" ] || fail "include/sorvel/$header is missing"
done
[ -z "$(find "$prefix" -name '*.o' -o -name '*.obj')" ] || fail "object files in the tree"
! grep -rn 'using namespace' "$prefix/include" || fail "a public header says 'using namespace'"
for dir in "$source" "$build"; do
    ! grep -rlF "$dir" "$prefix/lib/cmake" "$prefix/lib/pkgconfig" || fail "package files refer to $dir"
done
# The layouts and pictures are inside the archives.
nm -C "$prefix/lib/libsorvel.a" | grep 'T qInitResources_sorvel()' >/dev/null || fail "libsorvel.a holds no resources"

# Each header as a consumer includes it, all in one translation unit.
tu=$(mktemp --suffix=.cpp)
trap 'rm -f "$tu"' EXIT
(cd "$prefix/include" && find sorvel -name '*.h' | sort | sed 's|.*|#include <&>|') >"$tu"
PKG_CONFIG_PATH="$prefix/lib/pkgconfig" g++ -fsyntax-only $(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags sorvel) "$tu" \
    || fail "the installed headers do not compile with -I$prefix/include alone"
echo "ok: the installed tree in $prefix"
