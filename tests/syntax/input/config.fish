# ~/.config/fish/config.fish
# FIXME: move the abbreviations into conf.d/

set -gx EDITOR nvim
set -gx PATH $HOME/.local/bin $PATH
set -q XDG_CONFIG_HOME; or set -gx XDG_CONFIG_HOME ~/.config
set -l colors red green blue

if status is-interactive
    abbr --add gs 'git status'
    abbr --add gl "git log --oneline -n 20"
    fish_vi_key_bindings
else if test -n "$SSH_TTY"
    set -g fish_greeting ''
else
    echo "non-interactive: $status" >&2
end

# Create a directory and change into it.
function mkcd --description 'mkdir and cd' --argument-names dir
    if test -z "$dir"
        echo "usage: mkcd DIR" >&2
        return 1
    end
    mkdir -p -- $dir; and cd $dir
end

function fish_prompt
    set -l last $status
    set -l branch (git rev-parse --abbrev-ref HEAD 2>/dev/null)
    set_color $fish_color_cwd
    printf '%s' (prompt_pwd)
    set_color normal
    if test -n "$branch"
        printf ' (%s)' $branch
    end
    if test $last -ne 0
        set_color red
        printf ' [%d]' $last
    end
    echo -n ' > '
end

function backup --argument-names src
    set -l stamp (date +%Y%m%d-%H%M%S)
    for file in $src/*.conf
        cp -v $file "$file.$stamp.bak"
    end
    echo "saved $(count $src/*.conf) files at $stamp"
end

function fish_greeting
    set -l hour (date +%H)
    switch $hour
        case 0 1 2 3 4 5
            echo "Go to bed."
        case '1[2-7]'
            echo Good afternoon, $USER!
        case '*'
            echo "Hello, $USER \$HOME=$HOME"
    end
end

for i in (seq 3)
    echo "item $i of $colors[$i] ($colors[1..-1])"
end

while read -l line
    string match -qr '^\s*#' -- $line; and continue
    set -a lines (string trim -- $line)
end < ~/.config/fish/hosts.txt

begin
    echo one
    echo two
end | sort > /tmp/sorted.txt 2>&1

not test -d ~/.cache/fish && mkdir -p ~/.cache/fish
count $lines >/dev/null || echo 'no lines'
math "2 * (3 + 4)"
echo \ttab\x41 {a,b,c}.txt
