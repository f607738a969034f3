" ~/.vimrc: editor set-up
" NOTE: plugins live in ~/.vim/pack/*/start
set nocompatible
filetype plugin indent on
syntax enable

set number relativenumber     " line numbers
set expandtab shiftwidth=4 tabstop=4 softtabstop=-1
set listchars=tab:>\ ,trail:-,nbsp:+ list
set wildignore+=*.o,*.pyc,*/node_modules/*
set undodir=~/.vim/undo undofile
set laststatus=2 statusline=%f\ %m%=%l:%c

let mapleader = ","
let g:netrw_banner = 0
let s:cache = {}
let &t_Co = 256
let g:colors = ['gruvbox', 'desert']

if has('termguicolors') && $COLORTERM =~# 'truecolor'
  set termguicolors
elseif &t_Co < 16
  echoerr "not enough colours: " . &t_Co
endif

try
  execute 'colorscheme' g:colors[0]
catch /^Vim\%((\a\+)\)\=:E185/
  colorscheme desert
endtry

nnoremap <silent> <Leader>w :write<CR>
nnoremap <C-h> <C-w>h
inoremap jk <Esc>
vnoremap <expr> p '"_d' . v:register . 'P'
inoremap <silent> <expr> <Tab> pumvisible() ? "\<C-n>" : "\<Tab>"
command! -nargs=? -complete=file Todo call s:FindTodos(<q-args>)

" Show the TODO markers of the current file (or another one).
function! s:FindTodos(file) abort
  let l:path = empty(a:file) ? expand('%:p') : fnamemodify(a:file, ':p')
  if !filereadable(l:path)
    echohl WarningMsg | echo 'cannot read ' . l:path | echohl None
    return
  endif
  let l:items = []
  for [l:lnum, l:line] in map(readfile(l:path), {i, v -> [i + 1, v]})
    if l:line =~? '\<\(TODO\|FIXME\)\>'
      call add(l:items, #{filename: l:path, lnum: l:lnum, text: trim(l:line)})
    endif
  endfor
  call setqflist(l:items, 'r')
  echo printf("%d markers in %s", len(l:items), fnamemodify(l:path, ':t'))
  copen
endfunction

function! StripTrailing() range
  let l:view = winsaveview()
  execute a:firstline . ',' . a:lastline . 's/\s\+$//e'
  call winrestview(l:view)
endfunction

augroup vimrc
  autocmd!
  autocmd BufWritePre *.py,*.js call StripTrailing()
  autocmd FileType make setlocal noexpandtab
  autocmd BufReadPost * if line("'\"") > 1 && line("'\"") <= line("$") | exe "normal! g`\"" | endif
augroup END

let s:count = 0
while s:count < 3
  let s:count += 1
endwhile
let s:ratio = 1.5e-2 + 0x1F + 0o17

highlight link TodoMarker Todo
highlight Comment ctermfg=244 guifg=#808080 gui=italic

def g:Greet(name: string, times = 1): string
  var msg = 'Hello, ' .. name
  return repeat(msg, times)
enddef

def g:Greeting(name: string): string
  # Vim9: "#" comments, and a line may go on with a string
  var parts = [
    "Hello",
    name,
  ]
  return parts->join(", ")
    .. "!"
enddef
