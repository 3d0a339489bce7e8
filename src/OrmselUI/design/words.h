#pragma once

// The core's words as QML namespaces, each by its enumeration's name: QML writes
// `Source.You` or `Vendor.Claude`, and the linter knows every case.

#include "OrmselCore/vocabulary.h"

#include <QObject>
#include <QQmlEngine>

namespace ormsel::words {

namespace VendorForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ormsel::VendorWords)
QML_NAMED_ELEMENT(Vendor)
}
namespace SubjectForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ormsel::SubjectWords)
QML_NAMED_ELEMENT(Subject)
}
namespace SourceForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ormsel::SourceWords)
QML_NAMED_ELEMENT(Source)
}
namespace AskForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ormsel::AskWords)
QML_NAMED_ELEMENT(Ask)
}
namespace OutcomeForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ormsel::OutcomeWords)
QML_NAMED_ELEMENT(Outcome)
}
namespace StakesForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ormsel::StakesWords)
QML_NAMED_ELEMENT(Stakes)
}
namespace ChannelForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ormsel::ChannelWords)
QML_NAMED_ELEMENT(Channel)
}

} // namespace ormsel::words
