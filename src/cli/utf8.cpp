/*
 * Decodes one UTF-8 sequence: the lead byte fixes the length, the payload bits and the smallest
 * permitted value, then the continuation bytes are checked and shifted in one at a time.
 */
#include "utf8.h"

// The first byte is read unchecked, so begin must lie before end; codePoint is written on success
// alone.
int Utf8::decode(const char *begin, const char *end, char32_t &codePoint)
{
    const auto first = static_cast<unsigned char>(*begin);
    if (first < 0x80) {
        codePoint = first;
        return 1;
    }
    int length;
    char32_t value;
    char32_t minimum;
    if (first >= 0xc2 && first <= 0xdf) {
        length = 2;
        value = first & 0x1f;
        minimum = 0x80;
    } else if (first >= 0xe0 && first <= 0xef) {
        length = 3;
        value = first & 0x0f;
        minimum = 0x800;
    } else if (first >= 0xf0 && first <= 0xf4) {
        length = 4;
        value = first & 0x07;
        minimum = 0x10000;
    } else {
        return Invalid;
    }
    for (int i = 1; i < length; ++i) {
        if (begin + i == end) {
            return Truncated;
        }
        const auto next = static_cast<unsigned char>(begin[i]);
        if ((next & 0xc0) != 0x80) {
            return Invalid;
        }
        value = (value << 6) | (next & 0x3f);
        // Reject as early as the second byte allows, so that a truncated overlong form is not "truncated".
        if (i == 1) {
            // Both limits are cut to the bits known after two bytes: E0 80 gives 0, below 0x800 >>
            // 6 = 0x20, and F4 90 gives 0x110, above 0x10f.
            const char32_t partialMinimum = minimum >> (6 * (length - 2));
            if (value < partialMinimum || (length == 3 && value >= (0xd800 >> 6) && value <= (0xdfff >> 6)) || (length == 4 && value > (0x10ffff >> 12))) {
                return Invalid;
            }
        }
    }
    codePoint = value;
    return length;
}
