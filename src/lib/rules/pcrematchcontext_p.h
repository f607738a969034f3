#ifndef LEXORA_PCREMATCHCONTEXT_P_H
#define LEXORA_PCREMATCHCONTEXT_P_H

#include "lexora_export.h"

#include <QtGlobal>

struct pcre2_real_match_context_16;
struct pcre2_real_jit_stack_16;

namespace Lexora
{
/**
 * The match context of PCRE2 searches with its JIT stack, large enough for deeply nested
 * patterns, and the match limits last set. One per repository: its definitions are used by
 * one thread at a time.
 */
class LEXORA_EXPORT PcreMatchContext
{
public:
    PcreMatchContext();
    ~PcreMatchContext();
    PcreMatchContext(const PcreMatchContext &) = delete;
    PcreMatchContext &operator=(const PcreMatchContext &) = delete;

    /// The context with its match and depth limits set to @p limit.
    pcre2_real_match_context_16 *withLimit(quint32 limit)
    {
        if (limit != m_limit) {
            setLimit(limit);
        }
        return m_context;
    }

private:
    void setLimit(quint32 limit);

    pcre2_real_match_context_16 *m_context = nullptr;
    pcre2_real_jit_stack_16 *m_jitStack = nullptr;
    quint32 m_limit = 0;
};
}

#endif
