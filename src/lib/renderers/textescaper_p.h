#ifndef LEXORA_TEXTESCAPER_P_H
#define LEXORA_TEXTESCAPER_P_H

#include <QString>
#include <QStringView>

#include <array>

namespace Lexora
{
/**
 * Writes text into a markup language: each ASCII character with a meaning there is
 * replaced by its escape, and characters beyond ASCII go through a handler when the
 * language needs one. Runs of plain characters are copied in one piece.
 */
class TextEscaper
{
public:
    /// Appends the character at @p text[index] (beyond ASCII) and returns how many code units it took;
    /// @p escaper is the one it belongs to, for the ASCII it writes.
    using Handler = qsizetype (*)(const TextEscaper &escaper, QString &out, QStringView text, qsizetype index);

    /// An escaper that copies everything.
    TextEscaper() = default;

    void replace(char16_t c, const QString &replacement);
    /// Every C0 control character but the tab, and DEL, written in caret notation (^[, ^?),
    /// the notation itself escaped with the replacements made so far.
    void replaceControls();
    void setHandler(Handler handler);

    void append(QString &out, QStringView text) const;
    QString escaped(QStringView text) const;

    /// A handler that writes the C1 controls as M- and their caret notation (M-^[), as
    /// `cat -v` does, and every other character as it is.
    static qsizetype visibleC1(const TextEscaper &escaper, QString &out, QStringView text, qsizetype index);
    /// The caret notation of a C0 control, DEL or C1 control; empty for any other character.
    static QString caretNotation(char32_t c);

private:
    std::array<QString, 128> m_ascii;
    Handler m_handler = nullptr;
};
}

#endif
