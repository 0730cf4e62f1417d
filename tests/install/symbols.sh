#!/usr/bin/env bash
# symbols.sh PREFIX
# The names the installed libraries give a program that links them: the shared library's exported
# dynamic symbols (nm -D) and every archive's defined global symbols that are not weak. Each must
# be in namespace Sorvel, or one of the few kinds below, named with the reason; anything else
# could clash with a name of the program's own, so it fails.
# In archives, weak (W, V) and unique (u: what g++ gives the static data of inline functions and
# templates) symbols are left out: every copy of such a name is merged into one, so they never
# clash.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
prefix=$1
lib=$prefix/lib

# Prints "REASON<tab>NAME" for each demangled NAME, REASON "-" when it is outside every kind.
classify()
{
    awk -F'\t' '
        function ours(s) {
            return s ~ /^((vtable|typeinfo|typeinfo name|VTT|guard variable) for |(non-)?virtual thunk to |construction vtable for )?Sorvel::/
        }
        {
            name = $0
            if (ours(name)) reason = "Sorvel"
            # Qt names them globally, as qInitResources_<name> of every resource file (rcc).
            else if (name ~ /^q(Init|Cleanup)Resources_[a-z_]+\(\)$/) reason = "Qt resource initialiser"
            # The version node of the version script (libsorvel.map).
            else if (name == "SORVEL_1") reason = "version node"
            # A std or Qt template instantiated for one of our types: its arguments name Sorvel.
            else if (name ~ /^(std::|Q|QtPrivate::)[^<]*<.*Sorvel::/) reason = "template for a Sorvel type"
            # A sanitizer build: the instrumentation the compiler adds to every object.
            else if (name ~ /^_*(asan|ubsan|sanitizer|odr_asan|sancov)/) reason = "sanitizer instrumentation"
            else reason = "-"
            print reason "\t" name
        }'
}

failed=0
# check WHAT: the symbols on standard input, one name a line.
check()
{
    local what=$1 table
    table=$(sed -E 's/@@?SORVEL_1$//' | c++filt | sort -u | classify)
    local total outside summary
    total=$(wc -l <<<"$table")
    summary=$(cut -f1 <<<"$table" | grep -v -e '^Sorvel$' -e '^-$' | sort | uniq -c | sed 's/^ *//' | paste -sd, - || true)
    outside=$(grep $'^-\t' <<<"$table" | cut -f2 || true)
    echo "$what: $total symbols, $(grep -c $'^Sorvel\t' <<<"$table" || true) in Sorvel${summary:+; allowed: $summary}"
    if [ -n "$outside" ]; then
        echo "FAILED: $what defines names outside namespace Sorvel:" >&2
        sed 's/^/    /' <<<"$outside" >&2
        failed=1
    fi
}

check "libsorvel.so.1 (exported)" < <(nm -D --defined-only "$lib/libsorvel.so.1.0" | awk '{ print $NF }')
for archive in libsorvel.a libsorvel_a11y.a libsorvel_calendar.a libsorvel_forms.a libsorvel_core.a libsorvel_layout.a libsorvel_rtl.a; do
    check "$archive" < <(nm -g --defined-only "$lib/$archive" 2>/dev/null | awk 'NF == 3 && $2 !~ /^[WVwvu]$/ { print $3 }')
done
[ "$failed" = 0 ] || fail "names outside namespace Sorvel (see above)"
echo "ok: every name the libraries give a program is in namespace Sorvel or allowed"
