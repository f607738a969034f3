#include "definitionindexreader_p.h"

#include <QCborStreamReader>
#include <QCborValue>
#include <QStringDecoder>

#include <algorithm>
#include <limits>

using namespace Lexora;

namespace
{
enum Field {
    NameField,
    SectionField,
    StyleField,
    AuthorField,
    LicenseField,
    IndenterField,
    AlternativeNamesField,
    ExtensionsField,
    MimeTypeField,
    InterpretersField,
    VersionField,
    PriorityField,
    HiddenField,
    UnknownField,
};

template<typename Key>
Field fieldOf(Key key)
{
    static constexpr struct {
        QLatin1StringView key;
        Field field;
    } fields[] = {
        {QLatin1StringView("name"), NameField},
        {QLatin1StringView("section"), SectionField},
        {QLatin1StringView("style"), StyleField},
        {QLatin1StringView("author"), AuthorField},
        {QLatin1StringView("license"), LicenseField},
        {QLatin1StringView("indenter"), IndenterField},
        {QLatin1StringView("alternativeNames"), AlternativeNamesField},
        {QLatin1StringView("extensions"), ExtensionsField},
        {QLatin1StringView("mimetype"), MimeTypeField},
        {QLatin1StringView("interpreters"), InterpretersField},
        {QLatin1StringView("version"), VersionField},
        {QLatin1StringView("priority"), PriorityField},
        {QLatin1StringView("hidden"), HiddenField},
    };
    for (const auto &entry : fields) {
        if (entry.key == key) {
            return entry.field;
        }
    }
    return UnknownField;
}

QString *textField(DefinitionIndexEntry &entry, Field field)
{
    switch (field) {
    case NameField:
        return &entry.name;
    case SectionField:
        return &entry.section;
    case StyleField:
        return &entry.style;
    case AuthorField:
        return &entry.author;
    case LicenseField:
        return &entry.license;
    case IndenterField:
        return &entry.indenter;
    case AlternativeNamesField:
        return &entry.alternativeNames;
    case ExtensionsField:
        return &entry.extensions;
    case MimeTypeField:
        return &entry.mimeTypes;
    case InterpretersField:
        return &entry.interpreters;
    default:
        return nullptr;
    }
}

// QCborValue::toInteger() converts any double, which is undefined for NaN and for values beyond 64 bits;
// those read as 0 here, the others are truncated toward zero like toInteger() does.
int indexInteger(const QCborValue &value)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        return d > -9.2e18 && d < 9.2e18 ? int(qint64(d)) : 0;
    }
    return int(value.toInteger());
}

class Reader
{
public:
    explicit Reader(const QByteArray &data)
        : m_reader(data)
    {
    }

    bool readIndex(QList<DefinitionIndexEntry> &entries)
    {
        if (!m_reader.isMap()) {
            // Decoded whole, as a tree would be, only to tell a damaged file from a value that is no map.
            skip();
            return false;
        }
        if (!m_reader.enterContainer()) {
            return false;
        }
        while (ok() && m_reader.hasNext()) {
            DefinitionIndexEntry entry;
            if (!readKey(entry.fileName) || !m_reader.hasNext()) {
                return false;
            }
            if (!m_reader.isMap()) {
                skip();
                continue;
            }
            if (!readEntry(entry)) {
                return false;
            }
            entries.push_back(std::move(entry));
        }
        return ok() && m_reader.leaveContainer();
    }

private:
    bool ok()
    {
        return m_reader.lastError() == QCborError::NoError;
    }

    // Values that are not read are decoded all the same, so that the file is checked as strictly
    // as when the whole tree was built.
    QCborValue skip()
    {
        return QCborValue::fromCbor(m_reader);
    }

    bool readText(QString &text)
    {
        text.clear();
        auto chunk = m_reader.readString();
        while (chunk.status == QCborStreamReader::Ok) {
            text += chunk.data;
            chunk = m_reader.readString();
        }
        return chunk.status == QCborStreamReader::EndOfString;
    }

    // The key of a header entry, matched on its bytes: half of the strings of the index are these
    // keys, and none of them needs to become a QString. Keys of other lengths or in chunks are read
    // as text, so that they are checked as strictly as the values.
    bool readFieldKey(Field &field)
    {
        constexpr qsizetype longestKey = 16;
        const qsizetype size = m_reader.isLengthKnown() ? m_reader.currentStringChunkSize() : -1;
        if (size < 0 || size > longestKey) {
            QString key;
            if (!readText(key)) {
                return false;
            }
            field = fieldOf(key);
            return true;
        }
        char bytes[longestKey];
        const auto chunk = m_reader.readStringChunk(bytes, size);
        if (chunk.status != QCborStreamReader::Ok || chunk.data != size) {
            return false;
        }
        field = fieldOf(QLatin1StringView(bytes, size));
        const bool ascii = std::all_of(bytes, bytes + size, [](char c) {
            return static_cast<unsigned char>(c) < 0x80;
        });
        if (field == UnknownField && !ascii) {
            // An unknown key must still be valid UTF-8.
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
            const QString text = decoder.decode(QByteArrayView(bytes, size));
            if (decoder.hasError()) {
                return false;
            }
        }
        // Reading a chunk leaves the string; the reader is on the next element only after this.
        return m_reader.readStringChunk(bytes, 0).status == QCborStreamReader::EndOfString;
    }

    // A key that is no text string reads as empty, as QCborValue::toString() gives it.
    bool readKey(QString &key)
    {
        if (m_reader.isString()) {
            return readText(key);
        }
        key.clear();
        skip();
        return ok();
    }

    // The values the indexer writes, a small unsigned integer or a boolean, read without decoding
    // a QCborValue; false leaves every other value to the general path.
    bool readSimpleNumber(Field field, DefinitionIndexEntry &entry)
    {
        if (field == HiddenField) {
            if (!m_reader.isBool()) {
                return false;
            }
            entry.hidden = m_reader.toBool();
        } else {
            if (!m_reader.isUnsignedInteger() || m_reader.toUnsignedInteger() > quint64(std::numeric_limits<qint64>::max())) {
                return false;
            }
            // Truncated to int as QCborValue::toInteger() and the conversion after it do.
            (field == VersionField ? entry.version : entry.priority) = int(qint64(m_reader.toUnsignedInteger()));
        }
        return m_reader.next();
    }

    bool readEntry(DefinitionIndexEntry &entry)
    {
        if (!m_reader.enterContainer()) {
            return false;
        }
        // With a key given twice, the first one counts, as in a lookup in QCborMap.
        unsigned seen = 0;
        QString key;
        while (ok() && m_reader.hasNext()) {
            Field field = UnknownField;
            if (!(m_reader.isString() ? readFieldKey(field) : readKey(key)) || !m_reader.hasNext()) {
                return false;
            }
            if (field == UnknownField || (seen & (1u << field))) {
                // The byte strings the indexer writes beside the texts need no decoding to be skipped.
                if (m_reader.isByteArray() && m_reader.isLengthKnown()) {
                    m_reader.next();
                } else {
                    skip();
                }
                continue;
            }
            seen |= 1u << field;
            if (QString *text = textField(entry, field)) {
                if (m_reader.isString()) {
                    if (!readText(*text)) {
                        return false;
                    }
                } else {
                    skip();
                }
            } else if (!readSimpleNumber(field, entry)) {
                const QCborValue value = skip();
                if (field == VersionField) {
                    entry.version = indexInteger(value);
                } else if (field == PriorityField) {
                    entry.priority = indexInteger(value);
                } else {
                    entry.hidden = value.isTrue();
                }
            }
        }
        return ok() && m_reader.leaveContainer();
    }

    QCborStreamReader m_reader;
};
}

QList<DefinitionIndexEntry> DefinitionIndexReader::read(const QByteArray &data)
{
    QList<DefinitionIndexEntry> entries;
    Reader reader(data);
    if (!reader.readIndex(entries)) {
        entries.clear();
    }
    return entries;
}
