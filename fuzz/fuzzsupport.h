#ifndef LEXORA_FUZZSUPPORT_H
#define LEXORA_FUZZSUPPORT_H

#include <Lexora/Definition>
#include <Lexora/Repository>

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

/// What the fuzz targets share: quiet logging that still tells when a loop guard fired, scratch files, the repository.
namespace LexoraFuzz
{
/// Once per process: routes the library's messages into the guard flag instead of the terminal.
void initialise();

/// Whether the line loop aborted a line ("Endless state transitions") since the last reset.
bool guardFired();
void resetGuard();

/// A scratch folder that lives as long as the process.
QString scratchDir();
/// Writes @p data to @p relativePath below the scratch folder and returns the absolute path.
QString writeScratchFile(const QString &relativePath, QByteArrayView data);

/// A repository of the bundled definitions and themes, created once.
Lexora::Repository &bundledRepository();
/// Its definitions in a fixed order, the "None" placeholder included: what an input's selector byte indexes.
const QList<Lexora::Definition> &selectableDefinitions();

/**
 * Seeds for the targets that start with selector bytes: every sample of the syntax tests,
 * prefixed with the index of the definition that its file name selects and, when
 * @p selectorBytes is 3, with varying renderer options and a theme.
 */
void writeSelectorSeeds(const QString &dir, int selectorBytes);

/// Lines of @p data: UTF-8 (invalid sequences replaced) or, when @p utf16, raw little-endian UTF-16 (lone surrogates kept).
QStringList splitLines(QByteArrayView data, bool utf16);
}

#endif
