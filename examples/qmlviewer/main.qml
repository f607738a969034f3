import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import lexora

// A read-write viewer: pick a definition and a theme, and the text is highlighted as you type.
ApplicationWindow {
    id: window
    width: 900
    height: 640
    visible: true
    title: qsTr("Lexora QML viewer")

    // Filled in by main.cpp.
    property string initialText
    property string initialFileName
    // Empty: chosen by the file's name and content.
    property string initialDefinition
    property string initialTheme

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            Label { text: qsTr("Syntax:") }
            ComboBox {
                id: definitions
                Layout.preferredWidth: 260
                model: viewerSupport.userDefinitionNames(Repository.definitions)
                Component.onCompleted: currentIndex = Math.max(0, find(window.initialDefinition
                    || Repository.definitionForContent(window.initialFileName, window.initialText).name))
            }
            Label { text: qsTr("Theme:") }
            ComboBox {
                id: themes
                Layout.preferredWidth: 220
                model: Repository.themes.map(t => t.name)
                Component.onCompleted: currentIndex = Math.max(0, find(window.initialTheme))
            }
            Item { Layout.fillWidth: true }
        }
    }

    ScrollView {
        anchors.fill: parent
        TextArea {
            id: editor
            text: window.initialText
            textFormat: TextEdit.PlainText
            font.family: "monospace"
            // The theme's background and normal text colour; the highlighter colours the rest.
            readonly property var theme: Repository.theme(themes.currentText)
            color: viewerSupport.textColor(theme)
            background: Rectangle { color: viewerSupport.backgroundColor(editor.theme) }
        }
    }

    SyntaxHighlighter {
        textEdit: editor
        definition: definitions.currentText
        theme: themes.currentText
    }
}
