/*
 * Judges from the first bytes of a file whether it is text. A byte-order mark settles the matter
 * at once, then a NUL byte means binary, and last the sample is decoded as UTF-8 in search of a
 * run of undecodable bytes.
 */
#include "binarydetector.h"
#include "utf8.h"

#include <cstring>

namespace
{
bool startsWith(QByteArrayView data, const char *prefix, qsizetype length)
{
    // The length is passed along because some marks contain NUL bytes, at which a string function
    // would stop.
    return data.size() >= length && std::memcmp(data.data(), prefix, size_t(length)) == 0;
}
}

const char *BinaryDetector::byteOrderMarkEncoding(QByteArrayView sample)
{
    // UTF-32 first: its little-endian mark begins with the UTF-16 one.
    if (startsWith(sample, "\xff\xfe\0\0", 4)) {
        return "UTF-32LE";
    }
    if (startsWith(sample, "\0\0\xfe\xff", 4)) {
        return "UTF-32BE";
    }
    if (startsWith(sample, "\xff\xfe", 2)) {
        return "UTF-16LE";
    }
    if (startsWith(sample, "\xfe\xff", 2)) {
        return "UTF-16BE";
    }
    return nullptr;
}

bool BinaryDetector::looksBinary(QByteArrayView sample, bool wholeFile)
{
    if (byteOrderMarkEncoding(sample)) {
        return false;
    }
    // Has to follow the test for a mark, since ASCII characters in UTF-16 and UTF-32 contain NUL
    // bytes.
    if (std::memchr(sample.data(), 0, size_t(sample.size()))) {
        return true;
    }
    constexpr int longRun = 4;
    const char *p = sample.data();
    const char *const end = p + sample.size();
    int run = 0;
    while (p < end) {
        char32_t codePoint;
        const int length = Utf8::decode(p, end, codePoint);
        if (length == Utf8::Truncated && !wholeFile) {
            break;
        }
        if (length <= 0) {
            if (++run >= longRun) {
                return true;
            }
            // Moves on by a single byte, so a valid character right behind a stray one is found
            // and ends the run: three stray bytes and an "a" are still text.
            ++p;
            continue;
        }
        run = 0;
        p += length;
    }
    return false;
}
