#!/usr/bin/env bash
# deps.sh as a user who is not root, with no sudo on the PATH: a missing package gives one line
# naming the apt-get command to run as root, and a non-zero exit; nothing missing, a silent 0.
# Usage: deps_without_sudo.sh DEPS_SH
set -uo pipefail
deps=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
# Only the tools deps.sh needs, so that no sudo is found whatever the machine has.
mkdir "$work/bin"
for tool in bash dpkg-query grep sed id dirname; do
  ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
printf '# a list\nbash\nsorvel-no-such-package\n\ncoreutils\n' > "$work/missing.txt"
printf 'bash\ncoreutils\n' > "$work/present.txt"

as_user() {  # runs deps.sh with LIST as an unprivileged user; sets out and rc
  local cmd=(env -i PATH="$work/bin" bash "$deps" "$1")
  if [ "$(id -u)" -eq 0 ]; then cmd=(setpriv --reuid=65534 --regid=65534 --clear-groups "${cmd[@]}"); fi
  out=$("${cmd[@]}" 2>&1)
  rc=$?
}

failed=0
as_user "$work/missing.txt"
lines=$(printf '%s\n' "$out" | wc -l)
if [ "$rc" -ne 0 ] && [ "$rc" -ne 127 ] && [ "$lines" -eq 1 ] &&
   [[ $out == *"apt-get install"*"sorvel-no-such-package"* ]] && [[ $out != *" bash"* ]]; then
  echo "ok: missing package: exit $rc: $out"
else
  echo "FAIL: missing package: exit $rc, $lines line(s):"; echo "$out"; failed=1
fi
as_user "$work/present.txt"
if [ "$rc" -eq 0 ] && [ -z "$out" ]; then
  echo "ok: nothing missing: exit 0, no output"
else
  echo "FAIL: nothing missing: exit $rc:"; echo "$out"; failed=1
fi
exit $failed
