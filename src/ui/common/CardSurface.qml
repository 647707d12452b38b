import QtQuick

// The surface of a card: white at 80 % with corners rounded by 10, over whatever lies beneath it.
Rectangle {
    radius: 10
    color: "#ccffffff"
}
