// The checker's search for regular expressions whose search costs the square of the line length:
// the shapes it reports, and the cured forms it must leave alone.
#include "linearitycheck.h"

#include <QTest>

class LinearityCheckTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shapes_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("quadratic");
        auto row = [](const char *name, const char *pattern, bool quadratic) {
            QTest::newRow(name) << QString::fromUtf8(pattern) << quadratic;
        };
        // Every start inside a long word scans the rest of it again.
        row("name before a look-ahead", "[A-Za-z_]\\w*(?=\\s*\\()", true);
        row("suffix after a run", "[A-Za-z_]\\w*_t\\b", true);
        row("digits in a later alternative", "foo|\\d+(?=px)", true);
        row("run in a leading group", "(?:\\w+)\\s*=", true);
        row("run in an optional group", "(?<![\\w*])[a-z](?:[\\w.-]*[a-z])?_(?!\\w)", true);
        // A look-ahead or a lazy run that crosses words, from every word.
        row("look-ahead across words", "[\\w-]+(?=[^;{}]*\\{)", true);
        row("lazy run across words", "(?<![^\\s,\\[{])[^\\s,\\[\\]{}#:][^,\\[\\]{}#]*?(?=[ \\t]*:)", true);
        row("minimal makes a run lazy", "\\w[^,]+(?=:)", true);
        // A look-ahead that runs across words at every word the rule is tried at.
        row("negative look-ahead across words", "(?<![\\w-])[a-z][\\w-]*+(?=\\s*:)(?!\\s*:[^;{}]*\\{)", true);
        // A start at punctuation: inside a look-ahead, and where another alternative matches inside the run
        // so that the search begins again there.
        row("punctuation restart in a look-ahead", "\\[(?=[^\\]]*\\]=)", true);
        row("punctuation restart, another alternative inside the run", "<[^>]*>|\"[^\"]*\"", true);
        // Runs inside repeated groups, and repeated groups of single characters, at the start or further on.
        row("run in a repeated group at the start", "(?:\\w+\\.)+x", true);
        row("run in a group that may be left out", "(?:[a-z]+-)*[a-z]+:", true);
        row("run in a repeated group further on", "a(?:\\w+\\.)*;", true);
        row("repeated group of single characters", "(?:\\.\\w+)+\\(", true);
        row("look-behind that a later pass gets past", "(?<!\\w)(?:\\w+\\.)+x", true);
        row("escaped quote inside a string run", "\"(?:\\\\.|[^\"\\\\])*\":(?=\\s)", true);
        // The cures, and shapes that are linear as they stand.
        row("punctuation run in the match, one alternative", "<[^>]*>", false);
        row("other alternative takes the whole run", "<-+>|<-+|-+>|-{2,}", false);
        row("punctuation start that the run cannot hold", "\\{%[-+]?\\s*verbatim\\b[^%]*%\\}", false);
        row("punctuation run ended by what the match needs", "\\[[^\\]]*language\\s*=\\s*\\{?(?:Python|python)\\}?[^\\]]*\\]", false);
        row("look-behind before a repeated group", "(?<![\\w.])(?:\\w+\\.)+x", false);
        row("group left out matches anyway", "(?:[A-Za-z_][\\w']*\\.)*[A-Za-z_][\\w']*", false);
        row("later start is where the run stops", "\\+\\+\\+.*?\\+\\+\\+|(?<![\\w+])\\+(?=[^\\s+])[^+]*\\+", false);
        row("group gives a pass back to what follows", "(?<![\\w'])[A-Z][\\w']*(?:\\.[A-Z][\\w']*)*\\.(?=[A-Za-z_])", false);
        row("restart only after an escape the guard refuses", "(?<![\\\\$\\w])\\$(?=[^\\s$])(?:[^$\\\\]|\\\\.)*?(?<=[^\\s$\\\\])\\$(?![\\w$])", false);
        row("look-behind at the run start", "(?<!\\w)[A-Za-z_]\\w*+(?=\\s*\\()", false);
        row("word boundary at the run start", "\\b\\w+(?=\\()", false);
        row("guard covering an optional group's run", "(?<![\\w*.-])[a-z](?:[\\w.-]*[a-z])?_(?!\\w)", false);
        row("nothing after the run can fail", "[A-Za-z_]\\w*", false);
        row("end of line after a run to the end", "#.*$", false);
        row("start character outside the run", "\"[^\"]*\"", false);
        row("bounded run", "\\w[^,]{0,100}?(?=:)", false);
        row("bounded look-ahead across words", "(?<![\\w-])[a-z][\\w-]*+(?=\\s*:)(?!\\s*:[^;{}]{0,256}\\{)", false);
        row("look-ahead over blanks", "(?<!\\w)\\w++(?=\\s*:)", false);
        row("anchored at the line start", "^\\w+:", false);
        row("anchored at the position", "\\G\\w+:", false);
        row("needed text outside the run", "(?<![\\d_])\\d[\\d_]*#[0-9A-F]+#", false);
    }

    void shapes()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, quadratic);
        QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
        if (QByteArray(QTest::currentDataTag()) == "minimal makes a run lazy") {
            options |= QRegularExpression::InvertedGreedinessOption;
        }
        const QString found = LinearityCheck::quadraticShape(pattern, options);
        QVERIFY2(found.isEmpty() != quadratic, qPrintable(found.isEmpty() ? QStringLiteral("not reported") : found));
    }
};

QTEST_GUILESS_MAIN(LinearityCheckTest)

#include "tst_linearitycheck.moc"
