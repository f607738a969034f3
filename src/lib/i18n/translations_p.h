#ifndef LEXORA_TRANSLATIONS_P_H
#define LEXORA_TRANSLATIONS_P_H

#include <QString>
#include <QStringList>

namespace Lexora
{
/**
 * The library's own translation catalogues ("lexora6_qt.qm"), loaded into
 * QTranslators on the application object when the application starts and
 * again when its language changes. Nothing here is part of the exported
 * interface: a static initialiser registers startUp() with qAddPreRoutine.
 */
namespace Translations
{
enum class LoadKind {
    FirstTime, ///< also installs the LanguageChangeWatcher
    Reload,
};

/// The two spellings of a locale that catalogues are looked up by.
struct LocaleNames {
    QString name; ///< underscore form, for example "de_AT"
    QString bcp47Name; ///< dash form, for example "de-AT"
};

/// The names of QLocale::system(), unless a test replaced their source.
LocaleNames systemLocaleNames();

/// Replaces QLocale::system() as the source of the locale names; nullptr restores it. For tests only.
void setLocaleNamesSource(LocaleNames (*source)());

/**
 * Where the catalogue of @p language may be, in the order tried: the Android
 * package's assets (Android only), the library's own resources, then each
 * generic data location. None of them needs to exist.
 */
QStringList catalogueFileNames(const QString &language);

/// Loads the first readable catalogue of @p language and installs it on the application.
bool loadCatalogue(const QString &language);

/// English, then the first of the full name, the BCP 47 name and the bare language that loads.
void load(LoadKind kind, const LocaleNames &names);
void load(LoadKind kind);

/// The start-up routine: loads on the application's thread, now or through the event loop.
void startUp();
}
}

#endif
