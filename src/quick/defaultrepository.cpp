/*
 * Lends out one process-wide repository; the static keeps ownership, so callers must not delete
 * it.
 */
#include "defaultrepository.h"

#include <Lexora/Repository>

#include <memory>

Lexora::Repository *lexoraDefaultRepository()
{
    static const std::unique_ptr<Lexora::Repository> repository = std::make_unique<Lexora::Repository>();
    return repository.get();
}
