<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Language</name>
    <message>
        <source>AWK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Bash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUDA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clojure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Lisp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DocComment</source>
        <translation>Dokumentationskommentar</translation>
    </message>
    <message>
        <source>Dockerfile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EditorConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elixir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Erlang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortran (Fixed Form)</source>
        <translation>Fortran (festes Format)</translation>
    </message>
    <message>
        <source>GLSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNU Assembler</source>
        <translation>GNU-Assembler</translation>
    </message>
    <message>
        <source>Git Attributes</source>
        <translation>Git-Attribute</translation>
    </message>
    <message>
        <source>Git Commit Message</source>
        <translation>Git-Commit-Nachricht</translation>
    </message>
    <message>
        <source>Git Config</source>
        <translation>Git-Konfiguration</translation>
    </message>
    <message>
        <source>Git Ignore</source>
        <translation>Git-Ausschlussliste</translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GraphQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groovy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HCL (Terraform)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haskell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INI Files</source>
        <translation>INI-Dateien</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Java</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JavaScript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JavaScript React (JSX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Julia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kotlin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Literate Haskell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makefile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nginx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OCaml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objective-C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PHP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PowerShell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protobuf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Python</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tcl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TypeScript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TypeScript React (TSX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VHDL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verilog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vim Script</source>
        <translation>Vim-Skript</translation>
    </message>
    <message>
        <source>Vue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Batch</source>
        <translation>Windows-Batch</translation>
    </message>
    <message>
        <source>XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YAML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zsh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>systemd Unit</source>
        <translation>systemd-Unit</translation>
    </message>
    <message>
        <source>AsciiDoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jinja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LaTeX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reStructuredText</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language Section</name>
    <message>
        <source>Assembler</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Auszeichnung</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Wissenschaft</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Skripte</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Quelltext</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>All syntax definitions are up-to-date.</source>
        <translation>Alle Syntaxdefinitionen sind auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Updating syntax definition for &apos;%1&apos; to version %2…</source>
        <comment>@info</comment>
        <translation>Syntaxdefinition für „%1“ wird auf Version %2 aktualisiert…</translation>
    </message>
    <message>
        <source>Downloading new syntax definition for &apos;%1&apos;…</source>
        <comment>@info</comment>
        <translation>Neue Syntaxdefinition für „%1“ wird heruntergeladen…</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Atom One Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atom One Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catppuccin Frappé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catppuccin Latte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catppuccin Macchiato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catppuccin Mocha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dracula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falcon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galeth Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galeth Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GitHub Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GitHub Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homunculus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monokai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oblivion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Radical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solarized Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tokyo Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tokyo Night Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tokyo Night Storm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSCodium Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vim Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ayu Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ayu Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ayu Mirage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gruvbox Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gruvbox Light</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
