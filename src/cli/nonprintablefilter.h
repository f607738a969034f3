#ifndef LEXORA_NONPRINTABLEFILTER_H
#define LEXORA_NONPRINTABLEFILTER_H

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

/**
 * Replaces control characters and bytes that are not UTF-8 by visible text, so
 * that a file cannot send escape sequences to the terminal: ESC becomes "^[",
 * "\x1b" or "␛" as the notation says, a stray byte "\xff" in every notation.
 * Tabs, line feeds and the carriage return of a CR LF pair stay as they are,
 * unless everything is to be shown.
 *
 * Works on a stream of chunks: a sequence cut at the end of a chunk waits for the next one.
 */
class NonprintableFilter
{
public:
    enum class Notation {
        Caret,
        Hex,
        Unicode,
    };

    /// The notation of a --nonprintable-notation value; false for an unknown name.
    static bool notationFromName(const QString &name, Notation &notation);

    NonprintableFilter(Notation notation, bool showAll);

    /// Appends @p data, made visible, to @p out. The last chunk comes with @p final set.
    void convert(QByteArrayView data, QByteArray &out, bool final);

private:
    void appendControl(char32_t codePoint, QByteArray &out) const;

    Notation m_notation;
    bool m_showAll;
    QByteArray m_pending;
};

#endif
