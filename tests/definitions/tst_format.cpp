// Formats resolve against a theme: the theme's custom style, then the definition's own values,
// then the theme's style for the format's text style. Folding region values.
#include "definition.h"
#include "foldingregion.h"
#include "format.h"
#include "repository.h"
#include "theme.h"

#include "../common/fixtures.h"

#include <QColor>
#include <QTemporaryDir>
#include <QTest>

using namespace Lexora;

// Checks how a Format combines a definition's values with a theme's, and how folding regions
// compare. initTestCase() writes one definition and one theme into a temporary directory and loads
// them into a repository that all later slots share and only read. The slots fetch items by name
// through format() and compare the resolved values with the colours written there, so a change to
// either text must be matched in the expectations.
class FormatTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Repository> m_repository;

    // Searches the definition's formats in order. An unknown name gives a default Format, so a
    // misspelt name shows up as Normal style and not as an error.
    Format format(const char *name) const
    {
        const auto formats = m_repository->definitionForName(QStringLiteral("Fmt")).formats();
        for (const auto &f : formats) {
            if (f.name() == QLatin1String(name)) {
                return f;
            }
        }
        return Format();
    }
    // The name comes from the metadata inside the theme, not from the file name t.theme.
    Theme theme() const
    {
        return m_repository->theme(QStringLiteral("FormatTheme"));
    }

private Q_SLOTS:
    // Qt Test runs this once before the other slots. Both files are written before the repository
    // gets the directory, so no reload() is needed.
    void initTestCase()
    {
        Fixtures::writeFile(m_dir.path(),
                            QStringLiteral("syntax/fmt.xml"),
                            Fixtures::namedDefinition("Fmt",
                                                      "<contexts><context name=\"c\" attribute=\"Plain\"/></contexts><itemDatas>"
                                                      "<itemData name=\"Plain\" defStyleNum=\"dsNormal\"/>"
                                                      "<itemData name=\"Red\" defStyleNum=\"dsKeyword\" color=\"#ff0000\"/>"
                                                      "<itemData name=\"NotBold\" defStyleNum=\"dsKeyword\" bold=\"false\"/>"
                                                      "<itemData name=\"Alert\" defStyleNum=\"dsAlert\"/>"
                                                      "<itemData name=\"Custom\" defStyleNum=\"dsString\" color=\"#00ff00\"/>"
                                                      "<itemData name=\"SameAsNormal\" defStyleNum=\"dsComment\" color=\"#111111\"/>"
                                                      "<itemData name=\"BadColor\" color=\"nonsense\"/>"
                                                      "<itemData name=\"Unknown\" defStyleNum=\"Keyword\" spellChecking=\"false\"/>"
                                                      "<itemData name=\"Lower\" defStyleNum=\"dskeyword\"/>"
                                                      "</itemDatas>"));
        // The colours all differ, so a result tells which source won. Two matches with the
        // definition are deliberate: Normal is #111111 like the item SameAsNormal, and the custom
        // style has the name of the item Custom.
        Fixtures::writeFile(m_dir.path(),
                            QStringLiteral("themes/t.theme"),
                            "{\"metadata\": {\"name\": \"FormatTheme\", \"revision\": 1},\n"
                            "\"text-styles\": {\"Normal\": {\"text-color\": \"#111111\", \"selected-text-color\": \"#eeeeee\"},"
                            " \"Keyword\": {\"text-color\": \"#222222\", \"bold\": true},"
                            " \"Alert\": {\"text-color\": \"#333333\", \"background-color\": \"#444444\", \"underline\": true},"
                            " \"String\": {\"text-color\": \"#555555\"}},\n"
                            "\"custom-styles\": {\"Fmt\": {\"Custom\": {\"text-color\": \"#80abcdef\", \"italic\": true}}}}");
        m_repository = std::make_unique<Repository>();
        m_repository->addCustomSearchPath(m_dir.path());
        // A failure here makes Qt Test skip the remaining slots, which could not work without the
        // theme.
        QVERIFY(theme().isValid());
    }

    void defaultFormat()
    {
        const Format f;
        QVERIFY(!f.isValid());
        QCOMPARE(f.id(), 0);
        QCOMPARE(f.textStyle(), Theme::Normal);
        QVERIFY(f.spellCheck());
        // Even an invalid format takes a colour from the theme, that of Normal: #111111 with full
        // opacity.
        QCOMPARE(f.textColor(theme()).rgba(), QRgb(0xff111111));
    }

    void textStyles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("style");
        QTest::newRow("dsKeyword") << QStringLiteral("Red") << int(Theme::Keyword);
        // The item says "Keyword" without the ds prefix, which is not recognised and falls back to
        // Normal.
        QTest::newRow("no prefix") << QStringLiteral("Unknown") << int(Theme::Normal);
        QTest::newRow("wrong case") << QStringLiteral("Lower") << int(Theme::Normal);
        QTest::newRow("absent") << QStringLiteral("BadColor") << int(Theme::Normal);
    }

    void textStyles()
    {
        QFETCH(QString, name);
        // QTEST compares with the row's "style" column, which is declared as int, hence the
        // conversion.
        QTEST(int(format(qPrintable(name)).textStyle()), "style");
    }

    void ownColor()
    {
        const Format red = format("Red");
        QVERIFY(red.hasTextColorOverride());
        // The theme gives Keyword #222222, but the item's own #ff0000 comes first.
        QCOMPARE(red.textColor(theme()).rgba(), QRgb(0xffff0000));
        QVERIFY(red.hasTextColor(theme()));
        // A colour equal to the theme's Normal colour does not count as set.
        QVERIFY(!format("SameAsNormal").hasTextColor(theme()));
        // An unparsable colour is opaque black and counts as set.
        QCOMPARE(format("BadColor").textColor(theme()).rgba(), QRgb(0xff000000));
        QVERIFY(format("BadColor").hasTextColorOverride());
        QVERIFY(!format("Unknown").spellCheck());
    }

    void themeStyle()
    {
        const Format alert = format("Alert");
        // Alert sets nothing but its style, so every value below comes from the theme's Alert
        // entry.
        QVERIFY(!alert.hasTextColorOverride());
        QCOMPARE(alert.textColor(theme()).rgba(), QRgb(0xff333333));
        QCOMPARE(alert.backgroundColor(theme()).rgba(), QRgb(0xff444444));
        QVERIFY(alert.hasBackgroundColor(theme()));
        QVERIFY(alert.isUnderline(theme()));
        QVERIFY(!alert.isDefaultTextStyle(theme()));
        QVERIFY(format("Plain").isDefaultTextStyle(theme()));
        QVERIFY(!format("Plain").hasTextColor(theme()));
    }

    void attributeOverride()
    {
        const Format notBold = format("NotBold");
        // An explicit false counts as an override: the theme makes Keyword bold, and the item
        // turns that off. Red uses the same style without a bold attribute and stays bold.
        QVERIFY(notBold.hasBoldOverride());
        QVERIFY(!notBold.isBold(theme()));
        QVERIFY(format("Red").isBold(theme()));
    }

    void customStyleWins()
    {
        // Three colours compete: #80abcdef from the custom style, #00ff00 from the definition and
        // #555555 from the theme's String. The first wins, and its alpha 80 becomes ff.
        const Format custom = format("Custom");
        // The custom style's colour is forced opaque; it is no override of the definition's.
        QCOMPARE(custom.textColor(theme()).rgba(), QRgb(0xffabcdef));
        QVERIFY(custom.isItalic(theme()));
        // Italic comes from the theme, while the override queries only report what the definition
        // sets.
        QVERIFY(!custom.hasItalicOverride());
        // Another theme sees the definition's own colour.
        QCOMPARE(custom.textColor(m_repository->defaultTheme()).rgba(), QRgb(0xff00ff00));
    }

    void foldingRegions()
    {
        const FoldingRegion none;
        // A default region has id 0 and no marker, and its sibling is invalid too.
        QVERIFY(!none.isValid());
        QCOMPARE(none.type(), FoldingRegion::NoMarker);
        QCOMPARE(none.id(), 0);
        QVERIFY(!none.sibling().isValid());
        const FoldingRegion begin(FoldingRegion::BeginMarker, 5);
        QCOMPARE(begin.type(), FoldingRegion::BeginMarker);
        QCOMPARE(begin.id(), 5);
        // The sibling of a begin marker is the end marker with the same id, here 5.
        const FoldingRegion end = begin.sibling();
        QCOMPARE(end.type(), FoldingRegion::EndMarker);
        QCOMPARE(end.id(), 5);
        QCOMPARE(end.sibling(), end);
        // Both have id 5, so the comparison must take the type into account.
        QVERIFY(begin != end);
    }
};

QTEST_GUILESS_MAIN(FormatTest)

#include "tst_format.moc"
