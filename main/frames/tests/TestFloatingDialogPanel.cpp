// The floating panel of the link and sound dialogs: strip height, corner radius and strip reach
// on three screens, and dragging with the left button only.

#include "KtTestRegistry.h"
#include "frames/KtElementLinkPropertyWidget.h"
#include "frames/KtElementSoundPropertyWidget.h"
#include "utils/tests/DesignScreen.h"

#include "platform/FakeAudioInputDevices.h"
#include "platform/FakeSoundPlayer.h"
#include "platform/FakeSoundRecorder.h"
#include "platform/FakeTouchKeyboard.h"

#include <QMouseEvent>
#include <QtTest>

// Drives both dialogs through their shared base, KtFloatingDialogPanel. The proportions test
// builds one dialog per table row after a DesignScreen has been set up for that row, then reads
// the measures back from the panel. The dragging test needs one dialog, whose position on its
// parent board tells whether a press and a move were taken as a drag.
class TestFloatingDialogPanel : public QObject
{
    Q_OBJECT

private slots:
    void proportions_data();
    void proportions();
    void dragging();
};

void TestFloatingDialogPanel::proportions_data()
{
    // The link dialog's three measures follow the screen width, rounded down: at 3440 wide, 25 *
    // 3440 / 1920 gives 44, 10 becomes 17 and 3 becomes 5. The sound dialog's strip follows the
    // height, 25 * 1440 / 1080 = 33, while its radius and reach stay 10 and 3.
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<int>("stripHeight");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("reach");
    const QRect hd(0, 0, 1920, 1080), uhd(0, 0, 3840, 2160), wide(0, 0, 3440, 1440);
    QTest::newRow("link, 1920 x 1080") << hd << false << 25 << 10 << 3;
    QTest::newRow("sound, 1920 x 1080") << hd << true << 25 << 10 << 3;
    QTest::newRow("link, 3840 x 2160") << uhd << false << 50 << 20 << 6;
    QTest::newRow("sound, 3840 x 2160") << uhd << true << 50 << 10 << 3;
    QTest::newRow("link, 3440 x 1440") << wide << false << 44 << 17 << 5;
    QTest::newRow("sound, 3440 x 1440") << wide << true << 33 << 10 << 3;
}

void TestFloatingDialogPanel::proportions()
{
    QFETCH(QRect, screen);
    QFETCH(bool, sound);
    QFETCH(int, stripHeight);
    QFETCH(int, radius);
    QFETCH(int, reach);
    DesignScreen design(screen);
    Platform::FakeSoundPlayers players;
    Platform::FakeSoundRecorders recorders;
    Platform::FakeAudioInputDevices devices;
    // Declared before the panel so that the panel goes first. The other way round, the board would
    // delete its child and the unique_ptr would delete it again.
    QWidget board;
    std::unique_ptr<KtFloatingDialogPanel> panel;
    if (sound)
        panel = std::make_unique<KtElementSoundPropertyWidget>(&board);
    else
        panel = std::make_unique<KtElementLinkPropertyWidget>(&board);
    panel->repaint();
    QCOMPARE(panel->stripRect().height(), stripHeight);
    QCOMPARE(panel->look().cornerRadius, radius);
    QCOMPARE(panel->look().stripExtension, reach);
}

void TestFloatingDialogPanel::dragging()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    QWidget board;
    board.resize(1200, 800);
    KtElementLinkPropertyWidget dialog(&board);
    dialog.move(100, 100);
    board.show();
    dialog.show();
    // Somewhere on the panel outside its controls: the strip.
    const QPoint strip(5, 5);
    QTest::mousePress(&dialog, Qt::RightButton, {}, strip);
    // A move has no causing button, so the held one goes in the buttons argument.
    QMouseEvent rightMove(QEvent::MouseMove, QPointF(45, 25), Qt::NoButton, Qt::RightButton, {});
    QApplication::sendEvent(&dialog, &rightMove);
    QTest::mouseRelease(&dialog, Qt::RightButton, {}, strip);
    QCOMPARE(dialog.pos(), QPoint(100, 100));
    QTest::mousePress(&dialog, Qt::LeftButton, {}, strip);
    QVERIFY(dialog.isDragging());
    QMouseEvent leftMove(QEvent::MouseMove, QPointF(45, 25), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&dialog, &leftMove);
    // The pointer went from (5, 5) to (45, 25), so (100, 100) moves by (40, 20).
    QCOMPARE(dialog.pos(), QPoint(140, 120));
    QTest::mouseRelease(&dialog, Qt::LeftButton, {}, QPoint(40, 20));
    QVERIFY(!dialog.isDragging());
}

KT_TEST(TestFloatingDialogPanel)
#include "TestFloatingDialogPanel.moc"
