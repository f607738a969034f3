#!/usr/bin/env python3
"""Writes the template-language definitions from templates/*.xml.in.

A template language puts its own tags into a document of another language (HTML for most
of them) and often code of a third one inside its tags (Ruby in ERB, JavaScript in EJS). Every
definition here needs the same scaffolding around its own rules:

- the HTML document with the template's tags allowed between elements, among the attributes
  of a start tag, inside attribute values, in comments, and in <script> and <style> bodies;
- embedded code (JavaScript, CSS, Ruby, Java, C#, PHP) that ends where the template says it
  ends, even when the code itself is broken.

The embedded code is highlighted by its own definition through an include. An include copies
only the rules of one context, though: when that code opens a context of its own (a string,
a comment, a bracket) the template's end marker and tags are no longer seen. So the families
below take over exactly those constructs (strings, comments, nesting brackets) with contexts
of the template's own that know the end marker and the tags, and leave everything else to
the embedded definition.

A directive line in a .xml.in file, <!--@FAMILY key="value" ...-->, is replaced by the
contexts of that family; <!--@itemdatas--> receives the formats the families use that the
file does not define itself.

Usage: templates.py [OUTPUT_DIR]   (default: data/syntax)
"""
import os
import re
import sys

from xmlgen import x as xesc

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.join(HERE, 'templates')
SYNTAX = os.path.normpath(os.path.join(HERE, '..'))

VOID = r'(?:area|base|br|col|embed|hr|img|input|keygen|link|meta|param|source|track|wbr)(?![\w:.-])'
ELEMENT = r'[A-Za-z][\w:.-]*'
# A look-ahead over the rest of a start tag (quoted values may hold ">"), for the type and lang tests.
ATTRS = r'''(?=(?:[^>"']|"[^"]*+"|'[^']*+')*'''
ENTITY = r'&(?:#[0-9]+|#[xX][0-9A-Fa-f]+|[A-Za-z][A-Za-z0-9]*);'

# Formats the families use, with their default styles.
FORMATS = {
    'Normal Text': 'dsNormal',
    'Element': 'dsKeyword',
    'Attribute': 'dsAttribute',
    'Value': 'dsString',
    'Entity': 'dsSpecialChar',
    'Comment': 'dsComment',
    'Doc Comment': 'dsDocumentation',
    'Error': 'dsError',
    'String': 'dsString',
    'Template String': 'dsVerbatimString',
    'Char': 'dsChar',
    'Verbatim String': 'dsVerbatimString',
    'Escape': 'dsSpecialChar',
    'Substitution': 'dsSpecialChar',
    'Operator': 'dsOperator',
    'Control Flow': 'dsControlFlow',
    'Property': 'dsAttribute',
}
NO_SPELLING = {'Normal Text', 'Comment', 'Doc Comment', 'String', 'Value', 'Template String', 'Verbatim String'}


class Output:
    """The formats the contexts of a file's directives use, in the order they were first used."""

    def __init__(self):
        self.formats = []

    def use(self, *names):
        for name in names:
            if name not in self.formats:
                self.formats.append(name)


def q(s):
    return xesc(s)


def context(name, rules, attribute='Normal Text', line_end='#stay', **extra):
    attrs = ''.join(f' {k}="{q(v)}"' for k, v in extra.items())
    body = '\n'.join('        ' + r for r in rules if r)
    return (f'      <context name="{q(name)}" attribute="{q(attribute)}" lineEndContext="{q(line_end)}"{attrs}>\n'
            f'{body}\n      </context>')


def include(name):
    return f'<IncludeRules context="{q(name)}"/>' if name else ''


def rule(kind, **attrs):
    return f'<{kind}' + ''.join(f' {k}="{q(v)}"' for k, v in attrs.items() if v is not None) + '/>'


class End:
    """Where embedded code ends: the rule of its outermost context, which may consume the end
    marker, and the rule of every context nested in it, which only looks at the marker and
    leaves, so that the outermost one sees it next."""

    def __init__(self, pattern=None, attribute=None, insensitive=False, line=False,
                 lookahead_only=False, strings=True, empty=False, brackets=True):
        self.brackets = brackets  # False: brackets nested in the code do not look for the end
        self.strings = strings  # False: strings do not look for the end, they end with the line
        self.empty = empty  # an empty line ends the code
        self.pattern = pattern
        self.attribute = attribute
        self.insensitive = insensitive
        self.line = line  # the code ends at the end of the line
        self.lookahead_only = lookahead_only

    def top(self):
        if not self.pattern:
            return ''
        if self.lookahead_only or not self.attribute:
            return self.nested()
        return rule('RegExpr', attribute=self.attribute, String=self.pattern, context='#pop',
                    insensitive='true' if self.insensitive else None)

    def nested(self):
        if not self.pattern:
            return ''
        return rule('RegExpr', String=self.pattern, lookAhead='true', context='#pop',
                    insensitive='true' if self.insensitive else None)

    def line_end(self, default='#stay'):
        return '#pop' if self.line else default


def end_from(args):
    """The End a directive names: end="script" or "style" (the end tag), end="dq" or "sq" (the
    quote of an attribute value), end="line", end="empty" (an empty line), or endre="REGEX" (a
    look-ahead, or consumed with the format endattr="NAME") with line="1" (it also ends with the
    line), strings="0" (strings do not see the end, they end with the line), brackets="0"
    (brackets nested in the code do not see it) and empty="1" (an empty line ends it too)."""
    kind = args.get('end')
    if kind == 'script':
        return End(r'</script\b', insensitive=True, lookahead_only=True)
    if kind == 'style':
        return End(r'</style\b', insensitive=True, lookahead_only=True)
    if kind == 'dq':
        return End('"', attribute='Value')
    if kind == 'sq':
        return End("'", attribute='Value')
    if kind == 'line':
        return End(line=True)
    if kind == 'empty':
        return End(empty=True)
    if 'endre' in args:
        return End(args['endre'], attribute=args.get('endattr'),
                   lookahead_only=args.get('endattr') is None, line=args.get('line') == '1',
                   strings=args.get('strings', '1') == '1', empty=args.get('empty') == '1',
                   brackets=args.get('brackets', '1') == '1')
    raise SystemExit(f'no end given: {args}')


def nested_start(tags, end):
    """The first rules of a context nested in embedded code: leave at the end marker, then the tags."""
    return [end.nested(), include(tags)]


def doc_comment(name, nest, line_end):
    """A /** ... */ comment with the Javadoc-like tags."""
    return context(f'{name} Doc Comment', [rule('Detect2Chars', attribute='Doc Comment', char='*', char1='/',
                                                context='#pop', endRegion='Comment')] + nest + [include('##DocComment')],
                   attribute='Doc Comment', line_end=line_end)


# ---------------------------------------------------------------------------------------------
# JavaScript and TypeScript

def js_family(out, name, host, tags, end, quotes='"\'`', braces=True, keywords=True, before=None, jsx=True,
              top=True):
    """Contexts "NAME", "NAME Code" and the nested ones for JavaScript (host="JavaScript") or
    TypeScript. quotes are the string quotes the code may use (not the one of an attribute value
    that holds it); braces=False does not nest { }, for code split over several template tags,
    where a brace of one tag closes in another; before names a context of the file whose rules
    come before the embedded definition's; jsx=False makes "<" an operator; top=False leaves out
    the context "NAME" for a file that includes "NAME Code" in contexts of its own."""
    out.use('Normal Text', 'String', 'Template String', 'Escape', 'Substitution', 'Comment', 'Doc Comment',
            'Operator', 'Control Flow')
    code = f'{name} Code'
    le = end.line_end()
    nest = nested_start(tags, end)
    # Brackets that do not see the end (an end such as "," that only counts outside them).
    inner = nest if end.brackets else [include(tags)]
    rules = [
        rule('DetectSpaces'),
        rule('StringDetect', attribute='Comment', String='/**/'),
        rule('StringDetect', attribute='Doc Comment', String='/**', context=f'{name} Doc Comment', beginRegion='Comment'),
        rule('Detect2Chars', attribute='Comment', char='/', char1='*', context=f'{name} Block Comment',
             beginRegion='Comment'),
        rule('Detect2Chars', attribute='Comment', char='/', char1='/', context=f'{name} Line Comment'),
    ]
    if '"' in quotes:
        rules.append(rule('DetectChar', attribute='String', char='"', context=f'{name} DQ'))
    if "'" in quotes:
        rules.append(rule('DetectChar', attribute='String', char="'", context=f'{name} SQ'))
    if '`' in quotes:
        rules.append(rule('DetectChar', attribute='Template String', char='`', context=f'{name} Template'))
    if braces:
        rules.append(rule('DetectChar', attribute='Normal Text', char='{', context=f'{name} Braces',
                          beginRegion='Brace'))
    else:
        rules.append(rule('DetectChar', attribute='Normal Text', char='{', beginRegion='Brace'))
        rules.append(rule('DetectChar', attribute='Normal Text', char='}', endRegion='Brace'))
    rules.append(rule('DetectChar', attribute='Normal Text', char='(', context=f'{name} Parens'))
    rules.append(rule('AnyChar', attribute='Normal Text', String=')]', context=f'{name} After Value'))
    # TypeScript opens a context of its own after the "?" of a conditional expression.
    rules.append(rule('RegExpr', attribute='Operator', String=r'\?(?![.?])'))
    if keywords:
        # if (...) and the like open a context of JavaScript's own for the condition.
        rules.append(rule('RegExpr', attribute='Control Flow', String=r'(?<![\w$.])(?:if|while|for|switch|catch)(?=\s*\()'))
    rules.append(include(before))
    if not jsx:
        # Where the template allows no JSX, "<" only compares.
        rules.append(rule('RegExpr', attribute='Operator', String='<<?=?'))
    rules.append(include(f'##{host}'))
    contexts = [
        context(name, [end.top(), include(tags), include(code)], line_end=le) if top else '',
        context(code, rules, line_end=le),
        context(f'{name} Parens', [rule('DetectChar', attribute='Normal Text', char=')',
                                        context=f'#pop!{name} After Value')] + inner + [include(code)], line_end=le),
        # After a closing bracket or a string "/" divides.
        context(f'{name} After Value', [rule('RegExpr', attribute='Operator', String=r'[ \t]*+/(?![/*])=?',
                                             context='#pop')],
                line_end='#pop', fallthroughContext='#pop'),
        context(f'{name} Line Comment', nest + [include('##Alerts')], attribute='Comment', line_end='#pop'),
        doc_comment(name, nest, le),
        context(f'{name} Block Comment', [rule('Detect2Chars', attribute='Comment', char='*', char1='/',
                                               context='#pop', endRegion='Comment')] + nest + [include('##Alerts')],
                attribute='Comment', line_end=le),
    ]
    if braces:
        contexts.append(context(f'{name} Braces', [rule('DetectChar', attribute='Normal Text', char='}',
                                                        context='#pop', endRegion='Brace')] + inner + [include(code)],
                                line_end=le))
    escape = rule('RegExpr', attribute='Escape',
                  String=r'\\(?:x[0-9A-Fa-f]{2}|u[0-9A-Fa-f]{4}|u\{[0-9A-Fa-f]+\}|[0-7]{1,3}|.)')
    string_nest = nest if end.strings else [include(tags)]
    for quote, suffix in (('"', 'DQ'), ("'", 'SQ')):
        if quote in quotes:
            contexts.append(context(f'{name} {suffix}', [
                rule('DetectChar', attribute='String', char=quote, context=f'#pop!{name} After Value')] + string_nest + [
                rule('LineContinue', attribute='Escape'), escape], attribute='String', line_end='#pop'))
    if '`' in quotes:
        contexts.append(context(f'{name} Template', [
            rule('DetectChar', attribute='Template String', char='`', context=f'#pop!{name} After Value')] + string_nest + [
            rule('Detect2Chars', attribute='Substitution', char='$', char1='{', context=f'{name} Substitution'),
            escape], attribute='Template String', line_end=le))
        contexts.append(context(f'{name} Substitution', [
            rule('DetectChar', attribute='Substitution', char='}', context='#pop')] + nest + [include(code)],
            line_end=le))
    return contexts


def ending_at_empty_lines(contexts):
    return [c.replace(' lineEndContext=', ' lineEmptyContext="#pop" lineEndContext=', 1) for c in contexts]


def fam_js(out, args):
    end = end_from(args)
    contexts = js_family(out, args['name'], args.get('host', 'JavaScript'), args.get('tags'), end,
                         quotes=args.get('quotes', '"\'`'), braces=args.get('braces', '1') == '1',
                         keywords=args.get('keywords', '1') == '1', before=args.get('before'),
                         jsx=args.get('jsx', '1') == '1', top=args.get('top', '1') == '1')
    contexts = [c for c in contexts if c]
    return ending_at_empty_lines(contexts) if end.empty else contexts


# ---------------------------------------------------------------------------------------------
# CSS

def css_declarations(out, name, tags, end, tagstart, quotes='"\'', stop=''):
    """Declarations (an inline style or the inside of a rule block): CSS highlights them, but a
    declaration whose value holds a template tag gets a value context that knows the tags."""
    out.use('Normal Text', 'Property', 'String', 'Escape', 'Comment')
    nest = nested_start(tags, end)
    strings = []
    contexts = []
    for quote, suffix in (('"', 'DQ'), ("'", 'SQ')):
        if quote in quotes:
            strings.append(rule('DetectChar', attribute='String', char=quote, context=f'{name} {suffix}'))
            contexts.append(context(f'{name} {suffix}', [rule('DetectChar', attribute='String', char=quote,
                                                              context='#pop')] + nest + [
                rule('RegExpr', attribute='Escape', String=r'\\(?:[0-9a-fA-F]{1,6} ?|.)')],
                attribute='String', line_end='#pop'))
    inline = 'Inline Style SQ##CSS' if quotes == '"' else 'Inline Style DQ##CSS'
    comment = rule('Detect2Chars', attribute='Comment', char='/', char1='*', context=f'{name} Comment',
                   beginRegion='Comment')
    contexts[:0] = [
        context(f'{name} Rules', [
            rule('DetectSpaces'),
            comment,
            rule('RegExpr', attribute='Property',
                 String=r'(?<![\w-])-?-?[_a-zA-Z][\w-]*+(?=\s*+:[^;{}' + stop + r']{0,300}?(?:' + tagstart + '))',
                 context=f'{name} Templated Declaration'),
        ] + strings + [include(inline)]),
        context(f'{name} Templated Declaration', [
            rule('DetectSpaces'),
            rule('DetectChar', attribute='Normal Text', char=':', context=f'#pop!{name} Templated Value')],
            fallthroughContext='#pop'),
        context(f'{name} Templated Value', [
            rule('DetectChar', attribute='Normal Text', char=';', context='#pop'),
            rule('DetectChar', char='}', lookAhead='true', context='#pop')] + nest + [comment] + strings + [
            include(inline)]),
        context(f'{name} Comment', [rule('Detect2Chars', attribute='Comment', char='*', char1='/', context='#pop',
                                         endRegion='Comment')] + nest + [include('##Alerts')], attribute='Comment'),
    ]
    return contexts


def fam_css_inline(out, args):
    """style="...": the declarations up to the quote."""
    name, tags, end = args['name'], args.get('tags'), end_from(args)
    quotes = '\'' if args.get('end') == 'dq' else '"'
    return [context(name, [end.top(), include(tags), include(f'{name} Rules')])] + css_declarations(
        out, name, tags, end, args['tagstart'], quotes, stop='"' if args.get('end') == 'dq' else "'")


def fam_css(out, args):
    """A style sheet (a <style> body): rule blocks are followed so that the tags are seen inside
    them; with host="SCSS" or "LESS" only the top level is (their nesting is their own)."""
    name, tags, end, host = args['name'], args.get('tags'), end_from(args), args.get('host', 'CSS')
    out.use('Normal Text', 'Comment')
    if host != 'CSS':
        return [context(name, [end.top(), include(tags), include(f'##{host}')])]
    nest = nested_start(tags, end)
    block = f'{name} Block'
    return [
        context(name, [end.top(), include(tags), rule('DetectSpaces'),
                       rule('Detect2Chars', attribute='Comment', char='/', char1='*', context=f'{name} Comment',
                            beginRegion='Comment'),
                       rule('DetectChar', attribute='Normal Text', char='{', context=block, beginRegion='Brace'),
                       include('##CSS')]),
        context(block, [rule('DetectChar', attribute='Normal Text', char='}', context='#pop', endRegion='Brace')]
                + nest + [rule('DetectChar', attribute='Normal Text', char='{', context=block, beginRegion='Brace'),
                          include(f'{name} Rules')]),
    ] + css_declarations(out, name, tags, end, args['tagstart'])


# ---------------------------------------------------------------------------------------------
# Ruby

def ruby_family(out, name, tags, end, braces=False, before=None, top=True):
    """Contexts "NAME", "NAME Code" and the nested ones for Ruby: comments, strings with #{}
    interpolation, and with braces=True hashes and blocks in braces, which the end then closes."""
    out.use('Normal Text', 'String', 'Escape', 'Substitution', 'Comment')
    code = f'{name} Code'
    le = end.line_end()
    nest = nested_start(tags, end)
    string_nest = nest if end.strings else [include(tags)]
    string_end = le if end.strings else '#pop'
    rules = [
        rule('DetectSpaces'),
        rule('RegExpr', attribute='Comment', String=r'#(?!\{)', context=f'{name} Comment'),
        rule('DetectChar', attribute='String', char='"', context=f'{name} DQ'),
        rule('DetectChar', attribute='String', char="'", context=f'{name} SQ'),
    ]
    contexts = []
    if braces:
        rules.append(rule('DetectChar', attribute='Normal Text', char='{', context=f'{name} Braces'))
        contexts.append(context(f'{name} Braces', [rule('DetectChar', attribute='Normal Text', char='}',
                                                        context='#pop')] + nest + [include(code)], line_end=le))
    rules.append(include(before))
    rules.append(include('##Ruby'))
    contexts[:0] = [
        context(name, [end.top(), include(tags), include(code)], line_end=le) if top else '',
        context(code, rules, line_end=le),
        context(f'{name} Comment', nest + [include('##Alerts')], attribute='Comment', line_end='#pop'),
        context(f'{name} DQ', [rule('DetectChar', attribute='String', char='"', context='#pop')] + string_nest + [
            rule('Detect2Chars', attribute='Substitution', char='#', char1='{', context=f'{name} Interpolation'),
            rule('RegExpr', attribute='Escape', String=r'\\(?:[0-7]{1,3}|x[0-9A-Fa-f]{1,2}|u\{[0-9A-Fa-f ]+\}|u[0-9A-Fa-f]{4}|.)')],
            attribute='String', line_end=string_end),
        context(f'{name} SQ', [rule('DetectChar', attribute='String', char="'", context='#pop')] + string_nest + [
            rule('RegExpr', attribute='Escape', String=r"\\[\\']")], attribute='String', line_end=string_end),
        context(f'{name} Interpolation', [rule('DetectChar', attribute='Substitution', char='}', context='#pop')]
                + nest + [include(code)], line_end=le),
    ]
    contexts = [c for c in contexts if c]
    return ending_at_empty_lines(contexts) if end.empty else contexts


def fam_ruby(out, args):
    return ruby_family(out, args['name'], args.get('tags'), end_from(args), braces=args.get('braces') == '1',
                       before=args.get('before'), top=args.get('top', '1') == '1')


# ---------------------------------------------------------------------------------------------
# Java, C# and PHP (statement languages whose brackets the template may split over tags)

def c_like_family(out, name, host, tags, end, strings, comments, parens=False, before=None, top=True):
    """strings: (opener rule kind, its attributes, context suffix, rules before the closer, the
    closer, escape rules, line end ('code': that of the code), format); comments: '//', '/*', '#'."""
    out.use('Normal Text', 'Comment', 'Escape')
    code = f'{name} Code'
    le = end.line_end()
    nest = nested_start(tags, end)
    rules = [rule('DetectSpaces')]
    contexts = []
    if '/*' in comments:
        out.use('Doc Comment')
        rules.append(rule('StringDetect', attribute='Comment', String='/**/'))
        rules.append(rule('StringDetect', attribute='Doc Comment', String='/**', context=f'{name} Doc Comment',
                          beginRegion='Comment'))
        contexts.append(doc_comment(name, nest, le))
        rules.append(rule('Detect2Chars', attribute='Comment', char='/', char1='*', context=f'{name} Block Comment',
                          beginRegion='Comment'))
        contexts.append(context(f'{name} Block Comment', [rule('Detect2Chars', attribute='Comment', char='*',
                                                               char1='/', context='#pop', endRegion='Comment')]
                                + nest + [include('##Alerts')], attribute='Comment', line_end=le))
    line_comment = [c for c in comments if c in ('//', '#')]
    for c in line_comment:
        if c == '//':
            rules.append(rule('Detect2Chars', attribute='Comment', char='/', char1='/', context=f'{name} Line Comment'))
        else:
            rules.append(rule('DetectChar', attribute='Comment', char='#', context=f'{name} Line Comment'))
    if line_comment:
        contexts.append(context(f'{name} Line Comment', nest + [include('##Alerts')], attribute='Comment',
                                line_end='#pop'))
    for kind, opener, suffix, pre, close, escapes, line_end, attribute in strings:
        out.use(attribute)
        rules.append(rule(kind, attribute=attribute, context=f'{name} {suffix}', **opener))
        if not end.strings:
            line_end = '#pop'
        contexts.append(context(f'{name} {suffix}', pre + [close] + (nest if end.strings else [include(tags)])
                                + escapes, attribute=attribute, line_end=le if line_end == 'code' else line_end))
    if parens:
        rules.append(rule('DetectChar', attribute='Normal Text', char='(', context=f'{name} Parens'))
        contexts.append(context(f'{name} Parens', [rule('DetectChar', attribute='Normal Text', char=')',
                                                        context='#pop')] + nest + [include(code)], line_end=le))
    rules.append(include(before))
    rules.append(include(host))
    # top=False: the including definition uses only "NAME Code", in contexts of its own that end it.
    heads = [context(name, [end.top(), include(tags), include(code)], line_end=le)] if top else []
    return heads + [context(code, rules, line_end=le)] + contexts


def closer(char, attribute):
    return rule('DetectChar', attribute=attribute, char=char, context='#pop')


def fam_java(out, args):
    escape = [rule('RegExpr', attribute='Escape', String=r'\\(?:u+[0-9A-Fa-f]{4}|[0-7]{1,3}|[btnfrs"\'\\])')]
    strings = [
        ('StringDetect', {'String': '"""'}, 'Text Block', [],
         rule('StringDetect', attribute='String', String='"""', context='#pop'), escape, 'code', 'String'),
        ('DetectChar', {'char': '"'}, 'DQ', [], closer('"', 'String'), escape, '#pop', 'String'),
        ('DetectChar', {'char': "'"}, 'Char', [], closer("'", 'Char'), escape, '#pop', 'Char'),
    ]
    return c_like_family(out, args['name'], '##Java', args.get('tags'), end_from(args), strings, ('//', '/*'),
                         parens=args.get('parens') == '1', before=args.get('before'), top=args.get('top', '1') == '1')


def fam_csharp(out, args):
    out.use('Substitution')
    escape = [rule('RegExpr', attribute='Escape', String=r'\\(?:x[0-9A-Fa-f]{1,4}|u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|.)')]
    quote_pair = [rule('Detect2Chars', attribute='Escape', char='"', char1='"')]
    interp = [rule('RegExpr', attribute='Substitution', String=r'\{\{|\}\}|\{[^{}"]*+\}')]
    strings = [
        ('RegExpr', {'String': r'\$@"|@\$"'}, 'Interpolated Verbatim', quote_pair,
         closer('"', 'Verbatim String'), interp, 'code', 'Verbatim String'),
        ('Detect2Chars', {'char': '@', 'char1': '"'}, 'Verbatim', quote_pair, closer('"', 'Verbatim String'), [],
         'code', 'Verbatim String'),
        ('Detect2Chars', {'char': '$', 'char1': '"'}, 'Interpolated', [], closer('"', 'String'), escape + interp,
         '#pop', 'String'),
        ('DetectChar', {'char': '"'}, 'DQ', [], closer('"', 'String'), escape, '#pop', 'String'),
        ('DetectChar', {'char': "'"}, 'Char', [], closer("'", 'Char'), escape, '#pop', 'Char'),
    ]
    return c_like_family(out, args['name'], '##C#', args.get('tags'), end_from(args), strings, ('//', '/*'),
                         parens=args.get('parens') == '1', before=args.get('before'), top=args.get('top', '1') == '1')


def fam_php(out, args):
    out.use('Substitution')
    strings = [
        ('DetectChar', {'char': "'"}, 'SQ', [], closer("'", 'String'),
         [rule('RegExpr', attribute='Escape', String=r"\\[\\']")], 'code', 'String'),
        ('DetectChar', {'char': '"'}, 'DQ', [], closer('"', 'String'),
         [rule('RegExpr', attribute='Escape', String=r'\\(?:[nrtvef\\$"]|[0-7]{1,3}|x[0-9A-Fa-f]{1,2}|u\{[0-9A-Fa-f]+\})'),
          rule('RegExpr', attribute='Substitution', String=r'\{\$[^{}"]*+\}|\$[A-Za-z_]\w*+(?:->[A-Za-z_]\w*+|\[[^\]\s"]*+\])?')],
         'code', 'String'),
    ]
    return c_like_family(out, args['name'], 'PHP Code##PHP', args.get('tags'), end_from(args), strings,
                         ('//', '/*', '#'), parens=args.get('parens') == '1', before=args.get('before'), top=args.get('top', '1') == '1')


# ---------------------------------------------------------------------------------------------
# HTML

def fam_html(out, args):
    """The HTML document around the template's tags (the context named by tags=):

    markup=     a context of the file included first in the markup between elements
    attributes= a context of the file included first among the attributes of a start tag
    stop=       characters that start a template tag, where an attribute name or an unquoted
                value therefore ends
    tagstart=   a pattern that finds a template tag in a CSS declaration value
    script=     the default language of <script> (JavaScript, or TypeScript)
    """
    out.use('Normal Text', 'Element', 'Attribute', 'Value', 'Entity', 'Comment', 'Error')
    tags = args['tags']
    stop = args.get('stop', '')
    stop_class = ''.join('\\' + c if c in '\\]^-' else c for c in stop)
    tagstart = args['tagstart']
    script = args.get('script', 'JavaScript')
    # embedded="0": the template's tags are not seen inside <script>, <style>, on*="" and comments.
    inner = tags if args.get('embedded', '1') == '1' else None
    ts_test = ATTRS + r'''(?<=\s)(?:lang\s*=\s*["']?(?:ts|typescript)\b|type\s*=\s*["']?(?:text|application)/(?:x-)?typescript\b))'''
    js_test = ATTRS + r'''(?<=\s)(?:lang\s*=\s*["']?(?:js|javascript)\b|type\s*=\s*["']?(?:text|application)/(?:x-)?(?:java|ecma)script\b|type\s*=\s*["']?module\b))'''
    json_test = ATTRS + r'''(?<=\s)type\s*=\s*["']?(?:application/(?:ld\+)?json|importmap|speculationrules)\b)'''
    tmpl_test = ATTRS + r'''(?<=\s)type\s*=\s*["']?text/(?:template|html|x-template|ng-template|x-handlebars-template|x-handlebars|x-mustache|x-tmpl)\b)'''
    other = 'TypeScript' if script == 'JavaScript' else 'JavaScript'
    other_test = ts_test if other == 'TypeScript' else js_test
    markup = [
        include(args.get('markup')),
        rule('StringDetect', attribute='Comment', String='<!--', context='Html Comment', beginRegion='Comment'),
        rule('RegExpr', attribute='Element', String='<script' + json_test, insensitive='true',
             context='Script Tag JSON'),
        rule('RegExpr', attribute='Element', String='<script' + tmpl_test, insensitive='true',
             context='Script Tag Markup'),
        rule('RegExpr', attribute='Element', String='<script' + other_test, insensitive='true',
             context=f'Script Tag {other}'),
        rule('RegExpr', attribute='Element', String=r'<script(?![\w:.-])', insensitive='true',
             context=f'Script Tag {script}'),
        rule('RegExpr', attribute='Element', String='<style' + ATTRS + r'''(?<=\s)lang\s*=\s*["']?scss\b)''',
             insensitive='true', context='Style Tag SCSS'),
        rule('RegExpr', attribute='Element', String='<style' + ATTRS + r'''(?<=\s)lang\s*=\s*["']?less\b)''',
             insensitive='true', context='Style Tag LESS'),
        rule('RegExpr', attribute='Element', String=r'<style(?![\w:.-])', insensitive='true', context='Style Tag CSS'),
        rule('RegExpr', attribute='Element', String='</' + VOID, insensitive='true', context='End Tag'),
        rule('RegExpr', attribute='Element', String='</' + ELEMENT, context='End Tag', endRegion='Element'),
        rule('RegExpr', attribute='Element', String='<' + VOID, insensitive='true', context='Void Tag'),
        rule('RegExpr', attribute='Element', String='<' + ELEMENT, context='Start Tag'),
        include('##HTML'),
    ]
    entity = rule('RegExpr', attribute='Entity', String=ENTITY)
    contexts = [
        context('Markup', markup),
        context('Html Comment', [rule('StringDetect', attribute='Comment', String='-->', context='#pop',
                                      endRegion='Comment'), include(inner), rule('DetectSpaces'),
                                 include('##Alerts')], attribute='Comment'),
        context('Start Tag', [rule('Detect2Chars', attribute='Element', char='/', char1='>', context='#pop'),
                              rule('DetectChar', attribute='Element', char='>', context='#pop',
                                   beginRegion='Element'), include('Attributes')]),
        context('Void Tag', [rule('Detect2Chars', attribute='Element', char='/', char1='>', context='#pop'),
                             rule('DetectChar', attribute='Element', char='>', context='#pop'),
                             include('Attributes')]),
        context('End Tag', [rule('DetectSpaces'), rule('DetectChar', attribute='Element', char='>', context='#pop'),
                            include(tags), rule('RegExpr', attribute='Error', String='[^\\s>' + stop_class + ']+')]),
        context('Attributes', [
            rule('DetectSpaces'),
            include(args.get('attributes')),
            include(tags),
            rule('RegExpr', attribute='Attribute', String=r'(?<![\w:-])on[\w-]++(?=\s*=\s*["\'])', insensitive='true',
                 context='Event Attribute'),
            rule('RegExpr', attribute='Attribute', String=r'(?<![\w:-])style(?=\s*=\s*["\'])', insensitive='true',
                 context='Style Attribute'),
            rule('RegExpr', attribute='Attribute', String='[^\\s"\'>/=' + stop_class + ']+'),
            rule('DetectChar', attribute='Normal Text', char='=', context='Attribute Value'),
            rule('DetectChar', attribute='Element', char='/'),
            rule('AnyChar', attribute='Error', String='"\''),
        ]),
        context('Attribute Value', [
            rule('DetectSpaces'),
            rule('DetectChar', attribute='Value', char='"', context='#pop!Value DQ'),
            rule('DetectChar', attribute='Value', char="'", context='#pop!Value SQ'),
            rule('RegExpr', String='[^\\s"\'>]', lookAhead='true', context='#pop!Unquoted Value'),
        ], fallthroughContext='#pop'),
        # Text and template tags up to the next space: after a tag, a space ends the value.
        context('Unquoted Value', [
            include(tags),
            rule('RegExpr', attribute='Value', String='[^\\s"\'=<>`' + stop_class + ']++'),
        ], fallthroughContext='#pop'),
        context('Value DQ', [rule('DetectChar', attribute='Value', char='"', context='#pop'), include(tags), entity],
                attribute='Value'),
        context('Value SQ', [rule('DetectChar', attribute='Value', char="'", context='#pop'), include(tags), entity],
                attribute='Value'),
        context('Event Attribute', [
            rule('DetectSpaces'), rule('DetectChar', attribute='Normal Text', char='='),
            rule('DetectChar', attribute='Value', char='"', context='#pop!Event DQ'),
            rule('DetectChar', attribute='Value', char="'", context='#pop!Event SQ')], fallthroughContext='#pop'),
        context('Style Attribute', [
            rule('DetectSpaces'), rule('DetectChar', attribute='Normal Text', char='='),
            rule('DetectChar', attribute='Value', char='"', context='#pop!Style DQ'),
            rule('DetectChar', attribute='Value', char="'", context='#pop!Style SQ')], fallthroughContext='#pop'),
    ]
    contexts += js_family(out, 'Event DQ', 'JavaScript', inner, end_from({'end': 'dq'}), quotes="'`")
    contexts += js_family(out, 'Event SQ', 'JavaScript', inner, end_from({'end': 'sq'}), quotes='"`')
    contexts += fam_css_inline(out, {'name': 'Style DQ', 'tags': tags, 'end': 'dq', 'tagstart': tagstart})
    contexts += fam_css_inline(out, {'name': 'Style SQ', 'tags': tags, 'end': 'sq', 'tagstart': tagstart})

    def tag(kind, body):
        return context(f'{kind} Tag {body}', [
            rule('Detect2Chars', attribute='Element', char='/', char1='>', context='#pop'),
            rule('DetectChar', attribute='Element', char='>', context=f'#pop!{kind} {body}', beginRegion='Element'),
            include('Attributes')])

    script_end = end_from({'end': 'script'})
    for language in ('JavaScript', 'TypeScript'):
        contexts.append(tag('Script', language))
        contexts += js_family(out, f'Script {language}', language, inner, script_end)
    contexts.append(tag('Script', 'JSON'))
    contexts.append(context('Script JSON', [script_end.top(), include(inner), include('##JSON')]))
    contexts.append(tag('Script', 'Markup'))
    contexts.append(context('Script Markup', [script_end.top(), include(tags), include('Markup')]))
    for language in ('CSS', 'SCSS', 'LESS'):
        contexts.append(tag('Style', language))
        if inner:
            contexts += fam_css(out, {'name': f'Style {language}', 'tags': inner, 'end': 'style', 'host': language,
                                      'tagstart': tagstart})
        else:
            contexts.append(context(f'Style {language}', [end_from({'end': 'style'}).top(),
                                                          include(f'##{language}')]))
    return contexts


# ---------------------------------------------------------------------------------------------
# Markup inside code

def fam_element(out, args):
    """An element inside code (Razor statements, JSX-like expressions), up to its end tag; elements
    of the same name nest. It is entered by a rule of the including file that consumes the "<" and
    captures the name: <RegExpr String="&lt;(?=([A-Za-z][\\w:.-]*+)(?:[\\s/&gt;]|$))" context="NAME"/>.
    body= the context of the element's content; component= the format of a capitalised name;
    attributes= the context of the attributes (default: the HTML family's)."""
    name, body = args['name'], args['body']
    out.use('Element', 'Normal Text')
    rules = []
    if 'component' in args:
        rules.append(rule('RegExpr', attribute=args['component'], String=r'(?<=<)(?=[A-Z])%1(?![\w:.-])',
                          dynamic='true', context=f'{name} Tag'))
    rules += [
        rule('RegExpr', attribute='Element', String=r'(?<=<)%1(?![\w:.-])', dynamic='true', context=f'{name} Tag'),
        # anyend="1": every element of the body opens a context of its own, so whatever end tag comes
        # first closes this one, also a misspelt one.
        rule('RegExpr', attribute='Element', String=r'</[A-Za-z][\w:.-]*+\s*+>', context='#pop', endRegion='Element')
        if args.get('anyend') == '1' else
        rule('RegExpr', attribute='Element', String=r'</%1\s*+>', dynamic='true', context='#pop', endRegion='Element'),
        rule('RegExpr', attribute='Element', String=r'<(?=(%1)(?![\w:.-]))', dynamic='true', context=name),
        include(body),
    ]
    return [
        context(name, rules),
        # A start tag does not go on over an empty line: so a stray "<" takes only its paragraph.
        context(f'{name} Tag', [
            rule('Detect2Chars', attribute='Element', char='/', char1='>', context='#pop#pop'),
            rule('DetectChar', attribute='Element', char='>', context='#pop', beginRegion='Element'),
            include(args.get('attributes', 'Attributes'))], lineEmptyContext='#pop#pop'),
    ]


# ---------------------------------------------------------------------------------------------
# Indented blocks

def fam_indented(out, args):
    """A block of the lines indented deeper than the line that opened it (Pug, Haml, Slim). It is
    entered by a rule of the including file whose first capture is the opening line's indentation:
    <RegExpr String="^([ \\t]*+)//" context="NAME"/>. Empty lines do not end it. body= the context of
    the block's text; attribute= its format."""
    name = args['name']
    attribute = args.get('attribute', 'Normal Text')
    out.use(attribute)
    return [context(name, [rule('RegExpr', String=r'^(?!%1[ \t])[\s\S]', dynamic='true', column='0',
                                lookAhead='true', context='#pop'), include(args.get('body'))], attribute=attribute)]


FAMILIES = {
    'indented': fam_indented,
    'element': fam_element,
    'html': fam_html,
    'js': fam_js,
    'css': fam_css,
    'css-inline': fam_css_inline,
    'ruby': fam_ruby,
    'java': fam_java,
    'csharp': fam_csharp,
    'php': fam_php,
}

DIRECTIVE = re.compile(r'^\s*<!--@([\w-]+)((?:\s+[\w-]+="[^"]*")*)\s*-->\s*$')
ARGUMENT = re.compile(r'([\w-]+)="([^"]*)"')


def unescape(s):
    return s.replace('&quot;', '"').replace('&lt;', '<').replace('&gt;', '>').replace('&amp;', '&')


def expand(text):
    out = Output()
    lines = []
    for line in text.splitlines():
        m = DIRECTIVE.match(line)
        if m and m.group(1) != 'itemdatas':
            args = {k: unescape(v) for k, v in ARGUMENT.findall(m.group(2))}
            lines.extend(FAMILIES[m.group(1)](out, args))
        else:
            lines.append(line)
    text = '\n'.join(lines) + '\n'
    defined = set(re.findall(r'<itemData name="([^"]*)"', text))
    items = []
    for name in out.formats:
        if name not in defined:
            spell = ' spellChecking="false"' if name not in NO_SPELLING else ''
            items.append(f'      <itemData name="{q(name)}" defStyleNum="{FORMATS[name]}"{spell}/>')
    return re.sub(r'^\s*<!--@itemdatas-->\s*$', lambda _: '\n'.join(items), text, flags=re.M)


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else SYNTAX
    for source in sorted(os.listdir(SOURCES)):
        if source.endswith('.xml.in'):
            with open(os.path.join(SOURCES, source), encoding='utf-8') as f:
                text = f.read()
            with open(os.path.join(out_dir, source[:-3]), 'w', encoding='utf-8') as f:
                f.write(expand(text))


if __name__ == '__main__':
    main()
