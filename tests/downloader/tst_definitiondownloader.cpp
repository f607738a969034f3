// The definition downloader against a real HTTPS server on 127.0.0.1: the update
// list, version comparison, downloads, redirects, failures, what may be written
// where, the reload, and the lexora --update-definitions command.
#include "recordingtranslator.h"
#include "updateserver.h"

#include "../common/fixtures.h"
#include "../common/messagecapture.h"

#include <Lexora/Definition>
#include <Lexora/DefinitionDownloader>
#include <Lexora/Repository>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Lexora;

namespace
{
// The path of the list on the test server: the "/mirror/" from LEXORA_UPDATE_URL, followed by what
// the downloader appends. Requests are compared with it literally.
const QByteArray listPath = "/mirror/syntax/update-6.4.xml";
const QString upToDateMessage = QStringLiteral("All syntax definitions are up-to-date.");

// The entries are inserted unchanged, which lets a test place nested elements or broken XML inside
// an otherwise complete list.
QByteArray updateList(const QByteArray &entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DefinitionUpdates>\n" + entries + "\n</DefinitionUpdates>\n";
}

// Nothing is escaped, so the arguments must not contain quotes, ampersands or angle brackets.
QByteArray entry(const QByteArray &name, const QByteArray &version, const QString &url)
{
    return "<Definition name=\"" + name + "\" version=\"" + version + "\" url=\"" + url.toUtf8() + "\"/>\n";
}

// A small definition that the downloader accepts, with one context and one item. The refusal tests
// cut it at "<itemDatas>" and replace its veskversion attribute, so both have to stay in this
// exact spelling. The extra text lands among the attributes of the root element.
QByteArray definitionFile(const QByteArray &name, const QByteArray &version, const QByteArray &extra = QByteArray())
{
    return Fixtures::definition("name=\"" + name + "\" section=\"Test\" version=\"" + version + "\" veskversion=\"6.4\" " + extra,
                                "<highlighting><contexts><context name=\"Normal\" attribute=\"Normal Text\" lineEndContext=\"#stay\"/></contexts>"
                                "<itemDatas><itemData name=\"Normal Text\" defStyleNum=\"dsNormal\"/></itemDatas></highlighting>");
}

// What a message looks like under RecordingTranslator.
QString looked(const char *disambiguation, const QString &text)
{
    // Follows the format of RecordingTranslator::translate(). An empty disambiguation leaves two
    // bars side by side: "QObject||All syntax definitions are up-to-date."
    return QStringLiteral("QObject|") + QString::fromUtf8(disambiguation) + QLatin1Char('|') + text;
}

// Worked out on each call, since initTestCase() changes the data location while the program runs.
QString downloadDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/lexora/syntax");
}

// Every file and folder below the data location, hidden ones included.
QStringList dataLocationTree()
{
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Removing the root leaves paths such as "/lexora/syntax", which do not depend on the name
        // of the temporary directory.
        entries << it.next().mid(root.size());
    }
    // QDirIterator promises no order, so the list is sorted to make two snapshots comparable.
    entries.sort();
    return entries;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives a marker text, so it is not mistaken for an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
}

// A test scripts the answers of m_server, lets run() drive the downloader to done(), and then
// compares the recorded events, the requests the server saw and the files on disk. The server
// answers from the event loop of this very process, so whatever waits for it has to keep that loop
// running. init() puts the server and the data location back to a known state before each test and
// each data row.
class DefinitionDownloaderTest : public QObject
{
    Q_OBJECT

private:
    UpdateServer m_server;
    // The data location of this test alone: other tests running at the same time must not see its downloads.
    QTemporaryDir m_dataHome;
    // A custom search root with "Widget" (alternative names "Gadget" and "Doohickey"), version 3.
    QTemporaryDir m_customRoot;
    // Holds a valid definition for the "file URL" row, which must be refused because of its
    // address and not because the file is missing or broken.
    QTemporaryDir m_localFiles;
    // The body the server falls back to for paths without a response of their own. Tests may
    // therefore use new addresses without scripting them, as long as the list announces "Fresh"
    // version 1.
    const QByteArray m_freshBody = definitionFile("Fresh", "1");

    // The path is used as it stands, so percent-encoded characters reach the update list still
    // encoded.
    QString url(const QByteArray &path) const
    {
        return m_server.origin() + QString::fromLatin1(path);
    }

    // The requests of a run other than the one for the list.
    QStringList definitionRequests() const
    {
        QStringList requests = m_server.requests();
        requests.removeAll(QString::fromLatin1(listPath));
        return requests;
    }

    /**
     * One run to its end: the messages as they came, and "[aboutToReload]",
     * "[reloaded]", "[done]" for the signals. "[list handled]" marks the moment
     * the downloader's handler of the list reply has returned.
     */
    QStringList run(Repository &repository, DefinitionDownloader &downloader)
    {
        // Declared before the context object, and so destroyed after it: the connected functions
        // hold a reference to this list.
        QStringList events;
        // Its destruction cuts all connections made below. A test that runs the same downloader
        // twice would otherwise call functions whose list no longer exists.
        QObject context;
        connect(&downloader, &DefinitionDownloader::informationMessage, &context, [&events](const QString &message) {
            events << message;
        });
        connect(&downloader, &DefinitionDownloader::done, &context, [&events] {
            events << QStringLiteral("[done]");
        });
        connect(&downloader, &DefinitionDownloader::errorMessage, &context, [&events](const QString &message) {
            // The prefix sets errors apart from progress messages. Tests select them with the
            // pattern "^! ".
            events << QStringLiteral("! ") + message;
        });
        connect(&repository, &Repository::aboutToReload, &context, [&events] {
            events << QStringLiteral("[aboutToReload]");
        });
        connect(&repository, &Repository::reloaded, &context, [&events] {
            events << QStringLiteral("[reloaded]");
        });

        // Replies of an earlier run may still be children of the downloader. Remembering them
        // makes sure that only the list reply of this run gets the marker.
        const auto before = downloader.findChildren<QNetworkReply *>();
        // The request for the list is created inside this call, so its reply can be found among
        // the children right afterwards, before the event loop delivers any answer.
        downloader.start();
        for (QNetworkReply *reply : downloader.findChildren<QNetworkReply *>()) {
            // Connected after the downloader's own handler, so this runs once it returned.
            if (!before.contains(reply)) {
                connect(reply, &QNetworkReply::finished, &context, [&events] {
                    events << QStringLiteral("[list handled]");
                });
            }
        }

        // Creating the spy after start() loses nothing, because the network answers only once
        // wait() runs the event loop.
        QSignalSpy done(&downloader, &DefinitionDownloader::done);
        // A timeout becomes an entry in the list instead of ending the test here, so the caller's
        // comparison fails and shows how far the run got.
        if (!done.wait(20000)) {
            events << QStringLiteral("[timed out]");
        }
        // A second done() or a late message would show up here.
        QTest::qWait(50);
        return events;
    }

    // The downloader lives for this one run only. Tests that need to configure it or run it again
    // create their own and use the other overload.
    QStringList run(Repository &repository)
    {
        DefinitionDownloader downloader(&repository);
        return run(repository, downloader);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dataHome.isValid());
        // Set before any repository or downloader exists, so none of them looks into the real data
        // folder of the user.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
        // Confirms that Qt follows the variable. If it did not, init() would go on to delete the
        // contents of some other data location.
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), m_dataHome.path());

        QVERIFY2(QSslSocket::supportsSsl(), "Qt has no TLS backend (the OpenSSL plug-in of libqt6network6 and libssl3 are needed)");
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));

        // Trust the server's certificate in this process only.
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificate(m_server.certificate());
        QSslConfiguration::setDefaultConfiguration(configuration);
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);

        // The trailing slash is part of the test: it must not double the one before "syntax".
        qputenv("LEXORA_UPDATE_URL", (m_server.origin() + QStringLiteral("/mirror/")).toUtf8());

        QVERIFY(m_customRoot.isValid());
        // Version 3 is what the rows of listHandling_data() are measured against: 2.5 and 3.0 are
        // not newer, 3.01 and 4 are.
        QVERIFY(!Fixtures::writeFile(m_customRoot.path(), QStringLiteral("syntax/widget.xml"), definitionFile("Widget", "3", "alternativeNames=\"Gadget;Doohickey\""))
                     .isEmpty());
        QVERIFY(m_localFiles.isValid());
        QVERIFY(!Fixtures::writeFile(m_localFiles.path(), QStringLiteral("local.xml"), definitionFile("Local", "1")).isEmpty());
    }

    void init()
    {
        // Removes the data location with everything in it, so no row sees the downloads of the one
        // before.
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).removeRecursively();
        // The reset comes before the fallback and the redirect, which are then set afresh for each
        // row.
        m_server.reset();
        m_server.setFallback({200, m_freshBody, QByteArray()});
        // The target of the redirect has no response of its own, so the fallback body is served
        // under the new name.
        m_server.setResponse("/moved/fresh.xml", 302, QByteArray(), "Location: /files/renamed.xml\r\n");
    }

    void metaObjectShowsTheSignals()
    {
        const QMetaObject &meta = DefinitionDownloader::staticMetaObject;
        QStringList methods;
        // Starting at methodOffset() skips the methods inherited from QObject. Each signature gets
        // an "s" if it is a signal and a "?" if not, so a slot or invokable method added to the
        // class would fail the comparison.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            methods << QString::fromLatin1(meta.method(i).methodSignature()) + QLatin1Char(meta.method(i).methodType() == QMetaMethod::Signal ? 's' : '?');
        }
        QCOMPARE(methods, (QStringList{QStringLiteral("informationMessage(QString)s"), QStringLiteral("done()s"), QStringLiteral("errorMessage(QString)s")}));
        // Equal numbers mean that the class declares no property of its own.
        QCOMPARE(meta.propertyCount(), meta.propertyOffset());
    }

    void upToDate()
    {
        // A list without entries is valid and means that there is nothing to update.
        m_server.setResponse(listPath, 200, updateList(QByteArray()));
        Repository repository;
        // One message, and done() only after the list handler has returned; nothing to reload.
        QCOMPARE(run(repository), (QStringList{upToDateMessage, QStringLiteral("[list handled]"), QStringLiteral("[done]")}));
        QCOMPARE(m_server.requests(), QStringList{QString::fromLatin1(listPath)});
    }

    void listHandling_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("downloads");
        QTest::addColumn<QStringList>("errors");

        // The rows for versions that are not newer carry this working address too, so a needless
        // download would show up among the requests.
        const QString files = url("/files/widget.xml");
        // This message is looked up with an empty disambiguation, unlike the two below, which use
        // "@info".
        const QString uptodate = looked("", upToDateMessage);
        auto updating = [](const QString &name, const QString &version) {
            return looked("@info", QStringLiteral("Updating syntax definition for '%1' to version %2\u2026").arg(name, version));
        };
        auto downloading = [](const QString &name) {
            return looked("@info", QStringLiteral("Downloading new syntax definition for '%1'\u2026").arg(name));
        };

        const QStringList none;
        QTest::newRow("equal version") << updateList(entry("Widget", "3", files)) << QStringList{uptodate} << none << none;
        QTest::newRow("older version") << updateList(entry("Widget", "2.5", files)) << QStringList{uptodate} << none << none;
        // A version that is not a number counts as not newer, so the installed definition stays
        // and no error is raised.
        QTest::newRow("version that does not parse") << updateList(entry("Widget", "three", files)) << QStringList{uptodate} << none << none;
        // Names are matched without regard to case and include the alternative ones, so GADGET
        // finds Widget. Its 3.0 equals the installed 3.
        QTest::newRow("alternative name in upper case, equal") << updateList(entry("GADGET", "3.0", files)) << QStringList{uptodate} << none << none;
        QTest::newRow("name in lower case, newer") << updateList(entry("widget", "4", files)) << QStringList{updating(QStringLiteral("widget"), QStringLiteral("4"))}
                                                   << QStringList{QStringLiteral("/files/widget.xml")} << none;
        // The versions are compared as fractions: 3.01 is above 3, whereas a comparison of whole
        // numbers would see no difference. The message repeats the name as the list spells it.
        QTest::newRow("alternative name in mixed case, newer by a fraction")
            << updateList(entry("dooHickey", "3.01", files)) << QStringList{updating(QStringLiteral("dooHickey"), QStringLiteral("3.01"))}
            << QStringList{QStringLiteral("/files/widget.xml")} << none;
        QTest::newRow("unknown definition") << updateList(entry("Brandnew", "1", url("/files/brandnew.xml")))
                                            << QStringList{downloading(QStringLiteral("Brandnew"))} << QStringList{QStringLiteral("/files/brandnew.xml")} << none;
        // Entries are found at any of these depths. Those with a missing or empty name are passed
        // over without a message, so neither of their addresses is requested.
        QTest::newRow("nested entries, unnamed ones skipped")
            << updateList("<Group><Section>" + entry("Brandnew", "1", url("/files/brandnew.xml")) + "</Section></Group>"
                          + "<Definition version=\"9\" url=\"" + url("/files/anonymous.xml").toUtf8() + "\"/>" + entry("", "9", url("/files/empty.xml")))
            << QStringList{downloading(QStringLiteral("Brandnew"))} << QStringList{QStringLiteral("/files/brandnew.xml")} << none;
        // The entries before an XML error are handled; the list itself has failed.
        QTest::newRow("XML error ends the list") << updateList(entry("Brandnew", "1", url("/files/brandnew.xml")) + "&undefined;"
                                                               + entry("Other", "1", url("/files/other.xml")))
                                                 << QStringList{downloading(QStringLiteral("Brandnew"))} << QStringList{QStringLiteral("/files/brandnew.xml")}
                                                 << QStringList{QStringLiteral("is not readable")};
        // This page gets an error of its own and, above all, no message that everything is up to
        // date, although it contains no entries.
        QTest::newRow("captive portal page") << QByteArray("<html><head><title>Sign in</title></head><body>Please sign in</body></html>") << none << none
                                             << QStringList{QStringLiteral("an HTML page")};
        QTest::newRow("not XML at all") << QByteArray("Service unavailable\n") << none << none << QStringList{QStringLiteral("is not readable")};
        // Nothing is announced that cannot be fetched.
        QTest::newRow("entry without a URL") << updateList("<Definition name=\"Brandnew\" version=\"1\"/>") << none << none
                                             << QStringList{QStringLiteral("no valid address for 'Brandnew'")};
        // A list could point at local files; only what comes over https is taken.
        QTest::newRow("file URL") << updateList(entry("Brandnew", "1", QUrl::fromLocalFile(m_localFiles.filePath(QStringLiteral("local.xml"))).toString()))
                                  << none << none << QStringList{QStringLiteral("only https is used")};
    }

    void listHandling()
    {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, downloads);
        QFETCH(QStringList, errors);

        m_server.setResponse(listPath, 200, list);
        // What each download serves: the definition its entry announces.
        m_server.setResponse("/files/widget.xml", 200, definitionFile("Widget", QTest::currentDataTag() == QByteArray("alternative name in mixed case, newer by a fraction") ? "3.01" : "4",
                                                                      "alternativeNames=\"Gadget;Doohickey\""));
        m_server.setResponse("/files/brandnew.xml", 200, definitionFile("Brandnew", "1"));
        Repository repository;
        repository.addCustomSearchPath(m_customRoot.path());

        QStringList events;
        {
            // Installed for the run only. Its destructor removes it before the checks below.
            const RecordingTranslator translator;
            events = run(repository);
        }
        QCOMPARE(events.count(QStringLiteral("[done]")), 1);
        // A reload belongs to a run that fetched something; a run without downloads must not
        // disturb the repository.
        QCOMPARE(events.count(QStringLiteral("[aboutToReload]")), downloads.isEmpty() ? 0 : 1);
        const QStringList failures = events.filter(QRegularExpression(QStringLiteral("^! ")));
        // Comparing the sizes first keeps the index in the loop within the list of failures.
        QCOMPARE(failures.size(), errors.size());
        for (qsizetype i = 0; i < errors.size(); ++i) {
            QVERIFY2(failures.at(i).contains(errors.at(i)), qPrintable(failures.at(i)));
        }
        // Takes out the signal markers and the errors, both checked above, and leaves the progress
        // messages in the order they came.
        events.removeIf([](const QString &event) {
            return event.startsWith(QLatin1Char('[')) || event.startsWith(QLatin1String("! "));
        });
        QCOMPARE(events, messages);
        QCOMPARE(definitionRequests(), downloads);
        if (downloads.isEmpty()) {
            // The folder for downloads is there even after a run that fetched nothing, and it is
            // empty.
            QCOMPARE(dataLocationTree(), (QStringList{QStringLiteral("/lexora"), QStringLiteral("/lexora/syntax")}));
        }
    }

    void newerDefinitionReplacesBundled()
    {
        const QByteArray list = updateList(entry("Alerts", "2", url("/files/alerts-2.xml")));
        m_server.setResponse(listPath, 200, list);
        m_server.setResponse("/files/alerts-2.xml", 200, definitionFile("Alerts", "2", "hidden=\"true\""));
        Repository repository;
        // The bundled definition has version 1, so the version 2 in the list is newer. The lookup
        // also shows that the old one was in use before the run.
        QCOMPARE(repository.definitionForName(QStringLiteral("Alerts")).version(), 1);

        // The same downloader serves both runs of this test, since the second one checks what it
        // does after an earlier download.
        DefinitionDownloader downloader(&repository);
        QCOMPARE(run(repository, downloader),
                 (QStringList{QStringLiteral("Updating syntax definition for 'Alerts' to version 2\u2026"),
                              QStringLiteral("[list handled]"),
                              QStringLiteral("[aboutToReload]"),
                              QStringLiteral("[reloaded]"),
                              QStringLiteral("[done]")}));

        // Named after the URL, not after the definition; found first and newer, so it wins.
        const Definition alerts = repository.definitionForName(QStringLiteral("alerts"));
        QVERIFY(alerts.isValid());
        QCOMPARE(alerts.version(), 2);
        QCOMPARE(alerts.filePath(), downloadDir() + QStringLiteral("/alerts-2.xml"));

        // The same list again is now up to date; the downloader still reloads once more, inside the list handler.
        QCOMPARE(run(repository, downloader),
                 (QStringList{upToDateMessage, QStringLiteral("[aboutToReload]"), QStringLiteral("[reloaded]"), QStringLiteral("[list handled]"), QStringLiteral("[done]")}));
    }

    void download_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("requests");

        const QString fresh = QStringLiteral("/files/fresh.xml");
        QTest::newRow("https") << url("/files/fresh.xml") << QStringLiteral("fresh.xml") << QStringList{fresh};
        // The server speaks only TLS: a plain-http request would fail.
        QTest::newRow("http is upgraded") << QString(url("/files/fresh.xml")).replace(QStringLiteral("https:"), QStringLiteral("http:"))
                                          << QStringLiteral("fresh.xml") << QStringList{fresh};
        // The file is named after the address that finally answered, renamed.xml, and not after
        // the one in the list. Both requests reach the server.
        QTest::newRow("redirect") << url("/moved/fresh.xml") << QStringLiteral("renamed.xml")
                                  << QStringList{QStringLiteral("/moved/fresh.xml"), QStringLiteral("/files/renamed.xml")};
        // The request keeps the encoded %20, while the file on disk gets a real space.
        QTest::newRow("encoded file name") << url("/files/my%20syntax.xml") << QStringLiteral("my syntax.xml")
                                           << QStringList{QStringLiteral("/files/my%20syntax.xml")};
    }

    void download()
    {
        QFETCH(QString, address);
        QFETCH(QString, fileName);
        QFETCH(QStringList, requests);

        m_server.setResponse(listPath, 200, updateList(entry("Fresh", "1", address)));
        Repository repository;
        QCOMPARE(run(repository),
                 (QStringList{QStringLiteral("Downloading new syntax definition for 'Fresh'\u2026"),
                              QStringLiteral("[list handled]"),
                              QStringLiteral("[aboutToReload]"),
                              QStringLiteral("[reloaded]"),
                              QStringLiteral("[done]")}));
        QCOMPARE(definitionRequests(), requests);
        // The file must hold the served bytes unchanged, not a rewritten form of the XML.
        QCOMPARE(readFile(downloadDir() + QLatin1Char('/') + fileName), m_freshBody);
        QCOMPARE(repository.definitionForName(QStringLiteral("Fresh")).filePath(), downloadDir() + QLatin1Char('/') + fileName);
    }

    void failedListRequest()
    {
        m_server.setResponse(listPath, 404, "no such list");
        // Records the warnings from here to the end of the test, so it has to exist before the
        // run.
        const MessageCapture messages;
        Repository repository;
        // done() comes from inside the list handler, with no progress message and no reload.
        const QStringList events = run(repository);
        // Checked first because the lines below read the entries by index.
        QCOMPARE(events.size(), 3);
        QVERIFY2(events.at(0).startsWith(QStringLiteral("! Could not fetch the list of syntax definition updates from ") + url(listPath)), qPrintable(events.at(0)));
        QCOMPARE(events.mid(1), (QStringList{QStringLiteral("[done]"), QStringLiteral("[list handled]")}));
        // The warning carries the name of the network error, which is how Qt reports the status
        // 404.
        QCOMPARE(messages.count(QtWarningMsg, QStringLiteral("ContentNotFoundError")), 1);
    }

    void failedDownload()
    {
        // The broken entry comes first, so the test also shows that a failure does not keep the
        // next entry from being fetched.
        m_server.setResponse(listPath, 200, updateList(entry("Broken", "1", url("/files/broken.xml")) + entry("Fresh", "1", url("/files/fresh.xml"))));
        m_server.setResponse("/files/broken.xml", 404, "gone");
        const MessageCapture messages;
        Repository repository;
        // The failure counts as finished: one reload and one done() once both are over.
        QStringList events = run(repository);
        const QStringList failures = events.filter(QRegularExpression(QStringLiteral("^! ")));
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().startsWith(QStringLiteral("! Could not download 'Broken' from ") + url("/files/broken.xml")), qPrintable(failures.first()));
        // The two downloads run side by side, so the place of the failure among the events is not
        // fixed. It is checked on its own and taken out before the exact comparison.
        events.removeAll(failures.first());
        QCOMPARE(events,
                 (QStringList{QStringLiteral("Downloading new syntax definition for 'Broken'\u2026"),
                              QStringLiteral("Downloading new syntax definition for 'Fresh'\u2026"),
                              QStringLiteral("[list handled]"),
                              QStringLiteral("[aboutToReload]"),
                              QStringLiteral("[reloaded]"),
                              QStringLiteral("[done]")}));
        const QStringList warnings = messages.warnings();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QStringLiteral("Failed to download definition file")) && warnings.first().contains(url("/files/broken.xml"))
                     && warnings.first().contains(QStringLiteral("ContentNotFoundError")),
                 qPrintable(warnings.first()));
        // Hidden files are listed too, so a leftover temporary file would be noticed as well as a
        // broken.xml.
        QCOMPARE(QDir(downloadDir()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("fresh.xml")});
    }

    void unsafeFileName_data()
    {
        QTest::addColumn<QByteArray>("path");

        // Decoded, this name is "../../escaped.xml", which would lead out of the download folder.
        // The rows with a backslash and with two encoded dots try the same in other spellings.
        QTest::newRow("encoded slashes") << QByteArray("/files/..%2F..%2Fescaped.xml");
        QTest::newRow("encoded backslash") << QByteArray("/files/..%5Cescaped.xml");
        QTest::newRow("dot dot") << QByteArray("/files/%2E%2E");
        QTest::newRow("hidden") << QByteArray("/files/.hidden.xml");
        // The name ends in .xml but has nothing before the dot, so a check of the suffix alone
        // would let it through.
        QTest::newRow("suffix only") << QByteArray("/files/.xml");
        QTest::newRow("not .xml") << QByteArray("/files/notes.txt");
        QTest::newRow("no name") << QByteArray("/files/");
    }

    void unsafeFileName()
    {
        QFETCH(QByteArray, path);

        // The body itself is a good definition; only the name is wrong.
        m_server.setResponse(listPath, 200, updateList(entry("Fresh", "1", url(path))));
        const MessageCapture messages;
        Repository repository;
        DefinitionDownloader downloader(&repository);
        // Taken once the downloader exists, so a folder created along with it does not count as a
        // change made by the run.
        const QStringList before = dataLocationTree();

        const QStringList events = run(repository, downloader);
        QCOMPARE(events.last(), QStringLiteral("[done]"));
        // The file is still requested once. The name is judged by the address that answers, which
        // after a redirect may differ from the one in the list.
        QCOMPARE(definitionRequests().size(), 1);
        QCOMPARE(dataLocationTree(), before);
        // The refusal is reported twice, as a warning in the log here and as an errorMessage()
        // signal in the next check.
        QCOMPARE(messages.count(QtWarningMsg, QStringLiteral("file name")), 1);
        QCOMPARE(events.filter(QStringLiteral("is not a plain .xml file name")).size(), 1);
    }

    // Only the whole definition the list announced may replace a file that works.
    void refusedDownloadKeepsExistingFile_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("delivery");
        QTest::addColumn<QString>("reason");

        // The enumeration travels through the data table as an int, which QTest can store without
        // registering a type, and is converted back in the test.
        const auto complete = int(UpdateServer::Delivery::Complete);
        // The rows that damage or shorten this body start from exactly what the list announces, so
        // the damage is the only reason for a refusal.
        const QByteArray good = definitionFile("Keeper", "2");
        QTest::newRow("error page") << QByteArray("<html><body>Down for maintenance</body></html>") << complete << QStringLiteral("not a syntax definition");
        QTest::newRow("empty") << QByteArray() << complete << QStringLiteral("not a syntax definition");
        QTest::newRow("cut in the header") << good.left(60) << complete << QStringLiteral("not a syntax definition");
        // Without a length the closed connection makes half a file look whole.
        QTest::newRow("cut after the header, no length") << good.left(good.indexOf("<itemDatas>")) << int(UpdateServer::Delivery::WithoutLength)
                                                         << QStringLiteral("XML error");
        QTest::newRow("header only, not well-formed") << QByteArray("<language name=\"Keeper\" version=\"2\" veskversion=\"6.4\">") << complete
                                                      << QStringLiteral("not a syntax definition");
        QTest::newRow("no contexts") << Fixtures::definition("name=\"Keeper\" version=\"2\" veskversion=\"6.4\"") << complete << QStringLiteral("no contexts");
        // replace() changes the array it is called on, so it works on a copy and leaves the shared
        // body as it is.
        QTest::newRow("too new for this library") << QByteArray(good).replace("veskversion=\"6.4\"", "veskversion=\"7.0\"") << complete
                                                  << QStringLiteral("not a syntax definition");
        QTest::newRow("no name") << Fixtures::definition("section=\"Test\" version=\"2\" veskversion=\"6.4\"") << complete << QStringLiteral("not a syntax definition");
        // This body and the next are well formed and usable. They are refused only because the
        // list announced "Keeper" version 2.
        QTest::newRow("another definition") << definitionFile("Intruder", "2") << complete << QStringLiteral("holds 'Intruder' version 2");
        QTest::newRow("another version") << definitionFile("Keeper", "5") << complete << QStringLiteral("holds 'Keeper' version 5");
    }

    void refusedDownloadKeepsExistingFile()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, delivery);
        QFETCH(QString, reason);

        const QByteArray keeper = definitionFile("Keeper", "1");
        // Written before the repository is created, so that version 1 counts as installed and the
        // version 2 in the list as an update.
        const QString keeperPath = Fixtures::writeFile(downloadDir(), QStringLiteral("keeper.xml"), keeper);
        m_server.setResponse(listPath, 200, updateList(entry("Keeper", "2", url("/files/keeper.xml"))));
        m_server.setResponse("/files/keeper.xml", 200, body, UpdateServer::Delivery(delivery));
        Repository repository;

        const QStringList events = run(repository);
        QCOMPARE(events.last(), QStringLiteral("[done]"));
        const QStringList failures = events.filter(QRegularExpression(QStringLiteral("^! ")));
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().contains(QStringLiteral("Not using the download of 'Keeper'")) && failures.first().contains(reason), qPrintable(failures.first()));
        // Compares the bytes, which also rules out that the old file was emptied or rewritten on
        // the way to the refusal.
        QCOMPARE(readFile(keeperPath), keeper);
        // Nothing else was left behind.
        QCOMPARE(QDir(downloadDir()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("keeper.xml")});
        // The repository still finds the old definition by name, so the refusal did not take it
        // out of use.
        const Definition def = repository.definitionForName(QStringLiteral("Keeper"));
        QVERIFY(def.isValid());
        QCOMPARE(def.version(), 1);
    }

    // The file name comes from the URL: an entry for one definition must not overwrite the file of another.
    void fileOfAnotherDefinitionIsKept()
    {
        const QByteArray good = definitionFile("Good", "1");
        const QString goodPath = Fixtures::writeFile(downloadDir(), QStringLiteral("good.xml"), good);
        // This file is no definition at all. It must be kept too, with a reason of its own in the
        // message.
        const QString notesPath = Fixtures::writeFile(downloadDir(), QStringLiteral("notes.xml"), "my own notes");
        m_server.setResponse(listPath, 200, updateList(entry("Brand New", "1", url("/files/good.xml")) + entry("Other New", "1", url("/files/notes.xml"))));
        // Both served bodies match their entries in name and version, so the files already on disk
        // are the only reason to refuse them.
        m_server.setResponse("/files/good.xml", 200, definitionFile("Brand New", "1"));
        m_server.setResponse("/files/notes.xml", 200, definitionFile("Other New", "1"));
        Repository repository;

        const QStringList failures = run(repository).filter(QRegularExpression(QStringLiteral("^! ")));
        QCOMPARE(failures.size(), 2);
        QVERIFY2(failures.filter(QStringLiteral("Not replacing ") + goodPath + QStringLiteral(" with 'Brand New': it holds the syntax definition 'Good'")).size() == 1,
                 qPrintable(failures.join(QLatin1Char('\n'))));
        QVERIFY2(failures.filter(QStringLiteral("it holds no syntax definition")).size() == 1, qPrintable(failures.join(QLatin1Char('\n'))));
        QCOMPARE(readFile(goodPath), good);
        QCOMPARE(readFile(notesPath), QByteArray("my own notes"));
        // The refused definition must not become known to the repository either, since it was
        // stored nowhere.
        QVERIFY(!repository.definitionForName(QStringLiteral("Brand New")).isValid());
    }

    // A server that stalls, trickles or never stops: every transfer ends, as a failure with its reason.
    void hostileServer_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("delivery");
        QTest::addColumn<QString>("reason");

        // The time in the message comes from the 300 ms set in hostileServer(). Changing one of
        // them means changing the other.
        QTest::newRow("silent list") << listPath << int(UpdateServer::Delivery::Silent) << QStringLiteral("no data arrived for 0.3 s");
        QTest::newRow("endless list") << listPath << int(UpdateServer::Delivery::Endless) << QStringLiteral("larger than 16 MB");
        QTest::newRow("silent definition") << QByteArray("/files/fresh.xml") << int(UpdateServer::Delivery::Silent) << QStringLiteral("no data arrived for 0.3 s");
        // Data that keeps trickling in never leaves the connection idle for 300 ms, so the limit
        // on idle time does not apply. A separate limit on the whole transfer ends it, named as 3
        // s here.
        QTest::newRow("dripping definition") << QByteArray("/files/fresh.xml") << int(UpdateServer::Delivery::Dripping) << QStringLiteral("took longer than 3 s");
        // Definitions have a lower size limit than the list, 8 MB against 16 MB, and the data
        // never ends, so only the limit can stop the transfer.
        QTest::newRow("endless definition") << QByteArray("/files/fresh.xml") << int(UpdateServer::Delivery::Endless) << QStringLiteral("larger than 8 MB");
    }

    void hostileServer()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, delivery);
        QFETCH(QString, reason);

        const QByteArray list = updateList(entry("Fresh", "1", url("/files/fresh.xml")));
        // Exactly one of the two transfers misbehaves. When it is the definition, the list has to
        // arrive complete, or the run would not get as far as the download.
        m_server.setResponse(listPath, 200, path == listPath ? QByteArray() : list, path == listPath ? UpdateServer::Delivery(delivery) : UpdateServer::Delivery::Complete);
        if (path != listPath) {
            m_server.setResponse(path, 200, m_freshBody, UpdateServer::Delivery(delivery));
        }
        Repository repository;
        DefinitionDownloader downloader(&repository);
        // Shortens the waiting time so that the silent and dripping rows finish within seconds.
        downloader.setTransferTimeout(300);
        QElapsedTimer timer;
        timer.start();
        const QStringList events = run(repository, downloader);
        // The bound lies below the 20 seconds that run() waits, so a run that ends late still
        // fails even if it does send done().
        QVERIFY2(timer.elapsed() < 15000, "a run that should end at its limits took too long");
        QCOMPARE(events.count(QStringLiteral("[done]")), 1);
        const QStringList failures = events.filter(QRegularExpression(QStringLiteral("^! ")));
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().contains(reason), qPrintable(failures.first()));
        // A list that could not be read must not be reported as having nothing new.
        QVERIFY(!events.contains(upToDateMessage));
        // The part that arrived before the limit must not be left under the final name.
        QVERIFY(!QFile::exists(downloadDir() + QStringLiteral("/fresh.xml")));
    }

    // A data folder that cannot be written: the failure names the file and the system's reason.
    void unwritableDataFolder()
    {
        // A file where the folder should be stops writing even for root, for whom permissions do not.
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).mkpath(QStringLiteral("lexora"));
        // Puts a plain file at the very path where the downloader needs a folder.
        Fixtures::writeFile(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), QStringLiteral("lexora/syntax"), "not a folder");
        m_server.setResponse(listPath, 200, updateList(entry("Fresh", "1", url("/files/fresh.xml"))));
        Repository repository;

        const QStringList failures = run(repository).filter(QRegularExpression(QStringLiteral("^! ")));
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().startsWith(QStringLiteral("! Could not write ") + downloadDir() + QStringLiteral("/fresh.xml: ")), qPrintable(failures.first()));
        // The check above ends in a colon and a space. If nothing followed, the system's reason
        // would be missing, and this line catches that.
        QVERIFY2(!failures.first().endsWith(QStringLiteral(": ")), qPrintable(failures.first()));
    }

    void commandLine_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<bool>("overHttp");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QByteArray>("errors");

        QTest::newRow("up to date") << updateList(QByteArray()) << false << 0 << QByteArray("All syntax definitions are up-to-date.\n") << QByteArray();
        // An http address for the list is fetched over https like the definitions: the server speaks only TLS there.
        QTest::newRow("http list address") << updateList(QByteArray()) << true << 0 << QByteArray("All syntax definitions are up-to-date.\n") << QByteArray();
        // The bytes e2 80 a6 are the UTF-8 form of the ellipsis, since the output of the program
        // is compared as raw bytes. The error text is only a beginning, as the reason after the
        // address is left open.
        QTest::newRow("failed download") << updateList(entry("Fresh", "1", url("/files/missing.xml"))) << false << 1
                                         << QByteArray("Downloading new syntax definition for 'Fresh'\xe2\x80\xa6\n")
                                         << QByteArray("lexora: Could not download 'Fresh' from ") + url("/files/missing.xml").toUtf8();
        // An empty list makes commandLine() answer with status 404. No progress line is printed in
        // that case, so standard output has to stay empty.
        QTest::newRow("list request fails") << QByteArray() << false << 1 << QByteArray()
                                            << QByteArray("lexora: Could not fetch the list of syntax definition updates from ");
    }

    void commandLine()
    {
        QFETCH(QByteArray, list);
        QFETCH(bool, overHttp);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, output);
        QFETCH(QByteArray, errors);

        m_server.setResponse(listPath, list.isEmpty() ? 404 : 200, list);
        m_server.setResponse("/files/missing.xml", 404, "gone");
        // The child gets a data folder of its own, apart from the one that init() clears for this
        // process.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        QString origin = m_server.origin();
        if (overHttp) {
            origin.replace(QStringLiteral("https:"), QStringLiteral("http:"));
        }
        // There is no slash at the end here, unlike in initTestCase(), so both spellings of the
        // address have to lead to the same path.
        environment.insert(QStringLiteral("LEXORA_UPDATE_URL"), origin + QStringLiteral("/mirror"));
        // The child trusts the test server's certificate as an extra authority for updates.
        environment.insert(QStringLiteral("LEXORA_UPDATE_CA_FILE"), m_server.certificateFile());
        // The child inherits the system environment, and the NoProxy setting of this process does
        // not reach it. A proxy variable could send its requests away from the local server.
        for (const char *proxy : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"}) {
            environment.remove(QString::fromLatin1(proxy));
        }

        QProcess lexora;
        lexora.setProcessEnvironment(environment);
        // Created before the start, so that an early end of the child is not missed.
        QSignalSpy finished(&lexora, &QProcess::finished);
        // The server lives in this process: wait in the event loop, not in waitForFinished().
        lexora.start(QStringLiteral(LEXORA_BINARY_DIR "/src/cli/lexora"), {QStringLiteral("--update-definitions")});
        QVERIFY2(finished.wait(30000), qPrintable(lexora.errorString()));
        const QByteArray standardError = lexora.readAllStandardError();
        QCOMPARE(lexora.exitStatus(), QProcess::NormalExit);
        // Shows the child's standard error on failure, which usually tells more than the two exit
        // codes.
        QVERIFY2(lexora.exitCode() == exitCode, standardError.constData());
        QCOMPARE(lexora.readAllStandardOutput(), output);
        if (errors.isEmpty()) {
            // A successful run must print nothing at all to standard error, not even a warning.
            QCOMPARE(standardError, QByteArray());
        } else {
            QVERIFY2(standardError.startsWith(errors), standardError.constData());
            // The closing line counts the problems. Each failing row causes exactly one, whether
            // it is the list or a single download that fails.
            QVERIFY2(standardError.endsWith("lexora: 1 problem(s) while updating the syntax definitions\n"), standardError.constData());
        }
        // value(0) gives an empty string when no request arrived, so the comparison fails cleanly
        // where at(0) would stop the program.
        QCOMPARE(m_server.requests().value(0), QString::fromLatin1(listPath));
    }
};

// Creates a QCoreApplication only, so the test runs without a display; networking and processes
// need no more than its event loop.
QTEST_GUILESS_MAIN(DefinitionDownloaderTest)

#include "tst_definitiondownloader.moc"
