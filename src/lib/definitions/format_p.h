#ifndef LEXORA_FORMAT_P_H
#define LEXORA_FORMAT_P_H

#include "format.h"
#include "textstyledata_p.h"

#include <QSharedData>
#include <QString>

namespace Lexora
{
class FormatData : public QSharedData
{
public:
    static FormatData *get(const Format &format)
    {
        return format.d.data();
    }
    /// Reads an itemData element the reader stands on into a new format with the next repository id.
    static Format readFromXml(DefinitionData &definition, QXmlStreamReader &reader);

    TextStyleData styleOverride(const Theme &theme) const;

    QString definitionName;
    QString name;
    TextStyleData style;
    Theme::TextStyle textStyle = Theme::Normal;
    int id = 0;
    bool spellCheck = true;
};
}

#endif
