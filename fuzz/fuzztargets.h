#ifndef LEXORA_FUZZTARGETS_H
#define LEXORA_FUZZTARGETS_H

#include <QByteArrayView>
#include <QString>

/**
 * The fuzz targets as plain functions: the libFuzzer entry points call them, and
 * the regression test replays saved inputs through them without libFuzzer.
 * Each returns an empty string, or a description of a broken promise (a crash,
 * hang or memory error shows itself without help).
 */
namespace LexoraFuzz
{
/// The input as a definition file: loaded, queried and used to highlight a few lines.
QString definitionFile(QByteArrayView data);
/// The input as a theme file: registered, fully parsed and asked every query.
QString themeFile(QByteArrayView data);
/// The input as the index of a definition folder: read, and every entry queried.
QString indexFile(QByteArrayView data);
/// Arbitrary text highlighted with the bundled definition that the first byte chooses.
QString highlightText(QByteArrayView data);
/// Arbitrary text through the HTML and ANSI renderers, definition, options and theme chosen by the first bytes.
QString renderers(QByteArrayView data);
}

#endif
