#!/usr/bin/env python3
"""Writes elixir.xml from elixir.tmpl; the sigil contexts are generated."""
import sys

from xmlgen import x

# (name, opener, closer); heredoc delimiters close only at the start of a line
delims = [
    ("Slash", "/", "/"), ("Pipe", "|", "|"), ("Dq", '"', '"'), ("Sq", "'", "'"),
    ("Paren", "(", ")"), ("Bracket", "[", "]"), ("Brace", "{", "}"), ("Angle", "<", ">"),
    ("DqHeredoc", '"""', '"""'), ("SqHeredoc", "'''", "'''"),
]
# (key, sigil letter class, format, body rules)
kinds = [
    ("Regex", "r", "Regular Expression", "interp"),
    ("RawRegex", "R", "Regular Expression", "raw"),
    ("Str", "[a-qs-z]", "Sigil", "interp"),
    ("RawStr", "[A-Z][A-Z0-9]+|[A-GI-QS-Z]", "Sigil", "raw"),
]

def esc(s):
    return "".join("\\" + c if not c.isalnum() else c for c in s)

openers, ctxs = [], []
for key, letters, fmt, body in kinds:
    for dname, o, c in delims:
        name = f"Sigil{key}{dname}"
        openers.append(f'        <RegExpr attribute="{fmt}" String="{x("~(?:" + letters + ")" + esc(o))}" context="{name}"'
                       + (' beginRegion="Heredoc"' if len(o) == 3 else "") + "/>")
        rules = []
        if body == "interp":
            rules.append('        <IncludeRules context="Interpolation"/>')
            if key == "Regex":
                rules.append('        <RegExpr attribute="Regex Escape" String="\\\\."/>')
            else:
                rules.append('        <IncludeRules context="Escapes"/>')
        else:
            rules.append(f'        <RegExpr attribute="String Char" String="{x(chr(92) * 2 + esc(c[0]))}"/>')
        if len(c) == 3:
            rules.append(f'        <RegExpr attribute="{fmt}" String="{x(esc(c))}[a-zA-Z]*" firstNonSpace="true" context="#pop" endRegion="Heredoc"/>')
        else:
            rules.append(f'        <RegExpr attribute="{fmt}" String="{x(esc(c))}[a-zA-Z]*" context="#pop"/>')
        ctxs.append(f'      <context name="{name}" attribute="{fmt}" lineEndContext="#stay">\n' + "\n".join(rules) + "\n      </context>")

template = open(sys.argv[1]).read()
sys.stdout.write(template.replace("@SIGILOPENERS@", "\n".join(openers)).replace("@SIGILCONTEXTS@", "\n".join(ctxs)))
