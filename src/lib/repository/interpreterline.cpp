/*
 * Turns a script's first line into a program name by splitting it into words and, behind env,
 * skipping env's own options and assignments until the real program turns up. A second function
 * cuts a version off such a name. Finding nothing gives an empty string in the first and the
 * unchanged name in the second.
 */
#include "interpreterline_p.h"

#include <QList>

using namespace Lexora;

namespace
{
QStringView baseName(QStringView path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash >= 0 ? path.mid(slash + 1) : path;
}

// env's options that take the next word as their value.
bool takesValue(QStringView option)
{
    return option == u"-u" || option == u"--unset" || option == u"-C" || option == u"--chdir" || option == u"-P";
}
}

QString InterpreterLine::programName(QStringView firstLine)
{
    if (!firstLine.startsWith(u"#!")) {
        return QString();
    }
    const QList<QStringView> words = firstLine.mid(2).split(u' ', Qt::SkipEmptyParts);
    QList<QStringView> parts;
    for (QStringView word : words) {
        for (QStringView part : word.split(u'\t', Qt::SkipEmptyParts)) {
            parts.push_back(part.trimmed());
        }
    }
    if (parts.isEmpty()) {
        return QString();
    }
    QStringView program = baseName(parts.first());
    if (program != u"env") {
        return program.toString();
    }
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QStringView word = parts.at(i);
        if (word.startsWith(u"-S") && word.size() > 2) {
            // "-Spython3": the split string follows the option directly.
            return baseName(word.mid(2)).toString();
        }
        // A bare "-S" is skipped here as well, so the next word is taken as the program.
        // "--unset=X" carries its value itself and needs no further skip.
        if (word.startsWith(u'-')) {
            if (takesValue(word)) {
                ++i;
            }
            continue;
        }
        if (word.contains(u'=')) {
            continue;
        }
        return baseName(word).toString();
    }
    return QString();
}

QString InterpreterLine::withoutVersion(const QString &program)
{
    // The version starts at the first digit after a letter, optionally behind "-" or "_";
    // everything from there on goes ("perl5.36-x86_64-linux-gnu" is perl).
    for (qsizetype i = 1; i < program.size(); ++i) {
        if (!program.at(i).isDigit()) {
            continue;
        }
        // For "guile-3.0" the first digit is at 6; stepping back over "-" makes end 5, behind the
        // "e", and leaves "guile".
        qsizetype end = i;
        if (program.at(end - 1) == u'-' || program.at(end - 1) == u'_') {
            --end;
        }
        if (end > 0 && program.at(end - 1).isLetter()) {
            return program.left(end);
        }
        // Only the first digit past index 0 decides, so "7z" comes back whole.
        return program;
    }
    return program;
}
