// Code embedded in a template ends where the template ends it, also when the code is broken: a
// string left open in the first line must not change how the following lines are highlighted.
#include "definition.h"
#include "repository.h"
#include "syntaxdump.h"

#include <QTest>

using namespace Lexora;

// Renders a broken and an intact piece of template code, each followed by the same text, and
// requires that the text after them comes out the same.
class TemplateBoundariesTest : public QObject
{
    Q_OBJECT

private:
    // Shared by the rows, as QtTest runs them all on one test object.
    Repository m_repository;

private Q_SLOTS:
    // QtTest pairs this with the test of the same name without the suffix. In a row, broken and
    // intact must have the same number of line breaks, because the test skips the line count of
    // the broken one in both renderings.
    void brokenCodeEndsWithItsTag_data()
    {
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("broken");
        QTest::addColumn<QString>("intact");
        QTest::addColumn<QString>("rest");

        // Holds an attribute string and a script, so a leaked string would show in the markup as
        // well as in the embedded language.
        const QString html = QStringLiteral("<p class=\"note\">Hello</p>\n<script>let a = 'x';</script>\n");
        QTest::newRow("ERB output") << "ERB" << "<%= link_to(\"unclosed %>" << "<%= link_to(\"closed\") %>" << html;
        // Here a comment is what could run on: it normally lasts to the end of the line, yet the
        // closing tag has to end it.
        QTest::newRow("ERB comment inside code") << "ERB" << "<% x = 1 # note %>" << "<% x = 1 %>" << html;
        QTest::newRow("EJS") << "EJS" << "<%= user.name(\"x %>" << "<%= user.name(\"x\") %>" << html;
        QTest::newRow("Liquid") << "Liquid" << "{{ 'unclosed | upcase }}" << "{{ 'closed' | upcase }}" << html;
        // Two constructs are open at once, the string and the interpolation inside it, and the
        // closing braces must end both.
        QTest::newRow("Twig") << "Twig" << "{{ \"a #{b }}" << "{{ \"a #{b}\" }}" << html;
        QTest::newRow("Handlebars") << "Handlebars" << "{{t \"unclosed}}" << "{{t \"closed\"}}" << html;
        QTest::newRow("Smarty") << "Smarty" << "{$a|default:\"x}" << "{$a|default:\"x\"}" << html;
        QTest::newRow("JSP scriptlet") << "JSP" << "<%= money(\"x %>" << "<%= money(\"x\") %>" << html;
        QTest::newRow("JSP expression language") << "JSP" << "${fn:trim('x}" << "${fn:trim('x')}" << html;
        QTest::newRow("Blade echo") << "Blade" << "{{ __('unclosed }}" << "{{ __('closed') }}" << html;
        QTest::newRow("Blade directive") << "Blade" << "@include('partials.nav)" << "@include('partials.nav')" << html;
        QTest::newRow("Razor explicit expression") << "Razor" << "<p>@(Model.Name + \"x)</p>" << "<p>@(Model.Name + \"x\")</p>" << html;
        QTest::newRow("Svelte") << "Svelte" << "<p>{greet(\"x)}</p>" << "<p>{greet(\"x\")}</p>" << html;
        // The code starts after the opening fence, so both variants take two lines. The closing
        // fence is the first compared line and must still be seen as one after the open string.
        QTest::newRow("Astro component script")
            << "Astro" << "---\nconst title = \"unclosed;" << "---\nconst title = \"closed\";" << QStringLiteral("---\n") + html;
        QTest::newRow("MDX expression") << "MDX" << "Text {format(\"x)} here." << "Text {format(\"x\")} here." << QStringLiteral("# Title\n\n*emphasis*\n");
        // In this and the next two rows the code has no closing tag and ends with its line, so the
        // rest is written in the indented syntax of each language.
        QTest::newRow("Pug") << "Pug" << "p= greet(\"x" << "p= greet(\"x\")" << QStringLiteral("p.note Hello\n  a(href='/') Home\n");
        QTest::newRow("Haml") << "Haml" << "%p= greet(\"x" << "%p= greet(\"x\")" << QStringLiteral("%p.note Hello\n  %a{ href: '/' } Home\n");
        QTest::newRow("Slim") << "Slim" << "p = greet(\"x" << "p = greet(\"x\")" << QStringLiteral("p.note Hello\n  a href='/' Home\n");
        // In a script, the template's tag ends a JavaScript string that the tag's text left open.
        QTest::newRow("ERB in a script string")
            << "ERB" << "<script>let s = \"<%= name(\"x %>\";</script>" << "<script>let s = \"<%= name(\"x\") %>\";</script>" << html;
    }

    void brokenCodeEndsWithItsTag()
    {
        QFETCH(QString, definition);
        QFETCH(QString, broken);
        QFETCH(QString, intact);
        QFETCH(QString, rest);

        const Definition def = m_repository.definitionForName(definition);
        QVERIFY(def.isValid());
        // Number of lines the code itself takes: 1 for a piece without a line break, 2 for the
        // Astro row.
        const int brokenLines = int(broken.count(QLatin1Char('\n'))) + 1;
        const QStringList withError = dumpHighlighting(m_repository, def, broken + QLatin1Char('\n') + rest).split(QLatin1Char('\n'));
        const QStringList withoutError = dumpHighlighting(m_repository, def, intact + QLatin1Char('\n') + rest).split(QLatin1Char('\n'));
        // The code's own lines may differ and are left out. What follows is the same text in both,
        // so a difference there comes from state carried over from the broken code.
        QCOMPARE(withError.mid(brokenLines), withoutError.mid(brokenLines));
    }
};

// Runs the tests with a QCoreApplication, since the rendering is plain text and needs no window
// system.
QTEST_GUILESS_MAIN(TemplateBoundariesTest)

#include "tst_template_boundaries.moc"
