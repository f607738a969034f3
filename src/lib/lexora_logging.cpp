/*
 * Gives the library's logging category its single definition; debug messages start disabled.
 */
#include "lexora_logging.h"

namespace Lexora
{
Q_LOGGING_CATEGORY(Log, "lexora", QtInfoMsg)
}
