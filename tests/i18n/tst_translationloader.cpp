// The translation loader against fixture catalogues in the data locations (see
// CMakeLists.txt): which catalogues load for a locale and from where, the
// start-up on the application's thread and on another one, and language changes.
#include "languagechangewatcher_p.h"
#include "translations_p.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTranslator>

#include <memory>

using namespace Lexora;

namespace
{
// The full name and the BCP 47 name differ, so the start-up has to go past the first to find the
// catalogue for pt.
const Translations::LocaleNames startLocale{QStringLiteral("pt_BR"), QStringLiteral("pt")};

// The locale the loader sees in place of QLocale::system().
Translations::LocaleNames currentLocale = startLocale;

// The loader gets this function and not a value, so a test that sets currentLocale changes what
// the loader sees at its next look.
Translations::LocaleNames currentLocaleNames()
{
    return currentLocale;
}

// Counts the LanguageChange events that get through to the application itself.
class Application : public QCoreApplication
{
public:
    using QCoreApplication::QCoreApplication;
    int languageChanges = 0;

protected:
    // An event filter on the application runs before event(), so an event that a filter swallows
    // is not counted. The base class still handles the event.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            ++languageChanges;
        }
        return QCoreApplication::event(event);
    }
};

// The cast holds because main() creates an Application and no other application object.
Application *application()
{
    return static_cast<Application *>(QCoreApplication::instance());
}

// The loader makes its translators children of the application, so they can be found there without
// a list of their own. Children come in the order they were added, which the tests rely on.
QList<QTranslator *> translators()
{
    return QCoreApplication::instance()->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly);
}

QList<LanguageChangeWatcher *> watchers()
{
    return QCoreApplication::instance()->findChildren<LanguageChangeWatcher *>(QString(), Qt::FindDirectChildrenOnly);
}

QList<QTranslator *> addedSince(const QList<QTranslator *> &before)
{
    QList<QTranslator *> added = translators();
    // remove_if keeps the order of the translators that stay, so the result can be compared as a
    // list.
    added.erase(std::remove_if(added.begin(),
                               added.end(),
                               [&](QTranslator *t) {
                                   return before.contains(t);
                               }),
                added.end());
    return added;
}

// "<language>:<where>", where is "resource" (the library's own), "home" (XDG_DATA_HOME) or "dirs" (XDG_DATA_DIRS).
QStringList describe(const QList<QTranslator *> &list)
{
    QStringList result;
    for (const QTranslator *translator : list) {
        const QString path = translator->filePath();
        // The language is the third part from the end: in
        // ":/lexora/locale/de/LC_MESSAGES/lexora6_qt.qm" that is "de".
        const QString language = path.section(QLatin1Char('/'), -3, -3);
        // A path from none of the known places stays as it is and so shows up in the failure
        // message.
        QString where = path;
        if (path.startsWith(QLatin1String(":/lexora/locale/"))) {
            where = QStringLiteral("resource");
        } else if (path.startsWith(qEnvironmentVariable("XDG_DATA_HOME") + QLatin1Char('/'))) {
            where = QStringLiteral("home");
        } else if (path.startsWith(qEnvironmentVariable("XDG_DATA_DIRS") + QLatin1Char('/'))) {
            where = QStringLiteral("dirs");
        }
        result << language + QLatin1Char(':') + where;
    }
    return result;
}

// sendEvent() delivers at once, so the watcher has finished its work when this returns, and the
// event may live on the stack.
void sendLanguageChange()
{
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

QString fixture(const char *source)
{
    return QCoreApplication::translate("Fixture", source);
}
}

// Each test compares the translators that are children of the application with those noted in
// init(), so it sees just what it added itself. The catalogues from the start-up stay installed
// throughout. A test changes the locale through currentLocale and tells the application with
// sendLanguageChange().
class TranslationLoaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_before = translators();
    }

    // Puts back the locale and removes what a test installed, so tests do not depend on their order.
    void cleanup()
    {
        // The locale and the watchers are put back before the translators go. Deleting an
        // installed translator sends LanguageChange, and a watcher that still saw a different
        // language would load catalogues again during the clean-up.
        currentLocale = startLocale;
        const auto watcherList = watchers();
        for (LanguageChangeWatcher *watcher : watcherList) {
            watcher->setLoadedLanguage(startLocale.name);
        }
        qDeleteAll(addedSince(m_before));
    }

    void startUpLoadsAndWatches()
    {
        // Loaded while the application object was constructed.
        QCOMPARE(describe(translators()), QStringList({QStringLiteral("en:resource"), QStringLiteral("pt:dirs")}));
        QCOMPARE(fixture("catalogue"), QStringLiteral("pt (dirs)"));
        QCOMPARE(watchers().size(), 1);
        // The watcher keeps the full name of the locale and not the language of the catalogue that
        // was found, which is pt.
        QCOMPARE(watchers().constFirst()->loadedLanguage(), QStringLiteral("pt_BR"));
    }

    void catalogues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("bcp47Name");
        QTest::addColumn<QStringList>("expected");

        // English comes first in every row. Qt asks the translator installed last first, so the
        // language's own texts win and English fills the gaps.
        const QString en = QStringLiteral("en:resource");
        QTest::newRow("English: nothing but en") << "en" << "en" << QStringList{en};
        QTest::newRow("pt_BR: pt by the BCP 47 name") << "pt_BR" << "pt" << QStringList{en, QStringLiteral("pt:dirs")};
        QTest::newRow("pt_PT: pt by the language alone") << "pt_PT" << "pt-PT" << QStringList{en, QStringLiteral("pt:dirs")};
        QTest::newRow("zh_TW: the BCP 47 name before the language") << "zh_TW" << "zh-TW" << QStringList{en, QStringLiteral("zh-TW:dirs")};
        QTest::newRow("nb_NO: the full name first") << "nb_NO" << "nb" << QStringList{en, QStringLiteral("nb_NO:home")};
        QTest::newRow("de_AT: the library's own before the data locations") << "de_AT" << "de-AT" << QStringList{en, QStringLiteral("de:resource")};
        // The row passes only if the search goes on after a file that does not load, instead of
        // giving up on the language.
        QTest::newRow("es_ES: an unreadable file is passed over") << "es_ES" << "es" << QStringList{en, QStringLiteral("es:dirs")};
        QTest::newRow("ja_JP: no catalogue anywhere") << "ja_JP" << "ja" << QStringList{en};
    }

    void catalogues()
    {
        QFETCH(QString, name);
        QFETCH(QString, bcp47Name);
        QFETCH(QStringList, expected);

        // Missing and unreadable catalogues are skipped without a word.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // The names are passed in directly, so currentLocale plays no part in these rows.
        Translations::load(Translations::LoadKind::Reload, {name, bcp47Name});

        const QList<QTranslator *> added = addedSince(m_before);
        QCOMPARE(describe(added), expected);
        for (const QTranslator *translator : added) {
            QCOMPARE(translator->parent(), QCoreApplication::instance());
        }
        // Loading again must not add a second watcher, which would react to each later change as
        // well.
        QCOMPARE(watchers().size(), 1);
    }

    void languageChangeWithoutNewLocale()
    {
        // The count is compared with its earlier value, because installing and removing
        // translators sends LanguageChange too.
        const int reachedBefore = application()->languageChanges;
        sendLanguageChange();
        QVERIFY(addedSince(m_before).isEmpty());
        // The watcher does not swallow the event.
        QCOMPARE(application()->languageChanges, reachedBefore + 1);
    }

    void languageChangeToNewLocale()
    {
        // Set before the event, since the watcher compares the locale at that moment with the one
        // it loaded.
        currentLocale = {QStringLiteral("zh_TW"), QStringLiteral("zh-TW")};
        const int reachedBefore = application()->languageChanges;
        sendLanguageChange();

        QCOMPARE(describe(addedSince(m_before)), QStringList({QStringLiteral("en:resource"), QStringLiteral("zh-TW:dirs")}));
        QCOMPARE(fixture("catalogue"), QStringLiteral("zh-TW (dirs)"));
        // The earlier catalogues stay installed behind the new ones.
        QCOMPARE(translators().mid(0, m_before.size()), m_before);
        // The new catalogues do not have this text, so the answer comes from the pt catalogue
        // behind them.
        QCOMPARE(fixture("pt (dirs)"), QStringLiteral("installed"));
        QCOMPARE(watchers().size(), 1);
        QCOMPARE(watchers().constFirst()->loadedLanguage(), QStringLiteral("zh_TW"));
        // More than one event may arrive, as each newly installed translator sends its own; only
        // the increase is certain.
        QVERIFY(application()->languageChanges > reachedBefore);

        // The same locale again: nothing more.
        const QList<QTranslator *> afterChange = translators();
        sendLanguageChange();
        QCOMPARE(translators(), afterChange);
    }

    void startUpOnAnotherThread()
    {
        std::unique_ptr<QThread> thread(QThread::create(&Translations::startUp));
        thread->start();
        // wait() blocks this thread without running its event loop, so nothing queued for the
        // application can have run before the next check.
        QVERIFY(thread->wait(10000));
        // The loading waits for the application's event loop.
        QVERIFY(addedSince(m_before).isEmpty());

        // QTRY_COMPARE runs the event loop while it waits, and that lets the queued loading
        // happen.
        QTRY_COMPARE(describe(addedSince(m_before)), QStringList({QStringLiteral("en:resource"), QStringLiteral("pt:dirs")}));
        const QList<QTranslator *> added = addedSince(m_before);
        for (const QTranslator *translator : added) {
            // A QObject and its parent must live in the same thread, so the translators have to be
            // created on the application's thread and not on the one that called startUp().
            QCOMPARE(translator->thread(), QCoreApplication::instance()->thread());
        }
        QCOMPARE(watchers().size(), 1);
    }

private:
    // The translators present before the current test; cleanup() deletes those that came later.
    QList<QTranslator *> m_before;
};

// Written out instead of using a QTEST macro, because the locale source must be set before the
// application object exists: its construction already loads the first catalogues. The tests also
// need the Application class with its counter.
int main(int argc, char **argv)
{
    Translations::setLocaleNamesSource(&currentLocaleNames);
    Application app(argc, argv);
    TranslationLoaderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translationloader.moc"
