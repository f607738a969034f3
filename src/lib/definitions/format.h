#ifndef LEXORA_FORMAT_H
#define LEXORA_FORMAT_H

#include "lexora_export.h"
#include "theme.h"

#include <QExplicitlySharedDataPointer>
#include <QString>

QT_BEGIN_NAMESPACE
class QColor;
class QXmlStreamReader;
QT_END_NAMESPACE

namespace Lexora
{
class DefinitionData;
class FormatData;

/**
 * A named format of a definition with its default text style and the
 * definition's own colours and attributes; ask it with a Theme for the colours
 * to paint with. The id is unique within the repository and dense, so that
 * consumers can index tables by it.
 */
class LEXORA_EXPORT Format
{
public:
    /// An invalid format with id 0 and the Normal style.
    Format();
    Format(const Format &other);
    ~Format();
    Format &operator=(const Format &other);

    bool isValid() const;
    QString name() const;
    int id() const;
    Theme::TextStyle textStyle() const;
    bool spellCheck() const;

    bool isDefaultTextStyle(const Theme &theme) const;

    bool hasTextColor(const Theme &theme) const;
    QColor textColor(const Theme &theme) const;
    QColor selectedTextColor(const Theme &theme) const;
    bool hasBackgroundColor(const Theme &theme) const;
    QColor backgroundColor(const Theme &theme) const;
    QColor selectedBackgroundColor(const Theme &theme) const;

    bool isBold(const Theme &theme) const;
    bool isItalic(const Theme &theme) const;
    bool isUnderline(const Theme &theme) const;
    bool isStrikeThrough(const Theme &theme) const;

    bool hasTextColorOverride() const;
    bool hasBackgroundColorOverride() const;
    bool hasSelectedTextColorOverride() const;
    bool hasSelectedBackgroundColorOverride() const;
    bool hasBoldOverride() const;
    bool hasItalicOverride() const;
    bool hasUnderlineOverride() const;
    bool hasStrikeThroughOverride() const;

private:
    friend class FormatData;
    QExplicitlySharedDataPointer<FormatData> d;
};
}

Q_DECLARE_TYPEINFO(Lexora::Format, Q_RELOCATABLE_TYPE);

#endif
