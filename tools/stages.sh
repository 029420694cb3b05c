# What ./play, ./check and the tools they run share to tell a newcomer what they are doing: one line for each stage,
# its time, and its full output in a log under build/logs/. Sourced, not run.

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
logs=${logs:-$project/build/logs}
mkdir -p "$logs"

# How long since the given $SECONDS: 42s, 3m05s, 1h02m.
took() {
    local s=$((SECONDS - $1))
    if ((s < 60)); then
        printf '%ds' "$s"
    elif ((s < 3600)); then
        printf '%dm%02ds' $((s / 60)) $((s % 60))
    else
        printf '%dh%02dm' $((s / 3600)) $((s % 3600 / 60))
    fi
}

# A path inside the project as seen from its top folder.
shown() { printf '%s' "${1#"$project"/}"; }

# Reads lines that begin with a count, a build's "[212/570] ..." or a test run's " 212/570 Test ...", and shows the
# count after the label: in place on a terminal, otherwise at every tenth of the way. Tests that failed are counted too.
show_count() {
    local label=$1 terminal=0
    [ -t 1 ] && terminal=1
    awk -v label="$label" -v terminal="$terminal" '
        match($0, /^ *\[?[0-9]+\/[0-9]+[] ]/) {
            count = substr($0, RSTART, RLENGTH)
            gsub(/[^0-9\/]/, "", count)
            split(count, n, "/")
            done = n[1] + 0
            if (n[2] + 0 != total) { total = n[2] + 0; tenth = 0 }
            if (total == 0) next
            if (/\*\*\*/) failed++
            text = sprintf("%s %d/%d%s", label, done, total, failed ? ", " failed " failed" : "")
            if (terminal) { printf "\r%s", text; shown = 1 }
            else if (int(done * 10 / total) > tenth) { tenth = int(done * 10 / total); print text }
            fflush()
        }
        END { if (shown) printf "\r\033[K" }'
}
