#pragma once

// The speaker's tile: up to two initials on the vendor's colours, in three
// sizes. QML's OAgentTag binds to an AgentTagLook fed with code, vendor and size.

#include "vocabulary.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>

namespace ormsel {

enum class TagSize { s, m, l };

template <> struct Cases<TagSize> {
    static constexpr bool listed = true;
    static constexpr std::array<QStringView, 3> raw{u"s", u"m", u"l"};
};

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
TagMetrics tagMetrics(TagSize size);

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
    Q_PROPERTY(QString vendor READ vendor WRITE setVendor NOTIFY lookChanged)
    Q_PROPERTY(QString size READ size WRITE setSize NOTIFY lookChanged)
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
    using QObject::QObject;

    QString code() const { return m_code; }
    void setCode(const QString& code);
    QString vendor() const { return rawValue(m_vendor); }
    void setVendor(const QString& vendor);
    QString size() const { return rawValue(m_size); }
    void setSize(const QString& size);

    QString letters() const { return tagLetters(m_code); }
    QColor letterColor() const { return tagColors(m_vendor).letters; }
    QColor fill() const { return tagColors(m_vendor).fill; }
    QColor ring() const { return tagColors(m_vendor).ring; }
    double ringWidth() const { return tagColors(m_vendor).ringWidth; }
    double fontSize() const { return tagMetrics(m_size).fontSize; }
    double tracking() const { return tagMetrics(m_size).tracking; }
    double tile() const { return tagMetrics(m_size).tile; }
    double radius() const { return tagMetrics(m_size).radius; }

signals:
    void codeChanged();
    void lookChanged();

private:
    QString m_code;
    Vendor m_vendor = Vendor::other;
    TagSize m_size = TagSize::m;
};

} // namespace ormsel
