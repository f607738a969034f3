#ifndef LEXORA_DISPLAYWIDTH_H
#define LEXORA_DISPLAYWIDTH_H

/// How many terminal columns a character takes.
class DisplayWidth
{
public:
    /// 0 for combining marks and other zero-width characters, 2 for East Asian wide and
    /// full-width characters and emoji, 1 for everything else.
    static int of(char32_t codePoint);
};

#endif
