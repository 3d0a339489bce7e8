import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 1280
    height: 840
    minimumWidth: 980
    minimumHeight: 640
    visible: true
    color: "white"
    title: "Ormsel \u2014 Guidemark"
}
