#ifndef LEXORA_CONTENTSIGNATURE_P_H
#define LEXORA_CONTENTSIGNATURE_P_H

#include <QString>
#include <QStringView>

namespace Lexora
{
/**
 * Formats recognised by a fixed opening: an XML declaration, an HTML doctype, "<?php",
 * YAML's directive or document start, a JSON value, a patch, a mail message, a LaTeX
 * document class, a systemd unit, a PostScript header. The table is kept short and
 * certain: a text that merely resembles one of them gives no answer.
 */
namespace ContentSignature
{
/// The name of the definition the start of the text is certainly written in, or an empty string.
QString definitionName(QStringView head);
}
}

#endif
