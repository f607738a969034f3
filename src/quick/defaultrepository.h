#ifndef LEXORA_QUICK_DEFAULTREPOSITORY_H
#define LEXORA_QUICK_DEFAULTREPOSITORY_H

namespace Lexora
{
class Repository;
}

/// The repository of every highlighter element without one of its own and of the Repository singleton,
/// created on first use and destroyed at process exit.
Lexora::Repository *lexoraDefaultRepository();

#endif
