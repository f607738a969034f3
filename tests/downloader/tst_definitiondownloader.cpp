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
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Lexora;

namespace
{
const QByteArray listPath = "/mirror/syntax/update-6.4.xml";
const QString upToDateMessage = QStringLiteral("All syntax definitions are up-to-date.");

QByteArray updateList(const QByteArray &entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DefinitionUpdates>\n" + entries + "\n</DefinitionUpdates>\n";
}

QByteArray entry(const QByteArray &name, const QByteArray &version, const QString &url)
{
    return "<Definition name=\"" + name + "\" version=\"" + version + "\" url=\"" + url.toUtf8() + "\"/>\n";
}

QByteArray definitionFile(const QByteArray &name, const QByteArray &version, const QByteArray &extra = QByteArray())
{
    return Fixtures::definition("name=\"" + name + "\" section=\"Test\" version=\"" + version + "\" veskversion=\"6.4\" " + extra,
                                "<highlighting><contexts><context name=\"Normal\" attribute=\"Normal Text\" lineEndContext=\"#stay\"/></contexts>"
                                "<itemDatas><itemData name=\"Normal Text\" defStyleNum=\"dsNormal\"/></itemDatas></highlighting>");
}

// What a message looks like under RecordingTranslator.
QString looked(const char *disambiguation, const QString &text)
{
    return QStringLiteral("QObject|") + QString::fromUtf8(disambiguation) + QLatin1Char('|') + text;
}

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
        entries << it.next().mid(root.size());
    }
    entries.sort();
    return entries;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
}

class DefinitionDownloaderTest : public QObject
{
    Q_OBJECT

private:
    UpdateServer m_server;
    // The data location of this test alone: other tests running at the same time must not see its downloads.
    QTemporaryDir m_dataHome;
    // A custom search root with "Widget" (alternative names "Gadget" and "Doohickey"), version 3.
    QTemporaryDir m_customRoot;
    QTemporaryDir m_localFiles;
    const QByteArray m_freshBody = definitionFile("Fresh", "1");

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
        QStringList events;
        QObject context;
        connect(&downloader, &DefinitionDownloader::informationMessage, &context, [&events](const QString &message) {
            events << message;
        });
        connect(&downloader, &DefinitionDownloader::done, &context, [&events] {
            events << QStringLiteral("[done]");
        });
        connect(&repository, &Repository::aboutToReload, &context, [&events] {
            events << QStringLiteral("[aboutToReload]");
        });
        connect(&repository, &Repository::reloaded, &context, [&events] {
            events << QStringLiteral("[reloaded]");
        });

        const auto before = downloader.findChildren<QNetworkReply *>();
        downloader.start();
        for (QNetworkReply *reply : downloader.findChildren<QNetworkReply *>()) {
            // Connected after the downloader's own handler, so this runs once it returned.
            if (!before.contains(reply)) {
                connect(reply, &QNetworkReply::finished, &context, [&events] {
                    events << QStringLiteral("[list handled]");
                });
            }
        }

        QSignalSpy done(&downloader, &DefinitionDownloader::done);
        if (!done.wait(20000)) {
            events << QStringLiteral("[timed out]");
        }
        // A second done() or a late message would show up here.
        QTest::qWait(50);
        return events;
    }

    QStringList run(Repository &repository)
    {
        DefinitionDownloader downloader(&repository);
        return run(repository, downloader);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dataHome.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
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
        QVERIFY(!Fixtures::writeFile(m_customRoot.path(), QStringLiteral("syntax/widget.xml"), definitionFile("Widget", "3", "alternativeNames=\"Gadget;Doohickey\""))
                     .isEmpty());
        QVERIFY(m_localFiles.isValid());
        QVERIFY(!Fixtures::writeFile(m_localFiles.path(), QStringLiteral("local.xml"), definitionFile("Local", "1")).isEmpty());
    }

    void init()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).removeRecursively();
        m_server.reset();
        m_server.setFallback({200, m_freshBody, QByteArray()});
        m_server.setResponse("/moved/fresh.xml", 302, QByteArray(), "Location: /files/renamed.xml\r\n");
    }

    void metaObjectShowsOnlyTheTwoSignals()
    {
        const QMetaObject &meta = DefinitionDownloader::staticMetaObject;
        QStringList methods;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            methods << QString::fromLatin1(meta.method(i).methodSignature()) + QLatin1Char(meta.method(i).methodType() == QMetaMethod::Signal ? 's' : '?');
        }
        QCOMPARE(methods, (QStringList{QStringLiteral("informationMessage(QString)s"), QStringLiteral("done()s")}));
        QCOMPARE(meta.propertyCount(), meta.propertyOffset());
    }

    void upToDate()
    {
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

        const QString files = url("/files/widget.xml");
        const QString uptodate = looked("", upToDateMessage);
        auto updating = [](const QString &name, const QString &version) {
            return looked("@info", QStringLiteral("Updating syntax definition for '%1' to version %2\u2026").arg(name, version));
        };
        auto downloading = [](const QString &name) {
            return looked("@info", QStringLiteral("Downloading new syntax definition for '%1'\u2026").arg(name));
        };

        QTest::newRow("equal version") << updateList(entry("Widget", "3", files)) << QStringList{uptodate} << QStringList();
        QTest::newRow("older version") << updateList(entry("Widget", "2.5", files)) << QStringList{uptodate} << QStringList();
        QTest::newRow("version that does not parse") << updateList(entry("Widget", "three", files)) << QStringList{uptodate} << QStringList();
        QTest::newRow("alternative name in upper case, equal") << updateList(entry("GADGET", "3.0", files)) << QStringList{uptodate} << QStringList();
        QTest::newRow("name in lower case, newer") << updateList(entry("widget", "4", files)) << QStringList{updating(QStringLiteral("widget"), QStringLiteral("4"))}
                                                   << QStringList{QStringLiteral("/files/widget.xml")};
        QTest::newRow("alternative name in mixed case, newer by a fraction")
            << updateList(entry("dooHickey", "3.01", files)) << QStringList{updating(QStringLiteral("dooHickey"), QStringLiteral("3.01"))}
            << QStringList{QStringLiteral("/files/widget.xml")};
        QTest::newRow("unknown definition") << updateList(entry("Brandnew", "1", url("/files/brandnew.xml")))
                                            << QStringList{downloading(QStringLiteral("Brandnew"))} << QStringList{QStringLiteral("/files/brandnew.xml")};
        QTest::newRow("nested entries, unnamed ones skipped")
            << updateList("<Group><Section>" + entry("Brandnew", "1", url("/files/brandnew.xml")) + "</Section></Group>"
                          + "<Definition version=\"9\" url=\"" + url("/files/anonymous.xml").toUtf8() + "\"/>" + entry("", "9", url("/files/empty.xml")))
            << QStringList{downloading(QStringLiteral("Brandnew"))} << QStringList{QStringLiteral("/files/brandnew.xml")};
        QTest::newRow("XML error ends the list") << updateList(entry("Brandnew", "1", url("/files/brandnew.xml")) + "&undefined;"
                                                               + entry("Other", "1", url("/files/other.xml")))
                                                 << QStringList{downloading(QStringLiteral("Brandnew"))} << QStringList{QStringLiteral("/files/brandnew.xml")};
        QTest::newRow("entry without a URL") << updateList("<Definition name=\"Brandnew\" version=\"1\"/>")
                                             << QStringList{downloading(QStringLiteral("Brandnew")), uptodate} << QStringList();
        // A list could point at local files; only what comes over https is taken.
        QTest::newRow("file URL") << updateList(entry("Brandnew", "1", QUrl::fromLocalFile(m_localFiles.filePath(QStringLiteral("local.xml"))).toString()))
                                  << QStringList{downloading(QStringLiteral("Brandnew")), uptodate} << QStringList();
    }

    void listHandling()
    {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, downloads);

        m_server.setResponse(listPath, 200, list);
        Repository repository;
        repository.addCustomSearchPath(m_customRoot.path());
        const RecordingTranslator translator;

        QStringList events = run(repository);
        QCOMPARE(events.count(QStringLiteral("[done]")), 1);
        QCOMPARE(events.count(QStringLiteral("[aboutToReload]")), downloads.isEmpty() ? 0 : 1);
        events.removeIf([](const QString &event) {
            return event.startsWith(QLatin1Char('['));
        });
        QCOMPARE(events, messages);
        QCOMPARE(definitionRequests(), downloads);
        if (downloads.isEmpty()) {
            QCOMPARE(dataLocationTree(), (QStringList{QStringLiteral("/lexora"), QStringLiteral("/lexora/syntax")}));
        }
    }

    void newerDefinitionReplacesBundled()
    {
        const QByteArray list = updateList(entry("Alerts", "2", url("/files/alerts-2.xml")));
        m_server.setResponse(listPath, 200, list);
        m_server.setResponse("/files/alerts-2.xml", 200, definitionFile("Alerts", "2", "hidden=\"true\""));
        Repository repository;
        QCOMPARE(repository.definitionForName(QStringLiteral("Alerts")).version(), 1);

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
        QTest::newRow("redirect") << url("/moved/fresh.xml") << QStringLiteral("renamed.xml")
                                  << QStringList{QStringLiteral("/moved/fresh.xml"), QStringLiteral("/files/renamed.xml")};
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
        QCOMPARE(readFile(downloadDir() + QLatin1Char('/') + fileName), m_freshBody);
        QCOMPARE(repository.definitionForName(QStringLiteral("Fresh")).filePath(), downloadDir() + QLatin1Char('/') + fileName);
    }

    void failedListRequest()
    {
        m_server.setResponse(listPath, 404, "no such list");
        const MessageCapture messages;
        Repository repository;
        // done() comes from inside the list handler, with no message and no reload.
        QCOMPARE(run(repository), (QStringList{QStringLiteral("[done]"), QStringLiteral("[list handled]")}));
        QCOMPARE(messages.count(QtWarningMsg, QStringLiteral("ContentNotFoundError")), 1);
    }

    void failedDownload()
    {
        m_server.setResponse(listPath, 200, updateList(entry("Broken", "1", url("/files/broken.xml")) + entry("Fresh", "1", url("/files/fresh.xml"))));
        m_server.setResponse("/files/broken.xml", 404, "gone");
        const MessageCapture messages;
        Repository repository;
        // The failure counts as finished: one reload and one done() once both are over.
        QCOMPARE(run(repository),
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
        QCOMPARE(QDir(downloadDir()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("fresh.xml")});
    }

    void unsafeFileName_data()
    {
        QTest::addColumn<QByteArray>("path");

        QTest::newRow("encoded slashes") << QByteArray("/files/..%2F..%2Fescaped.xml");
        QTest::newRow("encoded backslash") << QByteArray("/files/..%5Cescaped.xml");
        QTest::newRow("dot dot") << QByteArray("/files/%2E%2E");
        QTest::newRow("hidden") << QByteArray("/files/.hidden.xml");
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
        const QStringList before = dataLocationTree();

        const QStringList events = run(repository, downloader);
        QCOMPARE(events.last(), QStringLiteral("[done]"));
        QCOMPARE(definitionRequests().size(), 1);
        QCOMPARE(dataLocationTree(), before);
        QCOMPARE(messages.count(QtWarningMsg, QStringLiteral("file name")), 1);
    }

    void nonDefinitionKeepsExistingFile_data()
    {
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("error page") << QByteArray("<html><body>Down for maintenance</body></html>");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << definitionFile("Keeper", "2").left(60);
        QTest::newRow("too new for this library") << definitionFile("Keeper", "2").replace("veskversion=\"6.4\"", "veskversion=\"7.0\"");
        QTest::newRow("no name") << Fixtures::definition("section=\"Test\" version=\"2\" veskversion=\"6.4\"");
    }

    void nonDefinitionKeepsExistingFile()
    {
        QFETCH(QByteArray, body);

        const QByteArray keeper = definitionFile("Keeper", "1");
        const QString keeperPath = Fixtures::writeFile(downloadDir(), QStringLiteral("keeper.xml"), keeper);
        m_server.setResponse(listPath, 200, updateList(entry("Keeper", "2", url("/files/keeper.xml"))));
        m_server.setResponse("/files/keeper.xml", 200, body);
        const MessageCapture messages;
        Repository repository;

        QCOMPARE(run(repository).last(), QStringLiteral("[done]"));
        QCOMPARE(messages.count(QtWarningMsg, QStringLiteral("not a syntax definition")), 1);
        QCOMPARE(readFile(keeperPath), keeper);
        // Nothing else was left behind, not even the file the body was checked in.
        QCOMPARE(QDir(downloadDir()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("keeper.xml")});
        const Definition def = repository.definitionForName(QStringLiteral("Keeper"));
        QVERIFY(def.isValid());
        QCOMPARE(def.version(), 1);
    }

    void commandLine_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("output");

        QTest::newRow("up to date") << updateList(QByteArray()) << 0 << QByteArray("All syntax definitions are up-to-date.\n");
        // The child does not trust the test certificate, so the download fails; only the list decides the exit status.
        QTest::newRow("failed download") << updateList(entry("Fresh", "1", url("/files/fresh.xml"))) << 0
                                         << QByteArray("Downloading new syntax definition for 'Fresh'\xe2\x80\xa6\n");
        QTest::newRow("list request fails") << QByteArray() << 1 << QByteArray();
    }

    void commandLine()
    {
        QFETCH(QByteArray, list);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, output);

        m_server.setResponse(listPath, list.isEmpty() ? 404 : 200, list);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        // A process of its own cannot be made to trust the certificate: it gets the list over plain HTTP.
        environment.insert(QStringLiteral("LEXORA_UPDATE_URL"), m_server.plainOrigin() + QStringLiteral("/mirror"));
        for (const char *proxy : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"}) {
            environment.remove(QString::fromLatin1(proxy));
        }

        QProcess lexora;
        lexora.setProcessEnvironment(environment);
        QSignalSpy finished(&lexora, &QProcess::finished);
        // The server lives in this process: wait in the event loop, not in waitForFinished().
        lexora.start(QStringLiteral(LEXORA_BINARY_DIR "/src/cli/lexora"), {QStringLiteral("--update-definitions")});
        QVERIFY2(finished.wait(30000), qPrintable(lexora.errorString()));
        const QByteArray errors = lexora.readAllStandardError();
        QCOMPARE(lexora.exitStatus(), QProcess::NormalExit);
        QVERIFY2(lexora.exitCode() == exitCode, errors.constData());
        QCOMPARE(lexora.readAllStandardOutput(), output);
        QCOMPARE(m_server.requests().value(0), QString::fromLatin1(listPath));
    }
};

QTEST_GUILESS_MAIN(DefinitionDownloaderTest)

#include "tst_definitiondownloader.moc"
