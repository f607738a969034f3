#ifndef LEXORA_EXAMPLE_VIEWERSUPPORT_H
#define LEXORA_EXAMPLE_VIEWERSUPPORT_H

#include <Lexora/Definition>
#include <Lexora/Theme>

#include <QColor>
#include <QList>
#include <QObject>
#include <QStringList>

/// What the viewer needs beyond the QML module: the names worth offering, and a theme's editor colours.
class ViewerSupport : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The names of the definitions meant for users, in the given order.
    Q_INVOKABLE QStringList userDefinitionNames(const QList<Lexora::Definition> &definitions) const;
    Q_INVOKABLE QColor backgroundColor(const Lexora::Theme &theme) const;
    Q_INVOKABLE QColor textColor(const Lexora::Theme &theme) const;
};

#endif
