// InventoryView.qml -- a list of stock items with an add dialog.
// TODO: persist the model with LocalStorage
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls 2.15 as Controls
import QtQuick.Layouts
import "logic.js" as Logic

Rectangle {
    id: root
    width: 480; height: 320
    color: enabled ? "#fafafa" : Qt.rgba(0.5, 0.5, 0.5, 1)

    property int total: 0
    property real ratio: total / Math.max(1, items.count)
    readonly property bool empty: items.count === 0
    required property string title
    property list<QtObject> extras
    property alias model: items
    signal itemAdded(string name, int amount)

    enum Unit { Piece, Kilogram = 2 }

    component Badge: Label {
        font.bold: true
        padding: 4
    }

    function add(name: string, amount: int): bool {
        if (amount <= 0 || name.length === 0) {
            console.warn(`ignoring ${amount} × ${name}`);
            return false;
        }
        items.append({ name: name, count: amount });
        total += amount;
        root.itemAdded(name, amount);
        return true;
    }

    ListModel {
        id: items
        ListElement { name: "apple"; count: 3 }
        ListElement { name: "pear"; count: 2 }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors { margins: 8; topMargin: 12 }
        spacing: 4

        Controls.Label {
            text: qsTr("%1 items, ratio %2").arg(root.total).arg(ratio.toFixed(2))
            Layout.fillWidth: true
        }

        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: items
            delegate: Badge {
                required property string name
                required property int count
                text: name + ": " + count
            }
        }

        Controls.Button {
            text: "Add apple"
            enabled: !root.empty || total < 100
            onClicked: root.add("apple", 1)
        }
    }

    states: [
        State {
            name: "full"
            when: root.total > 1000
            PropertyChanges { target: root; color: "red" }
        }
    ]

    Behavior on color { ColorAnimation { duration: 200 } }

    Component.onCompleted: {
        Logic.init(root);
        for (let i = 0; i < items.count; ++i) {
            total += items.get(i).count;
        }
        /* a block comment in JavaScript */
    }
}
