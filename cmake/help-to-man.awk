# SPDX-License-Identifier: MIT
# Turns the --help text into the man page tavenor.6, so that the two say the same.
# The text's layout is the markup: the first block is the synopsis, a line at column 0
# ending in ':' is a section, a line indented by two spaces is a term and one indented by
# six is the term's description; other lines at column 0 are the description.
# The synopsis is filled, not kept as laid out, so that it fits the reader's width; within
# a bracket the words do not break apart.
# Variables: version, summary, date (YYYY-MM-DD).

function esc(s) {
    gsub(/\\/, "\\e", s)
    gsub(/--/, "\\-\\-", s)
    if (substr(s, 1, 1) == "." || substr(s, 1, 1) == "'")
        s = "\\&" s
    return s
}

# Prints a text line in pieces of at most 80 bytes, broken at spaces, which the filling
# joins again.
function emit(s,    cut) {
    while (length(s) > 80) {
        cut = 80
        while (cut > 1 && (substr(s, cut, 1) != " " || substr(s, cut - 1, 1) == "\\"))
            cut--
        if (cut <= 1)
            break
        print substr(s, 1, cut - 1)
        s = substr(s, cut + 1)
        if (substr(s, 1, 1) == "." || substr(s, 1, 1) == "'")
            s = "\\&" s
    }
    print s
}

# Spaces inside [...] become unbreakable ones.
function unbroken(s,    out, c, i, depth) {
    out = ""
    for (i = 1; i <= length(s); i++) {
        c = substr(s, i, 1)
        if (c == "[")
            depth++
        else if (c == "]")
            depth--
        out = out ((c == " " && depth > 0) ? "\\ " : c)
    }
    return out
}

BEGIN {
    print ".TH TAVENOR 6 " date " \"tavenor " version "\" \"Games\""
    # Options and paths read badly broken across lines: no hyphenation, ragged right.
    print ".nh"
    print ".ad l"
    print ".SH NAME"
    print "tavenor \\- " esc(summary)
    print ".SH SYNOPSIS"
    print ".B tavenor"
    part = "synopsis"
}

part == "synopsis" {
    if ($0 == "") {
        part = "text"
        pending = ".SH DESCRIPTION"
        next
    }
    line = $0
    sub(/^usage: tavenor */, "", line)
    sub(/^ +/, "", line)
    # Every hyphen a minus, which no line breaks after; no sentence space after "...".
    line = esc(line)
    gsub(/\\-/, "\001", line)
    gsub(/-/, "\\-", line)
    gsub(/\001/, "\\-", line)
    if (line ~ /\.$/)
        line = line "\\&"
    emit(unbroken(line))
    next
}

$0 == "" {
    if (part == "text" && started)
        pending = ".PP"
    next
}

/^[^ ].*:$/ {
    print ".SH " toupper(substr($0, 1, length($0) - 1))
    pending = ""
    part = "list"
    next
}

/^  [^ ]/ {
    line = $0
    sub(/^ +/, "", line)
    print ".TP"
    print ".B " esc(line)
    next
}

{
    line = $0
    sub(/^ +/, "", line)
    if (pending != "")
        print pending
    pending = ""
    started = 1
    emit(esc(line))
}
