// The QML module: the plug-in loaded through an import path into the build tree, the
// SyntaxHighlighter element on a TextEdit, and the shared Repository singleton.
#include <Lexora/Definition>
#include <Lexora/Repository>
#include <Lexora/Theme>

#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

using namespace Lexora;

namespace
{
// The keyword colours the tests expect under the themes DocPaper and DocNight. They differ, so the
// colour of one character tells which of the two painted the text.
const QColor paperKeyword(0xaa, 0, 0);
const QColor nightKeyword(0x33, 0xcc, 0xff);

// The textDocument property of a TextEdit holds a wrapper, and the QTextDocument has to be taken
// out of it. An object without that property gives an empty variant, so the result is null.
QTextDocument *documentOf(QObject *textEdit)
{
    auto *quickDocument = textEdit->property("textDocument").value<QQuickTextDocument *>();
    return quickDocument ? quickDocument->textDocument() : nullptr;
}

// Reads the formats laid over the block by its layout, which is where a syntax highlighter puts
// them; the character formats stored in the document stay as they were. Without a range at the
// position the result is a default format, whose colour matches neither keyword constant.
QTextCharFormat formatAt(const QTextBlock &block, int position)
{
    const auto ranges = block.layout()->formats();
    for (const auto &range : ranges) {
        // The end is exclusive: a range with start 0 and length 2 covers the "if" of "if x" but
        // not position 2.
        if (position >= range.start && position < range.start + range.length) {
            return range.format;
        }
    }
    return QTextCharFormat();
}

// Needs an object with an "edit" alias to a TextEdit whose text begins with a keyword, since it
// looks at position 0 of the first line. What scene() builds fits, with "if x" as its first line.
QColor keywordColor(QObject *scene)
{
    return formatAt(documentOf(scene->property("edit").value<QObject *>())->firstBlock(), 0).foreground().color();
}
}

class QuickHighlighterTest : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    // Set once by initTestCase() and borrowed from the QML module; the test never deletes it.
    // Fixtures added to it are seen by the test functions that follow.
    Repository *m_defaultRepository = nullptr;

    // Builds an object from QML source held in memory and hands its ownership to the caller. When
    // the source does not compile or the object cannot be made, the errors are logged and the
    // result is null, so callers check it before they read properties.
    std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &qml)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object) {
            qWarning() << component.errors();
        }
        return object;
    }

    // A TextEdit with "if x" and a comment line, and a highlighter on it with the given bindings.
    std::unique_ptr<QObject> scene(const QByteArray &bindings, const QByteArray &import = "import lexora")
    {
        // Ids cannot be reached from C++, so the root item exposes both elements as aliases, read
        // later with property(). The bindings are pasted into the element as they are: several of
        // them need semicolons between them, and names need their own quotes.
        auto object = create(m_engine,
                             "import QtQuick\n" + import
                                 + "\n"
                                   "Item {\n"
                                   "    property alias edit: edit\n"
                                   "    property alias highlighter: highlighter\n"
                                   "    TextEdit { id: edit; textFormat: TextEdit.PlainText; text: \"if x\\n/* c */\" }\n"
                                   "    SyntaxHighlighter { id: highlighter; textEdit: edit; "
                                 + bindings + " }\n}\n");
        // The highlighter takes the document over from the event loop.
        QCoreApplication::processEvents();
        return object;
    }

    // Works for any root object with a "highlighter" alias, including the one textEditChanges()
    // builds for itself. The scene must not be null.
    static QObject *highlighterOf(const std::unique_ptr<QObject> &scene)
    {
        return scene->property("highlighter").value<QObject *>();
    }

    // Fetches the singleton by letting a small QML object hold it in a property. The holder is
    // destroyed on return while the repository lives on, which initTestCase() relies on when it
    // keeps the pointer.
    Repository *singleton(QQmlEngine &engine)
    {
        auto holder = create(engine, "import QtQml\nimport lexora\nQtObject { property QtObject repository: Repository }");
        return holder ? qobject_cast<Repository *>(holder->property("repository").value<QObject *>()) : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Has to come before the first import of the module, which singleton() makes a few lines
        // below.
        m_engine.addImportPath(QStringLiteral(LEXORA_QML_IMPORT_DIR));
        // The elements resolve names in the default repository; the fixtures go into it
        // through the singleton, which is that repository.
        m_defaultRepository = singleton(m_engine);
        // A failed check in initTestCase() makes Qt Test skip the test functions, so they can use
        // the pointer without testing it again.
        QVERIFY(m_defaultRepository);
        m_defaultRepository->addCustomSearchPath(QStringLiteral(LEXORA_TESTS_ROOT "/document/fixtures"));
        // Proves that the fixture folder was found. Otherwise a wrong path would only show later,
        // as wrong colours in unrelated tests.
        QVERIFY(m_defaultRepository->definitionForName(QStringLiteral("DocFold")).isValid());
    }

    // Compares the module description line by line, order included, so an added or moved entry
    // fails the test. Empty lines are dropped first, and a line feed at the end of the file makes
    // no difference.
    void moduleDescriptionInResources()
    {
        QFile qmldir(QStringLiteral(":/qt/qml/lexora/qmldir"));
        QVERIFY(qmldir.open(QIODevice::ReadOnly | QIODevice::Text));
        QCOMPARE(QString::fromUtf8(qmldir.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 QStringList({QStringLiteral("module lexora"),
                              QStringLiteral("linktarget lexoraquickplugin"),
                              QStringLiteral("optional plugin lexoraquickplugin"),
                              QStringLiteral("classname lexoraPlugin"),
                              QStringLiteral("typeinfo lexoraquickplugin.qmltypes"),
                              QStringLiteral("prefer :/qt/qml/lexora/")}));
    }

    void singletonIsTheDefaultRepository()
    {
        // Import paths belong to an engine, so the second engine needs the path again before it
        // can load the module.
        QQmlEngine other;
        other.addImportPath(QStringLiteral(LEXORA_QML_IMPORT_DIR));
        // Compares addresses: two engines must hand out the same object, not two repositories with
        // equal contents.
        QCOMPARE(singleton(other), m_defaultRepository);
    }

    // Runs the same checks with and without a version number in the import statement.
    void highlightsTheTextEdit_data()
    {
        QTest::addColumn<QByteArray>("import");
        QTest::newRow("unversioned") << QByteArray("import lexora");
        QTest::newRow("1.0") << QByteArray("import lexora 1.0");
    }

    void highlightsTheTextEdit()
    {
        QFETCH(QByteArray, import);
        auto object = scene("definition: \"DocFold\"; theme: \"DocPaper\"", import);
        QVERIFY(object);

        QTextDocument *document = documentOf(object->property("edit").value<QObject *>());
        QVERIFY(document);
        QCOMPARE(document->blockCount(), 2);
        const QTextCharFormat keyword = formatAt(document->firstBlock(), 0);
        QCOMPARE(keyword.foreground().color(), paperKeyword);
        QCOMPARE(keyword.fontWeight(), int(QFont::Bold));
        const QTextCharFormat comment = formatAt(document->lastBlock(), 3);
        QCOMPARE(comment.foreground().color(), QColor(0x77, 0x77, 0x77));
        QVERIFY(comment.fontItalic());

        // Set by name, read back as a definition.
        const QVariant definition = highlighterOf(object)->property("definition");
        // The type is compared before the value, because the property was set with a string and
        // must not simply give that string back.
        QCOMPARE(definition.metaType(), QMetaType::fromType<Definition>());
        QCOMPARE(definition.value<Definition>().name(), QStringLiteral("DocFold"));
    }

    // Each expression is pasted into a QML property binding and its result compared as text, which
    // lets one table cover enumerations, names and lists.
    void qmlExpressions_data()
    {
        QTest::addColumn<QByteArray>("expression");
        QTest::addColumn<QString>("value");
        QTest::newRow("Theme enumeration") << QByteArray("Theme.Keyword") << QStringLiteral("1");
        QTest::newRow("Repository enumeration") << QByteArray("Repository.DarkTheme") << QStringLiteral("1");
        QTest::newRow("definition by name") << QByteArray("Repository.definitionForName(\"DocFold\").name") << QStringLiteral("DocFold");
        QTest::newRow("default theme") << QByteArray("Repository.defaultTheme(Repository.DarkTheme).name") << QStringLiteral("Galeth Dark");
        QTest::newRow("list of themes") << QByteArray("Repository.themes.some(t => t.name === \"DocNight\")") << QStringLiteral("true");
        // The file name is empty, so the first line of the text alone has to lead to Python.
        QTest::newRow("definition by content") << QByteArray("Repository.definitionForContent(\"\", \"#!/usr/bin/env python3\").name") << QStringLiteral("Python");
        QTest::newRow("list of definitions") << QByteArray("Repository.definitions.some(d => d.name === \"DocStyles\")") << QStringLiteral("true");
    }

    void qmlExpressions()
    {
        QFETCH(QByteArray, expression);
        QFETCH(QString, value);
        auto object = create(m_engine, "import QtQml\nimport lexora\nQtObject { property var value: " + expression + " }");
        QVERIFY(object);
        // The conversion to a string turns the number 1 into "1" and the boolean true into "true",
        // the forms used in the table.
        QCOMPARE(object->property("value").toString(), value);
    }

    // Without a definition of its own the element chooses by the file name and the text, and
    // again when the whole text is replaced; a definition set by the application wins.
    void definitionFromFileNameAndText()
    {
        auto object = scene("fileName: \"script\"");
        QVERIFY(object);
        QObject *highlighter = highlighterOf(object);
        QObject *edit = object->property("edit").value<QObject *>();
        // Neither the name "script" nor the text "if x" points to a language, and the element then
        // reports a definition named "None".
        QCOMPARE(highlighter->property("definition").value<Definition>().name(), QStringLiteral("None"));

        // Setting the text property replaces the whole document, which makes the element choose
        // again; the insertion further down goes through a cursor and does not.
        edit->setProperty("text", QStringLiteral("#!/usr/bin/env python3\nimport os\n"));
        QCOMPARE(highlighter->property("definition").value<Definition>().name(), QStringLiteral("Python"));
        // Typing does not change the choice.
        QTextCursor(documentOf(edit)).insertText(QStringLiteral("#!/bin/sh\n"));
        // A new cursor stands at position 0, so the shell line is now the first line of the text,
        // and the earlier choice still holds.
        QCOMPARE(highlighter->property("definition").value<Definition>().name(), QStringLiteral("Python"));

        // A new file name does start a new choice, and it outweighs the shell line at the top of
        // the text.
        highlighter->setProperty("fileName", QStringLiteral("main.cpp"));
        QCOMPARE(highlighter->property("definition").value<Definition>().name(), QStringLiteral("C++"));

        // Once a definition is set, neither the new file name nor the new text may replace it.
        // Both are changed here, since either one alone starts a new choice when no definition is
        // set.
        highlighter->setProperty("definition", QStringLiteral("DocFold"));
        highlighter->setProperty("fileName", QStringLiteral("other.py"));
        edit->setProperty("text", QStringLiteral("#!/bin/sh\n"));
        QCOMPARE(highlighter->property("definition").value<Definition>().name(), QStringLiteral("DocFold"));

        // Clearing it hands the choice back.
        highlighter->setProperty("definition", QString());
        // The choice uses the current values: "other.py", set while DocFold was in force, now
        // counts and outweighs the "#!/bin/sh" in the text.
        QCOMPARE(highlighter->property("definition").value<Definition>().name(), QStringLiteral("Python"));
    }

    void sameDefinitionNameTwice()
    {
        auto object = scene("definition: \"DocFold\"; theme: \"DocPaper\"");
        QVERIFY(object);
        QObject *highlighter = highlighterOf(object);
        QTextBlock block = documentOf(object->property("edit").value<QObject *>())->firstBlock();
        // Formats taken away by hand come back only with a new highlighting pass.
        block.layout()->clearFormats();
        // The element is known here only as a QObject, so its signals are named by string instead
        // of by member pointer.
        QSignalSpy changed(highlighter, SIGNAL(definitionChanged()));

        highlighter->setProperty("definition", QStringLiteral("DocFold"));
        // Setting the name already in use must neither emit the signal nor highlight again. The
        // cleared formats are the witness: a second pass would have put them back.
        QCOMPARE(changed.count(), 0);
        QVERIFY(block.layout()->formats().isEmpty());

        highlighter->setProperty("definition", QStringLiteral("DocStyles"));
        QCOMPARE(changed.count(), 1);
        // Checked without running the event loop, so a changed definition has to highlight the
        // document before setProperty() returns.
        QVERIFY(!block.layout()->formats().isEmpty());
    }

    // With no theme set, the element picks one that suits the application palette, and its theme
    // property stays an invalid Theme to show that none was set.
    void paletteFallback()
    {
        const QPalette original = QGuiApplication::palette();
        QPalette night = original;
        night.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
        night.setColor(QPalette::Highlight, QColor(0x33, 0x44, 0x55));
        // The palette has to be in place before the scene is built, because the theme is picked
        // while scene() creates the element and runs the event loop.
        QGuiApplication::setPalette(night);
        auto object = scene("definition: \"DocFold\"");
        // Put back before the first check: a failing QVERIFY or QCOMPARE returns at once and would
        // leave the dark palette to the tests that follow.
        QGuiApplication::setPalette(original);
        QVERIFY(object);

        QCOMPARE(keywordColor(object.get()), nightKeyword);
        const QVariant theme = highlighterOf(object)->property("theme");
        QCOMPARE(theme.metaType(), QMetaType::fromType<Theme>());
        QVERIFY(!theme.value<Theme>().isValid());
    }

    // The number goes into the QML source without quotes, so the element receives a number and not
    // a theme name. The value 1 is also what Repository.DarkTheme gives in qmlExpressions().
    void themeByNumber_data()
    {
        QTest::addColumn<QByteArray>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("0 is the light default") << QByteArray("0") << QStringLiteral("Galeth Light");
        QTest::newRow("1 is the dark default") << QByteArray("1") << QStringLiteral("Galeth Dark");
    }

    void themeByNumber()
    {
        QFETCH(QByteArray, number);
        QFETCH(QString, name);
        auto object = scene("definition: \"DocFold\"; theme: " + number);
        QVERIFY(object);
        QCOMPARE(highlighterOf(object)->property("theme").value<Theme>().name(), name);
    }

    void themeObjectWithTheSameName()
    {
        // A second repository with its own search path supplies a separate Theme object that is
        // also named DocPaper.
        Repository other;
        other.addCustomSearchPath(QStringLiteral(LEXORA_TEST_DIR "/fixtures"));
        const Theme otherPaper = other.theme(QStringLiteral("DocPaper"));
        QVERIFY(otherPaper.isValid());

        auto object = scene("definition: \"DocFold\"; theme: \"DocPaper\"");
        QVERIFY(object);
        QObject *highlighter = highlighterOf(object);
        QSignalSpy changed(highlighter, SIGNAL(themeChanged()));
        highlighter->setProperty("theme", QVariant::fromValue(otherPaper));
        // Themes are told apart by name here, so a theme object with the name already in use is
        // not a change.
        QCOMPARE(changed.count(), 0);

        // Typing highlights the line again, still with the theme the element had.
        QTextCursor cursor(documentOf(object->property("edit").value<QObject *>())->firstBlock());
        cursor.movePosition(QTextCursor::EndOfBlock);
        // The line becomes "if x y". The keyword stays at position 0, where keywordColor() looks
        // for it.
        cursor.insertText(QStringLiteral(" y"));
        QCOMPARE(keywordColor(object.get()), paperKeyword);

        highlighter->setProperty("theme", QStringLiteral("DocNight"));
        // The count is still 1 in total, so the DocPaper object set earlier did not emit the
        // signal late.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(keywordColor(object.get()), nightKeyword);
    }

    // Changing the repository must not disturb what is already shown: the definition and the
    // colours found through the old one stay, and only names set afterwards are looked up in the
    // new one.
    void repositorySetLate()
    {
        auto object = scene("definition: \"DocFold\"; theme: \"DocPaper\"");
        QVERIFY(object);
        QObject *highlighter = highlighterOf(object);
        // The property is null until the application sets it, although DocFold and DocPaper were
        // already found through the default repository.
        QCOMPARE(highlighter->property("repository").value<Repository *>(), nullptr);

        Repository builtInOnly;
        QSignalSpy repositoryChanged(highlighter, SIGNAL(repositoryChanged()));
        QSignalSpy definitionChanged(highlighter, SIGNAL(definitionChanged()));
        highlighter->setProperty("repository", QVariant::fromValue(&builtInOnly));
        QCOMPARE(repositoryChanged.count(), 1);
        QCOMPARE(definitionChanged.count(), 0);
        QCOMPARE(highlighter->property("repository").value<Repository *>(), &builtInOnly);
        QVERIFY(highlighter->property("definition").value<Definition>().isValid());
        QCOMPARE(keywordColor(object.get()), paperKeyword);

        // Later names are looked up in the new repository, which does not know the fixtures.
        highlighter->setProperty("definition", QStringLiteral("DocFold"));
        // The name is the same as before, but the new repository has no such definition. The
        // result differs, so the signal is emitted, unlike in sameDefinitionNameTwice().
        QCOMPARE(definitionChanged.count(), 1);
        QVERIFY(!highlighter->property("definition").value<Definition>().isValid());
    }

    void textEditChanges()
    {
        // Needs a scene of its own, with two text edits to move between and a plain Item that has
        // no text document.
        auto object = create(m_engine,
                             "import QtQuick\nimport lexora\n"
                             "Item {\n"
                             "    property alias first: first\n"
                             "    property alias second: second\n"
                             "    property alias plain: plain\n"
                             "    property alias highlighter: highlighter\n"
                             "    TextEdit { id: first; text: \"if\" }\n"
                             "    TextEdit { id: second; text: \"return\" }\n"
                             "    Item { id: plain }\n"
                             "    SyntaxHighlighter { id: highlighter; textEdit: first; definition: \"DocFold\"; theme: \"DocPaper\" }\n"
                             "}\n");
        QVERIFY(object);
        QCoreApplication::processEvents();
        QObject *highlighter = highlighterOf(object);
        QObject *first = object->property("first").value<QObject *>();
        QObject *second = object->property("second").value<QObject *>();
        QObject *plain = object->property("plain").value<QObject *>();
        QCOMPARE(formatAt(documentOf(first)->firstBlock(), 0).foreground().color(), paperKeyword);

        QSignalSpy changed(highlighter, SIGNAL(textEditChanged()));
        highlighter->setProperty("textEdit", QVariant::fromValue(second));
        QCOMPARE(changed.count(), 1);
        // The element takes a new document over from the event loop, so the second edit has its
        // colours only after this call.
        QCoreApplication::processEvents();
        QCOMPARE(formatAt(documentOf(second)->firstBlock(), 0).foreground().color(), paperKeyword);
        // Leaving a document must also remove the formats laid over it, or the old edit would stay
        // coloured.
        QVERIFY(documentOf(first)->firstBlock().layout()->formats().isEmpty());

        // An object without a text document leaves the highlighter without one.
        highlighter->setProperty("textEdit", QVariant::fromValue(plain));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(highlighter->property("textEdit").value<QObject *>(), plain);
        // No events are processed in between: giving up the old document happens at once, and only
        // taking over a new one waits for the event loop.
        QVERIFY(documentOf(second)->firstBlock().layout()->formats().isEmpty());
    }
};

// TextEdit and the palette need a GUI application object, so the guiless variant of this macro
// would not do.
QTEST_MAIN(QuickHighlighterTest)

#include "tst_quickhighlighter.moc"
