// The side-panel base and the popup base: title rows, pin and close, docking, placement beside a
// button, the slide into place and the painted panel with its pointer dot.
#include "widget/KtFadesWidget.h"
#include "widget/KtListBaseWidget.h"
#include "widget/KtSvgToolButton.h"
#include "widget/KtWidget.h"
#include "widget/UiKitConstants.h"

#include "utils/tests/DesignScreen.h"
#include "KitTestHelpers.h"
#include "KtTestRegistry.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTimeLine>
#include <QtTest>

using namespace KitTest;

namespace {

const QRect kDesignScreen(0, 0, 1920, 1080);

// The popup's two time lines, show first.
QTimeLine* timeLine(KtFadesWidget& popup, int index)
{
    return popup.findChildren<QTimeLine*>().value(index);
}

} // namespace

class TestPanels : public QObject
{
    Q_OBJECT

private slots:
    void panelTitleText();
    void panelTitleButtons();
    void panelNailAndClose();
    void panelDocksWithoutParent();
    void panelBackgroundFollowsSize();
    void popupPlacedBesideItsButton();
    void popupSlidesIntoPlace();
    void popupPaintsPanelAndPointer();
    void popupPinAndClose();
    void popupWithoutParent();
};

void TestPanels::panelTitleText()
{
    KtListBaseWidget panel;
    QLabel* label = panel.titleLabel();
    QCOMPARE(label->objectName(), QLatin1String(UiKit::kListBaseTitleName));
    const QFont font(QStringLiteral("Arial"), 11);
    panel.setTitle(QStringLiteral("Pages"), 40, font, KtListBaseWidget::TitleLeft);
    QCOMPARE(label->text(), QStringLiteral("   Pages"));
    QCOMPARE(panel.title(), QStringLiteral("   Pages"));
    QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(label->height(), 40);
    QCOMPARE(label->font().pointSize(), 11);
    panel.setTitle(QStringLiteral("Pages"), 40, font, KtListBaseWidget::TitleRight);
    QCOMPARE(label->text(), QStringLiteral("Pages   "));
    QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    panel.setTitle(QStringLiteral("Pages"), 40, font, KtListBaseWidget::TitleCentre);
    QCOMPARE(label->text(), QStringLiteral("Pages"));
    QCOMPARE(label->alignment(), Qt::Alignment(Qt::AlignCenter));
    panel.setTitle(QStringLiteral("Other"), 40, font, 7);
    QCOMPARE(label->text(), QStringLiteral("Pages"));

    // The title row shows a left title without the leading spaces.
    std::unique_ptr<QBoxLayout> row(panel.getTitleLayout(QStringLiteral("Tools"), 50, KtListBaseWidget::TitleLeft,
                                                         KtListBaseWidget::CloseButton));
    QCOMPARE(label->text(), QStringLiteral("Tools"));
    QCOMPARE(label->height(), 50);
    QCOMPARE(row->count(), 1);
    QCOMPARE(row->itemAt(0)->widget(), label);
}

void TestPanels::panelTitleButtons()
{
    struct Case { int type; bool nail; bool close; };
    for (const Case& c : {Case{0, false, true}, Case{1, true, false}, Case{2, true, true}, Case{9, false, false}}) {
        KtListBaseWidget panel;
        auto* layout = new QVBoxLayout(&panel);
        layout->addLayout(panel.getTitleLayout(QStringLiteral("Menu"), 50, KtListBaseWidget::TitleCentre, c.type));
        panel.show();
        QCOMPARE(panel.nailButton()->isVisible(), c.nail);
        QCOMPARE(panel.closeButton()->isVisible(), c.close);
        // The buttons sit in the title band, inside the label.
        if (c.close)
            QCOMPARE(panel.closeButton()->parentWidget(), panel.titleLabel());
    }

    // A second title row replaces the buttons of the first.
    KtListBaseWidget panel;
    std::unique_ptr<QBoxLayout> first(panel.getTitleLayout(KtListBaseWidget::NailAndCloseButtons));
    const QPointer<KtSvgToolButton> oldClose = panel.closeButton();
    std::unique_ptr<QBoxLayout> second(panel.getTitleLayout(KtListBaseWidget::NailAndCloseButtons));
    QVERIFY(!oldClose);
    QVERIFY(panel.closeButton());
    QCOMPARE(panel.closeButton()->size(), QSize(30, 30));
}

void TestPanels::panelNailAndClose()
{
    KtListBaseWidget panel;
    QSignalSpy nailed(&panel, &KtListBaseWidget::signal_nail);
    // Before the title row exists only the flag changes.
    panel.setNailed(true);
    QVERIFY(panel.isNailed());
    auto* layout = new QVBoxLayout(&panel);
    layout->addLayout(panel.getTitleLayout(QStringLiteral("Menu"), 50, 0, KtListBaseWidget::NailAndCloseButtons));
    panel.setNailed(false);
    panel.setNailed(false);  // reported again although nothing changed
    QCOMPARE(nailed.count(), 3);
    QCOMPARE(nailed.last().at(0).toBool(), false);
    panel.nailButton()->click();
    QVERIFY(panel.isNailed());
    QCOMPARE(nailed.last().at(0).toBool(), true);
    QCOMPARE(panel.nailButton()->svgPath(), QLatin1String(UiKit::kNailedSvg));
    panel.onNail();
    QCOMPARE(panel.nailButton()->svgPath(), QLatin1String(UiKit::kNailSvg));

    panel.show();
    bool visibleWhenSignalled = false;
    connect(&panel, &KtListBaseWidget::signal_close, this, [&] { visibleWhenSignalled = panel.isVisible(); });
    panel.closeButton()->click();
    QVERIFY(visibleWhenSignalled);
    QVERIFY(!panel.isVisible());
}

void TestPanels::panelDocksWithoutParent()
{
    DesignScreen guard(kDesignScreen);
    KtListBaseWidget panel;
    panel.move(100, 100);
    panel.setWidgetPosition(KtListBaseWidget::DockRight);
    QCOMPARE(panel.pos(), QPoint(QGuiApplication::primaryScreen()->geometry().width() - 340, 0));
    panel.setWidgetPosition(KtListBaseWidget::DockLeft);
    QCOMPARE(panel.pos(), QPoint(0, 0));
    // Another position is kept without moving; a resize then docks at the left.
    panel.move(7, 7);
    panel.setWidgetPosition(5);
    QCOMPARE(panel.pos(), QPoint(7, 7));
    panel.updateWidgetSize(300, 900);
    QCOMPARE(panel.geometry(), QRect(0, 0, 300, 900));
}

void TestPanels::panelBackgroundFollowsSize()
{
    KtListBaseWidget panel;
    panel.show();
    panel.updateWidgetSize(500, 700);
    QApplication::processEvents();
    const QWidget* background = panel.findChild<QWidget*>(QLatin1String(UiKit::kListBaseWidgetName));
    QVERIFY(background);
    QCOMPARE(background->size(), QSize(500, 700));
    QCOMPARE(panel.titleLabel()->width(), 500);
}

void TestPanels::popupPlacedBesideItsButton()
{
    DesignScreen guard(kDesignScreen);
    QWidget window;
    window.setGeometry(100, 50, 1600, 900);
    QWidget* toolbarButton = new QWidget(&window);
    toolbarButton->setGeometry(700, 820, 64, 64);
    KtFadesWidget popup(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, KtTests::kWaitMs));

    // The pens popup of a toolbar docked at the bottom: its pointer below, 230 left of and 251 above
    // the button's global point.
    const QPoint button = toolbarButton->mapToGlobal(QPoint(0, 0));
    popup.setOriSize(525, 251, KtFadesWidget::Bottom);
    popup.setOriPos(button.x() - 230, button.y() - 251);
    QCOMPARE(popup.origin(), QPoint(700 - 230, 820 - 251));
    QCOMPARE(popup.pos(), popup.origin());
    QCOMPARE(popup.geometry().bottom() + 1, toolbarButton->y());
    // Outside the parent's area it is not clamped.
    popup.setOriPos(-500, -400);
    QCOMPARE(popup.pos(), window.mapFromGlobal(QPoint(-500, -400)));
}

void TestPanels::popupSlidesIntoPlace()
{
    QWidget window;
    window.setGeometry(0, 0, 800, 600);
    KtFadesWidget popup(&window);
    popup.setOriPos(200, 100);
    QTimeLine* show = timeLine(popup, 0);
    QTimeLine* expansion = timeLine(popup, 1);
    QVERIFY(show && expansion);
    QCOMPARE(show->duration(), 100);
    QCOMPARE(expansion->duration(), 100);

    popup.showExpan();
    QCOMPARE(popup.pos(), QPoint(210, 160));
    // Halfway through the frames, half the offset is left.
    int halfway = 0;
    while (show->frameForTime(halfway) < 50)
        ++halfway;
    show->setCurrentTime(halfway);
    QCOMPARE(popup.pos(), QPoint(205, 130));
    QTRY_COMPARE(popup.pos(), QPoint(200, 100));
    // The expansion step follows the slide.
    QTRY_COMPARE(expansion->state(), QTimeLine::NotRunning);
    QCOMPARE(expansion->currentFrame(), 100);

    // Opening again starts the slide again from the offset.
    popup.showExpan();
    QCOMPARE(popup.pos(), QPoint(210, 160));
    QCOMPARE(show->state(), QTimeLine::Running);
    QTRY_COMPARE(popup.pos(), QPoint(200, 100));
}

void TestPanels::popupPaintsPanelAndPointer()
{
    DesignScreen guard(kDesignScreen);
    QWidget window;
    KtFadesWidget popup(&window);
    popup.setTitle(QStringLiteral("Pens"));
    popup.setOriSize(300, 400, KtFadesWidget::Bottom);
    const QImage image = render(&popup);
    const QColor dot(18, 13, 12);
    // The dot of 15 x 15 at (142, 378), under the panel's centre.
    const QColor margin = QColor::fromRgba(image.pixel(1, 398));
    QVERIFY(near(QColor::fromRgba(image.pixel(149, 385)), dot));
    for (const QPoint& outside : {QPoint(139, 385), QPoint(159, 385), QPoint(149, 376), QPoint(149, 395)})
        QVERIFY(near(QColor::fromRgba(image.pixel(outside)), margin, 0));
    // The black title band, the body in the panel colour, a rounded corner.
    QVERIFY(near(QColor::fromRgba(image.pixel(250, 20)), Qt::black));
    QVERIFY(near(QColor::fromRgba(image.pixel(150, 200)), QColor(49, 41, 38)));
    QVERIFY(!near(QColor::fromRgba(image.pixel(0, 0)), Qt::black, 60));
    QVERIFY(!near(QColor::fromRgba(image.pixel(0, 374)), QColor(49, 41, 38), 40));
    // The white title in the band.
    bool white = false;
    for (int x = 10; x < 80 && !white; ++x)
        for (int y = 5; y < 30 && !white; ++y)
            white = near(QColor::fromRgba(image.pixel(x, y)), Qt::white, 40);
    QVERIFY(white);

    // A dot in the popup's own colour; no dot without a pointer side, and the light panel.
    popup.setBackgroundColor(QColor(200, 0, 0));
    QVERIFY(near(QColor::fromRgba(render(&popup).pixel(149, 385)), QColor(200, 0, 0)));
    popup.setOriSize(300, 400, KtFadesWidget::NoPointerLight);
    QCOMPARE(popup.getMainWidget()->color(), QColor(240, 240, 240));
    QCOMPARE(popup.getMainWidget()->geometry(), QRect(0, 0, 300, 400));
    popup.setOriSize(300, 400, KtFadesWidget::NoPointer);
    QCOMPARE(popup.getMainWidget()->color(), QColor(49, 41, 38));
}

void TestPanels::popupPinAndClose()
{
    QWidget window;
    KtFadesWidget popup(&window);
    auto* layout = new QVBoxLayout(popup.getMainWidget());
    layout->addLayout(popup.getTitleLayout());
    window.show();
    popup.show();
    KtSvgToolButton* nail = popup.findChildren<KtSvgToolButton*>().value(0);
    QVERIFY(nail && nail != popup.getCloseButton());
    QVERIFY(!nail->isVisible());
    popup.setNailed(true);
    QVERIFY(popup.isNailed());
    QCOMPARE(nail->svgPath(), QLatin1String(UiKit::kNailedSvg));
    popup.showNailButton();
    QVERIFY(nail->isVisible());
    popup.on_nail_slot();
    QVERIFY(!popup.isNailed());
    QCOMPARE(nail->svgPath(), QLatin1String(UiKit::kNailSvg));
    popup.getCloseButton()->click();
    QVERIFY(!popup.isVisible());
}

void TestPanels::popupWithoutParent()
{
    // A caller's bug, reported; the popup is then a window of its own at the global point.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^check failed: parentWidget()"));
    KtFadesWidget popup(nullptr);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^check failed: parentWidget()"));
    popup.setOriPos(300, 200);
    QCOMPARE(popup.pos(), QPoint(300, 200));
}

KT_TEST(TestPanels)
#include "TestPanels.moc"
