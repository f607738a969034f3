<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Language</name>
    <message>
        <source>AWK</source>
        <translation>AWK</translation>
    </message>
    <message>
        <source>Ada</source>
        <translation>Ada</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>Bash</source>
        <translation>Bash</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>C#</source>
        <translation>C#</translation>
    </message>
    <message>
        <source>C++</source>
        <translation>C++</translation>
    </message>
    <message>
        <source>CMake</source>
        <translation>CMake</translation>
    </message>
    <message>
        <source>CSS</source>
        <translation>CSS</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>CUDA</source>
        <translation>CUDA</translation>
    </message>
    <message>
        <source>Clojure</source>
        <translation>Clojure</translation>
    </message>
    <message>
        <source>Common Lisp</source>
        <translation>Common Lisp</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Crystal</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Dart</source>
        <translation>Dart</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Diff</translation>
    </message>
    <message>
        <source>DocComment</source>
        <translation>DocComment</translation>
    </message>
    <message>
        <source>Dockerfile</source>
        <translation>Dockerfile</translation>
    </message>
    <message>
        <source>EditorConfig</source>
        <translation>EditorConfig</translation>
    </message>
    <message>
        <source>Elixir</source>
        <translation>Elixir</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Erlang</source>
        <translation>Erlang</translation>
    </message>
    <message>
        <source>F#</source>
        <translation>F#</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Fish</translation>
    </message>
    <message>
        <source>Fortran</source>
        <translation>Fortran</translation>
    </message>
    <message>
        <source>Fortran (Fixed Form)</source>
        <translation>Fortran (Fixed Form)</translation>
    </message>
    <message>
        <source>GLSL</source>
        <translation>GLSL</translation>
    </message>
    <message>
        <source>GNU Assembler</source>
        <translation>GNU Assembler</translation>
    </message>
    <message>
        <source>Git Attributes</source>
        <translation>Git Attributes</translation>
    </message>
    <message>
        <source>Git Commit Message</source>
        <translation>Git Commit Message</translation>
    </message>
    <message>
        <source>Git Config</source>
        <translation>Git Config</translation>
    </message>
    <message>
        <source>Git Ignore</source>
        <translation>Git Ignore</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Gradle</source>
        <translation>Gradle</translation>
    </message>
    <message>
        <source>GraphQL</source>
        <translation>GraphQL</translation>
    </message>
    <message>
        <source>Groovy</source>
        <translation>Groovy</translation>
    </message>
    <message>
        <source>HCL (Terraform)</source>
        <translation>HCL (Terraform)</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Haskell</source>
        <translation>Haskell</translation>
    </message>
    <message>
        <source>INI Files</source>
        <translation>INI Files</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Java</source>
        <translation>Java</translation>
    </message>
    <message>
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message>
        <source>JavaScript React (JSX)</source>
        <translation>JavaScript React (JSX)</translation>
    </message>
    <message>
        <source>Julia</source>
        <translation>Julia</translation>
    </message>
    <message>
        <source>Kotlin</source>
        <translation>Kotlin</translation>
    </message>
    <message>
        <source>LESS</source>
        <translation>LESS</translation>
    </message>
    <message>
        <source>Literate Haskell</source>
        <translation>Literate Haskell</translation>
    </message>
    <message>
        <source>Lua</source>
        <translation>Lua</translation>
    </message>
    <message>
        <source>Makefile</source>
        <translation>Makefile</translation>
    </message>
    <message>
        <source>Meson</source>
        <translation>Meson</translation>
    </message>
    <message>
        <source>Nginx</source>
        <translation>Nginx</translation>
    </message>
    <message>
        <source>Nim</source>
        <translation>Nim</translation>
    </message>
    <message>
        <source>Nix</source>
        <translation>Nix</translation>
    </message>
    <message>
        <source>OCaml</source>
        <translation>OCaml</translation>
    </message>
    <message>
        <source>Objective-C</source>
        <translation>Objective-C</translation>
    </message>
    <message>
        <source>PHP</source>
        <translation>PHP</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>Pascal</translation>
    </message>
    <message>
        <source>Perl</source>
        <translation>Perl</translation>
    </message>
    <message>
        <source>PowerShell</source>
        <translation>PowerShell</translation>
    </message>
    <message>
        <source>Protobuf</source>
        <translation>Protobuf</translation>
    </message>
    <message>
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Ruby</translation>
    </message>
    <message>
        <source>Rust</source>
        <translation>Rust</translation>
    </message>
    <message>
        <source>SCSS</source>
        <translation>SCSS</translation>
    </message>
    <message>
        <source>SQL</source>
        <translation>SQL</translation>
    </message>
    <message>
        <source>Scala</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Scheme</translation>
    </message>
    <message>
        <source>Swift</source>
        <translation>Swift</translation>
    </message>
    <message>
        <source>TOML</source>
        <translation>TOML</translation>
    </message>
    <message>
        <source>TSV</source>
        <translation>TSV</translation>
    </message>
    <message>
        <source>Tcl</source>
        <translation>Tcl</translation>
    </message>
    <message>
        <source>TypeScript</source>
        <translation>TypeScript</translation>
    </message>
    <message>
        <source>TypeScript React (TSX)</source>
        <translation>TypeScript React (TSX)</translation>
    </message>
    <message>
        <source>VHDL</source>
        <translation>VHDL</translation>
    </message>
    <message>
        <source>Verilog</source>
        <translation>Verilog</translation>
    </message>
    <message>
        <source>Vim Script</source>
        <translation>Vim Script</translation>
    </message>
    <message>
        <source>Vue</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Windows Batch</source>
        <translation>Windows Batch</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>YAML</source>
        <translation>YAML</translation>
    </message>
    <message>
        <source>Zig</source>
        <translation>Zig</translation>
    </message>
    <message>
        <source>Zsh</source>
        <translation>Zsh</translation>
    </message>
    <message>
        <source>systemd Unit</source>
        <translation>systemd Unit</translation>
    </message>
    <message>
        <source>AsciiDoc</source>
        <translation>AsciiDoc</translation>
    </message>
    <message>
        <source>Jinja</source>
        <translation>Jinja</translation>
    </message>
    <message>
        <source>LaTeX</source>
        <translation>LaTeX</translation>
    </message>
    <message>
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message>
        <source>reStructuredText</source>
        <translation>reStructuredText</translation>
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
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Markup</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Scientific</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Templates</translation>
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
        <translation>All syntax definitions are up-to-date.</translation>
    </message>
    <message>
        <source>Updating syntax definition for &apos;%1&apos; to version %2…</source>
        <comment>@info</comment>
        <translation>Updating syntax definition for &apos;%1&apos; to version %2…</translation>
    </message>
    <message>
        <source>Downloading new syntax definition for &apos;%1&apos;…</source>
        <comment>@info</comment>
        <translation>Downloading new syntax definition for &apos;%1&apos;…</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Atom One Dark</source>
        <translation>Atom One Dark</translation>
    </message>
    <message>
        <source>Atom One Light</source>
        <translation>Atom One Light</translation>
    </message>
    <message>
        <source>Catppuccin Frappé</source>
        <translation>Catppuccin Frappé</translation>
    </message>
    <message>
        <source>Catppuccin Latte</source>
        <translation>Catppuccin Latte</translation>
    </message>
    <message>
        <source>Catppuccin Macchiato</source>
        <translation>Catppuccin Macchiato</translation>
    </message>
    <message>
        <source>Catppuccin Mocha</source>
        <translation>Catppuccin Mocha</translation>
    </message>
    <message>
        <source>Dracula</source>
        <translation>Dracula</translation>
    </message>
    <message>
        <source>Falcon</source>
        <translation>Falcon</translation>
    </message>
    <message>
        <source>Galeth Dark</source>
        <translation>Galeth Dark</translation>
    </message>
    <message>
        <source>Galeth Light</source>
        <translation>Galeth Light</translation>
    </message>
    <message>
        <source>GitHub Dark</source>
        <translation>GitHub Dark</translation>
    </message>
    <message>
        <source>GitHub Light</source>
        <translation>GitHub Light</translation>
    </message>
    <message>
        <source>Homunculus</source>
        <translation>Homunculus</translation>
    </message>
    <message>
        <source>Monokai</source>
        <translation>Monokai</translation>
    </message>
    <message>
        <source>Nord</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>Oblivion</source>
        <translation>Oblivion</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Radical</source>
        <translation>Radical</translation>
    </message>
    <message>
        <source>Solarized Dark</source>
        <translation>Solarized Dark</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized Light</translation>
    </message>
    <message>
        <source>Tokyo Night</source>
        <translation>Tokyo Night</translation>
    </message>
    <message>
        <source>Tokyo Night Light</source>
        <translation>Tokyo Night Light</translation>
    </message>
    <message>
        <source>Tokyo Night Storm</source>
        <translation>Tokyo Night Storm</translation>
    </message>
    <message>
        <source>VSCodium Dark</source>
        <translation>VSCodium Dark</translation>
    </message>
    <message>
        <source>Vim Dark</source>
        <translation>Vim Dark</translation>
    </message>
    <message>
        <source>ayu Dark</source>
        <translation>ayu Dark</translation>
    </message>
    <message>
        <source>ayu Light</source>
        <translation>ayu Light</translation>
    </message>
    <message>
        <source>ayu Mirage</source>
        <translation>ayu Mirage</translation>
    </message>
    <message>
        <source>gruvbox Dark</source>
        <translation>gruvbox Dark</translation>
    </message>
    <message>
        <source>gruvbox Light</source>
        <translation>gruvbox Light</translation>
    </message>
</context>
</TS>
