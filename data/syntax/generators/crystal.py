#!/usr/bin/env python3
"""Writes crystal.xml; the %-literal contexts are repetitive, so they are generated."""
import sys

def kw(name, words):
    items = "\n".join(f"      <item>{w}</item>" for w in words.split())
    return f'    <list name="{name}">\n{items}\n    </list>\n'

lists = ""
lists += kw("keywords", "alias and as asm BEGIN END ensure in of out rescue then self super uninitialized with forall is_a? nil? responds_to? as? typeof sizeof instance_sizeof alignof instance_alignof offsetof pointerof verbatim private protected")
lists += kw("controlflow", "if elsif else unless when while until break next return yield select")
lists += kw("constants", "true false nil __FILE__ __LINE__ __DIR__ __END_LINE__")
lists += kw("imports", "require include extend")
lists += kw("builtins", """puts print p pp printf sprintf gets raise loop spawn sleep exit abort at_exit rand caller
  property property? property! getter getter? getter! setter class_property class_getter class_setter record
  def_equals def_hash def_equals_and_hash delegate forward_missing_to
  instance_variables method_missing previous_def debugger main""")

# %-literal kinds: (key, format, interpolates, letters)
kinds = [
    ("Str", "String", False, "qw"),
    ("IStr", "String", True, "Q"),
    ("Sym", "Symbol", False, "i"),
    ("Rx", "Regular Expression", True, "r"),
    ("Cmd", "Command", True, "x"),
]
brackets = [("Paren", "(", ")"), ("Bracket", "[", "]"), ("Brace", "{", "}"), ("Angle", "<", ">")]

def x(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")

def rx_esc(c):
    return "\\" + c

NOVAL = r"(?<![\w)\]}])"
OTHER = r"([^\w\s(\[{<])"
openers = []
pct = []
for key, fmt, interp, letters in kinds:
    letter_class = "[" + letters + "]"
    if key == "IStr":
        # plain %( ... ) is an interpolating string too, see the Code context
        pass
    for bname, o, c in brackets:
        ctx = f"Pct{key}{bname}"
        openers.append(f'        <RegExpr attribute="{fmt}" String="{x(NOVAL + "%" + letter_class + rx_esc(o))}" context="{ctx}"/>')
        body = []
        if interp:
            body.append('        <IncludeRules context="InterpolationRules"/>')
            if key == "Rx":
                body.append('        <RegExpr attribute="Regex Escape" String="\\\\."/>')
            else:
                body.append('        <IncludeRules context="DoubleEscapes"/>')
        else:
            body.append(f'        <RegExpr attribute="String Char" String="{x(chr(92) * 2 + "[" + chr(92) * 2 + rx_esc(o) + rx_esc(c) + "]")}"/>')
        if key == "Rx":
            body.append(f'        <DetectChar attribute="{fmt}" char="{x(o)}" context="{ctx}Nested"/>')
            body.append(f'        <RegExpr attribute="{fmt}" String="{x(rx_esc(c))}[imx]*" context="#pop"/>')
        else:
            body.append(f'        <DetectChar attribute="{fmt}" char="{x(o)}" context="{ctx}"/>')
            body.append(f'        <DetectChar attribute="{fmt}" char="{x(c)}" context="#pop"/>')
        pct.append(f'      <context name="{ctx}" attribute="{fmt}" lineEndContext="#stay">\n' + "\n".join(body) + "\n      </context>")
        if key == "Rx":
            nb = [body[0], body[1],
                  f'        <DetectChar attribute="{fmt}" char="{x(o)}" context="{ctx}Nested"/>',
                  f'        <DetectChar attribute="{fmt}" char="{x(c)}" context="#pop"/>']
            pct.append(f'      <context name="{ctx}Nested" attribute="{fmt}" lineEndContext="#stay">\n' + "\n".join(nb) + "\n      </context>")
    # any other punctuation delimiter: the same character closes
    ctx = f"Pct{key}Other"
    openers.append(f'        <RegExpr attribute="{fmt}" String="{x(NOVAL + "%" + letter_class + OTHER)}" context="{ctx}"/>')
    body = []
    if interp:
        body.append('        <IncludeRules context="InterpolationRules"/>')
        body.append('        <RegExpr attribute="Regex Escape" String="\\\\."/>' if key == "Rx" else '        <IncludeRules context="DoubleEscapes"/>')
    else:
        body.append('        <RegExpr attribute="String Char" String="\\\\[\\\\\\W]"/>')
    if key == "Rx":
        body.append(f'        <RegExpr attribute="{fmt}" String="%1[imx]*" dynamic="true" context="#pop"/>')
    else:
        body.append(f'        <DetectChar attribute="{fmt}" char="1" dynamic="true" context="#pop"/>')
    pct.append(f'      <context name="{ctx}" attribute="{fmt}" lineEndContext="#stay">\n' + "\n".join(body) + "\n      </context>")

# bare %( %[ %{ %< and %|...| strings interpolate; only where a value may start
bare = []
for bname, o, c in brackets:
    bare.append(f'        <RegExpr attribute="String" String="&valuestart;{x("%" + rx_esc(o))}" context="PctIStr{bname}"/>')
bare.append(f'        <RegExpr attribute="String" String="&valuestart;{x("%([|!/^])")}" context="PctIStrOther"/>')

template = open(sys.argv[1]).read()
out = template.replace("@LISTS@", lists.rstrip("\n")).replace("@PCTOPENERS@", "\n".join(openers + bare)).replace("@PCTCONTEXTS@", "\n".join(pct))
sys.stdout.write(out)
