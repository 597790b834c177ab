#!/usr/bin/env bash
# The shell completions of corvena-cli in bash, zsh and fish: a table of command lines and
# what each shell must and must not offer at the end of them, then every option that --help
# lists offered by each.
# Usage: completion-test.sh CORVENA_CLI COMPLETIONS_DIR
set -euo pipefail
cli=$(realpath "$1")
dir=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)

# What each shell offers at the end of the line $1, one candidate a line.
offers_bash() {
    bash --norc --noprofile -c '
        source /usr/share/bash-completion/bash_completion
        source "$1"
        compopt() { :; } # works only while readline completes
        line=$2
        # Split as readline does: at blanks, and "=" a word of its own.
        read -ra COMP_WORDS <<<"${line//=/ = }"
        [[ $line == *" " ]] && COMP_WORDS+=("")
        COMP_LINE=$line COMP_POINT=${#line} COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        _corvena_cli corvena-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}"' _ "$dir/corvena-cli.bash" "$1"
}
offers_zsh() { timeout 20 zsh -f "$here/zsh-complete.zsh" "$dir" "$1"; }
offers_fish() {
    fish --no-config -c 'source $argv[1]; complete -C $argv[2]' "$dir/corvena-cli.fish" "$1" |
        cut -f1
}

# True when one of the candidates on stdin is $1, possibly as an option's value (--format=$1),
# as an option that takes a value ($1=) or as a path (folder/$1, $1/).
offered() {
    local quoted
    quoted=$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$1")
    grep -qxE -- "(.*[/=])?$quoted[=/]?"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/photos/2024"
touch "$work/photos/one.jpg" "$work/-odd"
cd "$work"

# line | offered (comma-separated) | not offered
cases=(
    "corvena-cli --fo|--format|--fast"
    "corvena-cli --format=|text,tsv,csv,json|photos"
    "corvena-cli --format |text,tsv,csv,json|photos"
    "corvena-cli --format=j|json|text"
    "corvena-cli --report=|records,folders|photos,json"
    "corvena-cli --report f|folders|records"
    "corvena-cli --in|--include-empty|"
    "corvena-cli --trash --|--dry-run,--fast|--link,--clone,--delete"
    "corvena-cli --delete --dry-run --|--fast|--trash,--link,--clone"
    "corvena-cli --min-size=||photos,--fast"
    "corvena-cli --max-size ||photos,--fast"
    "corvena-cli --exclude ||photos,--fast"
    "corvena-cli photos/|one.jpg,2024|--fast"
    "corvena-cli --fast ph|photos|--fast"
    "corvena-cli -- -|-odd|--fast,--help"
    "corvena-cli -- --format |photos|text"
)

passed=0 failed=0 bad=0
fail() {
    echo "FAIL [$1] '$2': $3" >&2
    bad=1
}
tally() {
    if ((bad)); then failed=$((failed + 1)); else passed=$((passed + 1)); fi
    bad=0
}
for shell in bash zsh fish; do
    for row in "${cases[@]}"; do
        IFS='|' read -r line want avoid <<<"$row"
        got=$("offers_$shell" "$line" 2>"$work/stderr")
        [[ -s $work/stderr ]] && fail "$shell" "$line" "$(head -n1 "$work/stderr")"
        IFS=',' read -ra wants <<<"$want"
        IFS=',' read -ra avoids <<<"$avoid"
        for w in "${wants[@]}"; do
            offered "$w" <<<"$got" || fail "$shell" "$line" "does not offer $w (offers: ${got//$'\n'/ })"
        done
        for a in "${avoids[@]}"; do
            ! offered "$a" <<<"$got" || fail "$shell" "$line" "offers $a"
        done
        tally
    done
    all=$("offers_$shell" "corvena-cli -")
    while read -r option; do
        offered "$option" <<<"$all" || fail "$shell" "corvena-cli -" "does not offer $option"
    done < <("$here/help-options.sh" "$cli")
    tally
done

echo "completion: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
