#!/bin/tcsh -f
# backup.csh -- copy project trees to a dated archive directory.
# TODO: rotate old archives instead of keeping them all.

onintr cleanup
set noglob
unset noglob
set verbose = 0
set dest = "$HOME/archive/`date +%Y-%m-%d`"
set projects = ( src docs "my notes" )
setenv LC_ALL C
setenv BACKUP_ROOT ${HOME}/backups

if ( $#argv > 0 ) then
    set projects = ( $argv[*] )
else if ( ! -d $dest ) then
    mkdir -p $dest || exit 1
else
    echo "Reusing $dest"
endif

if ( $?DEBUG ) set verbose = 1

@ count = 0
@ total = $#projects * 2
foreach proj ( $projects )
    if ( ! -e "$proj" ) then
        echo "skipping missing $proj" >& /dev/stderr
        continue
    endif
    @ count++
    set base = $proj:t
    set name = ${base:r}.tar.gz
    tar czf $dest/$name $proj >& /dev/null
    if ( $status != 0 ) goto failed
end

set i = 1
while ( $i <= $#projects && $verbose )
    echo "[$i] $projects[$i]"
    @ i += 1
end

switch ( $dest:e )
    case *.old:
        echo 'old-style archive name'
        breaksw
    case [0-9]*:
        breaksw
    default:
        echo "plain name"
        breaksw
endsw

cat << EOF > $dest/README
Archive made by $user on `hostname`.
Projects: $projects
EOF

cat << 'RAW'
Nothing is $expanded here.
RAW

alias ll 'ls -lF \!*'
set path = ( $path /usr/local/bin )
echo "last: !$, status $status" |& tee -a /tmp/backup.log
ls -l $dest | wc -l >>& /tmp/backup.log
exit 0

failed:
echo "backup failed after $count of $total projects"
exit 2

cleanup:
rm -f /tmp/backup.$$
