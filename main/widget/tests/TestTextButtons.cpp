// The panels' text buttons and drag buttons: click or drag, the events left to the panel, the
// badges, the disabled look and the factory-made sizes.
#include "widget/KtButtonFactory.h"
#include "widget/KtDragTextButtonWidget.h"
#include "widget/KtDragToolButton.h"
#include "widget/KtTextButtonWidget.h"
#include "widget/KtToolDrag.h"
#include "widget/UiKitConstants.h"

#include "KitTestHelpers.h"
#include "KtTestRegistry.h"

#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace KitTest;

namespace {

// A panel that counts the mouse events its buttons leave to it.
class Panel : public QWidget
{
public:
    int presses = 0;
    int releases = 0;

protected:
    // The base class is not called, as it would mark the event as ignored; it is counted and ends
    // here.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

// Serves as icon, as frame picture and, through the what's-this text, as the name of the dragged
// tool.
const QString kIcon = QStringLiteral(":/svg/images/svg/toolbar/timer.svg");

} // namespace

class TestTextButtons : public QObject
{
    Q_OBJECT

private slots:
    void dragButtonClicksWithoutDrag();
    void dragButtonStartsAtTheDistance();
    void dragButtonLeavesEventsToThePanel();
    void badges();
    void enabledImage();
    void factoryTextButtons();
    void factoryDragButtonCarriesItsTool();
};

void TestTextButtons::dragButtonClicksWithoutDrag()
{
    KtDragToolButton button;
    button.setFixedSize(64, 64);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    press(&button, QPoint(20, 20));
    release(&button, QPoint(20, 20));
    QCOMPARE(clicked.count(), 1);
    press(&button, QPoint(20, 20));
    // One pixel less than a drag needs, so the press is still a click.
    moveHeld(&button, QPoint(20 + QApplication::startDragDistance() - 1, 20));
    release(&button, QPoint(20, 20));
    QCOMPARE(clicked.count(), 2);
    // Neither press may have left a drag behind.
    QVERIFY(!button.findChild<QDrag*>());
}

void TestTextButtons::dragButtonStartsAtTheDistance()
{
    KtDragToolButton button;
    button.setFixedSize(64, 64);
    button.setIcon(QIcon(kIcon));
    button.setWhatsThis(QStringLiteral("ToolStopwatch"));
    // Drops are accepted from the start; KtSvgToolButton needs setDragEnabled for that.
    QVERIFY(button.acceptDrops());
    const int distance = QApplication::startDragDistance();
    press(&button, QPoint(20, 20));
    // Only a held left button drags.
    moveHeld(&button, QPoint(20 + distance, 20), Qt::RightButton);
    // The move was long enough, so only the wrong button held it back. The left press from above
    // still counts, and the next move starts from it.
    QVERIFY(!button.findChild<QDrag*>());
    moveHeld(&button, QPoint(20, 20 + distance));
    const QDrag* drag = button.findChild<QDrag*>();
    QVERIFY(drag);
    QCOMPARE(drag->supportedActions(), Qt::DropActions(Qt::MoveAction));
    QCOMPARE(KtToolDrag::toolFromMimeData(drag->mimeData()), QStringLiteral("ToolStopwatch"));
    // The same picture size and hot spot as for the SVG buttons' drags.
    QCOMPARE(drag->pixmap().size(), QSize(100, 100));
    QCOMPARE(drag->hotSpot(), QPoint(50, 50));

    // Another tool's drag over the button is taken as a move.
    const std::unique_ptr<QMimeData> data(KtToolDrag::createMimeData(QStringLiteral("ToolClock")));
    QCOMPARE(dragOver(&button, data.get()), Qt::MoveAction);
}

// Qt hands a mouse event to the parent when the child ignores it. The button must do so and still
// click by itself, so the panel sees one press and one release and the click comes exactly once.
void TestTextButtons::dragButtonLeavesEventsToThePanel()
{
    Panel panel;
    // Owned by the panel, which deletes it.
    auto* button = new KtDragToolButton(&panel);
    button->setGeometry(0, 0, 64, 64);
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    press(button, QPoint(10, 10));
    release(button, QPoint(10, 10));
    QCOMPARE(panel.presses, 1);
    QCOMPARE(panel.releases, 1);
    QCOMPARE(clicked.count(), 1);
}

void TestTextButtons::badges()
{
    KtTextButtonWidget button;
    // isVisible() is false for a child of a hidden widget, so the badge checks need the button
    // shown first.
    button.show();
    button.setBadgeType(1);
    QVERIFY(button.getAddButton()->isVisible());
    // The badge sits in the top right corner: 43 + 21 = 64, the button's width.
    QCOMPARE(button.getAddButton()->geometry(), QRect(43, 0, 21, 21));
    button.setBadgeType(2);
    // One badge at a time: type 2 takes away the one that type 1 showed.
    QVERIFY(!button.getAddButton()->isVisible());
    QVERIFY(button.getDeleteButton()->isVisible());
    QCOMPARE(button.getDeleteButton()->geometry(), QRect(43, 0, 21, 21));
    QVERIFY(!button.getDeleteButton()->icon().isNull());
    button.setBadgeType(9);
    // An unknown type does not clear the badge; the delete badge is still there.
    QVERIFY(button.getDeleteButton()->isVisible());
    button.setBadgeType(0);
    // Type 0 clears both badges, the one shown last and the one hidden before, and takes their
    // size and icon as well.
    for (QToolButton* badge : {button.getAddButton(), button.getDeleteButton()}) {
        QVERIFY(!badge->isVisible());
        QCOMPARE(badge->size(), QSize(0, 0));
        QVERIFY(badge->icon().isNull());
    }
}

void TestTextButtons::enabledImage()
{
    KtTextButtonWidget button;
    button.setEnabledImage(true, QStringLiteral(":/tools/images/tools/add.png"));
    QVERIFY(button.getToolButton()->isEnabled());
    QVERIFY(button.getToolButton()->styleSheet().contains("background-image:url(':/tools/images/tools/add.png')"));
    button.setEnabledImage(false, QStringLiteral(":/tools/images/tools/add.png"));
    QVERIFY(!button.getToolButton()->isEnabled());
    // The path passed in is the same as before, but a disabled button shows the fixed disabled
    // background.
    QVERIFY(button.getToolButton()->styleSheet().contains(QLatin1String(UiKit::kDisabledBackgroundPng)));
}

void TestTextButtons::factoryTextButtons()
{
    // Unscaled: the same on every screen.
    std::unique_ptr<KtTextButtonWidget> sized(createTextButton(QStringLiteral("Timer"), kIcon, 80, 48));
    // Picture 48, caption 30 and 3 pixels more make 81. The frame variant below adds up the same
    // way: 64 + 30 + 3 = 97.
    QCOMPARE(sized->size(), QSize(80, 81));
    QCOMPARE(sized->getToolButton()->size(), QSize(80, 48));
    QCOMPARE(sized->getTextLabel()->size(), QSize(80, 30));
    QCOMPARE(sized->getTextLabel()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(sized->getTextLabel()->toolTip(), QStringLiteral("<h2><font color=black>Timer</font></h2>"));
    // The picture's path is kept as the what's-this text, the text that a drag button sends as its
    // tool.
    QCOMPARE(sized->whatsThis(), kIcon);
    QCOMPARE(sized->focusPolicy(), Qt::NoFocus);
    setTextButtonTextVisible(false, sized.get());
    // Hiding the caption sets a fixed 64 x 64 and does not keep the 80 x 48 the button was made
    // with.
    QCOMPARE(sized->size(), QSize(64, 64));
    QCOMPARE(sized->getTextLabel()->size(), QSize(0, 0));
    setTextButtonTextVisible(true, sized.get());
    // Showing it again does not bring the first size back: the width stays 64 and the caption gets
    // 15 instead of 30, so the height is 64 + 15 + 3 = 82.
    QCOMPARE(sized->size(), QSize(64, 82));
    QCOMPARE(sized->getTextLabel()->size(), QSize(64, 15));

    // This overload takes a second picture instead of a size; it ends up in the tool button's
    // style sheet.
    std::unique_ptr<KtTextButtonWidget> framed(createTextButton(QStringLiteral("Timer"), kIcon, kIcon));
    QCOMPARE(framed->size(), QSize(64, 97));
    QCOMPARE(framed->getTextLabel()->size(), QSize(64, 30));
    QVERIFY(framed->getToolButton()->styleSheet().contains(kIcon));
}

void TestTextButtons::factoryDragButtonCarriesItsTool()
{
    std::unique_ptr<KtDragTextButtonWidget> button(createDragTextButton(QStringLiteral("Timer"), kIcon, kIcon));
    QCOMPARE(button->size(), QSize(64, 97));
    QCOMPARE(button->getToolButton()->size(), QSize(64, 64));
    QPixmap picture;
    // Asks the inner tool button for its data directly, so the payload is checked without starting
    // a drag.
    const std::unique_ptr<QMimeData> data(button->getToolButton()->createMimeData(picture));
    // No what's-this text is set here, so the tool can only come from the factory.
    QCOMPARE(KtToolDrag::toolFromMimeData(data.get()), kIcon);
    QCOMPARE(picture.size(), QSize(100, 100));
}

KT_TEST(TestTextButtons)
#include "TestTextButtons.moc"
