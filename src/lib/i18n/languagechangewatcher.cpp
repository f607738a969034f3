#include "languagechangewatcher_p.h"
#include "translations_p.h"

#include <QEvent>

namespace Lexora
{
LanguageChangeWatcher::LanguageChangeWatcher(QObject *parent)
    : QObject(parent)
{
}

QString LanguageChangeWatcher::loadedLanguage() const
{
    return m_loadedLanguage;
}

void LanguageChangeWatcher::setLoadedLanguage(const QString &language)
{
    m_loadedLanguage = language;
}

bool LanguageChangeWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        const QString name = Translations::systemLocaleNames().name;
        // Installing a translator sends LanguageChange too; the name is stored
        // first, so the reload's own installations change nothing here.
        if (name != m_loadedLanguage) {
            m_loadedLanguage = name;
            Translations::load(Translations::LoadKind::Reload);
        }
    }
    return QObject::eventFilter(watched, event);
}
}
