#ifndef LEXORA_TERMINAL_H
#define LEXORA_TERMINAL_H

/// What the command knows about the terminal it writes to.
class Terminal
{
public:
    struct Size {
        int columns;
        int rows;
    };

    static bool isTerminal(int fd);
    /// The window size of @p fd; else $COLUMNS and $LINES; else 80 × 24.
    static Size size(int fd);
    /// rxvt's COLORFGBG ("15;0") names the background colour; without it, a dark terminal is assumed.
    static bool isLight();
    /// COLORTERM says "truecolor" or "24bit".
    static bool hasTrueColor();
};

#endif
