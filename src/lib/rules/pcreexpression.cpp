#include "pcreexpression_p.h"
#include "pcrematchcontext_p.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <QChar>

#include <utility>

using namespace Lexora;

namespace
{
uint32_t compileOptions(QRegularExpression::PatternOptions options)
{
    // Always UTF; invalid code units in a subject then never match instead of being undefined. A leading
    // .* does not anchor a pattern: only ^, \A and \G do, so that an anchored pattern means a fixed position.
    uint32_t result = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_NO_DOTSTAR_ANCHOR;
    if (options & QRegularExpression::CaseInsensitiveOption) {
        result |= PCRE2_CASELESS;
    }
    if (options & QRegularExpression::DotMatchesEverythingOption) {
        result |= PCRE2_DOTALL;
    }
    if (options & QRegularExpression::MultilineOption) {
        result |= PCRE2_MULTILINE;
    }
    if (options & QRegularExpression::ExtendedPatternSyntaxOption) {
        result |= PCRE2_EXTENDED;
    }
    if (options & QRegularExpression::InvertedGreedinessOption) {
        result |= PCRE2_UNGREEDY;
    }
    if (options & QRegularExpression::DontCaptureOption) {
        result |= PCRE2_NO_AUTO_CAPTURE;
    }
    if (options & QRegularExpression::UseUnicodePropertiesOption) {
        result |= PCRE2_UCP;
    }
    return result;
}

void allowBothCases(std::bitset<128> &ascii, bool &nonAscii, char16_t unit)
{
    if (unit < 128) {
        ascii.set(unit);
        const QChar c(unit);
        ascii.set(c.toLower().unicode() & 0x7f);
        ascii.set(c.toUpper().unicode() & 0x7f);
        // Some non-ASCII characters fold onto ASCII letters (the Kelvin sign onto k).
        nonAscii = true;
    } else {
        // A non-ASCII first unit may have an ASCII case variant.
        ascii.set();
        nonAscii = true;
    }
}
}

namespace
{
pcre2_code_16 *compile(const QString &pattern, uint32_t options, int *errorCode)
{
    PCRE2_SIZE errorOffset = 0;
    return pcre2_compile_16(reinterpret_cast<PCRE2_SPTR16>(pattern.utf16()), PCRE2_SIZE(pattern.size()), options, errorCode, &errorOffset, nullptr);
}
}

PcreExpression::PcreExpression(const QString &pattern, QRegularExpression::PatternOptions options, bool anchored)
    : m_pattern(pattern)
    , m_options(options)
    , m_anchored(anchored)
{
    int errorCode = 0;
    m_main.code = compile(pattern, compileOptions(options) | (anchored ? PCRE2_ANCHORED : 0), &errorCode);
    m_code = m_main.code;
    if (!m_code) {
        PCRE2_UCHAR16 buffer[256];
        const int length = pcre2_get_error_message_16(errorCode, buffer, sizeof buffer / sizeof buffer[0]);
        m_error = length > 0 ? QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer), length) : QString();
        return;
    }
    uint32_t captureCount = 0;
    pcre2_pattern_info_16(m_code, PCRE2_INFO_CAPTURECOUNT, &captureCount);
    m_captureCount = int(captureCount);
}

PcreExpression::~PcreExpression()
{
    release();
}

PcreExpression::PcreExpression(PcreExpression &&other) noexcept
{
    *this = std::move(other);
}

PcreExpression &PcreExpression::operator=(PcreExpression &&other) noexcept
{
    if (this != &other) {
        release();
        m_pattern = std::move(other.m_pattern);
        m_options = other.m_options;
        m_anchored = other.m_anchored;
        m_error = std::move(other.m_error);
        m_code = std::exchange(other.m_code, nullptr);
        m_main = std::exchange(other.m_main, Code());
        m_ascii = std::exchange(other.m_ascii, Code());
        m_asciiTried = other.m_asciiTried;
        m_matchData = std::exchange(other.m_matchData, nullptr);
        m_lastResult = other.m_lastResult;
        m_captureCount = other.m_captureCount;
    }
    return *this;
}

void PcreExpression::release()
{
    pcre2_match_data_free_16(m_matchData);
    pcre2_code_free_16(m_main.code);
    pcre2_code_free_16(m_ascii.code);
    m_matchData = nullptr;
    m_code = nullptr;
    m_main = Code();
    m_ascii = Code();
}

PcreExpression::Code &PcreExpression::codeFor(bool asciiSubject) const
{
    // On a subject of ASCII characters only, \w, \d, \s, \b and the POSIX classes mean the same
    // with and without Unicode properties, and case-insensitive matching is the same: the code
    // compiled without them gives the same matches, two to four times faster.
    if (!asciiSubject || !(m_options & QRegularExpression::UseUnicodePropertiesOption)) {
        return m_main;
    }
    if (!m_asciiTried) {
        m_asciiTried = true;
        int errorCode = 0;
        m_ascii.code = compile(m_pattern, (compileOptions(m_options) & ~uint32_t(PCRE2_UCP)) | (m_anchored ? PCRE2_ANCHORED : 0), &errorCode);
    }
    return m_ascii.code ? m_ascii : m_main;
}

int PcreExpression::search(QStringView subject, int offset, int &end, PcreMatchContext &matchContext, bool asciiSubject) const
{
    end = offset;
    m_lastResult = 0;
    m_lastExceeded = false;
    if (!m_code) {
        return -1;
    }
    if (!m_matchData) {
        m_matchData = pcre2_match_data_create_from_pattern_16(m_code, nullptr);
        if (!m_matchData) {
            return -1;
        }
    }
    Code &code = codeFor(asciiSubject);
    // Compiling to machine code pays only for expressions that run often or far; a long search pays for it at once.
    if (code.searchesBeforeJit > 0 && (--code.searchesBeforeJit == 0 || subject.size() - offset > 4096)) {
        code.searchesBeforeJit = 0;
        // Without JIT support PCRE2 goes on interpreting; the matches are the same.
        code.jitCompiled = pcre2_jit_compile_16(code.code, PCRE2_JIT_COMPLETE) == 0;
    }
    // The limits follow the length of the line, so that they change once a line, not at every search.
    pcre2_match_context_16 *context = matchContext.withLimit(matchLimit(subject.size()));
    // Invalid UTF-16 needs no check: the pattern was compiled to treat it as a barrier. Machine code
    // is run directly, without the checks of the interpreter's entry that it does not need.
    const auto match = code.jitCompiled ? &pcre2_jit_match_16 : &pcre2_match_16;
    const auto units = reinterpret_cast<PCRE2_SPTR16>(subject.utf16());
    // A search that outgrows the machine code's stack gives up like one that reaches the match limits.
    const int rc = match(code.code, units, PCRE2_SIZE(subject.size()), PCRE2_SIZE(offset), 0, m_matchData, context);
    if (rc < 0) {
        // No match, or a search that gave up: the pattern does not match here.
        m_lastExceeded = rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT || rc == PCRE2_ERROR_HEAPLIMIT || rc == PCRE2_ERROR_JIT_STACKLIMIT;
        return -1;
    }
    m_lastResult = rc;
    const PCRE2_SIZE *ovector = pcre2_get_ovector_pointer_16(m_matchData);
    end = int(ovector[1]);
    return int(ovector[0]);
}

QStringList PcreExpression::lastCaptures(QStringView subject) const
{
    QStringList captures;
    if (!m_matchData) {
        return captures;
    }
    // The result is one more than the highest group that took part (0 when the vector was too small).
    const int pairs = m_lastResult == 0 ? int(pcre2_get_ovector_count_16(m_matchData)) : m_lastResult;
    const PCRE2_SIZE *ovector = pcre2_get_ovector_pointer_16(m_matchData);
    captures.reserve(std::max(pairs - 1, 0));
    for (int i = 1; i < pairs; ++i) {
        const PCRE2_SIZE s = ovector[2 * i];
        const PCRE2_SIZE e = ovector[2 * i + 1];
        captures.append(s == PCRE2_UNSET ? QString() : subject.mid(qsizetype(s), qsizetype(e - s)).toString());
    }
    return captures;
}

bool PcreExpression::isAnchoredAtStart() const
{
    uint32_t options = 0;
    // Compiled with the search anchored, every pattern reports itself anchored: only the pattern's own anchors count.
    return m_code && !m_anchored && pcre2_pattern_info_16(m_code, PCRE2_INFO_ALLOPTIONS, &options) == 0 && (options & PCRE2_ANCHORED);
}

void PcreExpression::startCharacters(std::bitset<128> &ascii, bool &nonAscii) const
{
    ascii.set();
    nonAscii = true;
    if (!m_code) {
        return;
    }
    uint32_t firstCodeType = 0;
    if (pcre2_pattern_info_16(m_code, PCRE2_INFO_FIRSTCODETYPE, &firstCodeType) != 0) {
        return;
    }
    if (firstCodeType == 1) {
        uint32_t unit = 0;
        if (pcre2_pattern_info_16(m_code, PCRE2_INFO_FIRSTCODEUNIT, &unit) != 0 || unit > 0xffff) {
            return;
        }
        ascii.reset();
        nonAscii = false;
        allowBothCases(ascii, nonAscii, char16_t(unit));
        return;
    }
    if (firstCodeType != 0) {
        return;
    }
    const uint8_t *bitmap = nullptr;
    if (pcre2_pattern_info_16(m_code, PCRE2_INFO_FIRSTBITMAP, &bitmap) != 0 || !bitmap) {
        return;
    }
    // The bitmap covers code units below 256; anything above stays possible.
    ascii.reset();
    for (int c = 0; c < 128; ++c) {
        if (bitmap[c / 8] & (1u << (c % 8))) {
            ascii.set(size_t(c));
        }
    }
    nonAscii = true;
}
