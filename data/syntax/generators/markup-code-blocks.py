#!/usr/bin/env python3
"""Writes markdown.xml, rest.xml and asciidoc.xml from their templates.

Each of the three embeds code blocks (Markdown fences, reStructuredText
code-block directives, AsciiDoc [source,LANG] blocks) in every language of
LANGUAGES whose definition exists in data/syntax; the template marks with
@FENCEHEADS@/@FENCECONTEXTS@ (and the reStructuredText and AsciiDoc
equivalents) where the generated rules and contexts go. Run it again when a
definition of the table lands, and review the references.

Usage: markup-code-blocks.py [OUTPUT_DIR]   (default: data/syntax)
"""
import os, re, sys

from xmlgen import x as xesc

HERE = os.path.dirname(os.path.abspath(__file__))
SYNTAX = os.path.normpath(os.path.join(HERE, '..'))

# Definition name, the names a code block may use for it (lower case), context id.
LANGUAGES = [
    ("Python", ["python", "py", "python3", "py3", "sage", "bazel", "starlark", "gyp"], "Python"),
    ("C", ["c", "h"], "C"),
    ("C++", ["cpp", "c++", "cxx", "cc", "hpp", "hxx", "h++", "arduino", "ino"], "Cpp"),
    ("C#", ["csharp", "cs", "c#"], "CSharp"),
    ("CUDA", ["cuda", "cu"], "Cuda"),
    ("Objective-C", ["objective-c", "objectivec", "objc", "obj-c", "m"], "ObjC"),
    ("GLSL", ["glsl", "vert", "frag"], "Glsl"),
    ("D", ["d"], "D"),
    ("Zig", ["zig"], "Zig"),
    ("Java", ["java"], "Java"),
    ("Kotlin", ["kotlin", "kt", "kts"], "Kotlin"),
    ("Scala", ["scala", "sbt"], "Scala"),
    ("Groovy", ["groovy", "gvy"], "Groovy"),
    ("Gradle", ["gradle"], "Gradle"),
    ("Dart", ["dart"], "Dart"),
    ("Swift", ["swift"], "Swift"),
    ("Go", ["go", "golang"], "Go"),
    ("Rust", ["rust", "rs"], "Rust"),
    ("JavaScript", ["javascript", "js", "mjs", "cjs", "node"], "JavaScript"),
    ("TypeScript", ["typescript", "ts", "mts", "cts"], "TypeScript"),
    ("JavaScript React (JSX)", ["jsx"], "Jsx"),
    ("TypeScript React (TSX)", ["tsx"], "Tsx"),
    ("JSON", ["json", "jsonc", "json5", "geojson", "jsonl"], "Json"),
    ("CSS", ["css"], "Css"),
    ("SCSS", ["scss", "sass"], "Scss"),
    ("LESS", ["less"], "Less"),
    ("HTML", ["html", "htm", "xhtml"], "Html"),
    ("XML", ["xml", "svg", "xsl", "xslt", "plist", "rss", "atom", "xsd", "wsdl"], "Xml"),
    ("PHP", ["php", "php3", "php4", "php5", "php7", "php8"], "Php"),
    ("Vue", ["vue"], "Vue"),
    ("Ruby", ["ruby", "rb", "rake", "gemspec", "erb"], "Ruby"),
    ("Perl", ["perl", "pl", "pm"], "Perl"),
    ("Lua", ["lua", "luau"], "Lua"),
    ("Tcl", ["tcl", "tk"], "Tcl"),
    ("AWK", ["awk", "gawk", "mawk"], "Awk"),
    ("Julia", ["julia", "jl"], "Julia"),
    ("R", ["r", "rscript", "splus"], "R"),
    ("Nim", ["nim", "nimrod"], "Nim"),
    ("Crystal", ["crystal", "cr"], "Crystal"),
    ("Elixir", ["elixir", "ex", "exs"], "Elixir"),
    ("Erlang", ["erlang", "erl"], "Erlang"),
    ("Bash", ["bash", "sh", "shell", "shell-session", "ksh", "console", "shellsession", "terminal"], "Bash"),
    ("Zsh", ["zsh"], "Zsh"),
    ("Fish", ["fish"], "Fish"),
    ("PowerShell", ["powershell", "ps1", "pwsh", "ps", "psm1"], "PowerShell"),
    ("Windows Batch", ["bat", "batch", "cmd", "dosbatch", "winbatch"], "Batch"),
    ("Vim Script", ["vim", "vimscript", "viml"], "Vim"),
    ("Makefile", ["makefile", "make", "mf", "mk"], "Makefile"),
    ("CMake", ["cmake"], "CMake"),
    ("Dockerfile", ["dockerfile", "docker", "containerfile"], "Dockerfile"),
    ("Meson", ["meson"], "Meson"),
    ("Nix", ["nix"], "Nix"),
    ("SQL", ["sql", "mysql", "postgresql", "postgres", "psql", "plsql", "sqlite", "tsql"], "Sql"),
    ("Markdown", ["markdown", "md", "mkd"], "Markdown"),
    ("reStructuredText", ["rst", "restructuredtext", "rest"], "Rst"),
    ("AsciiDoc", ["asciidoc", "adoc"], "AsciiDoc"),
    ("LaTeX", ["latex", "tex", "context"], "Latex"),
    ("Jinja", ["jinja", "jinja2", "j2", "django", "htmldjango", "twig", "nunjucks", "njk"], "Jinja"),
    ("YAML", ["yaml", "yml"], "Yaml"),
    ("TOML", ["toml"], "Toml"),
    ("INI Files", ["ini", "cfg", "dosini", "properties", "conf", "desktop"], "Ini"),
    ("EditorConfig", ["editorconfig"], "EditorConfig"),
    ("systemd Unit", ["systemd", "service", "unit"], "Systemd"),
    ("Nginx", ["nginx", "nginxconf"], "Nginx"),
    ("Git Commit Message", ["gitcommit", "commit"], "GitCommit"),
    ("Git Ignore", ["gitignore", "ignore", "dockerignore"], "GitIgnore"),
    ("Git Attributes", ["gitattributes"], "GitAttributes"),
    ("Git Config", ["gitconfig", "git-config"], "GitConfig"),
    ("Email", ["email", "eml", "mail", "mbox"], "Email"),
    ("CSV", ["csv"], "Csv"),
    ("TSV", ["tsv"], "Tsv"),
    ("Diff", ["diff", "patch", "udiff"], "Diff"),
    ("Haskell", ["haskell", "hs"], "Haskell"),
    ("Literate Haskell", ["lhs", "literate-haskell"], "LiterateHaskell"),
    ("OCaml", ["ocaml", "ml", "mli"], "OCaml"),
    ("F#", ["fsharp", "fs", "f#", "fsx"], "FSharp"),
    ("Clojure", ["clojure", "clj", "cljs", "cljc", "edn"], "Clojure"),
    ("Common Lisp", ["lisp", "common-lisp", "cl", "elisp", "emacs-lisp"], "CommonLisp"),
    ("Scheme", ["scheme", "scm", "racket", "rkt"], "Scheme"),
    ("Fortran", ["fortran", "f90", "f95", "f03", "f08", "f"], "Fortran"),
    ("Pascal", ["pascal", "delphi", "pas", "objectpascal"], "Pascal"),
    ("Ada", ["ada", "adb", "ads"], "Ada"),
    ("Protobuf", ["protobuf", "proto", "proto3"], "Protobuf"),
    ("GraphQL", ["graphql", "gql"], "GraphQL"),
    ("HCL (Terraform)", ["hcl", "terraform", "tf", "tfvars"], "Hcl"),
    ("Verilog", ["verilog", "v", "systemverilog", "sv"], "Verilog"),
    ("VHDL", ["vhdl", "vhd"], "Vhdl"),
    ("GNU Assembler", ["asm", "gas", "assembly", "s", "nasm", "x86asm", "armasm"], "Asm"),
]


# Contexts to include instead of a definition's first one, where that one only starts a file
# (or, for Markdown, keeps a state across lines that an including block could not end).
INCLUDED_CONTEXT = {"Markdown": "Blocks", "reStructuredText": "Normal"}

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

def markdown():
    heads, contexts = [], []
    for name, names, cid in languages('Markdown'):
        heads.append(f'        <RegExpr attribute="Code Fence" String="^[ \\t]*(`{{3,}}|~{{3,}})[ \\t]*\\{{?\\.?(?:{aliases(names)})(?![\\w+#-])[^`]*$" insensitive="true" context="Fence {cid}" beginRegion="Code"/>')
        target, extra = embedding(name)
        contexts.append(f'''      <context name="Fence {cid}" attribute="Code" lineEndContext="#stay"{extra}>
        <RegExpr attribute="Code Fence" String="^[ \\t]*%1[`~]*[ \\t]*$" dynamic="true" context="#pop" endRegion="Code"/>
        <IncludeRules context="{target}" includeAttrib="true"/>
      </context>''')
    return {'@FENCEHEADS@': heads, '@FENCECONTEXTS@': contexts}

def rest():
    heads, contexts = [], []
    for name, names, cid in languages('reStructuredText'):
        heads.append(f'        <RegExpr attribute="Explicit Markup" String="^([ \\t]*)\\.\\.(?=[ \\t]+(?:code-block|code|sourcecode|ipython)::[ \\t]+(?:{aliases(names)})[ \\t]*$)" insensitive="true" context="#pop!Code {cid}"/>')
        target, extra = embedding(name)
        contexts.append(f'''      <context name="Code {cid}" attribute="Code" lineEndContext="#stay"{extra}>
        <IncludeRules context="CodeBlockFrame"/>
        <IncludeRules context="{target}" includeAttrib="true"/>
      </context>''')
    return {'@CODEHEADS@': heads, '@CODECONTEXTS@': contexts}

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
      <context name="Code {cid}" attribute="Listing" lineEndContext="#stay"{extra}>
        <RegExpr attribute="Block Delimiter" String="^%1[ \\t]*$" dynamic="true" context="#pop" endRegion="Block"/>
        <IncludeRules context="{target}" includeAttrib="true"/>
      </context>
      <context name="Paragraph {cid}" attribute="Listing" lineEndContext="#stay" lineEmptyContext="#pop"{extra}>
        <IncludeRules context="{target}" includeAttrib="true"/>
      </context>''')
    return {'@SOURCEHEADS@': heads, '@SOURCECONTEXTS@': contexts}

def main():
    out = sys.argv[1] if len(sys.argv) > 1 else SYNTAX
    for name, parts in (('markdown', markdown()), ('rest', rest()), ('asciidoc', asciidoc())):
        with open(os.path.join(HERE, name + '.xml.in'), encoding='utf-8') as f:
            text = f.read()
        for marker, lines in parts.items():
            text = text.replace(marker, '\n'.join(lines))
        with open(os.path.join(out, name + '.xml'), 'w', encoding='utf-8') as f:
            f.write(text)

if __name__ == '__main__':
    main()
