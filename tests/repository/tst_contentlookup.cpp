// Choosing a definition from a file's name and content: mode lines, the file name, "#!" lines
// and the fixed openings of a few formats, in that order.
#include "definition.h"
#include "repository.h"

#include "../common/fixtures.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Lexora;

// The rows of decides_data() go through decides(), each as a file name and a content with the name
// of the expected definition. Where a row offers two sources that disagree, it fixes which one
// wins. The other two slots cover what a table row cannot show well: content longer than the part
// that is read, and a definition added from a directory.
class ContentLookupTest : public QObject
{
    Q_OBJECT

private:
    // Shared by the rows and never given a search path. The test that adds a definition claiming
    // perl makes a repository of its own, so the perl rows here keep their result.
    Repository m_repository;

private Q_SLOTS:
    void decides_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("expected");
        // An expected "None" is the name an invalid definition reports, so it stands for no match.
        auto row = [](const char *tag, const char *fileName, const char *content, const char *expected) {
            QTest::newRow(tag) << QString::fromUtf8(fileName) << QString::fromUtf8(content) << QString::fromUtf8(expected);
        };
        // "#!" lines, with the interpreter's version stripped and through env.
        row("python3", "script", "#!/usr/bin/python3\nprint(1)\n", "Python");
        row("python3.11", "", "#!/usr/bin/python3.11\n", "Python");
        row("env python3", "", "#!/usr/bin/env python3\n", "Python");
        row("space after #!", "", "#! /usr/bin/perl -w\nuse strict;\n", "Perl");
        // Both the version and the platform suffix have to go before the name perl is left.
        row("perl5.36 with triplet", "", "#!/usr/bin/perl5.36-x86_64-linux-gnu\n", "Perl");
        row("env -S with options", "", "#!/usr/bin/env -S ruby3.1 -w\n", "Ruby");
        // Options and NAME=value assignments after env are passed over until the first plain word,
        // here bash.
        row("env -i and assignment", "", "#!/usr/bin/env -i PATH=/bin bash\n", "Bash");
        row("sh", "", "#!/bin/sh -e\n", "Bash");
        row("tclsh", "x", "#!/usr/bin/tclsh\n", "Tcl");
        row("make -f", "rules", "#!/usr/bin/make -f\n", "Makefile");
        row("node", "", "#!/usr/bin/env node\n", "JavaScript");
        row("CRLF", "", "#!/usr/bin/env python3\r\nprint(1)\r\n", "Python");
        row("unknown interpreter", "", "#!/opt/bin/frobnicate\n", "None");
        // The leading newline moves the "#!" to the second line, where it no longer counts.
        row("#! only on line 1", "", "\n#!/bin/sh\n", "None");
        // The two sources disagree: the .sh name gives Bash, the interpreter would give Python.
        row("file name before #!", "a.sh", "#!/usr/bin/env python\n", "Bash");
        // Mode lines win over the file name, in the first or last five lines.
        row("vim set ft", "notes.txt", "# vim: set ft=python :\n", "Python");
        row("vim ft after blank", "", "x = 1  # vim:ft=ruby\n", "Ruby");
        // Of a compound type the part before the dot decides, so c.doxygen gives C.
        row("vim compound type", "", "/* vim: set filetype=c.doxygen: */\n", "C");
        // The "vi:" inside "avi:" follows a letter, so it does not start a mode line.
        row("vi: needs a blank", "", "avi:ft=python\n", "None");
        row("emacs mode", "a.c", "/* -*- mode: c++; coding: utf-8 -*- */\n", "C++");
        row("emacs bare mode", "", "# -*- python -*-\n", "Python");
        row("emacs alias", "", ";; -*- mode: shell-script -*-\n", "Bash");
        row("emacs -mode suffix", "", "# -*- mode: perl-mode -*-\n", "Perl");
        row("mode of a definition name", "", "# vim: ft=YAML\n", "YAML");
        // An unknown mode does not end the search; the file name a.c is tried next.
        row("mode naming nothing", "a.c", "// vim: ft=nonexistent\n", "C");
        // The mode line is the eighth of eight lines, so it lies outside the first five but inside
        // the last five.
        row("mode line in the last lines", "", "a\nb\nc\nd\ne\nf\ng\n# vim: ft=sh\n", "Bash");
        row("mode line in the middle", "", "1\n2\n3\n4\n5\n# vim: ft=sh\n7\n8\n9\n10\n11\n", "None");
        row("mode line before #!", "", "#!/bin/sh\n# vim: ft=python\n", "Python");
        // Fixed openings.
        row("XML declaration", "", "<?xml version=\"1.0\"?>\n<a/>\n", "XML");
        row("HTML doctype", "", "<!doctype html>\n<html>\n", "HTML");
        row("PHP", "", "<?php echo 1;\n", "PHP");
        row("YAML directive", "", "%YAML 1.2\n---\na: 1\n", "YAML");
        row("YAML document", "", "---\nname: x\nitems:\n  - a\n", "YAML");
        // A second "---" closes the block and other text follows, so this is not taken for a YAML
        // document.
        row("front matter", "", "---\ntitle: Post\n---\n\n# Heading\nText\n", "None");
        row("horizontal rule", "", "---\nSome text.\n", "None");
        row("JSON", "", "{\"a\": [1, -2.5e3, true, null], \"b\": {\"c\": \"\\\"x\"}}\n", "JSON");
        row("JSON lines", "", "{\"a\": 1}\n{\"a\": 2}\n", "JSON");
        // An opening brace is not enough; what follows must read as JSON.
        row("brace text", "notes.txt", "{ this is not json }\n", "None");
        // A section header alone says too little. The next row is recognised by [Unit], even after
        // a comment line.
        row("INI section", "", "[section]\nkey=value\n", "None");
        row("systemd unit", "", "# a unit\n[Unit]\nDescription=x\n\n[Service]\nExecStart=/bin/true\n", "systemd Unit");
        row("git diff", "", "diff --git a/x b/x\nindex 1..2 100644\n", "Diff");
        row("unified diff", "", "--- a/x\n+++ b/x\n@@ -1 +1 @@\n", "Diff");
        row("hunk", "", "@@ -1,2 +1,3 @@\n a\n+b\n", "Diff");
        // This row and the mbox one both open with "From ". Here 40 hexadecimal digits follow and
        // make it a patch; there an address follows and makes it mail.
        row("format-patch", "", "From 0123456789abcdef0123456789abcdef01234567 Mon Sep 17 00:00:00 2001\nFrom: A <a@b>\n", "Diff");
        row("mail headers", "", "From: a@b.example\nSubject: hi\n\nbody\n", "Email");
        row("mbox", "", "From a@b.example Mon Jan  1 00:00:00 2024\nSubject: x\n", "Email");
        // One header line could be ordinary text; the mail row above has two in a row.
        row("one header", "", "Subject: hi\nsome text\n", "None");
        row("LaTeX", "", "% a paper\n\\documentclass{article}\n", "LaTeX");
        row("empty", "", "", "None");
    }

    void decides()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, content);
        QFETCH(QString, expected);
        QCOMPARE(m_repository.definitionForContent(fileName, content).name(), expected);
    }

    // Only the first 8 KB are read: a JSON value cut there still looks like JSON, and a
    // non-JSON tail beyond it changes nothing.
    void readsTheHeadOnly()
    {
        QString json = QStringLiteral("[\n");
        // Each pass adds 31 characters, so the text ends at 20028, far past the part that is read.
        // The array is still open at the cut, and the closing line that is not JSON lies out of
        // reach.
        while (json.size() < 20000) {
            json += QStringLiteral("  {\"name\": \"x\", \"value\": 1.5},\n");
        }
        QCOMPARE(m_repository.definitionForContent(QString(), json + QStringLiteral("not json at all\n")).name(), QStringLiteral("JSON"));
    }

    // The bundled index carries what the definitions claim, and a definition from a search path
    // can claim an interpreter too, above a bundled one by priority.
    void interpretersFromIndexAndSearchPath()
    {
        QVERIFY(m_repository.definitionForName(QStringLiteral("Python")).interpreters().contains(QStringLiteral("python")));

        // Declared before the repository, so the directory is removed only after the repository is
        // gone.
        QTemporaryDir dir;
        Fixtures::writeFile(dir.path(), QStringLiteral("syntax/frob.xml"),
                            Fixtures::namedDefinition("Frob", "<contexts><context name=\"c\" attribute=\"N\"/></contexts><itemDatas><itemData name=\"N\"/></itemDatas>",
                                                      "interpreters=\"frob;perl\" priority=\"5\""));
        Repository repository;
        repository.addCustomSearchPath(dir.path());
        // The attribute is split at the semicolons and keeps its order.
        QCOMPARE(repository.definitionForName(QStringLiteral("Frob")).interpreters(), (QStringList{QStringLiteral("frob"), QStringLiteral("perl")}));
        // The 2 is stripped as a version, so frob2 finds the claim for frob.
        QCOMPARE(repository.definitionForContent(QString(), QStringLiteral("#!/usr/local/bin/frob2\n")).name(), QStringLiteral("Frob"));
        // The bundled Perl claims this interpreter too, as the rows above show; priority 5 puts
        // Frob ahead of it.
        QCOMPARE(repository.definitionForContent(QString(), QStringLiteral("#!/usr/bin/perl\n")).name(), QStringLiteral("Frob"));
    }
};

QTEST_GUILESS_MAIN(ContentLookupTest)

#include "tst_contentlookup.moc"
