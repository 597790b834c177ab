# bash completion for corvena-cli: its options, their values, and paths.

_corvena_cli() {
    local cur prev words cword split
    _init_completion -s || return

    # Only paths follow "--"; at most one action may be given.
    local i action=
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
        --)
            _filedir
            return
            ;;
        --trash | --link | --clone | --delete) action=${words[i]} ;;
        esac
    done

    case $prev in
    --format)
        COMPREPLY=($(compgen -W 'text tsv csv json' -- "$cur"))
        return
        ;;
    --report)
        COMPREPLY=($(compgen -W 'records folders' -- "$cur"))
        return
        ;;
    --keep)
        COMPREPLY=($(compgen -W 'first oldest newest shortest longest' -- "$cur"))
        return
        ;;
    --keep-below | --protect)
        _filedir -d
        return
        ;;
    --from)
        _filedir '@(json|tsv|csv)'
        return
        ;;
    --exclude | --min-size | --max-size)
        return
        ;;
    esac
    $split && return

    if [[ $cur == -* ]]; then
        local opts='--fast --include-empty --format= --report= --null -0 --exclude=
            --min-size= --max-size= --one-file-system -x --dry-run --keep= --keep-below=
            --protect= --from= --quiet -q --help -h --version --'
        [[ -z $action ]] && opts+=' --trash --link --clone --delete'
        COMPREPLY=($(compgen -W "$opts" -- "$cur"))
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
        return
    fi
    _filedir
}
complete -F _corvena_cli corvena-cli
