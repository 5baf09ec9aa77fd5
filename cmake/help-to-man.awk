# Turns the --help text into the man page tavenor.6, so that the two say the same.
# The text's layout is the markup: the first block is the synopsis, a line at column 0
# ending in ':' is a section, a line indented by two spaces is a term and one indented by
# six is the term's description; other lines at column 0 are the description.
# Variables: version, summary.

function esc(s) {
    gsub(/\\/, "\\e", s)
    gsub(/--/, "\\-\\-", s)
    if (substr(s, 1, 1) == "." || substr(s, 1, 1) == "'")
        s = "\\&" s
    return s
}

BEGIN {
    print ".TH TAVENOR 6 \"\" \"tavenor " version "\" \"Games\""
    print ".SH NAME"
    print "tavenor \\- " esc(summary)
    print ".SH SYNOPSIS"
    print ".nf"
    part = "synopsis"
}

part == "synopsis" {
    if ($0 == "") {
        print ".fi"
        part = "text"
        pending = ".SH DESCRIPTION"
        next
    }
    line = $0
    if (!sub(/^usage: /, "", line))
        sub(/^       /, "", line)
    print esc(line)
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
    print esc(line)
}
