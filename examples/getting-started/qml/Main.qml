import QtQuick
import lexora

Window {
    width: 640
    height: 480
    visible: true

    TextEdit {
        id: editor
        anchors.fill: parent
        font.family: "monospace"
        text: "#!/bin/sh\n# greet the world\necho \"hello, $USER\"\n"
    }

    SyntaxHighlighter {
        textEdit: editor
        fileName: "greet"          // no extension: the "#!" line chooses Bash
        theme: "Galeth Light"      // or leave it out: the theme that fits the palette
    }
}
