#!/usr/bin/env python3
"""Writes perl.xml from perl.tmpl; the quote-like operator contexts are generated."""
import sys

from xmlgen import heredoc_rules, kw, x

lists = ""
lists += kw("controlflow", "if elsif else unless while until for foreach do last next redo return goto given when default break continue die exit")
lists += kw("keywords", "my our local state sub package and or not xor eq ne lt gt le ge cmp x isa defer try catch finally field method class ADJUST BEGIN END INIT CHECK UNITCHECK AUTOLOAD DESTROY format")
lists += kw("imports", "use no require")
lists += kw("constants", "__PACKAGE__ __FILE__ __LINE__ __SUB__ __CLASS__ undef")
lists += kw("handles", "STDIN STDOUT STDERR ARGV ARGVOUT ENV INC SIG DATA")
lists += kw("builtins", """abs accept alarm atan2 bind binmode bless caller chdir chmod chomp chop chown chr chroot close closedir
  connect cos crypt dbmclose dbmopen defined delete dump each eof eval evalbytes exec exists exp fc fcntl fileno flock fork
  formline getc getlogin getpeername getpgrp getppid getpriority getpwnam getgrnam gethostbyname getpwuid getgrgid
  getservbyname gethostbyaddr getnetbyaddr getprotobynumber getservbyport getpwent getgrent gethostent getnetent
  getprotoent getservent getsockname getsockopt glob gmtime grep hex index int ioctl join keys kill lc lcfirst length link
  listen localtime lock log lstat map mkdir msgctl msgget msgrcv msgsnd oct open opendir ord pack pipe pop pos print printf
  prototype push quotemeta rand read readdir readline readlink readpipe recv ref rename reset reverse rewinddir rindex rmdir
  say scalar seek seekdir select semctl semget semop send setpgrp setpriority setsockopt shift shmctl shmget shmread
  shmwrite shutdown sin sleep socket socketpair sort splice split sprintf sqrt srand stat study substr symlink syscall sysopen
  sysread sysseek system syswrite tell telldir tie tied time times truncate uc ucfirst umask unlink unpack unshift untie
  utime values vec wait waitpid wantarray warn write""")

brackets = [("Paren", "(", ")"), ("Bracket", "[", "]"), ("Brace", "{", "}"), ("Angle", "<", ">")]
E = "\\"
SP = r"\s*"
ANYDELIM = r"([^\w\s])"
NOINT_OTHER = r"\\[\\\W]"

# the operator may not follow a sigil, an arrow, a package separator or a file test
PRE = r"(?<![\w$@%&*:'-])(?<!->)"
# Any other character that is neither a word character nor white space delimits the operator
# and closes it again. After white space "#" starts a comment and "=" an assignment; "=>" quotes
# the word before it; "}" after the word makes it a hash key ($h{s}); "'" has contexts of its own.
OTHER = r"(?:\s+(?![#=]))?(?!=>)([^\w\s(\[{<}'])"
SQUOTE = r"\s*'"
SQ = "'"

# name, words, format, body context, final flags (None: a one-part operator without flags,
# "two": a two-part operator), context of the second part, body when "'" delimits (no
# interpolation; None where "'" changes nothing)
ops = [
    ("Q", "q", "String", "NoInterpolation", None, "", None),
    ("QW", "qw", "String", "NoInterpolation", None, "", None),
    ("QQ", "qq", "String", "Interpolation", None, "", None),
    ("QX", "qx", "Command", "Interpolation", None, "", "NoInterpolation"),
    ("M", "m|qr", "Regular Expression", "RegexBody", "[msixpodualngc]*", "", "RegexLiteralBody"),
    ("S", "s", "Regular Expression", "RegexBody", "two", "SRepl", "RegexLiteralBody"),
    ("TR", "tr|y", "Transliteration", "TrBody", "two", "TRRepl", None),
]
second = [
    ("SRepl", "Substitution", "Interpolation", "[msixpodualngcer]*", "NoInterpolation"),
    ("TRRepl", "Transliteration", "TrBody", "[cdsr]*", "TrBody"),
]

openers = []
ctxs = []

def body_rules(body, o=None, c=None):
    if body == "NoInterpolation":
        if o is None:
            return [f'        <RegExpr attribute="String Char" String="{x(NOINT_OTHER)}"/>']
        return [f'        <RegExpr attribute="String Char" String="{x(E*2 + "[" + E*2 + E + o + E + c + "]")}"/>']
    return [f'        <IncludeRules context="{body}"/>']

def nested(name, fmt, body, o, c):
    r = body_rules(body, o, c) + [
        f'        <DetectChar attribute="{fmt}" char="{x(o)}" context="{name}"/>',
        f'        <DetectChar attribute="{fmt}" char="{x(c)}" context="#pop"/>']
    return f'      <context name="{name}" attribute="{fmt}" lineEndContext="#stay">\n' + "\n".join(r) + "\n      </context>"

def ctx(name, fmt, rules):
    return f'      <context name="{name}" attribute="{fmt}" lineEndContext="#stay">\n' + "\n".join(rules) + "\n      </context>"

for key, words, fmt, body, flags, nxt, sqbody in ops:
    for bname, o, c in brackets:
        name = f"{key}{bname}"
        openers.append(f'        <RegExpr attribute="{fmt}" String="{x(PRE + "(?:" + words + ")" + SP + E + o)}" context="{name}"/>')
        rules = body_rules(body, o, c) + [f'        <DetectChar attribute="{fmt}" char="{x(o)}" context="{name}Nested"/>']
        if flags is None:
            rules.append(f'        <DetectChar attribute="{fmt}" char="{x(c)}" context="#pop"/>')
        elif flags == "two":
            rules.append(f'        <DetectChar attribute="{fmt}" char="{x(c)}" context="#pop!{nxt}Start"/>')
        else:
            rules.append(f'        <RegExpr attribute="{fmt}" String="{x(E + c + flags)}" context="#pop"/>')
        ctxs.append(ctx(name, fmt, rules))
        ctxs.append(nested(name + "Nested", fmt, body, o, c))
    # "'" delimits like any other character, but turns interpolation off where it changes anything
    name = f"{key}Squote"
    openers.append(f'        <RegExpr attribute="{fmt}" String="{x(PRE + "(?:" + words + ")" + SQUOTE)}" context="{name}"/>')
    if flags is None:
        close = f'        <DetectChar attribute="{fmt}" char="\'" context="#pop"/>'
    elif flags == "two":
        close = f'        <DetectChar attribute="{fmt}" char="\'" context="#pop!{nxt}Squote"/>'
    else:
        close = f'        <RegExpr attribute="{fmt}" String="{x(SQ + flags)}" context="#pop"/>'
    ctxs.append(ctx(name, fmt, [close] + body_rules(sqbody or body)))
    name = f"{key}Other"
    openers.append(f'        <RegExpr attribute="{fmt}" String="{x(PRE + "(?:" + words + ")" + OTHER)}" context="{name}"/>')
    # The delimiter comes before the body's rules: with "@" or "$" as delimiter nothing interpolates.
    if flags is None:
        close = f'        <DetectChar attribute="{fmt}" char="1" dynamic="true" context="#pop"/>'
    elif flags == "two":
        # the closing delimiter also opens the second part; capture it again for that part
        close = f'        <RegExpr attribute="{fmt}" String="(%1)" dynamic="true" context="#pop!{nxt}Other"/>'
    else:
        close = f'        <RegExpr attribute="{fmt}" String="%1{flags}" dynamic="true" context="#pop"/>'
    ctxs.append(ctx(name, fmt, [close] + body_rules(body)))

for key, fmt, body, flags, sqbody in second:
    start = [f'        <DetectSpaces/>']
    for bname, o, c in brackets:
        start.append(f'        <DetectChar attribute="{fmt}" char="{x(o)}" context="#pop!{key}{bname}"/>')
    start.append(f'        <DetectChar attribute="{fmt}" char="\'" context="#pop!{key}Squote"/>')
    start.append(f'        <RegExpr attribute="{fmt}" String="{ANYDELIM}" context="#pop!{key}Other"/>')
    ctxs.append(f'      <context name="{key}Start" attribute="Normal Text" lineEndContext="#stay" fallthroughContext="#pop">\n' + "\n".join(start) + "\n      </context>")
    for bname, o, c in brackets:
        name = f"{key}{bname}"
        rules = body_rules(body, o, c) + [
            f'        <DetectChar attribute="{fmt}" char="{x(o)}" context="{name}Nested"/>',
            f'        <RegExpr attribute="{fmt}" String="{x(E + c + flags)}" context="#pop"/>']
        ctxs.append(ctx(name, fmt, rules))
        ctxs.append(nested(name + "Nested", fmt, body, o, c))
    name = f"{key}Other"
    rules = [f'        <RegExpr attribute="{fmt}" String="%1{flags}" dynamic="true" context="#pop"/>'] + body_rules(body)
    ctxs.append(ctx(name, fmt, rules))
    name = f"{key}Squote"
    rules = [f'        <RegExpr attribute="{fmt}" String="{x(SQ + flags)}" context="#pop"/>'] + body_rules(sqbody)
    ctxs.append(ctx(name, fmt, rules))

# heredocs: <<"NAME" and <<`NAME` interpolate, <<'NAME' and <<\NAME do not, <<~ strips the indentation
NAME = r"[A-Za-z_]\w*"
heredoc_kinds = [
    ("HeredocIndentedRaw", r"(<<~(?|(')([^']+)'|(\\)(" + NAME + ")))"),
    ("HeredocIndented", r'(<<~(?|(")([^"]+)"|(`)([^`]+)`|()(' + NAME + ")))"),
    ("HeredocRaw", r"(<<(?|(')([^']+)'|(\\)(" + NAME + ")))"),
    ("Heredoc", r'(<<(?|(")([^"]+)"|(`)([^`]+)`|()(' + NAME + ")))"),
]
# "<<" after a number or a closing bracket shifts (1<<index $s)
heredoc_openers, heredoc_contexts = heredoc_rules(heredoc_kinds, r"""<<~?(?:"[^"]+"|`[^`]+`|'[^']+'|\\?""" + NAME + ")", r"(?<![\d)\]}])")

template = open(sys.argv[1]).read()
out = template.replace("@LISTS@", lists.rstrip("\n")).replace("@HEREDOCOPENERS@", heredoc_openers).replace("@HEREDOCCONTEXTS@", heredoc_contexts).replace("@OPENERS@", "\n".join(openers)).replace("@QUOTECONTEXTS@", "\n".join(ctxs))
sys.stdout.write(out)
