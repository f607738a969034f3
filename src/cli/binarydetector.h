#ifndef LEXORA_BINARYDETECTOR_H
#define LEXORA_BINARYDETECTOR_H

#include <QByteArrayView>

/// Tells text from binary data by the start of a file, before anything of it reaches the terminal.
class BinaryDetector
{
public:
    /// How much of a file is looked at.
    static constexpr qsizetype SampleSize = 64 * 1024;

    /**
     * True when @p sample holds a NUL byte or a run of four or more bytes that are not
     * UTF-8. Stray bytes on their own, as in Latin-1 text, are text (and are shown as
     * "\xe9"); a sequence cut off at the end of a sample that is not the whole file
     * counts as text. Text with a UTF-16 or UTF-32 byte-order mark is text.
     */
    static bool looksBinary(QByteArrayView sample, bool wholeFile);

    /// The encoding announced by a UTF-16 or UTF-32 byte-order mark, or nullptr.
    static const char *byteOrderMarkEncoding(QByteArrayView sample);
};

#endif
