/*
 * Owns the PCRE2 match context and JIT stack that searches share, and stores the last limit so
 * that withLimit can skip repeated settings.
 */
#include "pcrematchcontext_p.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

using namespace Lexora;

PcreMatchContext::PcreMatchContext()
    : m_context(pcre2_match_context_create_16(nullptr))
    , m_jitStack(pcre2_jit_stack_create_16(32 * 1024, 1024 * 1024, nullptr))
{
    // Without an assigned stack, machine code uses PCRE2's small default one.
    if (m_context && m_jitStack) {
        pcre2_jit_stack_assign_16(m_context, nullptr, m_jitStack);
    }
}

PcreMatchContext::~PcreMatchContext()
{
    pcre2_jit_stack_free_16(m_jitStack);
    pcre2_match_context_free_16(m_context);
}

void PcreMatchContext::setLimit(quint32 limit)
{
    m_limit = limit;
    pcre2_set_match_limit_16(m_context, limit);
    pcre2_set_depth_limit_16(m_context, limit);
}
