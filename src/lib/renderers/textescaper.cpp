#include "textescaper_p.h"

using namespace Lexora;

void TextEscaper::replace(char16_t c, const QString &replacement)
{
    m_ascii[c] = replacement;
}

void TextEscaper::replaceControls()
{
    for (char16_t c = 0; c < 128; ++c) {
        if ((c < 0x20 && c != u'\t') || c == 0x7f) {
            m_ascii[c] = escaped(caretNotation(c));
        }
    }
}

void TextEscaper::setHandler(Handler handler)
{
    m_handler = handler;
}

void TextEscaper::append(QString &out, QStringView text) const
{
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
        } else if (m_handler) {
            out += text.mid(plainStart, i - plainStart);
            i += m_handler(*this, out, text, i);
            plainStart = i;
        } else {
            ++i;
        }
    }
    out += text.mid(plainStart);
}

QString TextEscaper::escaped(QStringView text) const
{
    QString out;
    append(out, text);
    return out;
}

qsizetype TextEscaper::visibleC1(const TextEscaper &escaper, QString &out, QStringView text, qsizetype index)
{
    const QChar c = text[index];
    if (c.unicode() <= 0x9f) {
        escaper.append(out, caretNotation(c.unicode()));
    } else {
        out += c;
    }
    return 1;
}

QString TextEscaper::caretNotation(char32_t c)
{
    if (c >= 0x80 && c <= 0x9f) {
        return QStringLiteral("M-") + caretNotation(c - 0x80);
    }
    if (c < 0x20 || c == 0x7f) {
        return QStringLiteral("^") + QLatin1Char(char(c ^ 0x40));
    }
    return QString();
}
