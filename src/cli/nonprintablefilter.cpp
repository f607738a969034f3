/*
 * Copies UTF-8 text chunk by chunk and writes a visible notation for control characters and for
 * bytes that do not decode. convert() takes runs of plain text at once and looks closer only at
 * what ends a run. Bytes at the end of a chunk that cannot be judged yet wait in m_pending and are
 * joined to the next chunk, so chunks must come in order and the last call must set final.
 */
#include "nonprintablefilter.h"
#include "utf8.h"

#include <cstdint>
#include <cstring>

namespace
{
bool isPrintableAscii(unsigned char byte)
{
    return byte >= 0x20 && byte < 0x7f;
}

// The end of the run of printable ASCII from p, eight bytes at a time: a byte is outside
// 0x20..0x7e when subtracting 0x20 borrows or adding 1 carries into its top bit.
const char *printableRunEnd(const char *p, const char *end)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    while (end - p >= 8) {
        std::uint64_t word;
        // Copied, because p need not be aligned for a 64-bit read.
        std::memcpy(&word, p, sizeof word);
        const std::uint64_t below = (word - 0x20 * ones) & ~word;
        const std::uint64_t above = (word + ones) | word;
        // A borrow or carry can spill into the next byte, but only from a byte that is itself out
        // of range, so the test is right for the word as a whole. The loop below finds the exact
        // place and handles the last bytes.
        if ((below | above) & highs) {
            break;
        }
        p += 8;
    }
    while (p < end && isPrintableAscii(static_cast<unsigned char>(*p))) {
        ++p;
    }
    return p;
}

void appendHex(QByteArray &out, const char *prefix, unsigned value, int digits)
{
    out += prefix;
    out += QByteArray::number(value, 16).rightJustified(digits, '0');
}
}

bool NonprintableFilter::notationFromName(const QString &name, Notation &notation)
{
    static const struct {
        const char *name;
        Notation notation;
    } names[] = {{"caret", Notation::Caret}, {"hex", Notation::Hex}, {"unicode", Notation::Unicode}};
    for (const auto &entry : names) {
        if (name == QLatin1String(entry.name)) {
            notation = entry.notation;
            return true;
        }
    }
    return false;
}

NonprintableFilter::NonprintableFilter(Notation notation, bool showAll)
    : m_notation(notation)
    , m_showAll(showAll)
{
}

void NonprintableFilter::appendControl(char32_t codePoint, QByteArray &out) const
{
    // Callers pass only 0x00 to 0x1f and 0x7f to 0x9f; the caret form relies on it.
    const bool c1 = codePoint >= 0x80;
    switch (m_notation) {
    case Notation::Caret:
        if (c1) {
            out += "M-";
            codePoint -= 0x80;
        }
        out += '^';
        // ESC (0x1b) becomes ^[ and DEL becomes ^?, while 0x85 becomes M-^E: 0x85 - 0x80 + 0x40 is
        // 0x45.
        out += codePoint == 0x7f ? '?' : char(codePoint + 0x40);
        break;
    case Notation::Hex:
        if (c1) {
            appendHex(out, "\\u", codePoint, 4);
        } else {
            appendHex(out, "\\x", codePoint, 2);
        }
        break;
    case Notation::Unicode:
        if (c1) {
            // Unicode has no pictures for the C1 controls.
            appendHex(out, "\\u", codePoint, 4);
        } else {
            // U+2400 CONTROL PICTURES, with U+2421 for DEL.
            const char32_t picture = codePoint == 0x7f ? 0x2421 : 0x2400 + codePoint;
            out += QString::fromUcs4(&picture, 1).toUtf8();
        }
        break;
    }
}

void NonprintableFilter::convert(QByteArrayView data, QByteArray &out, bool final)
{
    // Declared at this level because data may view it until the function returns.
    QByteArray joined;
    if (!m_pending.isEmpty()) {
        joined = m_pending + data.toByteArray();
        data = joined;
        m_pending.clear();
    }
    const char *p = data.data();
    const char *const end = p + data.size();
    out.reserve(out.size() + data.size());
    while (p < end) {
        const auto byte = static_cast<unsigned char>(*p);
        if (isPrintableAscii(byte) || byte == '\n' || (byte == '\t' && !m_showAll)) {
            // Copy the run of printable ASCII, line feeds and (kept) tabs at once.
            const char *runEnd = p + 1;
            for (;;) {
                runEnd = printableRunEnd(runEnd, end);
                if (runEnd < end && (*runEnd == '\n' || (*runEnd == '\t' && !m_showAll))) {
                    ++runEnd;
                    continue;
                }
                break;
            }
            out.append(p, runEnd - p);
            p = runEnd;
            continue;
        }
        if (byte == '\r' && !m_showAll) {
            // Whether this belongs to a CRLF depends on the next byte, which is in the next chunk.
            if (p + 1 == end && !final) {
                m_pending = QByteArray(p, 1);
                return;
            }
            // The carriage return of a CRLF is kept, and its line feed starts the next run. Any
            // other one falls through and is shown as a control character.
            if (p + 1 < end && p[1] == '\n') {
                out += '\r';
                ++p;
                continue;
            }
        }
        char32_t codePoint;
        const int length = Utf8::decode(p, end, codePoint);
        // A character split between chunks waits for its remaining bytes.
        if (length == Utf8::Truncated && !final) {
            m_pending = QByteArray(p, end - p);
            return;
        }
        if (length <= 0) {
            // Written as \x in every notation. Only one byte is passed over, so that a valid
            // character right after it is still recognised.
            appendHex(out, "\\x", byte, 2);
            ++p;
            continue;
        }
        if (codePoint < 0x20 || (codePoint >= 0x7f && codePoint < 0xa0)) {
            appendControl(codePoint, out);
        } else {
            out.append(p, length);
        }
        p += length;
    }
}
