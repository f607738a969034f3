#ifndef LEXORA_THEMEDATA_P_H
#define LEXORA_THEMEDATA_P_H

#include "textstyledata_p.h"
#include "theme.h"

#include <QHash>
#include <QSharedData>
#include <QString>

#include <array>
#include <vector>

namespace Lexora
{
/**
 * The shared data behind Theme. Registration reads only the metadata object;
 * everything else is parsed on the first query.
 */
class LEXORA_EXPORT ThemeData : public QSharedData
{
public:
    static constexpr int EditorColorRoleCount = 28;

    ThemeData();

    /// The process-wide empty data that invalid themes share.
    static ThemeData *defaultData();
    static Theme fromData(ThemeData *data)
    {
        return Theme(data);
    }
    static ThemeData *get(const Theme &theme)
    {
        return theme.m_data.data();
    }

    bool loadMetadata(const QString &filePath);
    /// The metadata as loadMetadata() reads it, taken from the theme index of a bundle instead.
    void setMetadata(const QString &filePath, const QString &name, int revision);
    void loadComplete();

    QString name() const
    {
        return m_name;
    }
    int revision() const
    {
        return m_revision;
    }
    QString filePath() const
    {
        return m_filePath;
    }

    QRgb textColor(Theme::TextStyle style) const;
    QRgb selectedTextColor(Theme::TextStyle style) const;
    QRgb backgroundColor(Theme::TextStyle style) const;
    QRgb selectedBackgroundColor(Theme::TextStyle style) const;
    bool isBold(Theme::TextStyle style) const;
    bool isItalic(Theme::TextStyle style) const;
    bool isUnderline(Theme::TextStyle style) const;
    bool isStrikeThrough(Theme::TextStyle style) const;
    QRgb editorColor(Theme::EditorColorRole role) const;

    /// The custom style for one format of one definition; all zero when there is none.
    TextStyleData textStyleOverride(const QString &definitionName, const QString &formatName) const;

private:
    const TextStyleData &style(Theme::TextStyle style) const;
    void ensureLoaded() const
    {
        if (!m_completelyLoaded) {
            const_cast<ThemeData *>(this)->loadComplete();
        }
    }

    int m_revision = 0;
    QString m_name;
    QString m_filePath;
    bool m_completelyLoaded = true;
    std::vector<TextStyleData> m_textStyles;
    QHash<QString, QHash<QString, TextStyleData>> m_customStyles;
    std::array<QRgb, EditorColorRoleCount> m_editorColors{};
};
}

#endif
