// The QML modules are static, so every test executable brings them in.
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(OrmselUIPlugin)
Q_IMPORT_QML_PLUGIN(GuidemarkPlugin)
