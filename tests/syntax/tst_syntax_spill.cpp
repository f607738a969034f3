// One typo must not recolour the rest of a file. For every bundled definition a table in
// spill/ names a sample, an error of a kind the language itself ends at the end of the line or
// of the statement (an unclosed one-line string, a stray quote or bracket), where to insert it,
// and after how many lines the highlighting must be the same as without it:
//
//   definition<TAB>sample<TAB>line:column<TAB>text<TAB>lines that may differ after it
//   definition<TAB>none<TAB>why the language has no such error
//
// Lines and columns count from 1; the column "$" is the end of the line; "\t" and "\\" in the
// text stand for a tab and a backslash.
#include "definition.h"
#include "repository.h"
#include "syntaxdump.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

using namespace Lexora;

namespace
{
struct Entry {
    QString table;
    int tableLine = 0;
    QString definition;
    QString sample; // "none" for a definition without such an error
    QString reason;
    int line = 0;
    int column = 0; // 0: the end of the line
    QString text;
    int settle = 0;
    QString problem; // what is malformed about the entry, if anything
};

QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

QString unescaped(const QString &text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\\' && i + 1 < text.size() && (text.at(i + 1) == u't' || text.at(i + 1) == u'\\')) {
            result += text.at(i + 1) == u't' ? QLatin1Char('\t') : QLatin1Char('\\');
            ++i;
        } else {
            result += text.at(i);
        }
    }
    return result;
}

Entry parseEntry(const QString &table, int tableLine, const QString &line)
{
    Entry entry;
    entry.table = table;
    entry.tableLine = tableLine;
    const QStringList fields = line.split(QLatin1Char('\t'));
    entry.definition = fields.value(0);
    entry.sample = fields.value(1);
    if (entry.sample == QLatin1String("none")) {
        entry.reason = fields.mid(2).join(QLatin1Char(' ')).trimmed();
        if (entry.reason.isEmpty()) {
            entry.problem = QStringLiteral("a \"none\" entry needs its reason");
        }
        return entry;
    }
    if (fields.size() != 5) {
        entry.problem = QStringLiteral("expected five tab-separated fields");
        return entry;
    }
    static const QRegularExpression where(QStringLiteral("^([1-9][0-9]*):([1-9][0-9]*|\\$)$"));
    const auto m = where.match(fields.at(2));
    bool settleOk = false;
    entry.settle = fields.at(4).toInt(&settleOk);
    if (!m.hasMatch()) {
        entry.problem = QStringLiteral("the place is line:column or line:$");
    } else if (fields.at(3).isEmpty()) {
        entry.problem = QStringLiteral("the error to insert is empty");
    } else if (!settleOk || entry.settle < 0) {
        entry.problem = QStringLiteral("the last field is a number of lines");
    }
    entry.line = m.captured(1).toInt();
    entry.column = m.captured(2) == QLatin1String("$") ? 0 : m.captured(2).toInt();
    entry.text = unescaped(fields.at(3));
    return entry;
}

QList<Entry> readEntries()
{
    QList<Entry> entries;
    const QDir tables(QStringLiteral(LEXORA_TEST_DIR "/spill"));
    for (const QFileInfo &table : tables.entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        const QStringList lines = readFile(table.absoluteFilePath()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            if (!lines.at(i).trimmed().isEmpty() && !lines.at(i).startsWith(QLatin1Char('#'))) {
                entries << parseEntry(table.fileName(), i + 1, lines.at(i));
            }
        }
    }
    return entries;
}

// The names of the formats of one dumped line, without the text: "<Comment>x</><String>y</>"
// gives "Comment String".
QString formatsOf(const QString &dumpedLine)
{
    static const QRegularExpression tag(QStringLiteral("<([^/<>][^<>]*)>"));
    QStringList names;
    for (const auto &m : tag.globalMatch(dumpedLine)) {
        names << m.captured(1);
    }
    return names.join(QLatin1Char(' '));
}
}

Q_DECLARE_METATYPE(Entry)

class SyntaxSpillTest : public QObject
{
    Q_OBJECT

private:
    Repository m_repository;

private Q_SLOTS:
    // Every bundled definition has exactly one entry, and every entry is well-formed and names
    // a definition that exists.
    void everyDefinitionHasAnEntry()
    {
        const QList<Entry> entries = readEntries();
        QMap<QString, QString> seen;
        QStringList problems;
        for (const Entry &entry : entries) {
            const QString where = entry.table + QLatin1Char(':') + QString::number(entry.tableLine);
            if (!entry.problem.isEmpty()) {
                problems << where + QStringLiteral(": ") + entry.problem;
            }
            if (seen.contains(entry.definition)) {
                problems << where + QStringLiteral(": a second entry for ") + entry.definition + QStringLiteral(" (the first is at ") + seen.value(entry.definition)
                        + QLatin1Char(')');
            }
            seen.insert(entry.definition, where);
            if (m_repository.definitionForName(entry.definition).name() != entry.definition) {
                problems << where + QStringLiteral(": no definition is named ") + entry.definition;
            }
        }
        // The samples each definition highlights, to suggest one in the message.
        QMap<QString, QStringList> samples;
        const QStringList tableLines = readFile(QStringLiteral(LEXORA_TEST_DIR "/sample-definitions.txt")).split(QLatin1Char('\n'));
        QMap<QString, QString> chosen;
        for (const QString &line : tableLines) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (!line.startsWith(QLatin1Char('#')) && fields.size() == 2) {
                chosen.insert(fields.at(0), fields.at(1));
            }
        }
        const QDir inputs(QStringLiteral(LEXORA_TEST_DIR "/input"));
        for (const QString &name : inputs.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
            samples[chosen.contains(name) ? chosen.value(name) : m_repository.definitionForFileName(name).name()] << name;
        }
        for (const Definition &definition : m_repository.definitions()) {
            if (!seen.contains(definition.name())) {
                problems << QStringLiteral("no entry for %1: add a line to a table in tests/syntax/spill/, either\n"
                                           "    %1<TAB>SAMPLE<TAB>LINE:COLUMN<TAB>ERROR<TAB>LINES\n"
                                           "  (an error the language ends at the line or statement end, inserted into tests/syntax/input/SAMPLE near the top,\n"
                                           "  and after how many lines the rest must be coloured as without it), or\n"
                                           "    %1<TAB>none<TAB>REASON\n"
                                           "  samples of %1: %2")
                                .arg(definition.name(), samples.value(definition.name()).join(QStringLiteral(", ")));
            }
        }
        if (!problems.isEmpty()) {
            QFAIL(qPrintable(problems.join(QLatin1Char('\n'))));
        }
    }

    void errorDoesNotSpill_data()
    {
        QTest::addColumn<Entry>("entry");
        bool any = false;
        for (const Entry &entry : readEntries()) {
            if (entry.sample != QLatin1String("none") && entry.problem.isEmpty()) {
                QTest::newRow(qPrintable(entry.definition)) << entry;
                any = true;
            }
        }
        if (!any) {
            QTest::newRow("no entries") << Entry();
        }
    }

    void errorDoesNotSpill()
    {
        QFETCH(Entry, entry);
        if (entry.definition.isEmpty()) {
            QSKIP("no entries");
        }
        const Definition definition = m_repository.definitionForName(entry.definition);
        QVERIFY2(definition.isValid(), qPrintable(QStringLiteral("no definition ") + entry.definition));
        const QString samplePath = QStringLiteral(LEXORA_TEST_DIR "/input/") + entry.sample;
        QVERIFY2(QFile::exists(samplePath), qPrintable(QStringLiteral("no sample ") + samplePath));

        const QString original = readFile(samplePath);
        QStringList lines = original.split(QLatin1Char('\n'));
        QVERIFY2(entry.line <= lines.size(), qPrintable(QStringLiteral("%1 has no line %2").arg(entry.sample).arg(entry.line)));
        QString &line = lines[entry.line - 1];
        const int column = entry.column == 0 ? int(line.size()) : entry.column - 1;
        QVERIFY2(column <= line.size(), qPrintable(QStringLiteral("line %1 of %2 has no column %3").arg(entry.line).arg(entry.sample).arg(entry.column)));
        line.insert(column, entry.text);

        const QStringList expected = dumpHighlighting(m_repository, definition, original).split(QLatin1Char('\n'));
        const QStringList actual = dumpHighlighting(m_repository, definition, lines.join(QLatin1Char('\n'))).split(QLatin1Char('\n'));
        QCOMPARE(actual.size(), expected.size());

        // An error the highlighter does not even see on its own line tests nothing.
        const int errorLine = entry.line - 1;
        QVERIFY2(formatsOf(actual.at(errorLine)) != formatsOf(expected.at(errorLine)),
                 qPrintable(QStringLiteral("the error leaves the formats of line %1 unchanged; put it into code:\n  %2").arg(entry.line).arg(actual.at(errorLine))));

        for (int i = errorLine + 1 + entry.settle; i < expected.size(); ++i) {
            if (actual.at(i) != expected.at(i)) {
                QFAIL(qPrintable(QStringLiteral("%1 inserted into line %2 of %3 still changes line %4\n  without it: %5\n  with it:    %6")
                                     .arg(entry.text)
                                     .arg(entry.line)
                                     .arg(entry.sample)
                                     .arg(i + 1)
                                     .arg(expected.at(i), actual.at(i))));
            }
        }
    }
};

QTEST_GUILESS_MAIN(SyntaxSpillTest)

#include "tst_syntax_spill.moc"
