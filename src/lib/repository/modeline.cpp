/*
 * Finds the language an editor mode line names and maps such a name to a definition name. A line
 * is tried as Emacs's form first and as vim's only when that gives nothing, so Emacs's wins where
 * both are present. The scanning works on views into the caller's line, and only the resulting
 * mode is copied into a string. The mode is returned as written; lower-casing happens later, in
 * the alias lookup.
 */
#include "modeline_p.h"

#include <QHash>

using namespace Lexora;

namespace
{
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Where a vim mode line starts in the line: "vim:" (optionally with a version, "vim700:",
// "vim>703:") at the start of the line or after a blank, "vi:" and "ex:" only after a blank.
// Returns the offset just after the colon, or -1.
qsizetype vimOptionsStart(QStringView line)
{
    // The shortest markers, "vi:" and "ex:", have three characters, so no later start could match.
    for (qsizetype i = 0; i + 3 <= line.size(); ++i) {
        const bool afterBlank = i > 0 && isBlank(line.at(i - 1));
        if (i > 0 && !afterBlank) {
            continue;
        }
        const QStringView rest = line.mid(i);
        // Only "vim" ignores case; "vi:" and "ex:" must be lower case.
        if (rest.startsWith(u"vim", Qt::CaseInsensitive)) {
            qsizetype j = 3;
            if (j < rest.size() && (rest.at(j) == u'<' || rest.at(j) == u'>' || rest.at(j) == u'=')) {
                ++j;
            }
            // The digits are optional. In "vim>703:" at offset 0, j goes from 3 over ">" to 4 and
            // over the digits to 7, where the colon is, so the options start at 8.
            while (j < rest.size() && rest.at(j).isDigit()) {
                ++j;
            }
            // Without the colon this was just a word that begins with "vim"; the scan goes on, as
            // a real marker may still follow in the same line.
            if (j < rest.size() && rest.at(j) == u':') {
                return i + j + 1;
            }
        } else if (afterBlank && (rest.startsWith(u"vi:") || rest.startsWith(u"ex:"))) {
            return i + 3;
        }
    }
    return -1;
}

QString vimMode(QStringView line)
{
    const qsizetype start = vimOptionsStart(line);
    if (start < 0) {
        return QString();
    }
    QStringView options = line.mid(start).trimmed();
    // The "set" form ends at the next colon; the other form separates options by blanks or colons.
    bool setForm = false;
    // The blank belongs to the match: it keeps "setlocal" from being read as the "set" form, and
    // "se " from matching the start of "set ".
    for (const QStringView word : {QStringView(u"set "), QStringView(u"se ")}) {
        if (options.startsWith(word)) {
            options = options.mid(word.size());
            setForm = true;
            break;
        }
    }
    // Every matching option overwrites this, so the last one counts: "ft=c ft=cpp" gives "cpp".
    QString mode;
    qsizetype i = 0;
    while (i < options.size()) {
        // In the "set" form a colon is left in place here, because there it ends the options
        // instead of separating them.
        while (i < options.size() && (isBlank(options.at(i)) || (!setForm && options.at(i) == u':'))) {
            ++i;
        }
        // Text behind this colon, such as a closing comment sign, is not part of the options. The
        // break also keeps the loop finite: neither the skipping above nor the scan below moves
        // past a colon in this form.
        if (setForm && i < options.size() && options.at(i) == u':') {
            break;
        }
        const qsizetype begin = i;
        // A backslash escapes the next character, as in vim's own option values.
        while (i < options.size() && !isBlank(options.at(i)) && options.at(i) != u':') {
            // A backslash as the last character moves i one past the end. The length taken below
            // is therefore clamped to the size, and the outer loop still ends.
            i += options.at(i) == u'\\' ? 2 : 1;
        }
        const QStringView option = options.mid(begin, std::min(i, options.size()) - begin);
        const qsizetype equals = option.indexOf(u'=');
        // Switches without a value ("noet") and a word that starts with "=" have no key to compare
        // and are passed over.
        if (equals > 0) {
            const QStringView key = option.left(equals);
            if (key == u"ft" || key == u"filetype" || key == u"syntax" || key == u"syn") {
                // A compound file type ("c.doxygen") is named by its first part.
                QStringView value = option.mid(equals + 1);
                const qsizetype dot = value.indexOf(u'.');
                mode = (dot >= 0 ? value.left(dot) : value).toString();
            }
        }
    }
    return mode;
}

// Returns the text between the first two "-*-" markers when it holds no colon, or else the value
// of its first "mode" variable. Without a closing marker the line does not count.
QString emacsMode(QStringView line)
{
    const qsizetype open = line.indexOf(u"-*-");
    if (open < 0) {
        return QString();
    }
    // The search starts behind the opening marker, so that the two cannot share characters:
    // "-*-*-" is no pair.
    const qsizetype close = line.indexOf(u"-*-", open + 3);
    if (close < 0) {
        return QString();
    }
    // For "-*- python -*-" open is 0 and close is 11, so 8 characters from offset 3 are taken and
    // trimmed to "python".
    const QStringView variables = line.mid(open + 3, close - open - 3).trimmed();
    if (!variables.contains(u':')) {
        // "-*- python -*-": the whole text is the major mode.
        return variables.toString();
    }
    // "coding: utf-8; mode: python" is split into two assignments. The key of the second is
    // trimmed to "mode" and gives "python". Unlike in the vim form, the first match wins here.
    for (QStringView assignment : variables.split(u';')) {
        const qsizetype colon = assignment.indexOf(u':');
        if (colon > 0 && assignment.left(colon).trimmed().compare(u"mode", Qt::CaseInsensitive) == 0) {
            return assignment.mid(colon + 1).trimmed().toString();
        }
    }
    return QString();
}
}

QString ModeLine::modeOfLine(QStringView line)
{
    QString mode = emacsMode(line);
    // An Emacs line that sets only other variables, such as "-*- coding: utf-8 -*-", also arrives
    // here empty and still gets the vim search.
    if (mode.isEmpty()) {
        mode = vimMode(line);
    }
    return mode;
}

// The table is built once, on the first call, and lives until the program ends, so callers may
// keep the reference. New keys must be lower case, or definitionNameForMode() can never find them.
const QHash<QString, QString> &ModeLine::modeAliases()
{
    // Only the names editors use that no definition carries itself.
    static const QHash<QString, QString> names{
        {QStringLiteral("sh"), QStringLiteral("Bash")},
        {QStringLiteral("shell-script"), QStringLiteral("Bash")},
        {QStringLiteral("ksh"), QStringLiteral("Bash")},
        {QStringLiteral("bash"), QStringLiteral("Bash")},
        {QStringLiteral("c++"), QStringLiteral("C++")},
        {QStringLiteral("cpp"), QStringLiteral("C++")},
        {QStringLiteral("cs"), QStringLiteral("C#")},
        {QStringLiteral("csharp"), QStringLiteral("C#")},
        {QStringLiteral("objc"), QStringLiteral("Objective-C")},
        {QStringLiteral("objcpp"), QStringLiteral("Objective-C++")},
        {QStringLiteral("js"), QStringLiteral("JavaScript")},
        {QStringLiteral("js2"), QStringLiteral("JavaScript")},
        {QStringLiteral("js3"), QStringLiteral("JavaScript")},
        {QStringLiteral("javascriptreact"), QStringLiteral("JavaScript React (JSX)")},
        {QStringLiteral("rjsx"), QStringLiteral("JavaScript React (JSX)")},
        {QStringLiteral("typescriptreact"), QStringLiteral("TypeScript React (TSX)")},
        {QStringLiteral("make"), QStringLiteral("Makefile")},
        {QStringLiteral("makefile-gmake"), QStringLiteral("Makefile")},
        {QStringLiteral("makefile-bsdmake"), QStringLiteral("Makefile")},
        {QStringLiteral("makefile-automake"), QStringLiteral("Automake")},
        {QStringLiteral("automake"), QStringLiteral("Automake")},
        {QStringLiteral("config"), QStringLiteral("Autoconf")},
        {QStringLiteral("autoconf"), QStringLiteral("Autoconf")},
        {QStringLiteral("conf"), QStringLiteral("INI Files")},
        {QStringLiteral("conf-unix"), QStringLiteral("INI Files")},
        {QStringLiteral("conf-windows"), QStringLiteral("INI Files")},
        {QStringLiteral("dosini"), QStringLiteral("INI Files")},
        {QStringLiteral("confini"), QStringLiteral("INI Files")},
        {QStringLiteral("cperl"), QStringLiteral("Perl")},
        {QStringLiteral("elisp"), QStringLiteral("Emacs Lisp")},
        {QStringLiteral("emacs-lisp"), QStringLiteral("Emacs Lisp")},
        {QStringLiteral("lisp-interaction"), QStringLiteral("Emacs Lisp")},
        {QStringLiteral("lisp"), QStringLiteral("Common Lisp")},
        {QStringLiteral("enh-ruby"), QStringLiteral("Ruby")},
        {QStringLiteral("tex"), QStringLiteral("LaTeX")},
        {QStringLiteral("plaintex"), QStringLiteral("LaTeX")},
        {QStringLiteral("nxml"), QStringLiteral("XML")},
        {QStringLiteral("sgml"), QStringLiteral("XML")},
        {QStringLiteral("mhtml"), QStringLiteral("HTML")},
        {QStringLiteral("web"), QStringLiteral("HTML")},
        {QStringLiteral("gfm"), QStringLiteral("Markdown")},
        {QStringLiteral("rst"), QStringLiteral("reStructuredText")},
        {QStringLiteral("dosbatch"), QStringLiteral("Windows Batch")},
        {QStringLiteral("bat"), QStringLiteral("Windows Batch")},
        {QStringLiteral("ps1"), QStringLiteral("PowerShell")},
        {QStringLiteral("gitcommit"), QStringLiteral("Git Commit Message")},
        {QStringLiteral("gitconfig"), QStringLiteral("Git Config")},
        {QStringLiteral("gitignore"), QStringLiteral("Git Ignore")},
        {QStringLiteral("gitattributes"), QStringLiteral("Git Attributes")},
        {QStringLiteral("mail"), QStringLiteral("Email")},
        {QStringLiteral("message"), QStringLiteral("Email")},
        {QStringLiteral("patch"), QStringLiteral("Diff")},
        {QStringLiteral("systemd"), QStringLiteral("systemd Unit")},
        {QStringLiteral("terraform"), QStringLiteral("HCL (Terraform)")},
        {QStringLiteral("hcl"), QStringLiteral("HCL (Terraform)")},
        {QStringLiteral("vim"), QStringLiteral("Vim Script")},
        {QStringLiteral("f90"), QStringLiteral("Fortran")},
        {QStringLiteral("proto"), QStringLiteral("Protobuf")},
        {QStringLiteral("asm"), QStringLiteral("GNU Assembler")},
        {QStringLiteral("bzl"), QStringLiteral("Starlark")},
        {QStringLiteral("nroff"), QStringLiteral("roff")},
        {QStringLiteral("groff"), QStringLiteral("roff")},
        {QStringLiteral("bindzone"), QStringLiteral("DNS Zone")},
        {QStringLiteral("sshconfig"), QStringLiteral("OpenSSH Config")},
        {QStringLiteral("sshdconfig"), QStringLiteral("OpenSSH Config")},
        {QStringLiteral("debcontrol"), QStringLiteral("Debian Control")},
        {QStringLiteral("debchangelog"), QStringLiteral("Debian Changelog")},
        {QStringLiteral("debsources"), QStringLiteral("APT Sources")},
        {QStringLiteral("gitrebase"), QStringLiteral("Git Rebase Todo")},
        {QStringLiteral("xdefaults"), QStringLiteral("X Resources")},
        {QStringLiteral("mma"), QStringLiteral("Wolfram Language")},
        {QStringLiteral("postscr"), QStringLiteral("PostScript")},
        {QStringLiteral("pod"), QStringLiteral("Perl POD")},
    };
    return names;
}

QString ModeLine::definitionNameForMode(QStringView mode)
{
    // "JS2" is looked up as "js2" and gives "JavaScript"; a mode that is not in the table gives an
    // empty string.
    return modeAliases().value(mode.toString().toLower());
}
