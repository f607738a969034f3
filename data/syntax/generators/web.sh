#!/bin/sh
# Regenerates the JavaScript, TypeScript and CSS/HTML families from their templates.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/..}
g="python3 $here/gen.py"
$g $here/javascript.xml.in $out/javascript.xml interpreters='interpreters="node;nodejs;bun;qjs;gjs;rhino" ' ts=0 jsx=1 name=JavaScript alternativeNames="js;ECMAScript;Node.js" \
  header="  JavaScript (ECMAScript 2024, Node.js and browsers), with JSX elements,
  which React code uses in plain .js files too." ts_note="" priority=0 \
  extensions="*.js;*.mjs;*.cjs;*.es6;*.jsm;*.javascript;*.pac;.eslintrc.js;.prettierrc.js;Jakefile" \
  mimetype="text/javascript;application/javascript;application/x-javascript;application/ecmascript;text/ecmascript"
$g $here/javascript.xml.in $out/typescript.xml interpreters='interpreters="ts-node;deno;tsx" ' ts=1 jsx=0 name=TypeScript alternativeNames="ts" \
  header="  TypeScript: JavaScript with type annotations, generics, interfaces, enums,
  decorators and declaration files (.d.ts)." ts_note="; a \"<\" at the start of
  an expression opens type arguments (a type assertion or the type parameters
  of a generic arrow function)" priority=0 \
  extensions="*.ts;*.mts;*.cts;*.d.ts;*.d.mts;*.d.cts" \
  mimetype="application/typescript;application/x-typescript;text/typescript;text/x-typescript"
$g $here/javascript.xml.in $out/typescript-react.xml interpreters='' ts=1 jsx=1 name="TypeScript React (TSX)" alternativeNames="tsx" \
  header="  TypeScript with JSX elements (.tsx). Type parameters of a generic arrow
  function are told apart from an element by a \",\" or \"extends\" after the
  first name: <T,>(x: T) => x." ts_note="" priority=0 \
  extensions="*.tsx" \
  mimetype="text/tsx;text/x-tsx;application/x-typescript-react"
$g $here/css.xml.in $out/css.xml scss=0 less=0 entries=1 name=CSS alternativeNames="Cascading Style Sheets" valuechar="[^;{}]" \
  header="  CSS: selectors, at-rules, declarations, nesting and custom properties." top_note="" \
  extensions="*.css" mimetype="text/css"
$g $here/css.xml.in $out/scss.xml scss=1 less=0 entries=0 name=SCSS alternativeNames="Sass" valuechar="(?:[^;{}#]|#(?!\\{)|#\\{[^}]*\\})" \
  header="  SCSS (Sass with CSS syntax): variables, nesting, mixins, functions,
  control directives, placeholders and #{} interpolation." top_note=", variable declarations" \
  extensions="*.scss" mimetype="text/x-scss;text/scss"
$g $here/css.xml.in $out/less.xml scss=0 less=1 entries=0 name=LESS alternativeNames="Less" valuechar="(?:[^;{}@]|@(?!\\{)|@\\{[^}]*\\})" \
  header="  LESS: variables, mixins with guards, operations, escaping and @{}
  interpolation." top_note=", variable declarations" \
  extensions="*.less" mimetype="text/x-less;text/less"
# The languages of <script> and <style> as the pages that embed them see them: hidden
# variants whose every context ends at the page's end tag (and, for PHP pages, switches
# into PHP at <?php and <?=), so that broken code in them never runs past the tag.
for v in "html:script:HTML" "php:php-script:PHP"; do
  file=${v%%:*}; rest=${v#*:}; hook=${rest%%:*}; page=${rest#*:}
  $g $here/javascript.xml.in $out/javascript-$file.xml interpreters='' ts=0 jsx=1 name="JavaScript in $page" alternativeNames="" \
    header="  JavaScript in the <script> elements of $page pages: the JavaScript definition
  with the end tag (and PHP's tags) recognised in every context." ts_note="" priority=0 \
    extensions="" mimetype="" hook=$hook
done
$g $here/javascript.xml.in $out/javascript-vue.xml interpreters='' ts=0 jsx=0 name="JavaScript in Vue" alternativeNames="" \
  header="  JavaScript in the {{ }} interpolations of Vue templates: the JavaScript
  definition with \"}}\" ending every context, as the template's parser ends them." ts_note="" priority=0 \
  extensions="" mimetype="" hook=interpolation
$g $here/javascript.xml.in $out/typescript-html.xml interpreters='' ts=1 jsx=0 name="TypeScript in HTML" alternativeNames="" \
  header="  TypeScript in <script lang=\"ts\"> elements: the TypeScript definition with the
  end tag recognised in every context." ts_note="" priority=0 \
  extensions="" mimetype="" hook=script
$g $here/javascript.xml.in $out/typescript-react-html.xml interpreters='' ts=1 jsx=1 name="TypeScript React (TSX) in HTML" alternativeNames="" \
  header="  TSX in <script lang=\"tsx\"> elements: the TSX definition with the end tag
  recognised in every context." ts_note="" priority=0 \
  extensions="" mimetype="" hook=script
for v in "html:style:HTML" "php:php-style:PHP"; do
  file=${v%%:*}; rest=${v#*:}; hook=${rest%%:*}; page=${rest#*:}
  $g $here/css.xml.in $out/css-$file.xml scss=0 less=0 entries=0 name="CSS in $page" alternativeNames="" valuechar="[^;{}]" \
    header="  CSS in the <style> elements of $page pages: the CSS definition with the end
  tag (and PHP's tags) recognised in every context." top_note="" \
    extensions="" mimetype="" hook=$hook
done
$g $here/css.xml.in $out/scss-html.xml scss=1 less=0 entries=0 name="SCSS in HTML" alternativeNames="" valuechar="(?:[^;{}#]|#(?!\\{)|#\\{[^}]*\\})" \
  header="  SCSS in <style lang=\"scss\"> elements: the SCSS definition with the end tag
  recognised in every context." top_note=", variable declarations" \
  extensions="" mimetype="" hook=style
$g $here/css.xml.in $out/less-html.xml scss=0 less=1 entries=0 name="LESS in HTML" alternativeNames="" valuechar="(?:[^;{}@]|@(?!\\{)|@\\{[^}]*\\})" \
  header="  LESS in <style lang=\"less\"> elements: the LESS definition with the end tag
  recognised in every context." top_note=", variable declarations" \
  extensions="" mimetype="" hook=style
$g $here/html.xml.in $out/html.xml interpreters='' php=0 vue=0 name=HTML alternativeNames="htm;XHTML" section=Markup directive_note="" \
  header="  HTML5 (and XHTML) with embedded CSS in <style> and style=\"\", and
  JavaScript in <script> and on* event attributes." \
  extensions="*.html;*.htm;*.shtml;*.shtm;*.xhtml;*.xht;*.hta;*.htc;*.ejs.html" mimetype="text/html;application/xhtml+xml"
$g $here/html.xml.in $out/php.xml interpreters='interpreters="php" ' php=1 vue=0 name=PHP alternativeNames="php5;php7;php8" section=Scripts directive_note="" \
  header="  PHP: an HTML document in which <?php ... ?> and <?= ... ?> switch into
  PHP code, also inside tags, attribute values, scripts and styles. The PHP
  part covers comments, doc comments, attributes, single- and double-quoted
  strings with interpolation, heredoc and nowdoc." \
  extensions="*.php;*.php3;*.php4;*.php5;*.php7;*.php8;*.phps;*.phpt;*.phtml;*.ctp" \
  mimetype="application/x-php;text/x-php;application/x-httpd-php;application/x-httpd-php-source;text/php"
$g $here/html.xml.in $out/vue.xml interpreters='' php=0 vue=1 name=Vue alternativeNames="vue.js;Vue SFC" section=Markup directive_note=" and Vue directives" \
  header="  Vue single-file components: the template as HTML with {{ }} interpolation
  and directives (v-if, :prop, @event, #slot) as JavaScript; <script> as
  JavaScript or, with lang=\"ts\", TypeScript; <style> as CSS, SCSS or LESS." \
  extensions="*.vue" mimetype="text/x-vue;text/vue"
