/*
 * Draws one square card that counts through the numbers or the roster and comes to rest on a
 * result chosen beforehand. startSelect receives that result and starts the stepping timer; the
 * stop slot, called by the second timer or from outside, puts the result on the card. The steps
 * between are show only and have no influence on who is picked. m_shown is both the text painted
 * and the counter advanced, and in roster mode it is a position in the shared student roster.
 */
#include "KtPhopo.h"

#include "PickScale.h"
#include "RosterPhotos.h"
#include "StudentRoster.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

// Twenty steps a second: a range of 40 passes once in two seconds.
constexpr int kStepMs = 50;
constexpr int kNormalSide = 180;
constexpr int kLargeSide = 270;
// The photo's place on a card, as parts of its side.
constexpr double kPhotoLeft = 0.15;
// All four parts are taken of the same side, since the card is square. The left part and the width
// leave equal margins, 0.15 + 0.7 + 0.15 = 1.
constexpr double kPhotoTop = 0.05;
constexpr double kPhotoWidth = 0.7;
constexpr double kPhotoHeight = 0.9;

// The tool program's and the board's fonts follow the scaling rule; the demo's are plain.
void setPoints(QFont& font, PickVariant variant, qreal points)
{
    if (variant != PickVariant::Demo) {
        // The scaled size may be a fraction, which setPointSizeF keeps.
        font.setPointSizeF(PickScale(variant).points(points));
    } else {
        font.setPointSize(int(points));
    }
}

} // namespace

KtPhopo::KtPhopo(PickVariant variant, QWidget* parent)
    : QWidget(parent)
    , m_variant(variant)
    , m_timer(new QTimer(this))
    , m_autoStop(new QTimer(this))
{
    if (variant != PickVariant::Demo) {
        const PickScale scale(variant);
        // Weight 75 is bold on Qt 5's scale. setLarge later changes the size of the number font
        // only.
        m_numberFont = scale.font(QStringLiteral("Arial"), 65, 75);
        m_textFont = scale.font(QStringLiteral("Arial"), 20, 75);
    } else {
        m_numberFont = QFont(QStringLiteral("Arial"), 80, 75);
        m_textFont = QFont(QStringLiteral("Arial"), 20, 75);
    }
    // A white square under the ring (painted, since the translucent background leaves a filled
    // palette unpainted), in the demo too: see-through, its card showed as an empty black square
    // wherever nothing composes the window over the desktop, its black number unreadable.
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(Qt::white));
    setPalette(palette);
    setAttribute(Qt::WA_TranslucentBackground);
    const PickScale scale(variant);
    setFixedSize(scale.single(kNormalSide), scale.single(kNormalSide));
    connect(m_timer, &QTimer::timeout, this, &KtPhopo::on_timeout_slot);
    // Fires once per draw, while the stepping timer repeats until it is stopped.
    m_autoStop->setSingleShot(true);
    connect(m_autoStop, &QTimer::timeout, this, &KtPhopo::on_stopSelect_slot);
}

bool KtPhopo::running() const
{
    return m_timer->isActive();
}

bool KtPhopo::autoStopArmed() const
{
    return m_autoStop->isActive();
}

void KtPhopo::startSelect(int number, const S_ChoseSetting& setting, RosterPhotos* photos)
{
    m_setting = setting;
    m_photos = photos;
    // Connects once per photo source. Without the comparison, each new draw would add a connection
    // and one photo would cause several repaints.
    if (photos && photos != m_listening) {
        if (m_listening)
            disconnect(m_listening, nullptr, this, nullptr);
        m_listening = photos;
        // A photo asked for while painting comes later: the card is painted again when it is its own.
        connect(photos, &RosterPhotos::photoReady, this, [this](const QString& path) {
            // The card may have moved on since the photo was asked for, so the path is compared
            // with the student shown now; in number mode there is none.
            const S_StudentInfo* student = m_roster ? studentRoster().at(m_shown.toInt()) : nullptr;
            if (student && student->picture == path)
                update();
        });
    }
    // Counting begins at the result itself and moves on from there.
    m_target = QString::number(number);
    m_shown = m_target;
    m_roster = setting.isExcel;
    m_timer->start(kStepMs);
    // Clears a stop left from an earlier automatic draw, which would otherwise end a manual one.
    m_autoStop->stop();
    if (setting.isAuto)
        m_autoStop->start(setting.autoTime);
    update();
}

void KtPhopo::setLarge(bool large)
{
    const PickScale scale(m_variant);
    const bool tool = m_variant != PickVariant::Demo;
    // Font and side change together: the number grows from 65 to 110 points while the side grows
    // from 180 to 270, before scaling.
    setPoints(m_numberFont, m_variant, large ? (tool ? 110 : 125) : (tool ? 65 : 80));
    const int side = scale.single(large ? kLargeSide : kNormalSide);
    setFixedSize(side, side);
}

QSize KtPhopo::largePhotoBox(PickVariant variant)
{
    const int side = PickScale(variant).single(kLargeSide);
    // Same parts and same rounding as in paintStudent, so the box equals the photo's place on a
    // large card: a side of 270 gives 189 by 243.
    return QSize(int(kPhotoWidth * side), int(kPhotoHeight * side));
}

void KtPhopo::on_timeout_slot()
{
    int next = m_shown.toInt() + 1;
    // Wraps at the end: with a range of 1 to 40, the step after 40 gives 41 and returns to 1.
    if (next > m_setting.rangeEnd)
        next = m_setting.rangeStart;
    m_shown = QString::number(next);
    update();
}

void KtPhopo::on_stopSelect_slot()
{
    // Either timer may still be running, as the stop can come before the automatic time is over.
    m_timer->stop();
    m_autoStop->stop();
    // The tool program's card that never ran keeps its "?"; the demo's comes to rest blank.
    if (m_variant != PickVariant::Demo && m_shown == QLatin1String("?"))
        return;
    // A target of -1 means nobody is left for this card. Its text becomes empty, which paintEvent
    // reads as position 0 in roster mode.
    m_shown = m_target == QLatin1String("-1") ? QString() : m_target;
    update();
}

void KtPhopo::paintEvent(QPaintEvent*)
{
    const PickScale scale(m_variant);
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.fillRect(rect(), palette().brush(QPalette::Window));
    painter.setRenderHint(QPainter::Antialiasing);
    // The frame keeps a margin of a twentieth on each side: a card of 180 has a frame of 162
    // starting at 9.
    const int m = int(w * 0.05);
    const int o = int(w * 0.9);
    m_frame = QRect(m, m, o, o);
    const qreal radius = m_variant != PickVariant::Demo ? scale.single(qreal(20)) : 20;
    QPainterPath outer;
    outer.addRoundedRect(QRectF(0, 0, w - 1, h - 1), radius, radius);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(m_frame), radius, radius);
    painter.setPen(Qt::transparent);
    painter.setBrush(QColor(100, 177, 224, 255));
    // Taking the inner shape out of the outer one leaves just the blue ring; the inside then gets
    // a faint grey veil.
    painter.drawPath(outer.subtracted(inner));
    painter.setBrush(QColor(0, 0, 0, 25));
    painter.drawPath(inner);
    if (!m_roster) {
        painter.setPen(Qt::black);
        painter.setFont(m_numberFont);
        painter.drawText(m_frame, Qt::AlignHCenter | Qt::AlignVCenter, m_shown);
        return;
    }
    paintStudent(painter, m_shown.toInt());
}

void KtPhopo::paintStudent(QPainter& painter, int position)
{
    // A blank card (position 0) shows nobody.
    const S_StudentInfo* student = studentRoster().at(position);
    if (!student)
        return;
    const int w = width();
    // Without a photo the name, group and badge are still painted; the photoReady connection
    // repaints the card when the picture arrives.
    const QPixmap photo = m_photos ? m_photos->photo(student->picture) : QPixmap();
    if (!photo.isNull()) {
        painter.drawPixmap(QRect(int(kPhotoLeft * w), int(kPhotoTop * w), int(kPhotoWidth * w), int(kPhotoHeight * w)),
                           photo, photo.rect());
    }
    // Smaller text when several students are drawn at once.
    setPoints(m_textFont, m_variant, m_setting.number == 1 ? 20 : 16);
    painter.setFont(m_textFont);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, int(0.78 * w), w, int(0.2 * w)), Qt::AlignCenter, student->name);
    painter.drawText(QRect(0, int(0.65 * w), w, int(0.2 * w)), Qt::AlignCenter, student->groupNo);
    // Two discs around one centre, 0.12 of the side from the left and top: the white one is 0.2
    // wide, the coloured one 0.18, which leaves a thin white rim.
    const int a = int(0.02 * w), b = int(0.2 * w), c = int(0.03 * w), d = int(0.18 * w);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255));
    painter.drawEllipse(QRect(a, a, b, b));
    painter.setBrush(m_variant != PickVariant::Demo ? QColor(255, 165, 0) : QColor(135, 206, 235));
    painter.drawEllipse(QRect(c, c, d, d));
    painter.setPen(Qt::black);
    // The badge carries the student's own number, not the position.
    painter.drawText(QRect(a, a, b, b), Qt::AlignCenter, QString::number(studentRoster().numberAt(position)));
}
