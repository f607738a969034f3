#ifndef LEXORA_INTERPRETERLINE_P_H
#define LEXORA_INTERPRETERLINE_P_H

#include <QString>
#include <QStringView>

namespace Lexora
{
/// The "#!" line that starts a script and names the program that runs it.
namespace InterpreterLine
{
/**
 * The base name of the program the "#!" line names: "/usr/bin/python3.11" gives "python3.11";
 * through env ("/usr/bin/env -S python3 -u", "env -i PATH=/bin perl") the first word that is
 * neither an option nor an assignment. Empty when the line is no "#!" line.
 */
QString programName(QStringView firstLine);

/// The program name without a version suffix: "python3.11" → "python", "perl5.36-x86_64-linux-gnu"
/// → "perl", "guile-3.0" → "guile"; the name itself when it has none.
QString withoutVersion(const QString &program);
}
}

#endif
