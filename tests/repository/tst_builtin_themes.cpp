// Every shipped theme, read through the real reader: the fixed metadata and editor colours,
// complete styles, readable contrast and distinguishable roles.
#include "repository.h"
#include "theme.h"
#include "themedata_p.h"

#include <QDir>
#include <QMetaEnum>
#include <QSet>
#include <QTest>

#include <cmath>

using namespace Lexora;

namespace
{
// Linearises each sRGB channel and weights the three, so black gives 0 and white 1. Alpha is
// ignored, so a translucent colour has to go through composite() first.
double relativeLuminance(QRgb color)
{
    // Dark values take the straight part of the curve and the rest the power part: 10 / 255 is
    // about 0.0392 and is divided by 12.92, while 11 / 255 is about 0.043 and is raised to 2.4.
    auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(color)) + 0.7152 * channel(qGreen(color)) + 0.0722 * channel(qBlue(color));
}

// Sorting the two luminances makes the argument order irrelevant. The result runs from 1 for equal
// colours to 21 for black on white, 1.05 / 0.05, and the added 0.05 keeps black from dividing by
// zero.
double contrast(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A translucent colour as it shows over an opaque background.
QRgb composite(QRgb color, QRgb over)
{
    const double alpha = qAlpha(color) / 255.0;
    auto mix = [alpha](int fg, int bg) {
        // Rounds to the nearest integer, since a plain cast would cut off. The Catppuccin Frappé
        // selection 0x8c51576d over 0xff303446 has alpha 140 / 255, so red is 81 * 0.549 + 48 *
        // 0.451, about 66.1, and becomes 66.
        return int(std::lround(fg * alpha + bg * (1.0 - alpha)));
    };
    // qRgb() sets alpha to 255, so the result can serve as the background of a further composite()
    // call.
    return qRgb(mix(qRed(color), qRed(over)), mix(qGreen(color), qGreen(over)), mix(qBlue(color), qBlue(over)));
}
}

// Qt Test calls table_data() once and then table() for each of its rows, which looks the theme up
// by name and checks metadata, colours and contrast. bundleHoldsExactlyTheTable() goes the other
// way, from the files in the resource directory to the themes the repository lists. Both read the
// same repository and leave it without extra search paths.
class BuiltinThemesTest : public QObject
{
    Q_OBJECT

private:
    Repository m_repository;

private Q_SLOTS:
    void table_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<QRgb>("selection");
        // The QRgb and int parameters give each streamed value the exact type its column declares;
        // Qt Test stops on a mismatch. The name is both the row's tag and its data.
        auto row = [](const char *name, const char *file, int revision, QRgb background, QRgb selection) {
            QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(file) << revision << background << selection;
        };
        row("Atom One Dark", "atom-one-dark.theme", 3, 0xff282c34, 0xff363c4a);
        row("Atom One Light", "atom-one-light.theme", 4, 0xfffafafa, 0xffe5e5e6);
        // The name has a non-ASCII letter, hence fromUtf8() in the lambda. The selection is listed
        // with its alpha of 0x8c, as the theme returns it, not as mixed with the background.
        row("Catppuccin Frappé", "catppuccin-frappe.theme", 3, 0xff303446, 0x8c51576d);
        row("Catppuccin Latte", "catppuccin-latte.theme", 3, 0xffeff1f5, 0x8cbcc0cc);
        row("Catppuccin Macchiato", "catppuccin-macchiato.theme", 3, 0xff24273a, 0x8c494d64);
        row("Catppuccin Mocha", "catppuccin-mocha.theme", 3, 0xff1e1e2e, 0x8c45475a);
        row("Dracula", "dracula.theme", 10, 0xff282a36, 0xff44475a);
        row("Falcon", "falcon.theme", 4, 0xff223333, 0xff3366aa);
        row("Galeth Dark", "galeth-dark.theme", 7, 0xff232629, 0xff2d5c76);
        row("Galeth Light", "galeth-light.theme", 9, 0xffffffff, 0xff94caef);
        row("GitHub Dark", "github-dark.theme", 3, 0xff24292e, 0xff253749);
        row("GitHub Light", "github-light.theme", 3, 0xffffffff, 0xffdee6fc);
        row("Homunculus", "homunculus.theme", 1, 0xfff7f3f3, 0xffbcbcbc);
        row("Monokai", "monokai.theme", 6, 0xff272822, 0xff3f413e);
        row("Nord", "nord.theme", 3, 0xff2e3440, 0xff4c566a);
        row("Oblivion", "oblivion.theme", 2, 0xff201f1f, 0xff184880);
        row("Printing", "printing.theme", 5, 0xffffffff, 0xff94caef);
        row("Radical", "radical.theme", 2, 0xff141322, 0xff4f2e93);
        row("Solarized Dark", "solarized-dark.theme", 6, 0xff002b36, 0xff083d4a);
        row("Solarized Light", "solarized-light.theme", 5, 0xfffdf6e3, 0xff073642);
        row("Tokyo Night", "tokyo-night.theme", 1, 0xff1a1b26, 0xff27283e);
        row("Tokyo Night Light", "tokyo-night-light.theme", 1, 0xffd5d6db, 0xffe5e6eb);
        row("Tokyo Night Storm", "tokyo-night-storm.theme", 1, 0xff24283b, 0xff323450);
        row("VSCodium Dark", "vscodium-dark.theme", 1, 0xff1f1f1f, 0xff264f78);
        row("Vim Dark", "vim-dark.theme", 4, 0xff000000, 0xff232323);
        row("ayu Dark", "ayu-dark.theme", 4, 0xff0a0e14, 0xff273747);
        row("ayu Light", "ayu-light.theme", 3, 0xfffafafa, 0xffd1e4f4);
        row("ayu Mirage", "ayu-mirage.theme", 4, 0xff1f2430, 0xff33415e);
        row("gruvbox Dark", "gruvbox-dark.theme", 3, 0xff282828, 0xff504945);
        row("gruvbox Light", "gruvbox-light.theme", 3, 0xfffbf1c7, 0xffd5c4a1);
    }

    void table()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        const Theme theme = m_repository.theme(name);
        QVERIFY2(theme.isValid(), qPrintable(name));
        // The resource path shows that the theme came from the bundle; one of the same name from a
        // directory on disk would fail here.
        QCOMPARE(theme.filePath(), QStringLiteral(":/lexora/themes/") + file);
        QVERIFY(theme.isReadOnly());
        QTEST(ThemeData::get(theme)->revision(), "revision");
        QTEST(theme.editorColor(Theme::BackgroundColor), "background");
        QTEST(theme.editorColor(Theme::TextSelection), "selection");

        const QMetaEnum roles = QMetaEnum::fromType<Theme::EditorColorRole>();
        // The index is used as the enum value, so this loop, like the one over the text styles,
        // needs values that run from 0 without gaps. A colour of 0 counts as unset; opaque black
        // is 0xff000000 and passes, as for the background of Vim Dark.
        for (int i = 0; i < roles.keyCount(); ++i) {
            QVERIFY2(theme.editorColor(Theme::EditorColorRole(i)) != 0, roles.key(i));
        }

        const QRgb background = theme.editorColor(Theme::BackgroundColor);
        const QRgb selection = composite(theme.editorColor(Theme::TextSelection), background);
        const bool printing = name == QLatin1String("Printing");
        const QMetaEnum styles = QMetaEnum::fromType<Theme::TextStyle>();
        for (int i = 0; i < styles.keyCount(); ++i) {
            const auto style = Theme::TextStyle(i);
            const QRgb text = theme.textColor(style);
            const QRgb selected = theme.selectedTextColor(style);
            QVERIFY2(text != 0, styles.key(i));
            QVERIFY2(selected != 0, styles.key(i));
            // A style background of 0 means the style has none, and the text stands on the theme's
            // own background.
            const QRgb styleBackground = theme.backgroundColor(style) ? composite(theme.backgroundColor(style), background) : background;
            if (printing) {
                QVERIFY2(theme.backgroundColor(style) == 0, styles.key(i));
            }
            // Normal text, and each style of Printing, needs the higher ratio. Grey 0x777777 on
            // white gives about 4.48, so it would pass for a comment in a light theme but not for
            // Normal.
            const double needed = (style == Theme::Normal || printing) ? 4.5 : 3.0;
            const double ratio = contrast(composite(text, styleBackground), styleBackground);
            QVERIFY2(ratio >= needed, qPrintable(QStringLiteral("%1: contrast %2 < %3").arg(QLatin1String(styles.key(i))).arg(ratio).arg(needed)));
            // Selected text is measured against the selection colour alone, whatever background
            // the style has.
            const double selectedRatio = contrast(composite(selected, selection), selection);
            QVERIFY2(selectedRatio >= 3.0, qPrintable(QStringLiteral("%1 selected: contrast %2").arg(QLatin1String(styles.key(i))).arg(selectedRatio)));
        }

        // Equal colours collapse in the set, so the ten styles may share some: five in one colour
        // and five in colours of their own still make 6. Printing is exempt.
        if (!printing) {
            QSet<QRgb> distinct;
            for (auto style : {Theme::Keyword,
                               Theme::ControlFlow,
                               Theme::Function,
                               Theme::Variable,
                               Theme::String,
                               Theme::Comment,
                               Theme::DecVal,
                               Theme::DataType,
                               Theme::Preprocessor,
                               Theme::Error}) {
                distinct.insert(theme.textColor(style));
            }
            QVERIFY2(distinct.size() >= 6, qPrintable(QStringLiteral("only %1 distinct colours").arg(distinct.size())));
        }
    }

    // Nothing is shipped beyond the table, and the repository sees every shipped file.
    void bundleHoldsExactlyTheTable()
    {
        const QStringList files = QDir(QStringLiteral(":/lexora/themes")).entryList({QStringLiteral("*.theme")}, QDir::Files, QDir::Name);
        // The loop shows that each theme has a file; the equal counts are needed to notice a file
        // that did not become a theme.
        QCOMPARE(files.size(), m_repository.themes().size());
        for (const auto &theme : m_repository.themes()) {
            QVERIFY(files.contains(QFileInfo(theme.filePath()).fileName()));
            // The bundle's metadata index, written at build time, says what the file itself says.
            ThemeData fromFile;
            // A fresh ThemeData reads the theme file itself, so its name and revision are
            // independent of what the repository holds.
            QVERIFY(fromFile.loadMetadata(theme.filePath()));
            QCOMPARE(theme.name(), fromFile.name());
            QCOMPARE(ThemeData::get(theme)->revision(), fromFile.revision());
        }
    }
};

QTEST_GUILESS_MAIN(BuiltinThemesTest)

#include "tst_builtin_themes.moc"
