#ifndef LEXORA_CONTENTSAMPLE_H
#define LEXORA_CONTENTSAMPLE_H

#include <QByteArrayView>
#include <QString>

/**
 * What the content-based choice of a definition reads of an input: its start, and for a
 * regular file longer than that its last lines too (where vim and Emacs mode lines also go).
 */
namespace ContentSample
{
/// The decoded @p start, followed for the file @p path (empty: standard input) by its last lines.
QString of(const QString &path, QByteArrayView start);
}

#endif
