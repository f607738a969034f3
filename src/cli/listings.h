#ifndef LEXORA_LISTINGS_H
#define LEXORA_LISTINGS_H

#include <Lexora/AnsiHighlighter>

#include <optional>

namespace Lexora
{
class Repository;
}

/// --list-syntaxes and --list-themes.
class Listings
{
public:
    explicit Listings(const Lexora::Repository &repository);

    /// One line per definition: name, section, file patterns; verbose adds alternative names and MIME types.
    void syntaxes(bool verbose) const;
    /// One line per theme with "light" or "dark"; with @p preview, a sample line in each theme follows.
    void themes(std::optional<Lexora::AnsiHighlighter::AnsiFormat> preview) const;

private:
    const Lexora::Repository &m_repository;
};

#endif
