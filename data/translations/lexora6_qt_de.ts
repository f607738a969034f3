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
    <message>
        <source>6502 Assembly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANTLR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARM Assembly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVR Assembly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ActionScript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apache Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AppArmor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AppleScript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arduino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asterisk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoHotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoIt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avro IDL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIND Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ballerina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bicep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brainfuck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COBOL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS in HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS in PHP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caddyfile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cap&apos;n Proto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chapel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cisco IOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CoffeeScript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ColdFusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cython</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dhall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EJS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eiffel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emacs Lisp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fennel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FlatBuffers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeBASIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GDScript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNU Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNU Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gnuplot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HAProxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HXML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handlebars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haxe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inno Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Io</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Java Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JavaScript in HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JavaScript in PHP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JavaScript in Vue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jsonnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LESS in HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LLVM IR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lex/Flex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighttpd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LilyPond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Literate Agda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LiveScript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logtalk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MATLAB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MDX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIPS Assembly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modelica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modula-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mojo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MoonScript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motorola 68000 Assembly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MySQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NASM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NSIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nushell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OMG IDL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objective-C++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenCL C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenQASM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenSCAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenSSH Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oracle PL/SQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POV-Ray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pkl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PostScript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PostgreSQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prolog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puppet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PureBasic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PureScript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REXX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RISC-V Assembly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Racket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Razor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReasonML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rego</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCSS in HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPARQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQLite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scilab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shell Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smalltalk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smarty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smithy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard ML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starlark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SuperCollider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Svelte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SystemVerilog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T-SQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP Wrappers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TLA+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tcsh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TypeScript React (TSX) in HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TypeScript in HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VBScript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varnish VCL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visual Basic .NET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WGSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebAssembly Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows INF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Registry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wolfram Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X.Org Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XPath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XQuery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XSLT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yacc/Bison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z80 Assembly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crontab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crypttab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fstab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hosts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logrotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sudoers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tmux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>udev Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ABC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APT Sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoconf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BBCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BibTeX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BitBake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CODEOWNERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUE Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConTeXt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cypher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D2 Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debian Changelog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debian Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debian Copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Djot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doxyfile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FASTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GDB Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemtext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gentoo Ebuild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gettext PO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gherkin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Git Mailmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Git Rebase Todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphviz DOT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hjson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON with Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kconfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LDIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linker Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M3U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MediaWiki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mermaid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MetaPost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N-Triples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ninja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PGN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PKGBUILD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perl POD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PlantUML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procfile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PromQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol Buffers Text Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QMake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RELAX NG Compact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RPM Spec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubRip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubStation Alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texinfo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valgrind Suppressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wavefront MTL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wavefront OBJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebVTT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML DTD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dotenv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCalendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>justfile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pip Requirements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vCard</source>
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
    <message>
        <source>it is larger than %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
    <message>
        <source>it took longer than %1 s</source>
        <translation>sie dauerte länger als %1 s</translation>
    </message>
    <message>
        <source>no data arrived for %1 s</source>
        <translation>%1 s lang kamen keine Daten an</translation>
    </message>
    <message>
        <source>Could not fetch the list of syntax definition updates from %1: %2</source>
        <translation>Die Liste der Aktualisierungen für Syntaxdefinitionen konnte nicht von %1 geladen werden: %2</translation>
    </message>
    <message>
        <source>The list of syntax definition updates from %1 is not readable: %2</source>
        <translation>Die Liste der Aktualisierungen für Syntaxdefinitionen von %1 ist nicht lesbar: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>The update list gives no valid address for &apos;%1&apos;</source>
        <translation>Die Aktualisierungsliste nennt keine gültige Adresse für „%1“</translation>
    </message>
    <message>
        <source>Not downloading &apos;%1&apos; from %2: only https is used</source>
        <translation>„%1“ wird nicht von %2 heruntergeladen: nur https wird verwendet</translation>
    </message>
    <message>
        <source>Could not download &apos;%1&apos; from %2: %3</source>
        <translation>„%1“ konnte nicht von %2 heruntergeladen werden: %3</translation>
    </message>
    <message>
        <source>Not saving &apos;%1&apos; from %2: &quot;%3&quot; is not a plain .xml file name</source>
        <translation>„%1“ von %2 wird nicht gespeichert: „%3“ ist kein einfacher .xml-Dateiname</translation>
    </message>
    <message>
        <source>Not using the download of &apos;%1&apos; from %2: it is not a syntax definition (%3)</source>
        <translation>Der Download von „%1“ von %2 wird nicht verwendet: er ist keine Syntaxdefinition (%3)</translation>
    </message>
    <message>
        <source>Not using the download of &apos;%1&apos; from %2: it holds &apos;%3&apos; version %4, but the update list announced &apos;%1&apos; version %5</source>
        <translation>Der Download von „%1“ von %2 wird nicht verwendet: er enthält „%3“ Version %4, die Aktualisierungsliste kündigte aber „%1“ Version %5 an</translation>
    </message>
    <message>
        <source>Not replacing %1 with &apos;%2&apos;: it holds %3</source>
        <translation>%1 wird nicht durch „%2“ ersetzt: die Datei enthält %3</translation>
    </message>
    <message>
        <source>the syntax definition &apos;%1&apos;</source>
        <translation>die Syntaxdefinition „%1“</translation>
    </message>
    <message>
        <source>no syntax definition</source>
        <translation>keine Syntaxdefinition</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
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
