#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Under an X server of its own, the game's window carries the desktop id as its class (the
# menu entry's StartupWMClass) and the game's icon, so that a dock shows one entry for it.
set -euo pipefail
if grep -q '^TAVENOR_DESKTOP:BOOL=OFF' "$TAVENOR_BUILD/CMakeCache.txt"; then
    echo "skipped: a build without a window"
    exit 77
fi
for tool in Xvfb xprop xwininfo; do
    command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
read -r -a game <<<"$TAVENOR_BINARY"
tmp=$(mktemp -d)
xvfb=0 pid=0
# The game ends before its X server: one that loses its server mid-run may not end at all.
cleanup() {
    [ "$pid" = 0 ] || { kill "$pid" 2>/dev/null; wait "$pid"; } || true
    [ "$xvfb" = 0 ] || { kill "$xvfb" 2>/dev/null; wait "$xvfb"; } || true
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
    echo "window_identity: $*" >&2
    exit 1
}

# The server writes its display number once it takes clients.
mkfifo "$tmp/display" "$tmp/err"
Xvfb -displayfd 5 -screen 0 1280x720x24 -nolisten tcp 5>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
read -r number <"$tmp/display" || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
export DISPLAY=":$number"

# The first counter line comes after a second of frames: the window is up by then.
# The system libraries' own leaks are the render tests' list.
export LSAN_OPTIONS="suppressions=$TAVENOR_SOURCE/tests/render/lsan.supp"
SDL_AUDIODRIVER=dummy "${game[@]}" --mute --stats --scene title --store "$tmp/save.db" \
    --assets "$TAVENOR_SOURCE/assets" 2>"$tmp/err" &
pid=$!
exec 3<"$tmp/err"
seen=""
while IFS= read -r line <&3; do
    seen+="$line"$'\n'
    [[ $line == stats:* ]] && break
done
[[ $seen == *stats:* ]] || fail "the game ended before drawing: $seen"

window=""
for id in $(xwininfo -root -children | grep -oE '^ +0x[0-9a-f]+' | tr -d ' '); do
    if xprop -id "$id" WM_CLASS | grep -q '"'; then
        window=$id
    fi
done
[ -n "$window" ] || fail "no window with a class: $(xwininfo -root -children)"

desktop_id=$(sed -n 's/^StartupWMClass=//p' "$TAVENOR_SOURCE/packaging/org.tavenor.Tavenor.desktop")
[ "$desktop_id" = org.tavenor.Tavenor ] || fail "the menu entry's StartupWMClass is '$desktop_id'"
class=$(xprop -id "$window" WM_CLASS)
[ "$class" = "WM_CLASS(STRING) = \"$desktop_id\", \"$desktop_id\"" ] || fail "$class"

# _NET_WM_ICON: width, height, then one ARGB value a pixel, the packaging's icon (xprop shows
# it as text art unless told the format, and reads only the start of a long property).
read -r width height < <(file "$TAVENOR_SOURCE/packaging/icons/org.tavenor.Tavenor.png" |
    sed -E 's/.* ([0-9]+) x ([0-9]+),.*/\1 \2/')
xprop -id "$window" -len $(((2 + width * height) * 8)) -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^_NET_WM_ICON = //' |
    tr -s ', \t' '\n' | grep -E '^[0-9]+$' >"$tmp/icon" || fail "no icon on the window"
mapfile -t icon <"$tmp/icon"
[ "${icon[0]}:${icon[1]}" = "$width:$height" ] || fail "the icon is ${icon[0]} x ${icon[1]}"
[ ${#icon[@]} -eq $((2 + width * height)) ] || fail "the icon has ${#icon[@]} values"
opaque=$(tail -n +3 "$tmp/icon" | awk '$1 >= 4278190080 { n++ } END { print n + 0 }')
[ "$opaque" -gt $((width * height / 4)) ] || fail "the icon is nearly empty ($opaque opaque)"

kill "$pid"
status=0
wait "$pid" || status=$?
pid=0
[ "$status" = 0 ] || fail "the game ended with $status on SIGTERM: $(cat <&3)"

echo "window_identity: class $desktop_id, a $width x $height icon with $opaque opaque pixels"
