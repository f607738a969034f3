# bash completion for lexora                                   -*- shell-script -*-

# The names that lexora lists: the first column, up to the padding of two spaces.
_lexora_names()
{
    local line
    while IFS= read -r line; do
        [[ $line == " "* ]] && continue
        printf '%s\n' "${line%%  *}"
    done < <("${COMP_WORDS[0]}" --no-config "$1" 2>/dev/null)
}

_lexora_complete_names()
{
    # What was typed, without the quoting of a name completed before.
    local name typed=${2//\\/}
    typed=${typed#[\"\']}
    local lower=${typed,,}
    COMPREPLY=()
    # The names come quoted already: bash must not quote them again as file names.
    compopt +o filenames 2>/dev/null
    while IFS= read -r name; do
        if [[ ${name,,} == "$lower"* ]]; then
            COMPREPLY+=("$(printf '%q' "$name")")
        fi
    done < <(_lexora_names "$1")
}

# A comma-separated list: completes its last item.
_lexora_complete_list()
{
    local cur=$1 words=$2 done=""
    [[ $cur == *,* ]] && done=${cur%,*},
    mapfile -t COMPREPLY < <(compgen -P "$done" -W "$words" -- "${cur##*,}")
}

_lexora()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    # bash splits --option=value at the "=".
    if [[ $cur == = ]]; then
        cur=""
    elif [[ $prev == = ]]; then
        prev=${COMP_WORDS[COMP_CWORD-2]}
    fi
    case $prev in
        -s|--syntax)
            _lexora_complete_names --list-syntaxes "$cur"
            return ;;
        -t|--theme|--dark-theme)
            _lexora_complete_names --list-themes "$cur"
            return ;;
        -f|--format)
            mapfile -t COMPREPLY < <(compgen -W "ansi ansi256 ansi16 html html-fragment latex rtf svg" -- "$cur")
            return ;;
        --color|--paging)
            mapfile -t COMPREPLY < <(compgen -W "auto always never" -- "$cur")
            return ;;
        --nonprintable-notation)
            mapfile -t COMPREPLY < <(compgen -W "caret hex unicode" -- "$cur")
            return ;;
        --style)
            _lexora_complete_list "$cur" "numbers changes header grid rule full plain auto"
            return ;;
        --trace)
            _lexora_complete_list "$cur" "formats regions contexts stack"
            return ;;
        -o|--output|--css)
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return ;;
        --syntax-path|--output-dir)
            mapfile -t COMPREPLY < <(compgen -d -- "$cur")
            return ;;
        --mime|--title|-r|--line-range|--tabs|--start-number|--highlight-lines|-j|--jobs)
            COMPREPLY=()
            return ;;
    esac
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "-h --help --version -s --syntax --mime -f --format -o --output -t --theme
            --background --title --color -n --line-numbers --start-number -r --line-range --style -p --plain --paging
            --tabs --wrap --no-wrap -A --show-all --nonprintable-notation --list-syntaxes --list-themes -v --verbose
            --trace --syntax-path --no-config --update-definitions --html-classes --css --dark-theme --highlight-lines
            --output-dir -j --jobs" -- "$cur")
        return
    fi
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
}

complete -o filenames -F _lexora lexora
