#ifndef LEXORA_STATEHASH_P_H
#define LEXORA_STATEHASH_P_H

#include <cstddef>

namespace Lexora
{
namespace StateHash
{
/// The mixing step of every hash of a state: h XOR (v + 0x9e3779b9 + (h << 6) + (h >> 2)).
inline std::size_t combine(std::size_t h, std::size_t v)
{
    return h ^ (v + 0x9e3779b9 + (h << 6) + (h >> 2));
}
}
}

#endif
