#ifndef LEXORA_LOGGING_H
#define LEXORA_LOGGING_H

#include <QLoggingCategory>

namespace Lexora
{
// The one category all library messages go to; "lexora", information and above by default.
Q_DECLARE_LOGGING_CATEGORY(Log)
}

#endif
