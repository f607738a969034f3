#!/usr/bin/env python3
"""Writes markdown.xml, rest.xml, asciidoc.xml, org.xml, djot.xml and typst.xml from their templates.

Each of them embeds code blocks (Markdown and Djot fences, reStructuredText
code-block directives, AsciiDoc [source,LANG] blocks, Org #+begin_src
blocks, Typst ```lang raw blocks) in every language of
the code-blocks/*.txt tables whose definition exists in data/syntax; the template marks with
@FENCEHEADS@/@FENCECONTEXTS@ (and the reStructuredText, AsciiDoc and Org
equivalents) where the generated rules and contexts go. Run it again when a
definition of the table lands, and review the references.

Usage: markup-code-blocks.py [OUTPUT_DIR]   (default: data/syntax)
"""
import os, re, sys

from xmlgen import x as xesc

HERE = os.path.dirname(os.path.abspath(__file__))
SYNTAX = os.path.normpath(os.path.join(HERE, '..'))

# Definition name, the names a code block may use for it (lower case), context id.
# The table of languages lives in code-blocks/*.txt, one file per group of definitions, read in
# file-name order: "Definition name<TAB>names, space-separated, lower case<TAB>context id".
# A name that a later file gives to another definition is taken away from the earlier one, so a new
# definition can claim a fence name (such as "erb" or "twig") that a broader one held before.
TABLES = os.path.join(HERE, 'code-blocks')

def read_languages():
    entries = []
    for table in sorted(os.listdir(TABLES)):
        if not table.endswith('.txt'):
            continue
        with open(os.path.join(TABLES, table), encoding='utf-8') as fh:
            for line in fh:
                line = line.rstrip('\n')
                if not line.strip() or line.startswith('#'):
                    continue
                name, names, cid = line.split('\t')
                claimed = set(names.split())
                entries = [(n, [a for a in al if a not in claimed], c) for (n, al, c) in entries]
                entries = [e for e in entries if e[0] != name]
                entries.append((name, names.split(), cid))
    return [e for e in entries if e[1]]

LANGUAGES = read_languages()


# Contexts to include instead of a definition's first one, where that one only starts a file
# (or, for Markdown, keeps a state across lines that an including block could not end).
INCLUDED_CONTEXT = {"Markdown": "Blocks", "reStructuredText": "Normal", "Org": "Body",
                    # Their first context only recognises front matter and then stays in "Document".
                    "Liquid": "Document", "Astro": "Document",
                    # MDX's own contexts include Markdown.
                    "MDX": "Code Block",
                    # Their first contexts switch into a mode for the whole file.
                    "COBOL": "Embedded", "ColdFusion": "Page"}

def definition_files():
    files = {}
    for f in sorted(os.listdir(SYNTAX)):
        if f.endswith('.xml'):
            with open(os.path.join(SYNTAX, f), encoding='utf-8') as fh:
                m = re.search(r'<language\s[^>]*?name="([^"]*)"', fh.read(6000), re.S)
            if m:
                files[m.group(1)] = os.path.join(SYNTAX, f)
    return files

def defined_names():
    return set(definition_files())

def embedding(name):
    """The IncludeRules target for a definition, and the fallthrough the including context needs.

    An include copies only the rules of a context. A first context that falls through (the shells
    go to their argument context when no command word matches) must have its fallthrough repeated
    by the including context, or the embedded code would never leave command position."""
    context = INCLUDED_CONTEXT.get(name, '')
    with open(definition_files()[name], encoding='utf-8') as fh:
        text = fh.read()
    if context:
        m = re.search(r'<context\s[^>]*name="%s"[^>]*>' % re.escape(context), text)
    else:
        m = re.search(r'<context\s[^>]*>', text[text.index('<contexts>'):])
    fallthrough = re.search(r'fallthroughContext="([^"#][^"]*)"', m.group(0)) if m else None
    target = xesc(context + '##' + name)
    extra = ' fallthroughContext="%s"' % xesc(fallthrough.group(1) + '##' + name) if fallthrough else ''
    return target, extra

def aliases(names):
    return xesc('|'.join(re.escape(n) for n in sorted(set(names), key=lambda a: (-len(a), a))))

def languages(exclude):
    present = defined_names()
    return [(n, a, c) for (n, a, c) in LANGUAGES if n in present and n != exclude]

# Code blocks of these names are terminal sessions: commands after a "$ " or "# " prompt
# are shell (the definition named here), the other lines are their output.
CONSOLE = ("Bash", ["console", "shell-session", "shellsession", "terminal"])
# A prompt: an optional (venv), user@host:path, then $ or #.
PROMPT = r"^[ \t]*(?:\([\w.-]+\)[ \t]*)?(?:[\w.-]+@[\w.-]+(?::[^\s$#]*)?)?[$#](?=[ \t]|$)"

def console_names():
    return CONSOLE[1] if CONSOLE[0] in defined_names() else []

def fence_languages(exclude):
    """The languages of code blocks, without the names that are terminal sessions."""
    return [(n, [a for a in al if a not in console_names()], c) for (n, al, c) in languages(exclude)]

# The spans of Markdown that may run on to the next line: format, closing delimiter (%1 is
# the opening one).
OPEN_SPANS = [
    ("Code Span", r"(?<!`)%1(?!`)"),
    ("Strong Emphasis", r"(?<=[^\s\\])%1(?![*_~])"),
    ("Strong", r"(?<=[^\s\\])%1(?![*_~])"),
    ("Emphasis", r"(?<=[^\s\\])%1(?![*_~])"),
    ("Strikethrough", r"(?<=[^\s\\])%1(?![*_~])"),
]

def open_span_contexts():
    contexts = []
    for fmt, closer in OPEN_SPANS:
        escape = '' if fmt == "Code Span" else '\n        <RegExpr attribute="Escape" String="\\\\[!&quot;#$%&amp;\'()*+,\\-./:;&lt;=&gt;?@\\[\\\\\\]^_`{|}~]"/>'
        grouped = closer.replace("%1", "(%1)")
        contexts.append(f'''      <context name="Open {fmt}" attribute="{fmt}" lineEndContext="#stay" lineEmptyContext="#pop">
        <RegExpr attribute="{fmt}" String="{xesc(closer)}" dynamic="true" context="#pop"/>
        <RegExpr String="{xesc("^(?=.*?" + grouped + ").")}" dynamic="true" lookAhead="true" context="#pop!Open {fmt} Last"/>
        <RegExpr String="^." lookAhead="true" context="#pop"/>{escape}
      </context>
      <context name="Open {fmt} Last" attribute="{fmt}" lineEndContext="#pop">
        <RegExpr attribute="{fmt}" String="{xesc(closer)}" dynamic="true" context="#pop"/>{escape}
      </context>''')
    return contexts

# The end of a fenced block, and the lines of one inside a block quote: the rules of the
# block's own that end it, whatever the code in it left open (lineStartGuard).
FENCE_END = '        <RegExpr attribute="Code Fence" String="^[ \\t]*%1[`~]*[ \\t]*$" dynamic="true" column="0" context="#pop" endRegion="Code"/>'
QUOTED_FENCE_LINES = """        <RegExpr attribute="Blockquote Marker" String="^ {0,3}&gt;[ \\t]?(?=[ \\t]*%1[`~]*[ \\t]*$)" dynamic="true" column="0" context="#pop!Quoted Fence Close" endRegion="Code"/>
        <RegExpr attribute="Blockquote Marker" String="^ {0,3}&gt;[ \\t]?" column="0"/>
        <RegExpr String="^." column="0" lookAhead="true" context="#pop#pop" endRegion="Code"/>"""

def fence_head(start, names, context):
    return (f'        <RegExpr attribute="Code Fence" String="{start}(`{{3,}}|~{{3,}})[ \\t]*\\{{?\\.?(?:{aliases(names)})(?![\\w+#-])[^`]*$"'
            f' insensitive="true" context="{context}" beginRegion="Code"/>')

# The head rules of the code blocks, one per language, are tried where a block may start. They sit in a
# context of their own that one rule enters when the line opens a block in any of the languages, so
# that a line that opens none costs one search instead of one per language.
# The rule enters the context with "enter" where the head rules have to replace the context it sits in.
def dispatch(rule_head, tail, start, fallback, heads, all_names, enter=None):
    rule = (f'        <RegExpr String="{rule_head}(?:{aliases(all_names)}){tail}" insensitive="true" lookAhead="true"'
            f' context="{enter or start}"/>')
    context = (f'      <context name="{start}" attribute="Normal Text" lineEndContext="#pop" fallthroughContext="{fallback}">\n'
               + '\n'.join(heads) + '\n      </context>')
    return rule, context

def markdown():
    heads, quoted_heads, contexts, all_names = [], [], [], []
    for name, names, cid in fence_languages('Markdown'):
        if not names:
            continue
        all_names += names
        heads.append(fence_head("^[ \\t]*", names, f"#pop!Fence {cid}"))
        quoted_heads.append(fence_head("(?&lt;=&gt;)[ \\t]*", names, f"#pop!Quoted Fence {cid}"))
        target, extra = embedding(name)
        contexts.append(f'''      <context name="Fence {cid}" attribute="Code" lineEndContext="#stay" lineStartGuard="true"{extra}>
{FENCE_END}
        <IncludeRules context="{target}" includeAttrib="true"/>
      </context>
      <context name="Quoted Fence {cid}" attribute="Code" lineEndContext="#stay" lineEmptyContext="#pop#pop" lineStartGuard="true"{extra}>
{QUOTED_FENCE_LINES}
        <IncludeRules context="{target}" includeAttrib="true"/>
      </context>''')
    contexts.append(f'''      <context name="Quoted FencedCode" attribute="Code" lineEndContext="#stay" lineEmptyContext="#pop#pop">
{QUOTED_FENCE_LINES}
      </context>''')
    if console_names():
        all_names += console_names()
        heads.append(fence_head("^[ \\t]*", console_names(), "#pop!Fence Console"))
        quoted_heads.append(fence_head("(?&lt;=&gt;)[ \\t]*", console_names(), "#pop!Quoted Fence Console"))
        shell = embedding(CONSOLE[0])
        prompt = xesc(PROMPT)
        quoted_prompt = xesc(PROMPT.replace("^[ \\t]*", "(?<=>)[ \\t]*", 1))
        contexts.append(f'''      <!-- A terminal session: the command after a prompt is shell, the other lines its output. -->
      <context name="Fence Console" attribute="Code" lineEndContext="#stay" lineStartGuard="true">
{FENCE_END}
        <RegExpr attribute="Prompt" String="{prompt}" column="0" context="Console Command"/>
      </context>
      <context name="Quoted Fence Console" attribute="Code" lineEndContext="#stay" lineEmptyContext="#pop#pop" lineStartGuard="true">
{QUOTED_FENCE_LINES}
        <RegExpr attribute="Prompt" String="{quoted_prompt}" context="Console Command"/>
      </context>
      <context name="Console Command" attribute="Normal Text" lineEndContext="#pop"{shell[1]}>
        <IncludeRules context="{shell[0]}"/>
      </context>''')
    rule, start = dispatch('^[ \\t]*(?:`{3,}|~{3,})[ \\t]*\\{?\\.?', '(?![\\w+#-])[^`]*$', 'Fence Start', '#pop!FencedCode',
                           heads, all_names)
    quoted_rule, quoted_start = dispatch('(?&lt;=&gt;)[ \\t]*(?:`{3,}|~{3,})[ \\t]*\\{?\\.?', '(?![\\w+#-])[^`]*$', 'Quoted Fence Start',
                                         '#pop!Quoted FencedCode', quoted_heads, all_names)
    return {'@FENCEHEADS@': [rule], '@QUOTEDFENCEHEADS@': [quoted_rule], '@FENCECONTEXTS@': [start, quoted_start] + contexts,
            '@OPENSPANCONTEXTS@': open_span_contexts()}

def embedded_blocks(definition, head, block, attribute, end_rules, guard, dispatch_args, keys, enter=None):
    """The blocks of one language each: a head rule per language that switches to the block's
    context, which ends by end_rules and highlights the rest through the language; the heads sit
    in one context behind a single dispatching rule (see dispatch)."""
    heads, contexts, all_names = [], [], []
    guard_attribute = ' lineStartGuard="true"' if guard else ''
    for name, names, cid in languages(definition):
        all_names += names
        heads.append(head(aliases(names), cid))
        target, extra = embedding(name)
        contexts.append(f'''      <context name="{block} {cid}" attribute="{attribute}" lineEndContext="#stay"{guard_attribute}{extra}>
{end_rules}
        <IncludeRules context="{target}" includeAttrib="true"/>
      </context>''')
    rule, start = dispatch(*dispatch_args, heads, all_names, enter=enter)
    return {keys[0]: [rule], keys[1]: [start] + contexts}

def rest():
    # The heads replace the ".." line's context, as they did when they sat in it.
    return embedded_blocks(
        'reStructuredText',
        lambda alternatives, cid: f'        <RegExpr attribute="Explicit Markup" String="^([ \\t]*)\\.\\.(?=[ \\t]+(?:code-block|code|sourcecode|ipython)::[ \\t]+(?:{alternatives})[ \\t]*$)" insensitive="true" context="#pop!Code {cid}"/>',
        'Code', 'Code',
        '''        <RegExpr String="^(?!%1[ \\t])[ \\t]*\\S" dynamic="true" column="0" lookAhead="true" context="#pop"/>
        <IncludeRules context="CodeBlockFrame"/>''',
        True,
        ('^[ \\t]*\\.\\.(?=[ \\t]+(?:code-block|code|sourcecode|ipython)::[ \\t]+', '[ \\t]*$)', 'Code Start', '#pop!VerbatimDirective'),
        ('@CODEHEADS@', '@CODECONTEXTS@'), enter='#pop!Code Start')

def asciidoc():
    heads, contexts = [], []
    for name, names, cid in languages('AsciiDoc'):
        target, extra = embedding(name)
        heads.append(f'        <RegExpr attribute="Block Attribute" String="^\\[(?:source|listing)?,[ \\t]*(?:{aliases(names)})[ \\t]*(?:,[^\\]]*)?\\][ \\t]*$" insensitive="true" context="Source {cid}"/>')
        contexts.append(f'''      <context name="Source {cid}" attribute="Normal Text" lineEndContext="#stay" lineEmptyContext="#pop">
        <RegExpr attribute="Block Delimiter" String="^(-{{4,}}|\\.{{4,}}|`{{3}})[ \\t]*$" context="#pop!Code {cid}" beginRegion="Block"/>
        <IncludeRules context="SourcePending"/>
        <RegExpr String="^." lookAhead="true" context="#pop!Paragraph {cid}"/>
      </context>
      <context name="Code {cid}" attribute="Listing" lineEndContext="#stay" lineStartGuard="true"{extra}>
        <RegExpr attribute="Block Delimiter" String="^%1[ \\t]*$" dynamic="true" column="0" context="#pop" endRegion="Block"/>
        <IncludeRules context="{target}" includeAttrib="true"/>
      </context>
      <context name="Paragraph {cid}" attribute="Listing" lineEndContext="#stay" lineEmptyContext="#pop"{extra}>
        <IncludeRules context="{target}" includeAttrib="true"/>
      </context>''')
    return {'@SOURCEHEADS@': heads, '@SOURCECONTEXTS@': contexts}

def org():
    return embedded_blocks(
        'Org',
        lambda alternatives, cid: f'        <RegExpr attribute="Block" String="^[ \\t]*+#\\+begin_src[ \\t]+(?:{alternatives})(?![^\\s])[^\\n]*$" insensitive="true" context="#pop!Src {cid}" beginRegion="Block"/>',
        'Src', 'Normal Text',
        '        <RegExpr attribute="Block" String="^[ \\t]*+#\\+end_src\\b.*$" insensitive="true" column="0" context="#pop" endRegion="Block"/>',
        True,
        ('^[ \\t]*+#\\+begin_src[ \\t]+', '(?![^\\s])', 'Src Start', '#pop!Src'),
        ('@SRCHEADS@', '@SRCCONTEXTS@'))

def djot():
    return embedded_blocks(
        'Djot',
        lambda alternatives, cid: f'        <RegExpr attribute="Code Fence" String="^[ \\t]*+(`{{3,}}+)[ \\t]*+(?:{alternatives})(?![\\w+#-])[ \\t]*+$" insensitive="true" context="#pop!Fence {cid}" beginRegion="Code"/>',
        'Fence', 'Code',
        '        <RegExpr attribute="Code Fence" String="^[ \\t]*+%1`*+[ \\t]*+$" dynamic="true" context="#pop" endRegion="Code"/>',
        False,
        ('^[ \\t]*+`{3,}+[ \\t]*+', '(?![\\w+#-])[ \\t]*+$', 'Fence Start', '#pop!Code Block'),
        ('@FENCEHEADS@', '@FENCECONTEXTS@'))

# A Typst raw block names its language right after the backticks; it ends at as many backticks.
def typst():
    return embedded_blocks(
        'Typst',
        lambda alternatives, cid: f'        <RegExpr attribute="Raw Fence" String="^[ \\t]*+(`{{3,}}+)(?:{alternatives})(?![\\w+#-])" insensitive="true" context="#pop!Raw {cid}" beginRegion="Raw"/>',
        'Raw', 'Raw',
        '        <RegExpr attribute="Raw Fence" String="(?&lt;!`)%1(?!`)" dynamic="true" context="#pop" endRegion="Raw"/>',
        False,
        ('^[ \\t]*+`{3,}+', '(?![\\w+#-])', 'Raw Start', '#pop!Raw Block'),
        ('@RAWHEADS@', '@RAWCONTEXTS@'))

def main():
    out = sys.argv[1] if len(sys.argv) > 1 else SYNTAX
    for name, parts in (('markdown', markdown()), ('rest', rest()), ('asciidoc', asciidoc()), ('org', org()),
                        ('djot', djot()), ('typst', typst())):
        with open(os.path.join(HERE, name + '.xml.in'), encoding='utf-8') as f:
            text = f.read()
        for marker, lines in parts.items():
            text = text.replace(marker, '\n'.join(lines))
        with open(os.path.join(out, name + '.xml'), 'w', encoding='utf-8') as f:
            f.write(text)

if __name__ == '__main__':
    main()
