#ifndef LEXORA_MODELINE_P_H
#define LEXORA_MODELINE_P_H

#include <QHash>
#include <QString>
#include <QStringView>

namespace Lexora
{
/**
 * Editor mode lines that name the language of a file: vim's ("vim: set ft=python :",
 * "vi:", "ex:", with "filetype=", "ft=", "syntax=" or "syn=") and Emacs's
 * ("-*- mode: python -*-", "-*- python -*-").
 */
namespace ModeLine
{
/// The mode the line names (vim's file type or Emacs's major mode, as written), or an empty string.
QString modeOfLine(QStringView line);

/// The definition name an editor's mode stands for where it differs from every definition's
/// name and alternative names ("sh", "shell-script", "cperl", "js2"...), or an empty string.
QString definitionNameForMode(QStringView mode);

/// The whole table behind definitionNameForMode(): lower-case mode to definition name.
const QHash<QString, QString> &modeAliases();
}
}

#endif
