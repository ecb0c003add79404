// Pictures of the board's timer window (its three displays), its count-down setting window, the
// clock face in both modes, the stopwatch face and the calculator, saved for a person to look at.

#include "tools/screen/KtCalculator.h"
#include "tools/timer/KtClock2.h"
#include "tools/timer/KtPourTimerSetting.h"
#include "tools/timer/KtStopWatch2.h"
#include "tools/timer/KtTimerSetting.h"

#include "KtTestRegistry.h"

#include "canvas/Board.h"

#include "platform/ScreenshotFolder.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// The window over a mid-grey desktop, as it would show, cut to `area` when given.
QImage pictureOf(QWidget& window, const QRect& area = QRect())
{
    window.show();
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(96, 110, 124));
    window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return area.isNull() ? image : image.copy(area);
}

QRect aroundFace(const QPoint& centre, int radius, int margin)
{
    return QRect(centre - QPoint(radius + margin, radius + margin), QSize(2 * (radius + margin), 2 * (radius + margin)));
}

} // namespace

class TestBoardTimerPictures : public QObject
{
    Q_OBJECT

private slots:
    void timerWindow()
    {
        KtTimerSetting window;
        const char* names[] = {"board_timer_clock.png", "board_timer_count_up.png", "board_timer_count_down.png"};
        for (int mode = 0; mode < 3; ++mode) {
            if (mode == 1)
                window.on_timer_slots();
            else if (mode == 2)
                window.on_timer_pour_slots();
            const QImage picture = pictureOf(window);
            QVERIFY(!picture.isNull());
            Platform::saveScreenshot(picture, QString::fromLatin1(names[mode]));
        }
        KtPourTimerSetting setting;
        Platform::saveScreenshot(pictureOf(setting), QStringLiteral("board_timer_setting.png"));
    }

    void faces()
    {
        KtClock2 clock(nullptr);
        clock.setTimeSource([] { return QTime(10, 8, 36); });
        const QRect clockArea = aroundFace(clock.centre(), int(clock.radius()), 40);
        const QImage analog = pictureOf(clock, clockArea);
        // The face is drawn: its centre is not the desktop's grey.
        QVERIFY(analog.pixelColor(analog.rect().center()) != QColor(96, 110, 124));
        Platform::saveScreenshot(analog, QStringLiteral("board_clock_analog.png"));
        clock.on_numberClock_slot();
        Platform::saveScreenshot(pictureOf(clock, clockArea), QStringLiteral("board_clock_digital.png"));

        KtStopWatch2 stopwatch(nullptr);
        stopwatch.on_leftRadio_slot(true);
        const QRect watchArea = aroundFace(stopwatch.centre(), int(stopwatch.radius()), 70);
        Platform::saveScreenshot(pictureOf(stopwatch, watchArea), QStringLiteral("board_stopwatch.png"));
    }

    void calculator()
    {
        KtCalculator calculator;
        Platform::saveScreenshot(pictureOf(calculator), QStringLiteral("board_calculator.png"));
    }
};

KT_TEST(TestBoardTimerPictures)
#include "TestBoardTimerPictures.moc"
