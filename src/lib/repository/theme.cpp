/*
 * Answers theme queries by passing them to a reference-counted ThemeData that copies of a handle
 * share. A default-constructed handle points at one process-wide empty object, so queries need no
 * null check. Colour and attribute queries may make that object parse its file first; name and
 * path queries do not.
 */
#include "theme.h"
#include "themedata_p.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Lexora;

Theme::Theme()
    : m_data(ThemeData::defaultData())
{
}

// Takes a share in the object, so a newly allocated ThemeData is deleted together with its last
// handle.
Theme::Theme(ThemeData *data)
    : m_data(data)
{
}

Theme::Theme(const Theme &other) = default;
Theme::~Theme() = default;

Theme &Theme::operator=(const Theme &other)
{
    if (m_data != other.m_data) {
        m_data = other.m_data;
    }
    return *this;
}

bool Theme::isValid() const
{
    // Validity is pointer identity, not content: a theme whose file later fails to parse still
    // counts as valid.
    return m_data.data() != ThemeData::defaultData();
}

QString Theme::name() const
{
    return m_data->name();
}

QString Theme::translatedName() const
{
    if (!isValid()) {
        return QString();
    }
    return QCoreApplication::translate("Theme", m_data->name().toUtf8().constData(), nullptr, -1);
}

bool Theme::isReadOnly() const
{
    // Asks the file system anew at each call; an empty path is not writable and so reads as
    // read-only.
    return !QFileInfo(m_data->filePath()).isWritable();
}

QString Theme::filePath() const
{
    return m_data->filePath();
}

QRgb Theme::textColor(TextStyle style) const
{
    return m_data->textColor(style);
}

QRgb Theme::selectedTextColor(TextStyle style) const
{
    return m_data->selectedTextColor(style);
}

QRgb Theme::backgroundColor(TextStyle style) const
{
    return m_data->backgroundColor(style);
}

QRgb Theme::selectedBackgroundColor(TextStyle style) const
{
    return m_data->selectedBackgroundColor(style);
}

bool Theme::isBold(TextStyle style) const
{
    return m_data->isBold(style);
}

bool Theme::isItalic(TextStyle style) const
{
    return m_data->isItalic(style);
}

bool Theme::isUnderline(TextStyle style) const
{
    return m_data->isUnderline(style);
}

bool Theme::isStrikeThrough(TextStyle style) const
{
    return m_data->isStrikeThrough(style);
}

QRgb Theme::editorColor(EditorColorRole role) const
{
    return m_data->editorColor(role);
}

#include "moc_theme.cpp"
