#ifndef LEXORA_UPDATECOMMAND_H
#define LEXORA_UPDATECOMMAND_H

namespace Lexora
{
class Repository;
}

/**
 * `lexora --update-definitions`: downloads newer syntax definitions into the
 * user's data location, printing each progress message on its own line.
 */
class UpdateCommand
{
public:
    explicit UpdateCommand(Lexora::Repository &repository);

    /// Runs the update until it is done; the result is the process exit status
    /// (non-zero when the update list could not be fetched).
    int run();

private:
    Lexora::Repository &m_repository;
};

#endif
