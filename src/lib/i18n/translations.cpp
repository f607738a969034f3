#include "translations_p.h"
#include "languagechangewatcher_p.h"
#include "loader_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QThread>
#include <QTimerEvent>
#include <QTranslator>

#ifdef LEXORA_HAVE_TRANSLATION_BUNDLE
// Registration function of the compiled-in catalogues.
int qInitResources_lexora_translations();
#endif

namespace Lexora
{
namespace Translations
{
namespace
{
LocaleNames (*localeNamesSource)() = nullptr;

QString catalogueSubPath(const QString &language)
{
    return QLatin1String("locale/") + language + QLatin1String("/LC_MESSAGES/lexora6_qt.qm");
}
}

LocaleNames systemLocaleNames()
{
    if (localeNamesSource) {
        return localeNamesSource();
    }
    const QLocale locale = QLocale::system();
    return {locale.name(), locale.bcp47Name()};
}

void setLocaleNamesSource(LocaleNames (*source)())
{
    localeNamesSource = source;
}

QStringList catalogueFileNames(const QString &language)
{
    const QString subPath = catalogueSubPath(language);
    QStringList fileNames;
#ifdef Q_OS_ANDROID
    fileNames.push_back(QLatin1String("assets:/share/") + subPath);
#endif
    // The catalogues built into the library come before the data locations, so
    // that a stale copy installed elsewhere cannot hide the ones it was built with.
    fileNames.push_back(QLatin1String(":/lexora/") + subPath);
    const QStringList dataLocations = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &location : dataLocations) {
        fileNames.push_back(location + QLatin1Char('/') + subPath);
    }
    return fileNames;
}

bool loadCatalogue(const QString &language)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || language.isEmpty()) {
        return false;
    }
    const QStringList fileNames = catalogueFileNames(language);
    for (const QString &fileName : fileNames) {
        if (!QFile::exists(fileName)) {
            continue;
        }
        auto *translator = new QTranslator(app);
        if (translator->load(fileName)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        // An unreadable file is passed over without a word, like a missing one.
        delete translator;
    }
    return false;
}

void load(LoadKind kind, const LocaleNames &names)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        return;
    }
#ifdef LEXORA_HAVE_TRANSLATION_BUNDLE
    // Registering again changes nothing; it matters when the library was loaded
    // after the application object existed, so that this runs from a static
    // initialiser that may come before the one of the bundle.
    qInitResources_lexora_translations();
#endif

    loadCatalogue(QStringLiteral("en"));
    if (names.name != QLatin1String("en")) {
        if (!loadCatalogue(names.name) && !loadCatalogue(names.bcp47Name)) {
            const qsizetype underscore = names.name.indexOf(QLatin1Char('_'));
            if (underscore > 0) {
                loadCatalogue(names.name.left(underscore));
            }
        }
    }

    if (kind == LoadKind::FirstTime && !app->findChild<LanguageChangeWatcher *>(QString(), Qt::FindDirectChildrenOnly)) {
        auto *watcher = new LanguageChangeWatcher(app);
        watcher->setLoadedLanguage(names.name);
        app->installEventFilter(watcher);
    }
}

void load(LoadKind kind)
{
    load(kind, systemLocaleNames());
}

void startUp()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        return;
    }
    if (QThread::currentThread() == app->thread()) {
        load(LoadKind::FirstTime);
        return;
    }
    // Translators must live on the application's thread: let its event loop load them.
    auto *loader = new Loader;
    loader->moveToThread(app->thread());
    QCoreApplication::postEvent(loader, new QTimerEvent(0), Qt::HighEventPriority);
}
}
}

namespace
{
void startUpTranslations()
{
    Lexora::Translations::startUp();
}
}

Q_COREAPP_STARTUP_FUNCTION(startUpTranslations)
