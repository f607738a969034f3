/*
 * Recognises a format from the start of a text by trying tests in a fixed order and returning the
 * name for the first that holds, or an empty string. Most tests look at the first 40 lines, split
 * once by firstLines into views of the caller's text; JsonShape instead scans all of the text it
 * is given. The order matters where openings overlap, as with patches and mail, which patchOrMail
 * settles in one place.
 */
#include "contentsignature_p.h"

#include <QList>
#include <QRegularExpression>

using namespace Lexora;

namespace
{
// The first lines of the text, without their line breaks.
QList<QStringView> firstLines(QStringView text, int count)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    // With <= a final line break still yields an empty last line: "a\n" gives "a" and "", and an
    // empty text gives one empty line. The break below ends the loop once the end of the text is
    // reached.
    while (lines.size() < count && start <= text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) {
            end = text.size();
        }
        QStringView line = text.mid(start, end - start);
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        lines.push_back(line);
        if (end == text.size()) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

bool matches(const QRegularExpression &expression, QStringView line)
{
    return expression.match(line).hasMatch();
}

// A JSON value, or several separated by white space (JSON Lines), as far as the text goes;
// a text cut short inside a value still counts when everything before the cut is valid.
class JsonShape
{
public:
    explicit JsonShape(QStringView text)
        : m_text(text)
    {
    }

    // The first value must be an object or an array, since a lone number or word proves nothing.
    // When value() fails, m_cut tells the two reasons apart: {"a": [1, 2 runs out of text and
    // counts as JSON, {a: 1} is an error and does not.
    bool looksLikeJson()
    {
        skipSpace();
        if (atEnd() || (peek() != u'{' && peek() != u'[')) {
            return false;
        }
        while (!atEnd()) {
            if (!value(0)) {
                return m_cut;
            }
            skipSpace();
        }
        return true;
    }

private:
    // Bounds the recursion between value() and container(), and so the stack: the 257th nested
    // container makes the text no JSON.
    static constexpr int MaxDepth = 256;

    bool atEnd() const
    {
        return m_pos >= m_text.size();
    }
    QChar peek() const
    {
        return m_text.at(m_pos);
    }
    void skipSpace()
    {
        while (!atEnd() && (peek() == u' ' || peek() == u'\t' || peek() == u'\n' || peek() == u'\r')) {
            ++m_pos;
        }
    }
    // Running out of text inside a value is a cut, not an error.
    bool cut()
    {
        m_cut = true;
        return false;
    }
    // Skips white space; at the end of the text, a cut.
    bool more()
    {
        skipSpace();
        return !atEnd() || cut();
    }

    bool value(int depth)
    {
        if (!more()) {
            return false;
        }
        const QChar c = peek();
        if (c == u'{' || c == u'[') {
            return container(depth);
        }
        if (c == u'"') {
            return string();
        }
        if (c == u'-' || c.isDigit()) {
            return number();
        }
        for (const QStringView literal : {QStringView(u"true"), QStringView(u"false"), QStringView(u"null")}) {
            const QStringView rest = m_text.mid(m_pos);
            if (rest.startsWith(literal)) {
                m_pos += literal.size();
                return true;
            }
            // The rest of the text is a beginning of the literal, such as "tru", so the text ended
            // inside the word. The rest is not empty here, as more() has succeeded.
            if (literal.startsWith(rest)) {
                m_pos = m_text.size();
                return cut();
            }
        }
        return false;
    }

    // Starts on the opening bracket and, on success, ends just after the closing one.
    bool container(int depth)
    {
        if (depth >= MaxDepth) {
            return false;
        }
        const bool object = peek() == u'{';
        const QChar close = object ? u'}' : u']';
        ++m_pos;
        if (!more()) {
            return false;
        }
        // Only an empty container may close here. After a comma the loop demands another member,
        // so [1,] is refused.
        if (peek() == close) {
            ++m_pos;
            return true;
        }
        for (;;) {
            if (object) {
                // Each step leaves the position where the next one expects it; where the text runs
                // out in between, more() or string() has already marked the cut.
                if (!more() || peek() != u'"' || !string() || !more() || peek() != u':') {
                    return false;
                }
                ++m_pos;
            }
            if (!value(depth + 1) || !more()) {
                return false;
            }
            if (peek() == close) {
                ++m_pos;
                return true;
            }
            if (peek() != u',') {
                return false;
            }
            ++m_pos;
        }
    }

    bool string()
    {
        ++m_pos;
        while (!atEnd()) {
            const QChar c = peek();
            if (c == u'"') {
                ++m_pos;
                return true;
            }
            // JSON allows no raw control characters in a string, so a line break before the
            // closing quote is an error, not a cut.
            if (c.unicode() < 0x20) {
                return false;
            }
            // Skipping the character after a backslash keeps \" from ending the string. If the
            // backslash is the last character, the position passes the end by one, which atEnd()
            // allows for.
            m_pos += c == u'\\' ? 2 : 1;
        }
        return cut();
    }

    bool number()
    {
        const qsizetype start = m_pos;
        // Takes every character a number may contain and leaves the order to the expression: 1.5e3
        // passes, 01 and 1-2 do not.
        while (!atEnd() && (peek().isDigit() || peek() == u'-' || peek() == u'+' || peek() == u'.' || peek() == u'e' || peek() == u'E')) {
            ++m_pos;
        }
        static const QRegularExpression shape(QStringLiteral("^-?(?:0|[1-9][0-9]*)(?:\\.[0-9]+)?(?:[eE][+-]?[0-9]+)?$"));
        // Checked before the shape, because a number cut after "1." or "2e" is incomplete rather
        // than wrong.
        if (atEnd()) {
            return cut();
        }
        return shape.match(m_text.mid(start, m_pos - start)).hasMatch();
    }

    QStringView m_text;
    qsizetype m_pos = 0;
    bool m_cut = false;
};

bool isYaml(const QList<QStringView> &lines)
{
    static const QRegularExpression directive(QStringLiteral("^%YAML[ \\t]+\\d"));
    static const QRegularExpression documentStart(QStringLiteral("^---[ \\t]*(?:#.*)?$"));
    static const QRegularExpression documentEnd(QStringLiteral("^(?:---|\\.\\.\\.)[ \\t]*$"));
    static const QRegularExpression entry(QStringLiteral("^[ \\t]*(?:- |-$|[A-Za-z0-9_\"'][^:#]*:(?:[ \\t]|$))"));
    if (lines.isEmpty()) {
        return false;
    }
    if (matches(directive, lines.first())) {
        return true;
    }
    // A line of three dashes is too common to decide alone, so the line after it must look like a
    // list item or a key.
    if (lines.size() < 2 || !matches(documentStart, lines.first()) || !matches(entry, lines.at(1))) {
        return false;
    }
    // Markdown and other front matter: "---", some YAML, "---", then text that is not YAML.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (!matches(documentEnd, lines.at(i))) {
            continue;
        }
        for (qsizetype j = i + 1; j < lines.size(); ++j) {
            if (!lines.at(j).trimmed().isEmpty()) {
                // The first line with text after the closing marker decides: "# Title" means front
                // matter of another format, "name: x" a second YAML document.
                return matches(entry, lines.at(j)) || matches(documentEnd, lines.at(j));
            }
        }
        return true;
    }
    return true;
}

// The first line must be one of the well-known headers, and the lines up to the first empty one
// must be headers or indented continuations. At least two well-known headers are needed, so "Date:
// x" followed by "Title: y" is not enough.
bool isMail(const QList<QStringView> &lines)
{
    static const QRegularExpression mailHeader(
        QStringLiteral("^(?:From|To|Cc|Subject|Date|Received|Return-Path|Message-I[Dd]|Delivered-To|Reply-To|MIME-Version|In-Reply-To|References):[ \\t]"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression anyHeader(QStringLiteral("^[A-Za-z][A-Za-z0-9-]*:[ \\t]|^[ \\t]+\\S"));
    if (lines.isEmpty() || !matches(mailHeader, lines.first())) {
        return false;
    }
    int headers = 0;
    for (const QStringView line : lines) {
        // A line of blanks is not empty and fails anyHeader below, so it rules mail out instead of
        // ending the headers.
        if (line.isEmpty()) {
            break;
        }
        if (!matches(anyHeader, line)) {
            return false;
        }
        headers += matches(mailHeader, line) ? 1 : 0;
    }
    return headers >= 2;
}

bool isSystemdUnit(const QList<QStringView> &lines)
{
    static const QRegularExpression section(
        QStringLiteral("^\\[(?:Unit|Service|Socket|Timer|Install|Mount|Automount|Path|Slice|Scope|Swap)\\][ \\t]*$"));
    static const QRegularExpression key(QStringLiteral(
        "^(?:Description|Documentation|After|Before|Requires|Wants|BindsTo|PartOf|Conflicts|WantedBy|RequiredBy|Type|ExecStart|ExecStop|"
        "ExecReload|Restart|User|Group|Environment|WorkingDirectory|ListenStream|OnCalendar|OnBootSec|Where|What)="));
    qsizetype i = 0;
    while (i < lines.size() && (lines.at(i).trimmed().isEmpty() || lines.at(i).startsWith(u'#') || lines.at(i).startsWith(u';'))) {
        ++i;
    }
    if (i == lines.size() || !matches(section, lines.at(i))) {
        return false;
    }
    // Other INI-style files may use a section name like [Path] too, so a known key has to follow.
    // It must touch its equals sign: "Type=simple" counts, "Type = simple" does not.
    for (++i; i < lines.size(); ++i) {
        if (matches(key, lines.at(i))) {
            return true;
        }
    }
    return false;
}

bool isLatex(const QList<QStringView> &lines)
{
    for (const QStringView line : lines) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'%')) {
            continue;
        }
        // The first line that is neither blank nor a comment decides; a document class further
        // down is not looked for.
        return trimmed.startsWith(u"\\documentclass") || trimmed.startsWith(u"\\documentstyle");
    }
    return false;
}

// Needs at least one line. Patches are tested before mail because the opening line of a git patch
// also matches the mbox expression.
QString patchOrMail(const QList<QStringView> &lines)
{
    static const QRegularExpression gitPatch(QStringLiteral("^From [0-9a-f]{40} Mon Sep 17 00:00:00 2001$"));
    static const QRegularExpression mbox(QStringLiteral("^From \\S+ +(?:Mon|Tue|Wed|Thu|Fri|Sat|Sun) (?:Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) +\\d+ \\d+:\\d+"));
    static const QRegularExpression hunk(QStringLiteral("^@@ -\\d+(?:,\\d+)? \\+\\d+(?:,\\d+)? @@"));
    static const QRegularExpression diffCommand(QStringLiteral("^diff (?:--git |-[A-Za-z]+ )"));
    const QStringView first = lines.first();
    // With a single line this is an empty view, so the tests that need a second line fail.
    const QStringView second = lines.size() > 1 ? lines.at(1) : QStringView();
    if (matches(gitPatch, first) || first.startsWith(u"diff --git ") || matches(hunk, first)) {
        return QStringLiteral("Diff");
    }
    // These openings are ambiguous alone and count only together with the line that follows them
    // in a patch.
    if ((first.startsWith(u"--- ") && second.startsWith(u"+++ ")) || (first.startsWith(u"Index: ") && second.startsWith(u"====="))
        || (matches(diffCommand, first) && second.startsWith(u"--- "))) {
        return QStringLiteral("Diff");
    }
    if (matches(mbox, first) || isMail(lines)) {
        return QStringLiteral("Email");
    }
    return QString();
}
}

QString ContentSignature::definitionName(QStringView head)
{
    // A byte order mark would keep every test anchored at the start from matching.
    if (head.startsWith(QChar(0xfeff))) {
        head = head.mid(1);
    }
    const QList<QStringView> lines = firstLines(head, 40);
    if (lines.isEmpty()) {
        return QString();
    }
    // White space is forgiven before XML and HTML only; the PHP and PostScript openings below must
    // be the very first characters.
    const QStringView start = head.trimmed();
    if (start.startsWith(u"<?xml")) {
        return QStringLiteral("XML");
    }
    if (start.startsWith(u"<!DOCTYPE html", Qt::CaseInsensitive) || start.startsWith(u"<html", Qt::CaseInsensitive)) {
        return QStringLiteral("HTML");
    }
    if (head.startsWith(u"<?php")) {
        return QStringLiteral("PHP");
    }
    if (head.startsWith(u"%!PS")) {
        return QStringLiteral("PostScript");
    }
    const QString patch = patchOrMail(lines);
    if (!patch.isEmpty()) {
        return patch;
    }
    if (isYaml(lines)) {
        return QStringLiteral("YAML");
    }
    if (isLatex(lines)) {
        return QStringLiteral("LaTeX");
    }
    if (isSystemdUnit(lines)) {
        return QStringLiteral("systemd Unit");
    }
    // Given the whole head, not the 40 lines, since a JSON text may be a single long line and the
    // head may end inside a value.
    if (JsonShape(head).looksLikeJson()) {
        return QStringLiteral("JSON");
    }
    return QString();
}
