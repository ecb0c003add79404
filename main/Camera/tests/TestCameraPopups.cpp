// The camera window's popups: the zoom steps and their limits, restore, the colour buttons'
// frames (chosen at construction, clicked, and set from outside on a large screen), and the
// eraser popup's two states.

#include "Camera/KtClearPanel.h"
#include "Camera/KtColorForm.h"
#include "Camera/KtZoomForm.h"

#include "KtTestRegistry.h"
#include "utils/tests/DesignScreen.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// Works the three popups through their slots and buttons and checks the state they show against
// the signals they send. The zoom form is stepped to both ends, where the button that would go
// further is switched off, and then reset. The colour form is read through its buttons' style
// sheets, since the chosen colour shows only as a white frame there. A click announces the colour,
// whereas setting it from outside moves the frame silently.
bool framedWhite(const QToolButton* button)
{
    // The match is on the exact text, with a space after the colon and capital letters, so a
    // change in how the form writes its style sheet breaks it.
    return button->styleSheet().contains(QLatin1String("border-color: #FFFFFF"));
}

bool zoomInEnabled(const KtZoomForm& form)
{
    // The state is read from the inner tool button, the one that takes the clicks.
    return form.zoomInButton()->getToolButton()->isEnabled();
}

bool zoomOutEnabled(const KtZoomForm& form)
{
    return form.zoomOutButton()->getToolButton()->isEnabled();
}

} // namespace

class TestCameraPopups : public QObject
{
    Q_OBJECT

private slots:
    void zoomInToTheLimit();
    void zoomOutToTheLimit();
    void restore();
    void colourChosenAtConstructionAndByClick();
    void setCurrentColor_data();
    void setCurrentColor();
    void eraserPopup();
};

void TestCameraPopups::zoomInToTheLimit()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    QWidget window;
    KtZoomForm form(&window);
    QSignalSpy zoomed(&form, &KtZoomForm::zoom);
    // Each step adds 0.1, so 29 of them reach about 3.9, still short of the limit of 4, and both
    // buttons stay on.
    for (int step = 0; step < 29; ++step)
        form.onZoomIn();
    QVERIFY(zoomInEnabled(form) && zoomOutEnabled(form));
    form.onZoomIn();
    // Thirty single-precision steps end a little beyond 4; the button that would go further is off.
    QVERIFY(qAbs(form.zoomValue() - 4.0000000447) < 1e-9);
    QVERIFY(!zoomInEnabled(form));
    QVERIFY(zoomOutEnabled(form));
    // Every step is announced once, the one that reaches the limit included.
    QCOMPARE(zoomed.count(), 30);
    QCOMPARE(zoomed.last().at(0).toDouble(), form.zoomValue());
    QVERIFY(form.resetButton()->isVisibleTo(&form));
    form.onZoomOut();
    QVERIFY(zoomInEnabled(form) && zoomOutEnabled(form));
}

void TestCameraPopups::zoomOutToTheLimit()
{
    QWidget window;
    KtZoomForm form(&window);
    // Four steps down reach about 0.6, still above the limit of 0.5.
    for (int step = 0; step < 4; ++step)
        form.onZoomOut();
    QVERIFY(zoomOutEnabled(form));
    form.onZoomOut();
    // The step is 0.1 in single precision, about 1.5e-9 too large, so five steps end some 7.5e-9
    // below 0.5. The tolerance of 1e-9 is narrow enough to notice a step of another precision.
    QVERIFY(qAbs(form.zoomValue() - 0.4999999925) < 1e-9);
    QVERIFY(!zoomOutEnabled(form));
    QVERIFY(zoomInEnabled(form));
}

void TestCameraPopups::restore()
{
    QWidget window;
    KtZoomForm form(&window);
    QVERIFY(!form.resetButton()->isVisibleTo(&form));
    // Five steps go all the way to the lower limit, so the restore also has to switch the zoom-out
    // button on again.
    for (int step = 0; step < 5; ++step)
        form.onZoomOut();
    // The spies are set up after the steps, so they count only what the reset sends.
    QSignalSpy restored(&form, &KtZoomForm::restore);
    QSignalSpy zoomed(&form, &KtZoomForm::zoom);
    // The reset button's own click.
    form.resetButton()->getToolButton()->click();
    QCOMPARE(restored.count(), 1);
    // A reset is announced by restore alone; whoever follows the zoom has to listen to both
    // signals.
    QCOMPARE(zoomed.count(), 0);
    QCOMPARE(form.zoomValue(), 1.0);
    QVERIFY(!form.resetButton()->isVisibleTo(&form));
    QVERIFY(zoomInEnabled(form) && zoomOutEnabled(form));
    // The buttons are wired the other way round from their pictures' names: zoom-in zooms in.
    form.zoomInButton()->getToolButton()->click();
    QVERIFY(form.zoomValue() > 1.0);
}

void TestCameraPopups::colourChosenAtConstructionAndByClick()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    QWidget window;
    KtColorForm form(&window);
    QCOMPARE(form.colors(), QList<QColor>({QColor(0, 0, 0), QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)}));
    QCOMPARE(form.buttons().size(), 4);
    // The first colour, black, is chosen from the start, without a click.
    QVERIFY(framedWhite(form.buttons().at(0)));
    // The buttons not chosen carry their own colour. QColor::name() gives it in small letters, as
    // in "#ff0000", and the search is case-sensitive.
    for (int i = 1; i < 4; ++i)
        QVERIFY(form.buttons().at(i)->styleSheet().contains(form.colors().at(i).name()));
    QSignalSpy chosen(&form, &KtColorForm::changePenColor);
    form.buttons().at(2)->click();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).value<QColor>(), QColor(0, 255, 0));
    QVERIFY(framedWhite(form.buttons().at(2)));
    QVERIFY(!framedWhite(form.buttons().at(0)));
    // The button that loses the choice gets a frame of its own colour back.
    QVERIFY(form.buttons().at(0)->styleSheet().contains(QLatin1String("border-color:#000000")));
}

// The second column is the index of the button to be framed. Transparency does not count, so red
// with an alpha of 60 still finds button 1.
void TestCameraPopups::setCurrentColor_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("framed");   // -1: none
    QTest::newRow("opaque red") << QColor(255, 0, 0) << 1;
    QTest::newRow("translucent red counts as red") << QColor(255, 0, 0, 60) << 1;
    QTest::newRow("blue") << QColor(0, 0, 255) << 3;
    QTest::newRow("a colour not offered") << QColor(255, 128, 0) << -1;
}

void TestCameraPopups::setCurrentColor()
{
    QFETCH(QColor, colour);
    QFETCH(int, framed);
    // A large screen: the frames set from outside keep 3 pixels.
    DesignScreen design(QRect(0, 0, 3840, 2160));
    QWidget window;
    KtColorForm form(&window);
    QSignalSpy chosen(&form, &KtColorForm::changePenColor);
    form.setCurrentColor(colour);
    // Setting the colour from outside must not come back as if the user had picked it.
    QCOMPARE(chosen.count(), 0);
    for (int i = 0; i < form.buttons().size(); ++i) {
        const QString sheet = form.buttons().at(i)->styleSheet();
        QVERIFY2(sheet.contains(QLatin1String("border-width: 3px")), qPrintable(sheet));
        // With -1 no index matches, so even the black button framed at construction must lose its
        // white frame.
        QCOMPARE(framedWhite(form.buttons().at(i)), i == framed);
        if (i != framed)
            QVERIFY(sheet.contains(form.colors().at(i).name()));
    }
}

void TestCameraPopups::eraserPopup()
{
    QWidget window;
    KtClearPanel panel(&window);
    QCOMPARE(panel.title(), QStringLiteral("Pixel"));
    // The pixel eraser is selected from the start, without a signal having been sent.
    QVERIFY(panel.pixelEraserButton()->isSelectedState());
    QVERIFY(!panel.clearButton()->isSelectedState());
    QSignalSpy pixel(&panel, &KtClearPanel::pixelEraser);
    QSignalSpy clear(&panel, &KtClearPanel::clearEraser);
    panel.clearButton()->click();
    QCOMPARE(clear.count(), 1);
    QCOMPARE(panel.title(), QStringLiteral("ClearObject"));
    QVERIFY(panel.clearButton()->isSelectedState());
    QVERIFY(!panel.pixelEraserButton()->isSelectedState());
    panel.pixelEraserButton()->click();
    // Still one after both clicks, so the click on the other button did not send this signal too.
    QCOMPARE(pixel.count(), 1);
    QCOMPARE(panel.title(), QStringLiteral("Pixel"));
}

KT_TEST(TestCameraPopups)
#include "TestCameraPopups.moc"
