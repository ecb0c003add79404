// The multi-screen dialog: the choices it reports, the chosen background's frame, and the
// modal-dialog flag and tool programs on every way the dialog closes.
#include "mainwindow/MainWindow.h"
#include "core/ProgramFlags.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "tools/KtToolsManagement.h"
#include "widget/KtFadesWidget.h"
#include "toolbar/KtMultiScreenWidget.h"
#include "widget/KtSvgToolButton.h"

#include "utils/tests/DesignScreen.h"
#include "testsupport/CoreFixtures.h"
#include "KitTestHelpers.h"
#include "KtTestRegistry.h"

#include "KtGuiWidget/KtSToolButton.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QSignalSpy>
#include <QtTest>

using namespace KitTest;

namespace {

// Records what the dialog asks of the tool programs.
class RecordingTools : public KtToolsManagement
{
public:
    // Puts itself in place as the shared instance, so calls made through
    // KtToolsManagement::instance() end up here. Declare it before the dialog, so that it is still
    // there while the dialog is destroyed.
    RecordingTools() : KtToolsManagement(WithoutServices{}) { setInstanceForTests(this); }
    ~RecordingTools() override { setInstanceForTests(nullptr); }
    // Only notes the request and does not call the base class, so no tool program is touched. The
    // order is kept, which lets tests tell the opening call from later ones.
    void setToolsVisible(bool show) override { calls.append(show); }
    QList<bool> calls;
};

// Opened as its openers do: tool programs hidden, flag set.
void open(KtMultiScreenWidget& dialog, bool reset = true)
{
    // This leaves one false at the front of the recorded calls, which the tests below have to
    // count in.
    KtToolsManagement::instance()->setToolsVisible(false);
    // Without the reset the dialog has no chosen background and reports an empty path.
    if (reset)
        dialog.resetChoice();
    modalDialogOpen = true;
    dialog.show();
}

// Icons cannot be compared with each other directly, so they are drawn and compared by their
// pixels. pictureImage has to use the same size of 54 for the two to match.
QImage iconImage(QAbstractButton* button)
{
    return button->icon().pixmap(54, 54).toImage();
}

QImage pictureImage(const QString& path)
{
    return QIcon(path).pixmap(54, 54).toImage();
}

// Tells the buttons apart by position and not by their text: any text but "OK" returns the second
// one. The positions are valid only once the dialog has been laid out, so call this after open().
KtSToolButton* textButton(KtMultiScreenWidget& dialog, const QString& text)
{
    // "OK" stands left of "Cancel".
    QList<KtSToolButton*> buttons = dialog.findChildren<KtSToolButton*>();
    std::sort(buttons.begin(), buttons.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    return text == "OK" ? buttons.value(0) : buttons.value(1);
}

// The count buttons (row 0) and the background buttons (row 1), left to right.
QList<KtToolButton*> row(KtMultiScreenWidget& dialog, int index)
{
    QList<KtToolButton*> buttons;
    for (KtToolButton* button : dialog.findChildren<KtToolButton*>())
        if (!qobject_cast<KtSToolButton*>(button))
            buttons.append(button);
    // Sorts from top to bottom first and then from left to right. The first three buttons are
    // therefore the counts and the next four the backgrounds.
    std::sort(buttons.begin(), buttons.end(), [](QWidget* a, QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    return index == 0 ? buttons.mid(0, 3) : buttons.mid(3, 4);
}

} // namespace

class TestMultiScreen : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void reportedChoices_data();
    void reportedChoices();
    void chosenBackgroundFrame_data();
    void chosenBackgroundFrame();
    void closingWithoutOk_data();
    void closingWithoutOk();
    void okKeepsTheFlagForSplitScreen();
};

// The flag is global to the program. The OK test ends with it still set, and a failed check can
// leave it set too, so it is cleared after each test.
void TestMultiScreen::cleanup()
{
    modalDialogOpen = false;
}

void TestMultiScreen::reportedChoices_data()
{
    QTest::addColumn<bool>("reset");
    QTest::addColumn<int>("count");        // button to press, 0 none
    QTest::addColumn<int>("background");   // 0 none
    QTest::addColumn<int>("emittedCount");
    QTest::addColumn<QString>("emittedPath");

    const QString bg = ":/svg/images/svg/multiscreen/bg%1.svg";
    QTest::newRow("OK at once") << true << 0 << 0 << 2 << bg.arg(1);
    QTest::newRow("four screens, background 3") << true << 4 << 3 << 4 << bg.arg(3);
    QTest::newRow("three screens") << true << 3 << 0 << 3 << bg.arg(1);
    // Without a reset the count is still two, while the background path stays empty.
    QTest::newRow("never reset: no background") << false << 0 << 0 << 2 << QString();
}

void TestMultiScreen::reportedChoices()
{
    QFETCH(bool, reset);
    QFETCH(int, count);
    QFETCH(int, background);
    DesignScreen guard(QRect(0, 0, 1920, 1080));
    RecordingTools tools;
    KtMultiScreenWidget dialog(nullptr, QStringLiteral("Split screen"));
    QSignalSpy started(&dialog, &KtMultiScreenWidget::starmultiscreen_signal);
    open(dialog, reset);
    if (count)
        row(dialog, 0)[count - 2]->click();
    if (background)
        row(dialog, 1)[background - 1]->click();
    textButton(dialog, "OK")->click();

    QCOMPARE(started.count(), 1);
    // QTEST compares with the named column of the current data row, so these columns need no
    // QFETCH.
    QTEST(started.at(0).at(0).toInt(), "emittedCount");
    QTEST(started.at(0).at(1).toString(), "emittedPath");
    QVERIFY(!dialog.isVisible());
    // The chosen count (two from the start) shows its "_" picture, the others their plain one.
    const int chosen = count ? count : 2;
    const char* names[] = {"two", "three", "four"};
    for (int i = 0; i < 3; ++i) {
        const QString picture = QStringLiteral(":/svg/images/svg/multiscreen/%1%2.svg")
                                    .arg(names[i], i + 2 == chosen ? "_" : "");
        // The dialog is already closed here, but its buttons keep their positions, so row() still
        // finds them in order.
        QCOMPARE(iconImage(row(dialog, 0)[i]), pictureImage(picture));
    }
}

void TestMultiScreen::chosenBackgroundFrame_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QString>("frame");
    QTest::newRow("1920 x 1080: radius 6, width 3")
        << QRect(0, 0, 1920, 1080)
        << "KtToolButton{border:solid; border-radius:6px; border-width: 3px; border-color: #00A0E6;}";
    // The frame grows with the screen height by 1440 / 1080: a radius of 6 becomes 8 and a width
    // of 3 becomes 4.
    QTest::newRow("2560 x 1440: radius 8, width 4")
        << QRect(0, 0, 2560, 1440)
        << "KtToolButton{border:solid; border-radius:8px; border-width: 4px; border-color: #00A0E6;}";
}

void TestMultiScreen::chosenBackgroundFrame()
{
    QFETCH(QRect, screen);
    DesignScreen guard(screen);
    RecordingTools tools;
    KtMultiScreenWidget dialog(nullptr, QStringLiteral("Split screen"));
    open(dialog);
    const QList<KtToolButton*> backgrounds = row(dialog, 1);
    // The reset frame is always radius 6 and width 3.
    QCOMPARE(backgrounds[0]->styleSheet(),
             QStringLiteral("KtToolButton{border:solid; border-radius:6px; border-width: 3px; border-color: #00A0E6;}"));
    // Index 2 is the third background, bg3. A click works out the frame from the screen, unlike
    // the reset, which uses fixed numbers.
    backgrounds[2]->click();
    QTEST(backgrounds[2]->styleSheet(), "frame");
    // Only one background may carry the frame. Index 0 matters most here, since it had the frame
    // from the reset and has to lose it.
    for (int i : {0, 1, 3})
        QCOMPARE(backgrounds[i]->styleSheet(), QStringLiteral("KtToolButton{border:none;}"));
    QCOMPARE(dialog.backgroundPath(), QStringLiteral(":/svg/images/svg/multiscreen/bg3.svg"));
}

// The number of show requests differs because some ways of closing run two slots that both ask for
// the tool programs. Asking twice is accepted; the test pins the numbers so that a change is
// noticed.
void TestMultiScreen::closingWithoutOk_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("shows");   // how often the tool programs are asked to show again
    QTest::newRow("Cancel") << "cancel" << 1;
    QTest::newRow("the title band's close button: both slots") << "close button" << 2;
    QTest::newRow("Escape") << "escape" << 2;
    QTest::newRow("closed by the window manager") << "window manager" << 1;
    QTest::newRow("rejected by its owner") << "reject" << 1;
}

void TestMultiScreen::closingWithoutOk()
{
    QFETCH(QString, way);
    QFETCH(int, shows);
    DesignScreen guard(QRect(0, 0, 1920, 1080));
    RecordingTools tools;
    KtMultiScreenWidget dialog(nullptr, QStringLiteral("Split screen"));
    QSignalSpy started(&dialog, &KtMultiScreenWidget::starmultiscreen_signal);
    open(dialog);
    QCOMPARE(tools.calls, QList<bool>{false});

    if (way == "cancel")
        textButton(dialog, "Cancel")->click();
    else if (way == "close button")
        dialog.getCloseButton()->click();
    else if (way == "escape")
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else if (way == "window manager")
        dialog.close();
    else
        dialog.reject();

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // However the dialog was closed, the flag that open() set has to be cleared again.
    QVERIFY(!modalDialogOpen);
    // The extra one is the false recorded by open(). Escape for example gives three calls: false,
    // true, true.
    QCOMPARE(tools.calls.size(), 1 + shows);
    QVERIFY(!tools.calls.mid(1).contains(false));
    // Closing without OK must not start split-screen drawing.
    QCOMPARE(started.count(), 0);
}

void TestMultiScreen::okKeepsTheFlagForSplitScreen()
{
    DesignScreen guard(QRect(0, 0, 1920, 1080));
    RecordingTools tools;
    FakeApplication app;
    // The order of these declarations matters: the window is destroyed before the application
    // object it points to, and the dialog before both.
    MainWindow window(&app);
    app.mainWindow = &window;
    // One of the main window's own popups, open and not pinned.
    KtFadesWidget& popup = *window.getPensFormWidget();
    window.show();
    popup.show();
    // This test passes the application object where the others pass null, because here OK has to
    // act on the main window.
    KtMultiScreenWidget dialog(&app, QStringLiteral("Split screen"));
    QSignalSpy started(&dialog, &KtMultiScreenWidget::starmultiscreen_signal);
    open(dialog);

    textButton(dialog, "OK")->click();
    QCOMPARE(started.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Split-screen drawing runs with the flag set and the tool programs hidden.
    QVERIFY(modalDialogOpen);
    // Only the false from open() is there, so OK made no request to show the tool programs again.
    QCOMPARE(tools.calls, QList<bool>{false});
    QVERIFY(window.isFullScreen());
    // The window must also have recorded its full-screen state, not just have entered it.
    QCOMPARE(window.getLastWindowState(), int(Qt::WindowFullScreen));
    // The popup was shown before the dialog opened and was not pinned, so accepting the dialog has
    // to hide it.
    QVERIFY(!popup.isVisible());
}

KT_TEST(TestMultiScreen)
#include "TestMultiScreen.moc"
