#ifndef LEXORA_TEXTESCAPER_P_H
#define LEXORA_TEXTESCAPER_P_H

#include <QString>
#include <QStringView>

#include <array>
#include <initializer_list>
#include <utility>

namespace Lexora
{
/**
 * Writes text into a markup language: each ASCII character with a meaning there is
 * replaced by its escape, and, for languages that cannot hold them, control
 * characters are written in caret notation. Runs of plain characters are copied
 * in one piece.
 */
class TextEscaper
{
public:
    /// Writes one UTF-16 code unit beyond ASCII, for languages that spell them out.
    using UnitWriter = void (*)(QString &out, char16_t unit);

    /**
     * @p replacements are the escapes of ASCII characters. With @p visibleControls, the C0
     * controls that have no replacement (the tab has one where it needs one), DEL and the C1
     * controls are written in caret notation as `cat -v` writes them (^[, ^?, M-^[), the notation
     * escaped in turn, and a lone surrogate or a non-character U+FFFE or U+FFFF as U+FFFD.
     * @p writer, if given, writes every other code unit beyond ASCII.
     */
    TextEscaper(std::initializer_list<std::pair<char16_t, const char *>> replacements, bool visibleControls = false, UnitWriter writer = nullptr);

    void append(QString &out, QStringView text) const;
    QString escaped(QStringView text) const;

    /// The caret notation of a C0 control, DEL or C1 control; empty for any other character.
    static QString caretNotation(char32_t c);

private:
    qsizetype appendBeyondAscii(QString &out, QStringView text, qsizetype index) const;

    std::array<QString, 128> m_ascii;
    bool m_visibleControls;
    UnitWriter m_writer;
};
}

#endif
