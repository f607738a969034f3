#include "lexoraquickplugin.h"
#include "defaultrepository.h"
#include "lexoraquickhighlighter.h"

#include <Lexora/Definition>
#include <Lexora/Repository>
#include <Lexora/Theme>

#include <QJSEngine>
#include <QList>
#include <QMetaType>
#include <QQmlEngine>
#include <QQmlModuleRegistration>
#include <qqml.h>

using namespace Lexora;

namespace
{
// Declares the module to the QML type system when the plug-in is loaded; the types
// themselves come with registerTypes().
void registerLexoraModule()
{
    qmlRegisterModule("lexora", 254, 0);
    qmlRegisterModule("lexora", 254, 254);
}

const QQmlModuleRegistration lexoraModuleRegistration("lexora", registerLexoraModule);
}

void LexoraQuickPlugin::registerTypes(const char *uri)
{
    // Lists of definitions and themes come from the repository's properties and methods;
    // QML iterates them as sequences.
    qRegisterMetaType<Definition>();
    qRegisterMetaType<QList<Definition>>();
    qRegisterMetaType<Theme>();
    qRegisterMetaType<QList<Theme>>();

    qmlRegisterType<LexoraQuickHighlighter>(uri, 1, 0, "SyntaxHighlighter");
    qmlRegisterUncreatableMetaObject(Definition::staticMetaObject, uri, 1, 0, "Definition", QString());
    qmlRegisterUncreatableMetaObject(Theme::staticMetaObject, uri, 1, 0, "Theme", QString());
    qmlRegisterSingletonType<Repository>(uri, 1, 0, "Repository", [](QQmlEngine *, QJSEngine *) -> QObject * {
        Repository *repository = lexoraDefaultRepository();
        // Shared by every engine and element of the process: no engine may delete it.
        QJSEngine::setObjectOwnership(repository, QJSEngine::CppOwnership);
        return repository;
    });
}
