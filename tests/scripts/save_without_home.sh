#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# With no home to keep the save in (HOME unset or relative, and a user with no passwd entry)
# the game says so in one line and plays from memory, writing nothing into the folder it was
# started from. With an absolute HOME the same run makes its save there.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: running as a user with no passwd entry needs root"
    exit 77
fi
read -r -a game <<<"$TAVENOR_BINARY"
uid=54321
while getent passwd "$uid" >/dev/null || getent group "$uid" >/dev/null; do uid=$((uid + 1)); done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
fail() {
    echo "save_without_home: $*" >&2
    exit 1
}

# HOME as given ("-" for unset); the run starts in a folder the user may write to.
play() {
    local name=$1 home=$2
    local work="$tmp/$name/work" out="$tmp/$name/out"
    mkdir -p "$work" "$out" "$tmp/$name/home"
    chown -R "$uid:$uid" "$tmp/$name"
    local env=(env -i PATH="$PATH" LSAN_OPTIONS="${LSAN_OPTIONS:-}" ASAN_OPTIONS="${ASAN_OPTIONS:-}")
    [ "$home" = - ] || env+=(HOME="$home")
    (cd "$work" && setpriv --reuid="$uid" --regid="$uid" --clear-groups "${env[@]}" \
        "${game[@]}" --headless --assets "$TAVENOR_SOURCE/assets" --scene title --run-for 1 \
        --dump-at end --dump-file "$out/dump.json" --log-file "$out/log.txt") 2>"$out/err" ||
        fail "$name: the game failed: $(cat "$out/err")"
    grep -q '"scene"' "$out/dump.json" || fail "$name: no dump"
}

for c in unset:- relative:home; do
    name=${c%%:*}
    play "$name" "${c#*:}"
    lines=$(grep -c 'no home folder for the save' "$tmp/$name/out/err" || true)
    [ "$lines" -eq 1 ] || fail "$name: said so $lines times: $(cat "$tmp/$name/out/err")"
    left=$(find "$tmp/$name/work" "$tmp/$name/home" -mindepth 1)
    [ -z "$left" ] || fail "$name: wrote $left"
done

play absolute "$tmp/absolute/home"
[ -f "$tmp/absolute/home/.local/share/tavenor/save.db" ] || fail "absolute: no save in the home"
[ ! -s "$tmp/absolute/out/err" ] || fail "absolute: $(cat "$tmp/absolute/out/err")"
[ -z "$(find "$tmp/absolute/work" -mindepth 1)" ] || fail "absolute: wrote into the current folder"
echo "save_without_home: plays from memory with HOME unset or relative, saves under an absolute one"
