#ifndef LEXORA_QUICK_LEXORAQUICKPLUGIN_H
#define LEXORA_QUICK_LEXORAQUICKPLUGIN_H

#include <QQmlExtensionPlugin>

/**
 * The QML module "lexora": the SyntaxHighlighter element, the Definition and Theme
 * types for their properties and enumerations, and the Repository singleton.
 */
class LexoraQuickPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface" URI "lexora")

public:
    using QQmlExtensionPlugin::QQmlExtensionPlugin;

    void registerTypes(const char *uri) override;
};

#endif
