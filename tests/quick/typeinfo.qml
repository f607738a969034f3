// Checked with qmllint against the module's type description: every name below must resolve.
import QtQuick
import lexora

Item {
    property int style: Theme.Keyword
    property int role: Theme.BackgroundColor
    property string definitionName: Repository.definitionForName("C++").name
    property string section: Repository.definitionForFileName("main.cpp").translatedSection
    property string themeName: Repository.defaultTheme(Repository.DarkTheme).translatedName
    property string named: Repository.theme("Galeth Light").name
    property string detected: Repository.definitionForContent("script", "#!/bin/sh").name

    TextEdit {
        id: edit
    }

    SyntaxHighlighter {
        textEdit: edit
        definition: "C++"
        theme: Repository.LightTheme
        repository: Repository
        fileName: "main.cpp"
        onFileNameChanged: console.log(fileName)
        onTextEditChanged: console.log(textEdit)
        onDefinitionChanged: console.log(definition)
        onThemeChanged: console.log(theme)
        onRepositoryChanged: console.log(repository)
    }
}
