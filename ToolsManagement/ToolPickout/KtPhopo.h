#pragma once
// One card of the pick-a-student result view: a blue rounded ring around a faint grey panel that
// shows "?" until its first draw, then runs through the draw's range at 20 steps a second and comes
// to rest on its picked number (blank for a card without a student). In roster mode the number is a
// position in the roster: the card shows that student's photo, name and group, and the student's
// own number in a round badge. The automatic stop is one timer per card, stopped by every stop and
// restarted by every start, so an earlier stop never ends a later draw early.

#include "ChoseSetting.h"

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QTimer;
class RosterPhotos;

class KtPhopo : public QWidget
{
    Q_OBJECT

public:
    explicit KtPhopo(PickVariant variant = PickVariant::Tool, QWidget* parent = nullptr);

    // Starts the card on `number`, or on -1 when the draw has no student for it. photos: where a
    // roster card takes the students' photos from; none shows no photo.
    void startSelect(int number, const S_ChoseSetting& setting, RosterPhotos* photos = nullptr);
    void setLarge(bool large);
    // Where the large card shows a photo: the size photos are read at, for cards of either size.
    static QSize largePhotoBox(PickVariant variant);

    QString shownText() const { return m_shown; }
    QString targetText() const { return m_target; }
    bool running() const;
    bool autoStopArmed() const;
    QFont numberFont() const { return m_numberFont; }

public slots:
    void on_timeout_slot();
    void on_stopSelect_slot();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintStudent(QPainter& painter, int position);

    PickVariant m_variant;
    QRect m_frame;
    QFont m_numberFont;
    QFont m_textFont;
    QString m_shown = QStringLiteral("?");
    QString m_target;
    QTimer* m_timer;
    QTimer* m_autoStop;
    bool m_roster = false;
    S_ChoseSetting m_setting;
    QPointer<RosterPhotos> m_photos;
    QPointer<RosterPhotos> m_listening;   // the photos whose ready notices repaint this card
};
