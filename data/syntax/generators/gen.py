#!/usr/bin/env python3
"""Expands a definition template into several definitions.

Template syntax (whole lines): <!--#if EXPR-->, <!--#elif EXPR-->, <!--#else-->,
<!--#endif--> where EXPR is a Python expression over the flags; {{var}} is
replaced by a variable. Usage: gen.py TEMPLATE OUTPUT key=value... (a value
of 0/1 is a flag).

The variable hook names rules put first into every context of the output: a
language embedded in a page gets them so that the page's end tag (or the "}}"
of a template's interpolation) ends it at any depth of its own contexts, and
PHP's tags switch into PHP anywhere in it."""
import re, sys

PHP_TAG = '        <RegExpr attribute="PHP Tag" String="&lt;\\?(?:php\\b|=)" insensitive="true" context="PHP##PHP"/>\n'
HOOKS = {
    'script': '        <RegExpr String="&lt;/script\\b" insensitive="true" lookAhead="true" context="#pop"/>\n',
    'style': '        <RegExpr String="&lt;/style\\b" insensitive="true" lookAhead="true" context="#pop"/>\n',
}
HOOKS['php-script'] = HOOKS['script'] + PHP_TAG
HOOKS['interpolation'] = '        <Detect2Chars char="}" char1="}" lookAhead="true" context="#pop"/>\n'
HOOKS['php-style'] = HOOKS['style'] + PHP_TAG

def add_hook(text, rules):
    """Puts rules first into every context of text (self-closing ones are opened)."""
    def repl(m):
        if m.group(2):
            return m.group(1) + '>\n' + rules + '      </context>\n'
        return m.group(1) + '>\n' + rules
    return re.sub(r'^(\s*<context\b[^>]*?)(/?)>\n', repl, text, flags=re.M)

def expand(text, env):
    out, stack = [], []  # stack of (active_parent, taken, active)
    active = True
    for line in text.splitlines(keepends=True):
        m = re.match(r'\s*<!--#(if|elif|else|endif)\s*(.*?)\s*-->\s*$', line)
        if m:
            kind, expr = m.groups()
            if kind == 'if':
                val = active and bool(eval(expr, {}, env))
                stack.append((active, val))
                active = val
            elif kind == 'elif':
                parent, taken = stack[-1]
                val = parent and not taken and bool(eval(expr, {}, env))
                stack[-1] = (parent, taken or val)
                active = val
            elif kind == 'else':
                parent, taken = stack[-1]
                active = parent and not taken
                stack[-1] = (parent, True)
            else:
                parent, _ = stack.pop()
                active = parent
            continue
        if active:
            out.append(re.sub(r'\{\{(\w+)\}\}', lambda mm: str(env[mm.group(1)]), line))
    assert not stack, 'unbalanced #if'
    return ''.join(out)

if __name__ == '__main__':
    template, output = sys.argv[1], sys.argv[2]
    env = {}
    for arg in sys.argv[3:]:
        k, v = arg.split('=', 1)
        env[k] = int(v) if v in ('0', '1') else v
    env.setdefault('hook', '')
    with open(template) as f:
        text = f.read()
    text = expand(text, env)
    if env.get('hook'):
        text = add_hook(text, HOOKS[env['hook']])
    with open(output, 'w') as f:
        f.write(text)
