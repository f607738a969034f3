# fish completion for lexora

# The names that lexora lists: the first column, up to the padding of two spaces.
function __lexora_names
    lexora --no-config $argv[1] 2>/dev/null | string match -rv '^\s' | string replace -r '  .*' ''
end

complete -c lexora -s h -l help -d 'Show the help'
complete -c lexora -l version -d 'Show the version'
complete -c lexora -s s -l syntax -x -a '(__lexora_names --list-syntaxes)' -d 'Highlight as the named definition'
complete -c lexora -l mime -x -d 'Choose the definition by MIME type'
complete -c lexora -s f -l format -x -a 'ansi ansi256 ansi16 html' -d 'Output format'
complete -c lexora -s o -l output -r -F -d 'Write to a file'
complete -c lexora -s t -l theme -x -a '(__lexora_names --list-themes)' -d 'Colour theme'
complete -c lexora -l background -d "Paint the theme's background"
complete -c lexora -l title -x -d 'Title of the HTML page'
complete -c lexora -l color -x -a 'auto always never' -d 'When to write colours'
complete -c lexora -s n -l line-numbers -d 'Number the lines'
complete -c lexora -l start-number -x -d 'Number of the first line'
complete -c lexora -s r -l line-range -x -d 'Show only these lines (10:40, :20, 100:, 7)'
complete -c lexora -l style -x -a 'numbers changes header grid rule full plain auto' -d 'Decorations, separated by commas'
complete -c lexora -s p -l plain -d 'No decorations'
complete -c lexora -l paging -x -a 'auto always never' -d 'When to page'
complete -c lexora -l tabs -x -d 'Expand tabs to this width'
complete -c lexora -l wrap -d 'Wrap long lines'
complete -c lexora -l no-wrap -d 'Leave long lines to the terminal'
complete -c lexora -s A -l show-all -d 'Show binary files, tabs and control characters'
complete -c lexora -l nonprintable-notation -x -a 'caret hex unicode' -d 'How control characters are shown'
complete -c lexora -l list-syntaxes -d 'List the definitions'
complete -c lexora -l list-themes -d 'List the themes'
complete -c lexora -s v -l verbose -d 'More detail in the listings'
complete -c lexora -l trace -x -a 'formats regions contexts stack' -d 'Show what the engine does'
complete -c lexora -l syntax-path -x -a '(__fish_complete_directories)' -d 'Also search this folder'
complete -c lexora -l no-config -d 'Do not read the configuration file'
complete -c lexora -l update-definitions -d 'Download newer definitions'
