#ifndef LEXORA_LANGUAGECHANGEWATCHER_P_H
#define LEXORA_LANGUAGECHANGEWATCHER_P_H

#include <QObject>
#include <QString>

namespace Lexora
{
/**
 * Event filter on the application object: when a QEvent::LanguageChange
 * arrives and the system locale name differs from the one of the last load,
 * the catalogues are loaded again for the new locale. Events are never
 * filtered out.
 */
class LanguageChangeWatcher : public QObject
{
    Q_OBJECT
public:
    explicit LanguageChangeWatcher(QObject *parent);

    /// The system locale name (underscore form) at the last load.
    QString loadedLanguage() const;
    void setLoadedLanguage(const QString &language);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_loadedLanguage;
};
}

#endif
