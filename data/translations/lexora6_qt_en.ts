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
    <message>
        <source>6502 Assembly</source>
        <translation>6502 Assembly</translation>
    </message>
    <message>
        <source>ANTLR</source>
        <translation>ANTLR</translation>
    </message>
    <message>
        <source>ARM Assembly</source>
        <translation>ARM Assembly</translation>
    </message>
    <message>
        <source>ASP</source>
        <translation>ASP</translation>
    </message>
    <message>
        <source>AVR Assembly</source>
        <translation>AVR Assembly</translation>
    </message>
    <message>
        <source>ActionScript</source>
        <translation>ActionScript</translation>
    </message>
    <message>
        <source>Agda</source>
        <translation>Agda</translation>
    </message>
    <message>
        <source>Apache Configuration</source>
        <translation>Apache Configuration</translation>
    </message>
    <message>
        <source>Apex</source>
        <translation>Apex</translation>
    </message>
    <message>
        <source>AppArmor</source>
        <translation>AppArmor</translation>
    </message>
    <message>
        <source>AppleScript</source>
        <translation>AppleScript</translation>
    </message>
    <message>
        <source>Arduino</source>
        <translation>Arduino</translation>
    </message>
    <message>
        <source>Asterisk</source>
        <translation>Asterisk</translation>
    </message>
    <message>
        <source>Astro</source>
        <translation>Astro</translation>
    </message>
    <message>
        <source>AutoHotkey</source>
        <translation>AutoHotkey</translation>
    </message>
    <message>
        <source>AutoIt</source>
        <translation>AutoIt</translation>
    </message>
    <message>
        <source>Avro IDL</source>
        <translation>Avro IDL</translation>
    </message>
    <message>
        <source>BIND Configuration</source>
        <translation>BIND Configuration</translation>
    </message>
    <message>
        <source>Ballerina</source>
        <translation>Ballerina</translation>
    </message>
    <message>
        <source>Bicep</source>
        <translation>Bicep</translation>
    </message>
    <message>
        <source>Blade</source>
        <translation>Blade</translation>
    </message>
    <message>
        <source>Brainfuck</source>
        <translation>Brainfuck</translation>
    </message>
    <message>
        <source>COBOL</source>
        <translation>COBOL</translation>
    </message>
    <message>
        <source>CSS in HTML</source>
        <translation>CSS in HTML</translation>
    </message>
    <message>
        <source>CSS in PHP</source>
        <translation>CSS in PHP</translation>
    </message>
    <message>
        <source>CUE</source>
        <translation>CUE</translation>
    </message>
    <message>
        <source>Caddyfile</source>
        <translation>Caddyfile</translation>
    </message>
    <message>
        <source>Cap&apos;n Proto</source>
        <translation>Cap&apos;n Proto</translation>
    </message>
    <message>
        <source>Chapel</source>
        <translation>Chapel</translation>
    </message>
    <message>
        <source>Cisco IOS</source>
        <translation>Cisco IOS</translation>
    </message>
    <message>
        <source>CoffeeScript</source>
        <translation>CoffeeScript</translation>
    </message>
    <message>
        <source>ColdFusion</source>
        <translation>ColdFusion</translation>
    </message>
    <message>
        <source>Coq</source>
        <translation>Coq</translation>
    </message>
    <message>
        <source>Cython</source>
        <translation>Cython</translation>
    </message>
    <message>
        <source>DNS Zone</source>
        <translation>DNS Zone</translation>
    </message>
    <message>
        <source>Desktop Entry</source>
        <translation>Desktop Entry</translation>
    </message>
    <message>
        <source>Dhall</source>
        <translation>Dhall</translation>
    </message>
    <message>
        <source>EJS</source>
        <translation>EJS</translation>
    </message>
    <message>
        <source>ERB</source>
        <translation>ERB</translation>
    </message>
    <message>
        <source>Eiffel</source>
        <translation>Eiffel</translation>
    </message>
    <message>
        <source>Elm</source>
        <translation>Elm</translation>
    </message>
    <message>
        <source>Emacs Lisp</source>
        <translation>Emacs Lisp</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Fennel</source>
        <translation>Fennel</translation>
    </message>
    <message>
        <source>FlatBuffers</source>
        <translation>FlatBuffers</translation>
    </message>
    <message>
        <source>Forth</source>
        <translation>Forth</translation>
    </message>
    <message>
        <source>FreeBASIC</source>
        <translation>FreeBASIC</translation>
    </message>
    <message>
        <source>GAP</source>
        <translation>GAP</translation>
    </message>
    <message>
        <source>GDScript</source>
        <translation>GDScript</translation>
    </message>
    <message>
        <source>GNU Octave</source>
        <translation>GNU Octave</translation>
    </message>
    <message>
        <source>GNU Screen</source>
        <translation>GNU Screen</translation>
    </message>
    <message>
        <source>Gleam</source>
        <translation>Gleam</translation>
    </message>
    <message>
        <source>Gnuplot</source>
        <translation>Gnuplot</translation>
    </message>
    <message>
        <source>HAProxy</source>
        <translation>HAProxy</translation>
    </message>
    <message>
        <source>HLSL</source>
        <translation>HLSL</translation>
    </message>
    <message>
        <source>HXML</source>
        <translation>HXML</translation>
    </message>
    <message>
        <source>Hack</source>
        <translation>Hack</translation>
    </message>
    <message>
        <source>Haml</source>
        <translation>Haml</translation>
    </message>
    <message>
        <source>Handlebars</source>
        <translation>Handlebars</translation>
    </message>
    <message>
        <source>Haxe</source>
        <translation>Haxe</translation>
    </message>
    <message>
        <source>Hy</source>
        <translation>Hy</translation>
    </message>
    <message>
        <source>Idris</source>
        <translation>Idris</translation>
    </message>
    <message>
        <source>Inno Setup</source>
        <translation>Inno Setup</translation>
    </message>
    <message>
        <source>Io</source>
        <translation>Io</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>JSP</source>
        <translation>JSP</translation>
    </message>
    <message>
        <source>Janet</source>
        <translation>Janet</translation>
    </message>
    <message>
        <source>Java Properties</source>
        <translation>Java Properties</translation>
    </message>
    <message>
        <source>JavaScript in HTML</source>
        <translation>JavaScript in HTML</translation>
    </message>
    <message>
        <source>JavaScript in PHP</source>
        <translation>JavaScript in PHP</translation>
    </message>
    <message>
        <source>JavaScript in Vue</source>
        <translation>JavaScript in Vue</translation>
    </message>
    <message>
        <source>Jsonnet</source>
        <translation>Jsonnet</translation>
    </message>
    <message>
        <source>LESS in HTML</source>
        <translation>LESS in HTML</translation>
    </message>
    <message>
        <source>LLVM IR</source>
        <translation>LLVM IR</translation>
    </message>
    <message>
        <source>LSL</source>
        <translation>LSL</translation>
    </message>
    <message>
        <source>Lean</source>
        <translation>Lean</translation>
    </message>
    <message>
        <source>Lex/Flex</source>
        <translation>Lex/Flex</translation>
    </message>
    <message>
        <source>Lighttpd</source>
        <translation>Lighttpd</translation>
    </message>
    <message>
        <source>LilyPond</source>
        <translation>LilyPond</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Liquid</translation>
    </message>
    <message>
        <source>Literate Agda</source>
        <translation>Literate Agda</translation>
    </message>
    <message>
        <source>LiveScript</source>
        <translation>LiveScript</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Log File</translation>
    </message>
    <message>
        <source>Logtalk</source>
        <translation>Logtalk</translation>
    </message>
    <message>
        <source>MATLAB</source>
        <translation>MATLAB</translation>
    </message>
    <message>
        <source>MDX</source>
        <translation>MDX</translation>
    </message>
    <message>
        <source>MIPS Assembly</source>
        <translation>MIPS Assembly</translation>
    </message>
    <message>
        <source>Maxima</source>
        <translation>Maxima</translation>
    </message>
    <message>
        <source>Modelica</source>
        <translation>Modelica</translation>
    </message>
    <message>
        <source>Modula-2</source>
        <translation>Modula-2</translation>
    </message>
    <message>
        <source>Mojo</source>
        <translation>Mojo</translation>
    </message>
    <message>
        <source>MoonScript</source>
        <translation>MoonScript</translation>
    </message>
    <message>
        <source>Motorola 68000 Assembly</source>
        <translation>Motorola 68000 Assembly</translation>
    </message>
    <message>
        <source>Mutt</source>
        <translation>Mutt</translation>
    </message>
    <message>
        <source>MySQL</source>
        <translation>MySQL</translation>
    </message>
    <message>
        <source>NASM</source>
        <translation>NASM</translation>
    </message>
    <message>
        <source>NSIS</source>
        <translation>NSIS</translation>
    </message>
    <message>
        <source>Nagios</source>
        <translation>Nagios</translation>
    </message>
    <message>
        <source>Nushell</source>
        <translation>Nushell</translation>
    </message>
    <message>
        <source>OMG IDL</source>
        <translation>OMG IDL</translation>
    </message>
    <message>
        <source>Objective-C++</source>
        <translation>Objective-C++</translation>
    </message>
    <message>
        <source>Odin</source>
        <translation>Odin</translation>
    </message>
    <message>
        <source>OpenCL C</source>
        <translation>OpenCL C</translation>
    </message>
    <message>
        <source>OpenQASM</source>
        <translation>OpenQASM</translation>
    </message>
    <message>
        <source>OpenSCAD</source>
        <translation>OpenSCAD</translation>
    </message>
    <message>
        <source>OpenSSH Config</source>
        <translation>OpenSSH Config</translation>
    </message>
    <message>
        <source>Oracle PL/SQL</source>
        <translation>Oracle PL/SQL</translation>
    </message>
    <message>
        <source>Org</source>
        <translation>Org</translation>
    </message>
    <message>
        <source>POV-Ray</source>
        <translation>POV-Ray</translation>
    </message>
    <message>
        <source>Pike</source>
        <translation>Pike</translation>
    </message>
    <message>
        <source>Pkl</source>
        <translation>Pkl</translation>
    </message>
    <message>
        <source>Pony</source>
        <translation>Pony</translation>
    </message>
    <message>
        <source>PostScript</source>
        <translation>PostScript</translation>
    </message>
    <message>
        <source>PostgreSQL</source>
        <translation>PostgreSQL</translation>
    </message>
    <message>
        <source>Prolog</source>
        <translation>Prolog</translation>
    </message>
    <message>
        <source>Pug</source>
        <translation>Pug</translation>
    </message>
    <message>
        <source>Puppet</source>
        <translation>Puppet</translation>
    </message>
    <message>
        <source>PureBasic</source>
        <translation>PureBasic</translation>
    </message>
    <message>
        <source>PureScript</source>
        <translation>PureScript</translation>
    </message>
    <message>
        <source>QML</source>
        <translation>QML</translation>
    </message>
    <message>
        <source>REXX</source>
        <translation>REXX</translation>
    </message>
    <message>
        <source>RISC-V Assembly</source>
        <translation>RISC-V Assembly</translation>
    </message>
    <message>
        <source>Racket</source>
        <translation>Racket</translation>
    </message>
    <message>
        <source>Raku</source>
        <translation>Raku</translation>
    </message>
    <message>
        <source>Razor</source>
        <translation>Razor</translation>
    </message>
    <message>
        <source>Readline</source>
        <translation>Readline</translation>
    </message>
    <message>
        <source>ReasonML</source>
        <translation>ReasonML</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Rego</source>
        <translation>Rego</translation>
    </message>
    <message>
        <source>Roc</source>
        <translation>Roc</translation>
    </message>
    <message>
        <source>SAS</source>
        <translation>SAS</translation>
    </message>
    <message>
        <source>SCSS in HTML</source>
        <translation>SCSS in HTML</translation>
    </message>
    <message>
        <source>SPARQL</source>
        <translation>SPARQL</translation>
    </message>
    <message>
        <source>SQLite</source>
        <translation>SQLite</translation>
    </message>
    <message>
        <source>Scilab</source>
        <translation>Scilab</translation>
    </message>
    <message>
        <source>Shell Command</source>
        <translation>Shell Command</translation>
    </message>
    <message>
        <source>Slim</source>
        <translation>Slim</translation>
    </message>
    <message>
        <source>Smalltalk</source>
        <translation>Smalltalk</translation>
    </message>
    <message>
        <source>Smarty</source>
        <translation>Smarty</translation>
    </message>
    <message>
        <source>Smithy</source>
        <translation>Smithy</translation>
    </message>
    <message>
        <source>Solidity</source>
        <translation>Solidity</translation>
    </message>
    <message>
        <source>Squid</source>
        <translation>Squid</translation>
    </message>
    <message>
        <source>Stan</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Standard ML</source>
        <translation>Standard ML</translation>
    </message>
    <message>
        <source>Starlark</source>
        <translation>Starlark</translation>
    </message>
    <message>
        <source>Stata</source>
        <translation>Stata</translation>
    </message>
    <message>
        <source>SuperCollider</source>
        <translation>SuperCollider</translation>
    </message>
    <message>
        <source>Svelte</source>
        <translation>Svelte</translation>
    </message>
    <message>
        <source>SystemVerilog</source>
        <translation>SystemVerilog</translation>
    </message>
    <message>
        <source>T-SQL</source>
        <translation>T-SQL</translation>
    </message>
    <message>
        <source>TCP Wrappers</source>
        <translation>TCP Wrappers</translation>
    </message>
    <message>
        <source>TLA+</source>
        <translation>TLA+</translation>
    </message>
    <message>
        <source>Tcsh</source>
        <translation>Tcsh</translation>
    </message>
    <message>
        <source>Thrift</source>
        <translation>Thrift</translation>
    </message>
    <message>
        <source>Twig</source>
        <translation>Twig</translation>
    </message>
    <message>
        <source>TypeScript React (TSX) in HTML</source>
        <translation>TypeScript React (TSX) in HTML</translation>
    </message>
    <message>
        <source>TypeScript in HTML</source>
        <translation>TypeScript in HTML</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>VBScript</source>
        <translation>VBScript</translation>
    </message>
    <message>
        <source>Vala</source>
        <translation>Vala</translation>
    </message>
    <message>
        <source>Varnish VCL</source>
        <translation>Varnish VCL</translation>
    </message>
    <message>
        <source>Visual Basic .NET</source>
        <translation>Visual Basic .NET</translation>
    </message>
    <message>
        <source>WGSL</source>
        <translation>WGSL</translation>
    </message>
    <message>
        <source>WebAssembly Text</source>
        <translation>WebAssembly Text</translation>
    </message>
    <message>
        <source>Windows INF</source>
        <translation>Windows INF</translation>
    </message>
    <message>
        <source>Windows Registry</source>
        <translation>Windows Registry</translation>
    </message>
    <message>
        <source>Wolfram Language</source>
        <translation>Wolfram Language</translation>
    </message>
    <message>
        <source>Wren</source>
        <translation>Wren</translation>
    </message>
    <message>
        <source>X Resources</source>
        <translation>X Resources</translation>
    </message>
    <message>
        <source>X.Org Configuration</source>
        <translation>X.Org Configuration</translation>
    </message>
    <message>
        <source>XPath</source>
        <translation>XPath</translation>
    </message>
    <message>
        <source>XQuery</source>
        <translation>XQuery</translation>
    </message>
    <message>
        <source>XSLT</source>
        <translation>XSLT</translation>
    </message>
    <message>
        <source>Yacc/Bison</source>
        <translation>Yacc/Bison</translation>
    </message>
    <message>
        <source>Z80 Assembly</source>
        <translation>Z80 Assembly</translation>
    </message>
    <message>
        <source>crontab</source>
        <translation>crontab</translation>
    </message>
    <message>
        <source>crypttab</source>
        <translation>crypttab</translation>
    </message>
    <message>
        <source>fstab</source>
        <translation>fstab</translation>
    </message>
    <message>
        <source>hosts</source>
        <translation>hosts</translation>
    </message>
    <message>
        <source>jq</source>
        <translation>jq</translation>
    </message>
    <message>
        <source>logrotate</source>
        <translation>logrotate</translation>
    </message>
    <message>
        <source>q</source>
        <translation>q</translation>
    </message>
    <message>
        <source>sed</source>
        <translation>sed</translation>
    </message>
    <message>
        <source>sudoers</source>
        <translation>sudoers</translation>
    </message>
    <message>
        <source>tmux</source>
        <translation>tmux</translation>
    </message>
    <message>
        <source>udev Rules</source>
        <translation>udev Rules</translation>
    </message>
    <message>
        <source>ABC</source>
        <translation>ABC</translation>
    </message>
    <message>
        <source>APT Sources</source>
        <translation>APT Sources</translation>
    </message>
    <message>
        <source>Autoconf</source>
        <translation>Autoconf</translation>
    </message>
    <message>
        <source>Automake</source>
        <translation>Automake</translation>
    </message>
    <message>
        <source>BBCode</source>
        <translation>BBCode</translation>
    </message>
    <message>
        <source>BibTeX</source>
        <translation>BibTeX</translation>
    </message>
    <message>
        <source>BitBake</source>
        <translation>BitBake</translation>
    </message>
    <message>
        <source>CODEOWNERS</source>
        <translation>CODEOWNERS</translation>
    </message>
    <message>
        <source>CUE Sheet</source>
        <translation>CUE Sheet</translation>
    </message>
    <message>
        <source>ConTeXt</source>
        <translation>ConTeXt</translation>
    </message>
    <message>
        <source>Cypher</source>
        <translation>Cypher</translation>
    </message>
    <message>
        <source>D2 Diagram</source>
        <translation>D2 Diagram</translation>
    </message>
    <message>
        <source>Debian Changelog</source>
        <translation>Debian Changelog</translation>
    </message>
    <message>
        <source>Debian Control</source>
        <translation>Debian Control</translation>
    </message>
    <message>
        <source>Debian Copyright</source>
        <translation>Debian Copyright</translation>
    </message>
    <message>
        <source>Device Tree</source>
        <translation>Device Tree</translation>
    </message>
    <message>
        <source>Djot</source>
        <translation>Djot</translation>
    </message>
    <message>
        <source>Doxyfile</source>
        <translation>Doxyfile</translation>
    </message>
    <message>
        <source>FASTA</source>
        <translation>FASTA</translation>
    </message>
    <message>
        <source>G-code</source>
        <translation>G-code</translation>
    </message>
    <message>
        <source>GDB Script</source>
        <translation>GDB Script</translation>
    </message>
    <message>
        <source>Gemtext</source>
        <translation>Gemtext</translation>
    </message>
    <message>
        <source>Gentoo Ebuild</source>
        <translation>Gentoo Ebuild</translation>
    </message>
    <message>
        <source>Gettext PO</source>
        <translation>Gettext PO</translation>
    </message>
    <message>
        <source>Gherkin</source>
        <translation>Gherkin</translation>
    </message>
    <message>
        <source>Git Mailmap</source>
        <translation>Git Mailmap</translation>
    </message>
    <message>
        <source>Git Rebase Todo</source>
        <translation>Git Rebase Todo</translation>
    </message>
    <message>
        <source>Go Module</source>
        <translation>Go Module</translation>
    </message>
    <message>
        <source>Graphviz DOT</source>
        <translation>Graphviz DOT</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Hjson</source>
        <translation>Hjson</translation>
    </message>
    <message>
        <source>JSON with Comments</source>
        <translation>JSON with Comments</translation>
    </message>
    <message>
        <source>JSON5</source>
        <translation>JSON5</translation>
    </message>
    <message>
        <source>Kconfig</source>
        <translation>Kconfig</translation>
    </message>
    <message>
        <source>LDIF</source>
        <translation>LDIF</translation>
    </message>
    <message>
        <source>Linker Script</source>
        <translation>Linker Script</translation>
    </message>
    <message>
        <source>M3U</source>
        <translation>M3U</translation>
    </message>
    <message>
        <source>M4</source>
        <translation>M4</translation>
    </message>
    <message>
        <source>MediaWiki</source>
        <translation>MediaWiki</translation>
    </message>
    <message>
        <source>Mermaid</source>
        <translation>Mermaid</translation>
    </message>
    <message>
        <source>MetaPost</source>
        <translation>MetaPost</translation>
    </message>
    <message>
        <source>N-Triples</source>
        <translation>N-Triples</translation>
    </message>
    <message>
        <source>Ninja</source>
        <translation>Ninja</translation>
    </message>
    <message>
        <source>PGN</source>
        <translation>PGN</translation>
    </message>
    <message>
        <source>PKGBUILD</source>
        <translation>PKGBUILD</translation>
    </message>
    <message>
        <source>Perl POD</source>
        <translation>Perl POD</translation>
    </message>
    <message>
        <source>PlantUML</source>
        <translation>PlantUML</translation>
    </message>
    <message>
        <source>Procfile</source>
        <translation>Procfile</translation>
    </message>
    <message>
        <source>PromQL</source>
        <translation>PromQL</translation>
    </message>
    <message>
        <source>Protocol Buffers Text Format</source>
        <translation>Protocol Buffers Text Format</translation>
    </message>
    <message>
        <source>QMake</source>
        <translation>QMake</translation>
    </message>
    <message>
        <source>R documentation</source>
        <translation>R documentation</translation>
    </message>
    <message>
        <source>RELAX NG Compact</source>
        <translation>RELAX NG Compact</translation>
    </message>
    <message>
        <source>RPM Spec</source>
        <translation>RPM Spec</translation>
    </message>
    <message>
        <source>RTF</source>
        <translation>RTF</translation>
    </message>
    <message>
        <source>Roff</source>
        <translation>Roff</translation>
    </message>
    <message>
        <source>SubRip</source>
        <translation>SubRip</translation>
    </message>
    <message>
        <source>SubStation Alpha</source>
        <translation>SubStation Alpha</translation>
    </message>
    <message>
        <source>Texinfo</source>
        <translation>Texinfo</translation>
    </message>
    <message>
        <source>Textile</source>
        <translation>Textile</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Turtle</translation>
    </message>
    <message>
        <source>Typst</source>
        <translation>Typst</translation>
    </message>
    <message>
        <source>Valgrind Suppressions</source>
        <translation>Valgrind Suppressions</translation>
    </message>
    <message>
        <source>Wavefront MTL</source>
        <translation>Wavefront MTL</translation>
    </message>
    <message>
        <source>Wavefront OBJ</source>
        <translation>Wavefront OBJ</translation>
    </message>
    <message>
        <source>WebVTT</source>
        <translation>WebVTT</translation>
    </message>
    <message>
        <source>XML DTD</source>
        <translation>XML DTD</translation>
    </message>
    <message>
        <source>dotenv</source>
        <translation>dotenv</translation>
    </message>
    <message>
        <source>iCalendar</source>
        <translation>iCalendar</translation>
    </message>
    <message>
        <source>justfile</source>
        <translation>justfile</translation>
    </message>
    <message>
        <source>pip Requirements</source>
        <translation>pip Requirements</translation>
    </message>
    <message>
        <source>vCard</source>
        <translation>vCard</translation>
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
    <message>
        <source>it is larger than %1 MB</source>
        <translation>it is larger than %1 MB</translation>
    </message>
    <message>
        <source>it took longer than %1 s</source>
        <translation>it took longer than %1 s</translation>
    </message>
    <message>
        <source>no data arrived for %1 s</source>
        <translation>no data arrived for %1 s</translation>
    </message>
    <message>
        <source>Could not fetch the list of syntax definition updates from %1: %2</source>
        <translation>Could not fetch the list of syntax definition updates from %1: %2</translation>
    </message>
    <message>
        <source>The list of syntax definition updates from %1 is not readable: %2</source>
        <translation>The list of syntax definition updates from %1 is not readable: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>it is empty</translation>
    </message>
    <message>
        <source>The update list gives no valid address for &apos;%1&apos;</source>
        <translation>The update list gives no valid address for &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Not downloading &apos;%1&apos; from %2: only https is used</source>
        <translation>Not downloading &apos;%1&apos; from %2: only https is used</translation>
    </message>
    <message>
        <source>Could not download &apos;%1&apos; from %2: %3</source>
        <translation>Could not download &apos;%1&apos; from %2: %3</translation>
    </message>
    <message>
        <source>Not saving &apos;%1&apos; from %2: &quot;%3&quot; is not a plain .xml file name</source>
        <translation>Not saving &apos;%1&apos; from %2: &quot;%3&quot; is not a plain .xml file name</translation>
    </message>
    <message>
        <source>Not using the download of &apos;%1&apos; from %2: it is not a syntax definition (%3)</source>
        <translation>Not using the download of &apos;%1&apos; from %2: it is not a syntax definition (%3)</translation>
    </message>
    <message>
        <source>Not using the download of &apos;%1&apos; from %2: it holds &apos;%3&apos; version %4, but the update list announced &apos;%1&apos; version %5</source>
        <translation>Not using the download of &apos;%1&apos; from %2: it holds &apos;%3&apos; version %4, but the update list announced &apos;%1&apos; version %5</translation>
    </message>
    <message>
        <source>Not replacing %1 with &apos;%2&apos;: it holds %3</source>
        <translation>Not replacing %1 with &apos;%2&apos;: it holds %3</translation>
    </message>
    <message>
        <source>the syntax definition &apos;%1&apos;</source>
        <translation>the syntax definition &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no syntax definition</source>
        <translation>no syntax definition</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Could not write %1: %2</translation>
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
