#ifndef LEXORA_UTF8_H
#define LEXORA_UTF8_H

#include <cstddef>

/// Strict UTF-8 decoding, shared by everything that looks at input and output bytes.
class Utf8
{
public:
    /// What decode() found at the start of the bytes.
    enum : int {
        /// the bytes end inside a sequence that may still be completed
        Truncated = -1,
        /// the first byte starts no valid sequence (a stray or overlong byte, a surrogate, beyond U+10FFFF)
        Invalid = 0,
    };

    /**
     * Decodes the sequence at @p begin: the result is its length (1 to 4) with the
     * code point in @p codePoint, or Invalid or Truncated.
     */
    static int decode(const char *begin, const char *end, char32_t &codePoint);
};

#endif
