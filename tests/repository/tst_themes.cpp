// Theme files: the metadata stage, the complete parse, colours, overrides, registration and choice.
#include "format.h"
#include "repository.h"
#include "textstyledata_p.h"
#include "theme.h"
#include "themedata_p.h"

#include "../common/fixtures.h"
#include "../common/messagecapture.h"

#include <QPalette>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Lexora;

namespace
{
// Builds a theme file with the metadata object first. The other members follow as raw text, and
// the comma is added only if there are any, since JSON allows no trailing comma. Nothing is
// checked or escaped, which lets tests pass in malformed parts.
QByteArray themeFile(const QByteArray &metadata, const QByteArray &rest = QByteArray())
{
    return "{\n\"metadata\": " + metadata + (rest.isEmpty() ? QByteArray() : ",\n" + rest) + "\n}\n";
}

// Covers the common case: "T" and 7 give the metadata {"name": "T", "revision": 7}. The name goes
// in verbatim, so one that contains quotes has to be escaped by the caller.
QByteArray namedTheme(const QByteArray &name, int revision, const QByteArray &rest = QByteArray())
{
    return themeFile("{\"name\": \"" + name + "\", \"revision\": " + QByteArray::number(revision) + "}", rest);
}
}

// Checks that theme files are registered from their metadata, parsed completely when a colour is
// first needed, and chosen by name, revision or palette. Most tests hand JSON text to loadTheme(),
// which writes it to a shared temporary directory, makes the repository scan it and returns the
// theme by name. Style overrides and revisions are read through ThemeData. Since the directory is
// shared, cleanup() has to empty it between test functions and data rows, or a theme from one test
// would show up in the next.
class ThemesTest : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so its path stays the same for the tests that use it.
    QTemporaryDir m_dir;

    // Overwrites the same t.theme on each call and adds the search path, which triggers the scan.
    // The name has to equal the one in the metadata; if nothing is registered under it, the
    // returned theme is invalid, which the failure rows of metadata() rely on. A theme without a
    // name needs an empty string here, because the default asks for "T".
    Theme loadTheme(Repository &repository, const QByteArray &content, const QString &name = QStringLiteral("T"))
    {
        Fixtures::writeFile(m_dir.path(), QStringLiteral("themes/t.theme"), content);
        repository.addCustomSearchPath(m_dir.path());
        return repository.theme(name);
    }

    static QString dataLocationThemeDir()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/lexora/themes");
    }

private Q_SLOTS:
    // Removes the themes folder but not the temporary directory itself, which the next test still
    // needs. The data location is cleared as well, because repositories read it without being
    // asked to, and a nord.theme left there would replace the bundled one.
    void cleanup()
    {
        QDir(m_dir.path() + QStringLiteral("/themes")).removeRecursively();
        QDir(dataLocationThemeDir()).removeRecursively();
    }

    // A theme that came from no repository answers with empty values. Colour 0, fully transparent
    // black, is the value for "not set" throughout these tests.
    void invalidTheme()
    {
        const Theme theme;
        QVERIFY(!theme.isValid());
        QVERIFY(theme.name().isEmpty());
        QVERIFY(theme.translatedName().isNull());
        QCOMPARE(theme.textColor(Theme::Normal), QRgb(0));
        QCOMPARE(theme.editorColor(Theme::BackgroundColor), QRgb(0));
        QVERIFY(!theme.isBold(Theme::Keyword));
    }

    // A revision has to be an integral JSON number. The text "3" and the number 2.5 both give 0,
    // but the theme is still registered. In the last column "*" means that a warning is required
    // but its detail is left open.
    void metadata_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("warningDetail");

        QTest::newRow("name and revision") << namedTheme("T", 7) << true << 7 << QString();
        QTest::newRow("no revision") << themeFile("{\"name\": \"T\"}") << true << 0 << QString();
        QTest::newRow("revision as text") << themeFile("{\"name\": \"T\", \"revision\": \"3\"}") << true << 0 << QString();
        QTest::newRow("revision not integral") << themeFile("{\"name\": \"T\", \"revision\": 2.5}") << true << 0 << QString();
        QTest::newRow("no metadata") << QByteArray("{\"text-styles\": {}}") << false << 0 << QStringLiteral("no metadata object found");
        // This is valid JSON, yet registration is expected to refuse it: the metadata may not
        // contain another object.
        QTest::newRow("nested object") << themeFile("{\"name\": \"T\", \"x\": {\"y\": 1}, \"revision\": 1}") << false << 0 << QStringLiteral("*");
        QTest::newRow("not json") << QByteArray("\"metadata\" { name: T }") << false << 0 << QStringLiteral("*");
    }

    // Runs each row through registration and expects either a valid theme and silence, or an
    // invalid one and a single warning.
    void metadata()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, registered);
        QFETCH(int, revision);
        QFETCH(QString, warningDetail);

        // Created before the repository so that its construction is covered too; the bundled
        // themes must not add warnings of their own.
        MessageCapture messages;
        Repository repository;
        const Theme theme = loadTheme(repository, content);
        QCOMPARE(theme.isValid(), registered);
        if (registered) {
            QCOMPARE(ThemeData::get(theme)->revision(), revision);
            QVERIFY(messages.warnings().isEmpty());
        } else {
            QCOMPARE(messages.warnings().size(), 1);
            const QString warning = messages.warnings().constFirst();
            // Checks the fixed beginning and the directory, then the detail at the end. On
            // failure, QVERIFY2 prints the warning that was actually logged.
            QVERIFY2(warning.startsWith(QStringLiteral("Failed to parse theme file \"") + m_dir.path()), qPrintable(warning));
            if (warningDetail != QLatin1String("*")) {
                QVERIFY2(warning.endsWith(QStringLiteral(": ") + warningDetail), qPrintable(warning));
            }
        }
    }

    // The metadata object ends at its closing brace, not at a brace inside a string.
    void bracesAndQuotesInTheName()
    {
        MessageCapture messages;
        Repository repository;
        // In C++ this is the name T {"}"}, while the file holds it with escaped quotes. Both
        // closing braces lie inside the JSON string. If the metadata ended at the first of them,
        // it would be cut off within the name and revision 4 would be lost.
        const QString name = QStringLiteral("T {\"}\"}");
        const Theme theme = loadTheme(repository, themeFile("{\"name\": \"T {\\\"}\\\"}\", \"revision\": 4}"), name);
        QVERIFY(theme.isValid());
        QCOMPARE(ThemeData::get(theme)->revision(), 4);
        QVERIFY(messages.warnings().isEmpty());
    }

    // Three digits are doubled, so "#f00" is ff0000. Nine and twelve digits carry three and four
    // per channel, of which the result keeps eight bits. Without an alpha part the colour is
    // opaque, hence the leading ff; with eight digits alpha comes first. Anything else gives 0,
    // the same as no colour.
    void colors_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("3 digits") << QByteArray("\"#f00\"") << QRgb(0xffff0000);
        QTest::newRow("6 digits") << QByteArray("\"#123456\"") << QRgb(0xff123456);
        QTest::newRow("8 digits, alpha first") << QByteArray("\"#80123456\"") << QRgb(0x80123456);
        QTest::newRow("9 digits") << QByteArray("\"#fff000000\"") << QRgb(0xffff0000);
        QTest::newRow("12 digits") << QByteArray("\"#ffff00000000\"") << QRgb(0xffff0000);
        QTest::newRow("5 digits") << QByteArray("\"#12345\"") << QRgb(0);
        QTest::newRow("name without #") << QByteArray("\"red\"") << QRgb(0);
        QTest::newRow("hex without #") << QByteArray("\"123456\"") << QRgb(0);
        QTest::newRow("empty") << QByteArray("\"\"") << QRgb(0);
        // 16711680 equals 0xff0000, but a colour has to be a string, so the number is not taken as
        // red.
        QTest::newRow("number") << QByteArray("16711680") << QRgb(0);
        QTest::newRow("not hex") << QByteArray("\"#gggggg\"") << QRgb(0);
    }

    // Places the same value in a text style and in an editor colour, because both have to read it
    // alike. The value brings its own quotes, which allows a row to pass a bare number.
    void colors()
    {
        QFETCH(QByteArray, value);
        Repository repository;
        const Theme theme = loadTheme(repository,
                                      namedTheme("T",
                                                 1,
                                                 "\"text-styles\": {\"Keyword\": {\"text-color\": " + value + "}},"
                                                     "\"editor-colors\": {\"BackgroundColor\": " + value + "}"));
        QVERIFY(theme.isValid());
        QTEST(theme.textColor(Theme::Keyword), "expected");
        QTEST(theme.editorColor(Theme::BackgroundColor), "expected");
    }

    // Gives "Keyword" a full set of attributes and "Comment" and "String" values of the wrong
    // type. The wrong ones must be ignored without spoiling the rest of the file.
    void styleAttributes()
    {
        Repository repository;
        const Theme theme = loadTheme(repository,
                                      namedTheme("T",
                                                 1,
                                                 "\"text-styles\": {"
                                                 "\"Keyword\": {\"bold\": true, \"italic\": false, \"underline\": true, \"strike-through\": true,"
                                                 " \"background-color\": \"#010203\", \"selected-text-color\": \"#040506\","
                                                 " \"selected-background-color\": \"#070809\"},"
                                                 "\"Comment\": {\"bold\": \"true\", \"italic\": 1},"
                                                 "\"String\": 5}"));
        QVERIFY(theme.isBold(Theme::Keyword));
        QVERIFY(!theme.isItalic(Theme::Keyword));
        QVERIFY(theme.isUnderline(Theme::Keyword));
        QVERIFY(theme.isStrikeThrough(Theme::Keyword));
        QCOMPARE(theme.backgroundColor(Theme::Keyword), QRgb(0xff010203));
        QCOMPARE(theme.selectedTextColor(Theme::Keyword), QRgb(0xff040506));
        QCOMPARE(theme.selectedBackgroundColor(Theme::Keyword), QRgb(0xff070809));
        // Booleans given as a string or a number count as absent: neither bit is set.
        const auto data = ThemeData::get(theme);
        // The file has no custom styles, so a lookup under any names has to return a record in
        // which nothing is set.
        const TextStyleData none = data->textStyleOverride(QStringLiteral("x"), QStringLiteral("y"));
        QVERIFY(!none.hasBold && !none.bold);
        QVERIFY(!theme.isBold(Theme::Comment));
        QVERIFY(!theme.isItalic(Theme::Comment));
        // The entry for "String" is a number instead of an object and therefore counts as missing.
        QCOMPARE(theme.textColor(Theme::String), QRgb(0));
    }

    // Editor colours may use either of two sets of key names, and the presence of
    // "BackgroundColor" decides between them. In the last row it is missing, so the older set
    // applies: "background-color" gives #333333, while the absent "selection" gives 0 and replaces
    // the #222222 read from "TextSelection".
    void editorColorVocabularies_data()
    {
        QTest::addColumn<QByteArray>("editorColors");
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<QRgb>("selection");
        QTest::newRow("current keys") << QByteArray("{\"BackgroundColor\": \"#111111\", \"TextSelection\": \"#222222\"}") << QRgb(0xff111111)
                                      << QRgb(0xff222222);
        QTest::newRow("older keys") << QByteArray("{\"background-color\": \"#333333\", \"selection\": \"#444444\"}") << QRgb(0xff333333)
                                    << QRgb(0xff444444);
        // With "BackgroundColor" present the older keys are not read at all.
        QTest::newRow("both") << QByteArray("{\"BackgroundColor\": \"#111111\", \"background-color\": \"#333333\", \"selection\": \"#444444\"}")
                              << QRgb(0xff111111) << QRgb(0);
        // Without it, the older keys replace role by role what the current ones gave.
        QTest::newRow("older override current") << QByteArray("{\"TextSelection\": \"#222222\", \"background-color\": \"#333333\"}") << QRgb(0xff333333)
                                                << QRgb(0);
    }

    void editorColorVocabularies()
    {
        QFETCH(QByteArray, editorColors);
        Repository repository;
        const Theme theme = loadTheme(repository, namedTheme("T", 1, "\"editor-colors\": " + editorColors));
        QTEST(theme.editorColor(Theme::BackgroundColor), "background");
        QTEST(theme.editorColor(Theme::TextSelection), "selection");
    }

    // Overrides are found by definition name, then by format name. An unknown format gives an
    // unset record, and "lang" does not find "Lang", because the definition name is case-sensitive
    // here. The language with no formats must do no harm.
    void customStyles()
    {
        Repository repository;
        const Theme theme = loadTheme(repository,
                                      namedTheme("T",
                                                 1,
                                                 "\"custom-styles\": {\"Lang\": {\"Fmt\": {\"text-color\": \"#80ff0000\", \"bold\": false}},"
                                                 " \"Empty\": {}}"));
        const auto data = ThemeData::get(theme);
        const TextStyleData style = data->textStyleOverride(QStringLiteral("Lang"), QStringLiteral("Fmt"));
        QCOMPARE(style.textColor, QRgb(0x80ff0000));
        // The two flags together tell an explicit false from a missing entry: "bold" was given,
        // and its value is false.
        QVERIFY(style.hasBold);
        QVERIFY(!style.bold);
        QCOMPARE(data->textStyleOverride(QStringLiteral("Lang"), QStringLiteral("Other")).textColor, QRgb(0));
        QCOMPARE(data->textStyleOverride(QStringLiteral("lang"), QStringLiteral("Fmt")).textColor, QRgb(0));
    }

    void brokenBodyAfterMetadata()
    {
        // Registration only sees the metadata; the complete parse fails once, then everything answers 0.
        MessageCapture messages;
        Repository repository;
        // The comma after the metadata object is missing. The metadata is intact on its own, but
        // the file as a whole is not valid JSON.
        const Theme theme = loadTheme(repository, "{\"metadata\": {\"name\": \"T\", \"revision\": 1} \"text-styles\": {}}");
        QVERIFY(theme.isValid());
        // Still silent at this point, since no colour has been asked for and the body has not been
        // parsed.
        QVERIFY(messages.warnings().isEmpty());
        // The copy triggers the parse and its warning. The query on the original afterwards must
        // not parse again, so the count stays at 1 across both handles.
        const Theme copy = theme;
        QCOMPARE(copy.textColor(Theme::Normal), QRgb(0));
        QCOMPARE(theme.editorColor(Theme::BackgroundColor), QRgb(0));
        QCOMPARE(messages.warnings().size(), 1);
        QVERIFY(messages.warnings().constFirst().startsWith(QStringLiteral("Failed to parse theme file")));
        // Other themes stay usable.
        QVERIFY(repository.defaultTheme().editorColor(Theme::BackgroundColor) != 0);
    }

    // Themes rank like definitions, with the revision in place of the version. At equal revisions
    // the data location beats the bundle and the bundle beats a custom path; a higher revision
    // wins even from the custom path.
    void registrationByRevision()
    {
        // The built-in "Nord" has revision 3.
        const QString dataFile = Fixtures::writeFile(dataLocationThemeDir(), QStringLiteral("nord.theme"), namedTheme("Nord", 3));
        {
            Repository repository;
            QCOMPARE(repository.theme(QStringLiteral("Nord")).filePath(), dataFile);
        }
        // Takes the data location out of the contest, so that the next block compares just the
        // bundle and the custom path, both at revision 3.
        QFile::remove(dataFile);
        Fixtures::writeFile(m_dir.path(), QStringLiteral("themes/nord.theme"), namedTheme("Nord", 3));
        {
            Repository repository;
            repository.addCustomSearchPath(m_dir.path());
            // Read-only status shows which file won: the bundled theme is a Qt resource and cannot
            // be written, unlike the one in the temporary directory.
            QVERIFY(repository.theme(QStringLiteral("Nord")).isReadOnly());
            QVERIFY(repository.theme(QStringLiteral("Nord")).filePath().startsWith(QStringLiteral(":/lexora/themes/")));
        }
        // Replaces the custom file used in the block before; revision 4 now exceeds the 3 of the
        // bundle.
        const QString newer = Fixtures::writeFile(m_dir.path(), QStringLiteral("themes/nord.theme"), namedTheme("Nord", 4));
        {
            Repository repository;
            repository.addCustomSearchPath(m_dir.path());
            QCOMPARE(repository.theme(QStringLiteral("Nord")).filePath(), newer);
            QVERIFY(!repository.theme(QStringLiteral("Nord")).isReadOnly());
            const auto themes = repository.themes();
            // The theme that lost must disappear from the list rather than stand next to the
            // winner.
            QCOMPARE(std::count_if(themes.begin(), themes.end(), [](const Theme &t) {
                         return t.name() == QLatin1String("Nord");
                     }),
                     1);
        }
    }

    // Unlike definitions, themes are looked up with regard to case, so "nord" finds nothing. The
    // default themes are fixed by name, and the enum value 2 is expected to give the light one.
    void lookupByName()
    {
        Repository repository;
        QVERIFY(repository.theme(QStringLiteral("Nord")).isValid());
        QVERIFY(!repository.theme(QStringLiteral("nord")).isValid());
        QCOMPARE(repository.defaultTheme().name(), QStringLiteral("Galeth Light"));
        QCOMPARE(repository.defaultTheme(Repository::LightTheme).name(), QStringLiteral("Galeth Light"));
        QCOMPARE(repository.defaultTheme(Repository::DarkTheme).name(), QStringLiteral("Galeth Dark"));
        QCOMPARE(repository.defaultTheme(Repository::DefaultTheme(2)).name(), QStringLiteral("Galeth Light"));

        // An empty metadata name is valid and found under "".
        const Theme unnamed = loadTheme(repository, themeFile("{\"revision\": 1}"), QString());
        QVERIFY(unnamed.isValid());

        QStringList names;
        for (const auto &theme : repository.themes()) {
            names << theme.name();
        }
        // Sorting a copy and comparing it checks the order without listing the bundled themes
        // here, so adding one does not break the test.
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(names, sorted);
    }

    // Shows the choice step by step. A theme that matches both background and selection comes
    // first, which is how GitHub Light is told from Galeth Light, as both are white. Failing that,
    // the first theme with the same background is taken, as with Nord and a black highlight. If no
    // background matches, lightness decides: 127 gives the dark default and 128 the light one.
    void themeForPalette_data()
    {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QString>("expected");
        QTest::newRow("white and Galeth selection") << QColor(QRgb(0xffffffff)) << QColor(QRgb(0xff94caef)) << QStringLiteral("Galeth Light");
        QTest::newRow("white, other selection: first background match") << QColor(QRgb(0xffffffff)) << QColor(QRgb(0xff123456)) << QStringLiteral("Galeth Light");
        QTest::newRow("white, GitHub selection") << QColor(QRgb(0xffffffff)) << QColor(QRgb(0xffdee6fc)) << QStringLiteral("GitHub Light");
        QTest::newRow("Nord background") << QColor(QRgb(0xff2e3440)) << QColor(QRgb(0xff000000)) << QStringLiteral("Nord");
        QTest::newRow("lightness 127") << QColor::fromHsl(0, 0, 127) << QColor(QRgb(0xff000000)) << QStringLiteral("Galeth Dark");
        QTest::newRow("lightness 128") << QColor::fromHsl(0, 0, 128) << QColor(QRgb(0xff000000)) << QStringLiteral("Galeth Light");
    }

    void themeForPalette()
    {
        QFETCH(QColor, base);
        QFETCH(QColor, highlight);
        QPalette palette;
        // Setting a colour without a colour group applies it to the active, inactive and disabled
        // groups, so it does not matter which of them the repository reads.
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Highlight, highlight);
        Repository repository;
        QTEST(repository.themeForPalette(palette).name(), "expected");
    }

    // The theme's 80fefefe and the palette's fffefefe differ in alpha alone. "Aaa" sorts before
    // the bundled themes, so it would be the first match if alpha were ignored. The expected
    // result is instead the light default, which follows from a lightness of 254.
    void translucentBackgroundNeverMatches()
    {
        Repository repository;
        loadTheme(repository, namedTheme("Aaa", 1, "\"editor-colors\": {\"BackgroundColor\": \"#80fefefe\"}"), QStringLiteral("Aaa"));
        QPalette palette;
        palette.setColor(QPalette::Base, QColor(QRgb(0xfffefefe)));
        QCOMPARE(repository.themeForPalette(palette).name(), QStringLiteral("Galeth Light"));
    }
};

// The palette tests use GUI classes, so this test runs with a GUI application instead of a core
// one.
QTEST_MAIN(ThemesTest)

#include "tst_themes.moc"
