#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installed into a user's own prefix (~/.local, where the save also lives), the game finds its
# assets in share/games/tavenor and keeps the save in $XDG_DATA_HOME/tavenor, else
# ~/.local/share/tavenor: two folders apart, neither inside the other, and the asset folder
# holds after a run just what was installed.
set -euo pipefail
read -r -a emulator <<<"${TAVENOR_EMULATOR:-}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "install_keeps_save_apart: $*" >&2
    exit 1
}

home="$tmp/home"
prefix="$home/.local"
cmake --install "$TAVENOR_BUILD" --prefix "$prefix" >"$tmp/install.log" ||
    fail "the install failed: $(tail -n 5 "$tmp/install.log")"
assets="$prefix/share/games/tavenor"
[ -f "$assets/manifest.txt" ] || fail "no assets in $assets"
game=$(find "$prefix" -type f -name tavenor -perm -u+x | head -n 1)
[ -n "$game" ] || fail "no game installed under $prefix"
(cd "$assets" && find . | sort) >"$tmp/installed"

# Whether folder $1 is $2 or inside it.
within() {
    case "$(realpath -m "$1")/" in "$(realpath -m "$2")"/*) return 0 ;; esac
    return 1
}

# XDG_DATA_HOME as given ("-" for unset); where the save must be.
for c in "-|$home/.local/share/tavenor" "$tmp/data|$tmp/data/tavenor"; do
    data=${c%%|*} save=${c#*|}
    env=(env -u TAVENOR_ASSETS -u TAVENOR_STORE -u XDG_DATA_HOME HOME="$home")
    [ "$data" = - ] || env+=(XDG_DATA_HOME="$data")
    (cd / && "${env[@]}" "${emulator[@]}" "$game" --headless --scene battle --seed 7 \
        --now 2026-12-24T10:00:00 --run-for 3 --dump-at end --dump-file "$tmp/dump.json" \
        --log-file "$tmp/log.txt") 2>"$tmp/err" || fail "the installed game failed: $(cat "$tmp/err")"
    grep -q '"scene": *"GameScene"' "$tmp/dump.json" || fail "no battle: $(cat "$tmp/log.txt")"
    [ -f "$save/save.db" ] || fail "no save in $save (XDG_DATA_HOME $data)"
    ! within "$save" "$assets" || fail "the save $save is inside the assets $assets"
    ! within "$assets" "$save" || fail "the assets $assets are inside the save's folder $save"
    (cd "$assets" && find . | sort) | diff "$tmp/installed" - >&2 ||
        fail "the run changed the asset folder (XDG_DATA_HOME $data)"
done
echo "install_keeps_save_apart: assets in $assets, saves in ~/.local/share/tavenor and \$XDG_DATA_HOME/tavenor"
