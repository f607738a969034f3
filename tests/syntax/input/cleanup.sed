#!/bin/sed -f
# cleanup.sed -- normalise a configuration dump before diffing it.
# FIXME: the \c escapes need GNU sed.

# strip trailing blanks and carriage returns
s/[[:space:]]*\r\?$//

# drop comment lines, but keep the licence header (lines 1-3)
4,${
  /^[[:blank:]]*#/d
}

# collapse runs of blank lines
/^$/{
  N
  /^\n$/D
}

# key = value  ->  key=value, upper-casing the key
s/^\([A-Za-z_][A-Za-z0-9_.]*\)[ \t]*=[ \t]*/\U\1\E=/

# custom delimiters and flags
s|/usr/local/|/opt/|g
s#\(http\|https\)://old\.example\.org#\1://new.example.org#2w changes.log
\,^path=,s,:,\n,gI
y/abcdef/ABCDEF/

# ranges, steps and negation
0,/^\[main\]/!d
1~2s/^/> /
/^begin$/,+3 {
  s/&/\&amp;/g
  p
}
$!N;P;D

# text commands
/^\[extra\]/i\
# inserted before the extra section\
# (two lines)
/^timeout=/a retries=3
/^legacy=/c\
legacy=off

# labels and branches
:join
/\\$/{
  N
  s/\\\n//
  b join
}
t done
T
s/x\{2,\}/x/
:done
/^include /r extra.conf
/^secret=/w secrets.txt
/^version=/{ =; q 5 }
e echo processed
