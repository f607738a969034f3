# ~/.zshrc: interactive shell set-up
# NOTE: keep this file fast; heavy work belongs in ~/.zprofile

typeset -U path fpath           # unique entries only
path=(~/.local/bin $path)
fpath=(${ZDOTDIR:-$HOME}/.zfunc $fpath)
export EDITOR=${commands[nvim]:+nvim} PAGER=less

setopt extended_glob hist_ignore_dups share_history
unsetopt beep
HISTFILE=${XDG_STATE_HOME:-$HOME/.local/state}/zsh/history
HISTSIZE=50000 SAVEHIST=50000

autoload -Uz compinit vcs_info && compinit -d "${XDG_CACHE_HOME:-$HOME/.cache}/zcompdump"
zstyle ':completion:*' menu select
zstyle ':vcs_info:git:*' formats ' %F{magenta}(%b)%f'

bindkey -e
bindkey '^R' history-incremental-search-backward

alias ll='ls -lh --color=auto' la="ll -A"
alias -g G='| grep -i'

# Print a value for every directory level up to /.
function up {
    local -i levels=${1:-1}
    local target=.
    repeat $levels; do
        target+=/..
    done
    cd $target:A || return 1
}

mkcd() { mkdir -p -- "$1" && cd -- "$1" }

# Newest five regular files below the current directory.
recent() {
    local -a files
    files=( **/*(.Nom[1,5]) )
    (( $#files )) || { print -u2 "no files"; return 1 }
    print -rl -- ${files[@]}
    print "first: $files[1], last: ${files[-1]:t}"
}

precmd() {
    vcs_info
    local branch=${vcs_info_msg_0_}
    PROMPT="%n@%m %~${branch} %# "
}

for f (~/.zsh/plugins/*.zsh(N)) source $f

if [[ -r ~/.zshrc.local && ! -o login ]] {
    source ~/.zshrc.local
}

words=( ${(s: :)${(L)"$(uname -a)"}} )
print -- ${(j:, :)words[1,3]} ${#words}
print ${${PWD#$HOME}%%/*}

integer n=0
float ratio=0.75
while (( n < 3 )); do
    (( n += 1, ratio *= 1.5e0 ))
done

diff =(sort a.txt) =(sort b.txt) >/dev/null &!
case $OSTYPE in
    darwin*) export CLICOLOR=1 ;;
    linux*|*bsd*)
        alias open=xdg-open
        ;;
esac

() {
    local tmp=$(mktemp)
    trap "rm -f $tmp" EXIT
    cat > $tmp <<-EOF
	host: $HOST
	shell: $ZSH_VERSION
	EOF
} always {
    print done
}
