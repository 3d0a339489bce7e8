#pragma once

// The speaker's tile: up to two initials on the vendor's colours, in three
// sizes. QML's OAgentTag binds to an AgentTagLook fed with code, vendor and size.

#include "OrmselCore/vocabulary.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>

namespace ormsel {

// The letters on a tile: the code's Unicode letters upper-cased, of which the
// first two user-perceived characters stay ("ß" gives "SS", never "SSSS" for
// two); "··" when the code has none.
QString tagLetters(QStringView code);

struct TagMetrics {
    double fontSize;
    double tracking;
    double tile; // width and height
    double radius;
};

// A ring of width 0 is no ring.
struct TagColors {
    QColor letters;
    QColor fill;
    QColor ring;
    double ringWidth;
};
TagColors tagColors(Vendor vendor);

class AgentTagLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(ormsel::VendorWords::Vendor vendor READ vendor WRITE setVendor NOTIFY lookChanged)
    Q_PROPERTY(Size size READ size WRITE setSize NOTIFY lookChanged)
    Q_PROPERTY(QString letters READ letters NOTIFY codeChanged)
    Q_PROPERTY(QColor letterColor READ letterColor NOTIFY lookChanged)
    Q_PROPERTY(QColor fill READ fill NOTIFY lookChanged)
    Q_PROPERTY(QColor ring READ ring NOTIFY lookChanged)
    Q_PROPERTY(double ringWidth READ ringWidth NOTIFY lookChanged)
    Q_PROPERTY(double fontSize READ fontSize NOTIFY lookChanged)
    Q_PROPERTY(double tracking READ tracking NOTIFY lookChanged)
    Q_PROPERTY(double tile READ tile NOTIFY lookChanged)
    Q_PROPERTY(double radius READ radius NOTIFY lookChanged)

public:
    // A tile of 28, 36 or 56 points.
    enum class Size { S, M, L };
    Q_ENUM(Size)

    using QObject::QObject;

    QString code() const { return m_code; }
    void setCode(const QString& code);
    Vendor vendor() const { return m_vendor; }
    void setVendor(Vendor vendor);
    Size size() const { return m_size; }
    void setSize(Size size);

    QString letters() const { return tagLetters(m_code); }
    QColor letterColor() const { return tagColors(m_vendor).letters; }
    QColor fill() const { return tagColors(m_vendor).fill; }
    QColor ring() const { return tagColors(m_vendor).ring; }
    double ringWidth() const { return tagColors(m_vendor).ringWidth; }
    double fontSize() const;
    double tracking() const;
    double tile() const;
    double radius() const;

signals:
    void codeChanged();
    void lookChanged();

private:
    QString m_code;
    Vendor m_vendor = Vendor::Other;
    Size m_size = Size::M;
};

using TagSize = AgentTagLook::Size;

TagMetrics tagMetrics(TagSize size);

} // namespace ormsel
