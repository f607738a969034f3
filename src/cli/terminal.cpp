/*
 * Answers questions about the terminal from the descriptor and the environment. Nothing is cached,
 * so each call sees the current state, such as a window resized since.
 */
#include "terminal.h"

#include <QProcessEnvironment>

#include <sys/ioctl.h>
#include <unistd.h>

namespace
{
// Unset, not a number, zero and negative all give the fallback.
int environmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}
}

bool Terminal::isTerminal(int fd)
{
    return isatty(fd) == 1;
}

Terminal::Size Terminal::size(int fd)
{
    winsize window{};
    if (ioctl(fd, TIOCGWINSZ, &window) == 0 && window.ws_col > 0 && window.ws_row > 0) {
        return {window.ws_col, window.ws_row};
    }
    return {environmentNumber("COLUMNS", 80), environmentNumber("LINES", 24)};
}

bool Terminal::isLight()
{
    const QString colorFgBg = qEnvironmentVariable("COLORFGBG");
    if (colorFgBg.isEmpty()) {
        return false;
    }
    bool ok = false;
    const int background = colorFgBg.section(QLatin1Char(';'), -1).toInt(&ok);
    // Only the last field counts: "0;15" is light, "15;0" is dark, and a last field that is not a
    // number counts as dark.
    return ok && (background == 7 || (background >= 9 && background <= 15));
}

bool Terminal::hasTrueColor()
{
    const QString colorTerm = qEnvironmentVariable("COLORTERM");
    return colorTerm == QLatin1String("truecolor") || colorTerm == QLatin1String("24bit");
}
