/*
 * Escapes text in one pass, using a table of 128 replacements that the constructor fills and
 * append reads. An empty entry means that the character is copied as it is. Characters beyond
 * ASCII go to appendBeyondAscii only if controls are made visible or a writer is set; otherwise
 * they are copied with the plain runs.
 */
#include "textescaper_p.h"

using namespace Lexora;

TextEscaper::TextEscaper(std::initializer_list<std::pair<char16_t, const char *>> replacements, bool visibleControls, UnitWriter writer)
    : m_visibleControls(visibleControls)
    , m_writer(writer)
{
    for (const auto &replacement : replacements) {
        // The character is the index, so it must be below 128.
        m_ascii[replacement.first] = QString::fromLatin1(replacement.second);
    }
    if (visibleControls) {
        for (char16_t c = 0; c < 128; ++c) {
            if ((c < 0x20 || c == 0x7f) && m_ascii[c].isEmpty() && c != u'\t') {
                // The notation goes through the table being filled; this works because its
                // printable characters already have their final entries.
                m_ascii[c] = escaped(caretNotation(c));
            }
        }
    }
}

void TextEscaper::append(QString &out, QStringView text) const
{
    const bool beyondAscii = m_visibleControls || m_writer;
    qsizetype plainStart = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t c = text[i].unicode();
        if (c < 128) {
            const QString &replacement = m_ascii[c];
            if (!replacement.isEmpty()) {
                out += text.mid(plainStart, i - plainStart);
                out += replacement;
                plainStart = i + 1;
            }
            ++i;
        } else if (beyondAscii) {
            out += text.mid(plainStart, i - plainStart);
            // Moves on by two for a surrogate pair, so its halves are never taken for lone
            // surrogates.
            i += appendBeyondAscii(out, text, i);
            plainStart = i;
        } else {
            ++i;
        }
    }
    out += text.mid(plainStart);
}

qsizetype TextEscaper::appendBeyondAscii(QString &out, QStringView text, qsizetype index) const
{
    const auto write = [this, &out](char16_t unit) {
        if (m_writer) {
            m_writer(out, unit);
        } else {
            out += QChar(unit);
        }
    };
    const QChar c = text[index];
    if (c.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
        write(c.unicode());
        write(text[index + 1].unicode());
        return 2;
    }
    if (m_visibleControls) {
        if (c.unicode() <= 0x9f) {
            // The recursion ends at once, as the notation is pure ASCII: U+009B becomes "M-^[".
            append(out, caretNotation(c.unicode()));
            return 1;
        }
        if (c.isSurrogate() || c.unicode() >= 0xfffe) {
            write(QChar::ReplacementCharacter);
            return 1;
        }
    }
    write(c.unicode());
    return 1;
}

QString TextEscaper::escaped(QStringView text) const
{
    QString out;
    append(out, text);
    return out;
}

QString TextEscaper::caretNotation(char32_t c)
{
    if (c >= 0x80 && c <= 0x9f) {
        return QStringLiteral("M-") + caretNotation(c - 0x80);
    }
    if (c < 0x20 || c == 0x7f) {
        // Flipping bit 6 maps 0x1B to '[' and 0x7F to '?'.
        return QStringLiteral("^") + QLatin1Char(char(c ^ 0x40));
    }
    return QString();
}
