#ifndef LEXORA_TESTS_RECORDINGTRANSLATOR_H
#define LEXORA_TESTS_RECORDINGTRANSLATOR_H

#include <QCoreApplication>
#include <QTranslator>

/**
 * A translator that "translates" every text of the translation context
 * "QObject" into "context|disambiguation|source", so that a test sees which
 * context, disambiguation and source text a message was looked up with.
 * Installed for as long as it exists.
 */
class RecordingTranslator : public QTranslator
{
public:
    RecordingTranslator()
    {
        QCoreApplication::installTranslator(this);
    }
    ~RecordingTranslator() override
    {
        QCoreApplication::removeTranslator(this);
    }

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        Q_UNUSED(n)
        if (qstrcmp(context, "QObject") != 0) {
            return QString();
        }
        return QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(disambiguation) + QLatin1Char('|') + QString::fromUtf8(sourceText);
    }
    bool isEmpty() const override
    {
        return false;
    }
};

#endif
