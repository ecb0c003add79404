// The board's scrolling caption over made-up screens: a band across two screens with the text
// running over both, the settings dialog run modally with the board's modal flag, taken by OK or
// Cancel, dragged by its left button, and gone with its caption; the close button closes the
// window alone.

#include "tools/screen/KtSettingWid.h"
#include "tools/screen/KtSubtitleRoll.h"

#include "core/ProgramFlags.h"
#include "utils/tests/DesignScreen.h"

#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtTextEdit.h"
#include "KtGuiWidget/KtToolButton.h"
#include "KtTestDialogs.h"
#include "KtTestRegistry.h"
#include "ToolScreen.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPointer>
#include <QtTest>

namespace {

// The screens of a test: the primary one (its available area below a task bar at the top) and
// the whole desktop.
struct CaptionScreens
{
    explicit CaptionScreens(const QRect& desktop)
        : screens(QRect(0, 0, 1920, 1080), 96, QRect(0, 40, 1920, 1040), desktop)
    {
    }
    ~CaptionScreens() { modalDialogOpen = savedModal; }

    DesignScreen design{QRect(0, 0, 1920, 1080)};
    ToolScreen::Override screens;
    bool savedModal = modalDialogOpen;
};

void sendMouse(QWidget& widget, QEvent::Type type, const QPoint& at, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, widget.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

class TestBoardCaption : public QObject
{
    Q_OBJECT

private slots:
    void bandSpansTheDesktop_data();
    void bandSpansTheDesktop();
    void settingsRunModally_data();
    void settingsRunModally();
    void dialogDraggedByItsLeftButton();
    void bandDraggedUpAndDownOnTheDesktop();
    void closeAndDelete();
};

void TestBoardCaption::bandSpansTheDesktop_data()
{
    QTest::addColumn<QRect>("desktop");
    QTest::newRow("one screen") << QRect(0, 0, 1920, 1080);
    QTest::newRow("two screens side by side") << QRect(0, 0, 3840, 1080);
}

// Without the frame the text runs on the window itself: from beyond the desktop's right edge out
// past its left one, over every screen on the way.
void TestBoardCaption::bandSpansTheDesktop()
{
    QFETCH(QRect, desktop);
    CaptionScreens screens(desktop);
    KtSubtitleRoll roll;
    roll.scrollTimer()->stop();
    QCOMPARE(roll.size(), QSize(desktop.width(), 150));
    QCOMPARE(roll.pos(), QPoint(0, 0));
    QCOMPARE(roll.textArea()->geometry(), QRect(100, 20, desktop.width() - 100, 110));
    QCOMPARE(roll.textLabel()->font().family(), QStringLiteral("Arial"));

    roll.on_hideBoarder_slot();
    const int textWidth = QFontMetrics(roll.textLabel()->font()).horizontalAdvance(roll.textLabel()->text());
    int rightmost = INT_MIN;
    int leftmost = INT_MAX;
    bool restarted = false;
    for (int step = 0; step < 3 * desktop.width() && !(restarted && leftmost + textWidth < 1); ++step) {
        roll.scrollCaption();
        const int x = roll.echoLabel()->x();
        restarted = restarted || x == desktop.width();
        rightmost = qMax(rightmost, x);
        leftmost = qMin(leftmost, x);
    }
    QVERIFY(roll.echoLabel()->isVisibleTo(&roll));
    QVERIFY(!roll.textLabel()->isVisibleTo(&roll));
    QCOMPARE(rightmost, desktop.width());
    QVERIFY2(leftmost + textWidth < 1, qPrintable(QString::number(leftmost)));
}

void TestBoardCaption::settingsRunModally_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("byDoubleClick");
    QTest::newRow("OK from the settings button") << true << false;
    QTest::newRow("Cancel after a double click on the text") << false << true;
}

void TestBoardCaption::settingsRunModally()
{
    QFETCH(bool, ok);
    QFETCH(bool, byDoubleClick);
    CaptionScreens screens(QRect(0, 0, 1920, 1080));
    modalDialogOpen = false;
    KtSubtitleRoll roll;
    roll.scrollTimer()->stop();
    const QString before = roll.textLabel()->text();
    KtSettingWid* dialog = roll.settingWid();
    QVERIFY(!dialog->parent());
    // Centred in the available area as if it started at the top of the screen.
    QCOMPARE(dialog->pos(), QPoint((1920 - dialog->width()) / 2, (1040 - dialog->height()) / 2));
    bool flagWhileOpen = false;
    KtTests::whenShown(KtTests::isA<KtSettingWid>(), [&](QWidget&) {
        flagWhileOpen = modalDialogOpen;
        dialog->textEdit()->setPlainText(QStringLiteral("Homework: page 12"));
        (ok ? dialog->okButton() : dialog->cancelButton())->click();
    });
    if (byDoubleClick)
        sendMouse(*roll.textLabel(), QEvent::MouseButtonDblClick, QPoint(2, 2), Qt::LeftButton);
    else
        roll.settingButton()->click();
    QVERIFY(flagWhileOpen);
    QVERIFY(!modalDialogOpen);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(roll.textLabel()->text(), ok ? QStringLiteral("Homework: page 12") : before);
    QCOMPARE(roll.echoLabel()->text(), roll.textLabel()->text());
    QCOMPARE(dialog->textEdit()->toPlainText(), ok ? QStringLiteral("Homework: page 12") : before);
}

void TestBoardCaption::dialogDraggedByItsLeftButton()
{
    CaptionScreens screens(QRect(0, 0, 1920, 1080));
    KtSettingWid dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, KtTests::kWaitMs));
    const QPoint start = dialog.pos();
    sendMouse(dialog, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton);
    sendMouse(dialog, QEvent::MouseMove, QPoint(60, 30), Qt::RightButton);
    QCOMPARE(dialog.pos(), start);
    sendMouse(dialog, QEvent::MouseButtonRelease, QPoint(60, 30), Qt::RightButton);

    sendMouse(dialog, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
    sendMouse(dialog, QEvent::MouseMove, QPoint(40, 25), Qt::LeftButton);
    QCOMPARE(dialog.pos(), start + QPoint(30, 15));
    sendMouse(dialog, QEvent::MouseButtonRelease, QPoint(40, 25), Qt::LeftButton);
    sendMouse(dialog, QEvent::MouseMove, QPoint(90, 90), Qt::LeftButton);
    QCOMPARE(dialog.pos(), start + QPoint(30, 15));
}

// The band keeps to the desktop's left edge and stops once it lies more than 20 pixels below the
// lowest place that keeps it whole on the desktop, or above its top.
void TestBoardCaption::bandDraggedUpAndDownOnTheDesktop()
{
    CaptionScreens screens(QRect(0, 0, 3840, 1080));
    KtSubtitleRoll roll;
    roll.scrollTimer()->stop();
    const auto dragBy = [&](int dy) {
        sendMouse(roll, QEvent::MouseButtonPress, QPoint(700, 60), Qt::LeftButton);
        sendMouse(roll, QEvent::MouseMove, QPoint(740, 60 + dy), Qt::LeftButton);
        sendMouse(roll, QEvent::MouseButtonRelease, QPoint(740, 60 + dy), Qt::LeftButton);
    };
    dragBy(300);
    QCOMPARE(roll.pos(), QPoint(0, 300));
    QVERIFY(roll.startStopButton()->isVisibleTo(&roll));
    roll.move(0, 1079 - 150 + 21);
    dragBy(10);
    QCOMPARE(roll.y(), 950);
    dragBy(-10);
    QCOMPARE(roll.y(), 940);
    roll.move(0, -1);
    dragBy(-10);
    QCOMPARE(roll.y(), -1);
    dragBy(10);
    QCOMPARE(roll.pos(), QPoint(0, 9));
}

void TestBoardCaption::closeAndDelete()
{
    CaptionScreens screens(QRect(0, 0, 1920, 1080));
    auto* roll = new KtSubtitleRoll;
    roll->show();
    QVERIFY(QTest::qWaitForWindowExposed(roll, KtTests::kWaitMs));
    QPointer<KtSettingWid> dialog = roll->settingWid();
    roll->closeButton()->click();
    QVERIFY(!roll->isVisible());
    QVERIFY(dialog);
    delete roll;
    QVERIFY(dialog.isNull());
}

KT_TEST(TestBoardCaption)
#include "TestBoardCaption.moc"
