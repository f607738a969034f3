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
        // The cures, and shapes that are linear as they stand.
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
