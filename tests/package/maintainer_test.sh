#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/maintainer against a table of environments and git identities: Debian's variables
# first, the checkout's identity next, and never a name without an address.
#   tests/package/maintainer_test.sh SOURCE_DIR
set -euo pipefail
src=${1:?usage: maintainer_test.sh SOURCE_DIR}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null HOME="$tmp"

# A checkout of its own, with the identity given (or none), holding the script.
checkout() {
    rm -rf "$tmp/repo"
    git init -q "$tmp/repo"
    [ -z "$1" ] || git -C "$tmp/repo" config user.name "$1"
    [ -z "$2" ] || git -C "$tmp/repo" config user.email "$2"
    mkdir "$tmp/repo/scripts"
    cp "$src/scripts/maintainer" "$tmp/repo/scripts/"
}

failed=0
# DEBFULLNAME | DEBEMAIL | git name | git email | expected ("" when it must fail)
while IFS='|' read -r fullname email gitname gitemail want; do
    checkout "$gitname" "$gitemail"
    got=$(env -u DEBFULLNAME -u DEBEMAIL ${fullname:+DEBFULLNAME="$fullname"} \
        ${email:+DEBEMAIL="$email"} "$tmp/repo/scripts/maintainer" 2>/dev/null) || got=""
    if [ "$got" != "$want" ]; then
        echo "DEBFULLNAME='$fullname' DEBEMAIL='$email' git='$gitname' '$gitemail':" \
            "got '$got', want '$want'" >&2
        failed=1
    fi
done <<'TABLE'
Ann Lee|ann@example.org|Git Name|git@example.org|Ann Lee <ann@example.org>
|Ann Lee <ann@example.org>|Git Name|git@example.org|Ann Lee <ann@example.org>
Bo Chen|Ann Lee <ann@example.org>|||Bo Chen <ann@example.org>
Ann Lee||Git Name|git@example.org|Git Name <git@example.org>
Ann Lee|not-an-address|Git Name|git@example.org|Git Name <git@example.org>
Ann Lee||||
|||git@example.org|
||Git Name|||
||Git Name|nobody|
||Git Name|git@example.org|Git Name <git@example.org>
TABLE
exit $failed
