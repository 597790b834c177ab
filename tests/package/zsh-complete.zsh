# Prints, one a line, the candidates zsh's completion offers at the end of the line $2, with
# the completion functions of the folder $1 first in fpath. Runs an interactive zsh on a
# pseudo-terminal: compadd is wrapped to print what it adds.
zmodload zsh/zpty
zpty z zsh -f -i
zpty -w z "PS1=; fpath=(${(q)1} \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w z 'compadd() {
    local -a hits; builtin compadd -O hits "$@"; print -lr -- "" "<c>"${^hits} >/dev/tty
    builtin compadd "$@"; }'
zpty -w z 'zstyle ":completion:*" menu no; unsetopt beep'
zpty -w z 'comppostfuncs=(_done); _done() { print -r -- "<do""ne>" >/dev/tty; comppostfuncs=(_done); }'
zpty -n -w z "$2"$'\t'
out=()
while zpty -r z line; do
    line=${line//$'\r'/}
    [[ $line == *'<done>'* ]] && break
    [[ $line == "<c>"* ]] && out+=("${line#<c>}")
done
zpty -d z
print -lr -- ${(u)out:#}
