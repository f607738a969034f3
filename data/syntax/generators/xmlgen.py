"""What the Python generators of definitions share: XML text, keyword lists, and the
%-literal contexts of Ruby and Crystal."""


def x(s):
    """s as XML attribute text."""
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def kw(name, words):
    """A keyword list element of the whitespace-separated words."""
    items = "\n".join(f"      <item>{w}</item>" for w in words.split())
    return f'    <list name="{name}">\n{items}\n    </list>\n'


def rx_esc(c):
    return "\\" + c


BRACKETS = [("Paren", "(", ")"), ("Bracket", "[", "]"), ("Brace", "{", "}"), ("Angle", "<", ">")]
# A %-literal starts only where a value may, not after a name or a closing bracket.
NOVAL = r"(?<![\w)\]}])"
OTHER = r"([^\w\s(\[{<])"


def percent_literals(kinds, regex_flags):
    """The opener rules and the contexts of %-literals.

    kinds: (key, format, interpolates, letters) per kind of literal; the key "Rx" is the regular
    expression, which nests its brackets and ends with the option letters of regex_flags."""
    openers = []
    contexts = []
    for key, fmt, interp, letters in kinds:
        letter_class = "[" + letters + "]"
        for bname, o, c in BRACKETS:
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
                body.append(f'        <RegExpr attribute="{fmt}" String="{x(rx_esc(c))}{regex_flags}*" context="#pop"/>')
            else:
                body.append(f'        <DetectChar attribute="{fmt}" char="{x(o)}" context="{ctx}"/>')
                body.append(f'        <DetectChar attribute="{fmt}" char="{x(c)}" context="#pop"/>')
            contexts.append(f'      <context name="{ctx}" attribute="{fmt}" lineEndContext="#stay">\n' + "\n".join(body) + "\n      </context>")
            if key == "Rx":
                nb = [body[0], body[1],
                      f'        <DetectChar attribute="{fmt}" char="{x(o)}" context="{ctx}Nested"/>',
                      f'        <DetectChar attribute="{fmt}" char="{x(c)}" context="#pop"/>']
                contexts.append(f'      <context name="{ctx}Nested" attribute="{fmt}" lineEndContext="#stay">\n' + "\n".join(nb) + "\n      </context>")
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
            body.append(f'        <RegExpr attribute="{fmt}" String="%1{regex_flags}*" dynamic="true" context="#pop"/>')
        else:
            body.append(f'        <DetectChar attribute="{fmt}" char="1" dynamic="true" context="#pop"/>')
        contexts.append(f'      <context name="{ctx}" attribute="{fmt}" lineEndContext="#stay">\n' + "\n".join(body) + "\n      </context>")

    # bare %( %[ %{ %< and %|...| strings interpolate; only where a value may start
    for bname, o, c in BRACKETS:
        openers.append(f'        <RegExpr attribute="String" String="&valuestart;{x("%" + rx_esc(o))}" context="PctIStr{bname}"/>')
    openers.append(f'        <RegExpr attribute="String" String="&valuestart;{x("%([|!/^])")}" context="PctIStrOther"/>')
    return openers, contexts


def heredoc_rules(kinds, opener, start="", code="Code"):
    """The rules that enter heredoc bodies (@HEREDOCOPENERS@), and the contexts HeredocFirstLine
    and HeredocChain (@HEREDOCCONTEXTS@).

    kinds: (body context, pattern) per kind of opener, the pattern capturing the whole opener,
    its quote and the delimiter name; opener: a pattern without captures for any opener; start:
    a pattern that must hold before an opener; code: the context of the code around openers.

    Every body matches its own opener again (StringDetect %1) and then runs the rest of that line
    in HeredocFirstLine. When several openers share a line, their bodies follow in the order of the
    openers: the body of the last opener is entered first, and every body includes HeredocChain,
    which enters the body of the opener just before its own, until the first one is on top."""
    # The look-aheads over the rest of the line are bounded: every opener on a long line would scan
    # to its end otherwise, and a line with many openers would cost its square.
    last = f"(?!.{{0,4096}}{opener})"
    rules = [f'        <RegExpr String="{x(start + opener + "(?=.{0,4096}" + pattern + last + ")")}" lookAhead="true" context="{body}"/>' for body, pattern in kinds]
    rules += [f'        <RegExpr String="{x(start + pattern)}" lookAhead="true" context="{body}"/>' for body, pattern in kinds]
    before = f"(?=(?:(?!{opener}).)*?%1)"
    chain = [f'        <RegExpr String="{x("(?|" + pattern + before + "|<<(?=.*?" + pattern + before + "))")}" dynamic="true" lookAhead="true" context="{body}"/>'
             for body, pattern in kinds]
    contexts = f"""      <!-- on the line of the openers: the openers of the bodies still to come -->
      <context name="HeredocFirstLine" attribute="Normal Text" lineEndContext="#pop">
        <RegExpr attribute="Heredoc Delimiter" String="{x(opener)}" beginRegion="Heredoc"/>
        <IncludeRules context="{code}"/>
      </context>
      <context name="HeredocChain" attribute="Heredoc" lineEndContext="#stay">
""" + "\n".join(chain) + "\n      </context>"
    return "\n".join(rules), contexts


def write_with_percent_literals(template_path, lists, kinds, regex_flags, out, placeholders=None):
    """Fills the template's @LISTS@, @PCTOPENERS@ and @PCTCONTEXTS@ (and the further placeholders
    given: name -> text) and writes the result to out."""
    openers, contexts = percent_literals(kinds, regex_flags)
    with open(template_path) as f:
        template = f.read()
    text = template.replace("@LISTS@", lists.rstrip("\n")).replace("@PCTOPENERS@", "\n".join(openers)).replace("@PCTCONTEXTS@", "\n".join(contexts))
    for name, value in (placeholders or {}).items():
        text = text.replace(name, value)
    out.write(text)
