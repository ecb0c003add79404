// The library's side-panel base: the pin button's state, docking at an edge, the title row and the
// background colour. The class is internal to the library (the board program has its own of the
// same name), so this program builds its source file itself.
#include "DialogTestSupport.h"
#include "KtTestRegistry.h"

#include "KtGuiWidget/KtListBaseWidget.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QToolButton>
#include <QtTest>

class TestListBaseWidget : public QObject
{
    Q_OBJECT

private slots:
    void pinReportsThenFlips();
    void docksAtEitherEdge();
    void titleRowByButtonType_data();
    void titleRowByButtonType();
    void backgroundColourHidesTheGradient();
};

void TestListBaseWidget::pinReportsThenFlips()
{
    KtListBaseWidget panel;
    QCOMPARE(panel.size(), QSize(300, 400));
    // The row is not installed on the panel, so the test owns it. Its items follow the order
    // checked in titleRowByButtonType: the pin is at index 1 and the close button at index 3.
    std::unique_ptr<QHBoxLayout> row(panel.getTitleLayout(KtListBaseWidget::NailAndCloseButtons));
    auto* pin = qobject_cast<QToolButton*>(row->itemAt(1)->widget());
    // QIcon has no comparison, so the icons are rendered to 16 x 16 images and those are compared.
    const QImage unNailed = QIcon(QStringLiteral(":/resources/images/UnNail.png")).pixmap(16, 16).toImage();
    const QImage nailed = QIcon(QStringLiteral(":/resources/images/Nail.png")).pixmap(16, 16).toImage();
    // If the pictures could not be loaded, both images would be null and equal, and the
    // comparisons below would prove nothing.
    QVERIFY(!unNailed.isNull() && unNailed != nailed);
    QCOMPARE(pin->icon().pixmap(16, 16).toImage(), unNailed);

    QSignalSpy nail(&panel, &KtListBaseWidget::signal_nail);
    pin->click();
    // The signal carries the new state: true with the nailed picture after the first click, false
    // with the other one after the second. takeFirst also empties the spy for the next click.
    QCOMPARE(nail.takeFirst().at(0).toBool(), true);
    QCOMPARE(pin->icon().pixmap(16, 16).toImage(), nailed);
    pin->click();
    QCOMPARE(nail.takeFirst().at(0).toBool(), false);
    QCOMPARE(pin->icon().pixmap(16, 16).toImage(), unNailed);

    QSignalSpy closed(&panel, &KtListBaseWidget::signal_close);
    // Shown first, so that the later check for a hidden panel depends on the click.
    panel.show();
    qobject_cast<QToolButton*>(row->itemAt(3)->widget())->click();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!panel.isVisible());
    // Deleting a layout does not delete the widgets in it, so the buttons are deleted here one by
    // one. takeAt returns null once the row is empty, which ends the loop.
    while (QLayoutItem* item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void TestListBaseWidget::docksAtEitherEdge()
{
    QWidget parent;
    parent.resize(1000, 700);
    KtListBaseWidget panel(&parent);
    panel.setWidgetPosition(KtListBaseWidget::WidgetRight);
    // At the right edge x is the parent's width less the panel's: 1000 - 300 = 700, and 1000 - 400
    // = 600 after the resize below. At the left edge x stays 0 whatever the width.
    QCOMPARE(panel.pos(), QPoint(700, 0));
    panel.updateWidgetSize(400, 600);
    QCOMPARE(panel.pos(), QPoint(600, 0));
    QCOMPARE(panel.size(), QSize(400, 600));
    panel.setWidgetPosition(KtListBaseWidget::WidgetLeft);
    QCOMPARE(panel.pos(), QPoint(0, 0));
    panel.updateWidgetSize(250, 600);
    QCOMPARE(panel.pos(), QPoint(0, 0));
}

void TestListBaseWidget::titleRowByButtonType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("items");  // s: stretch or spacing, p: pin, c: close
    QTest::newRow("close only") << 0 << "scs";
    QTest::newRow("pin only") << 1 << "sps";
    QTest::newRow("pin and close") << 2 << "spscs";
    // 3 is not one of the button types: the row then has its stretch and its end spacing, but no
    // button between them.
    QTest::newRow("unknown type: no button") << 3 << "ss";
}

void TestListBaseWidget::titleRowByButtonType()
{
    QFETCH(int, type);
    QFETCH(QString, items);
    KtListBaseWidget panel;
    std::unique_ptr<QHBoxLayout> row(panel.getTitleLayout(KtListBaseWidget::ButtonType(type)));
    QString seen;
    for (int i = 0; i < row->count(); ++i) {
        QLayoutItem* item = row->itemAt(i);
        // A stretch and a fixed spacing are both spacer items, which is why they share one letter.
        if (item->spacerItem())
            seen += 's';
        else if (auto* button = qobject_cast<QToolButton*>(item->widget()))
            seen += button->icon().pixmap(16, 16).toImage()
                            == QIcon(QStringLiteral(":/resources/images/close.png")).pixmap(16, 16).toImage()
                        ? 'c'
                        : 'p';
    }
    QCOMPARE(seen, items);
    // Whatever the type, the row ends with a fixed gap of 10 pixels.
    QCOMPARE(row->itemAt(row->count() - 1)->spacerItem()->sizeHint().width(), 10);
    while (QLayoutItem* item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void TestListBaseWidget::backgroundColourHidesTheGradient()
{
    KtListBaseWidget panel;
    panel.setTitle(QStringLiteral("Resources"), KtListBaseWidget::TitleCenter);
    const QImage plain = renderWidget(&panel);
    // The panel is 300 x 400 by default, so x = 150 is its middle column, y = 2 lies in the title
    // bar and y = 200 is halfway down the body.
    QCOMPARE(plain.pixelColor(150, 2).red(), plain.pixelColor(150, 2).blue());  // the grey title bar
    QVERIFY(plain.pixelColor(150, 200).blue() > plain.pixelColor(150, 200).red());  // grey-blue body
    panel.setBackgroundColor(QColor(250, 230, 120));
    const QImage coloured = renderWidget(&panel);
    // The body must have exactly the colour that was set, so nothing of the gradient shows
    // through.
    QCOMPARE(coloured.pixelColor(150, 200), QColor(250, 230, 120));
    QCOMPARE(coloured.pixelColor(150, 2), plain.pixelColor(150, 2));  // the title bar still shows
}

KT_TEST(TestListBaseWidget)
#include "TestListBaseWidget.moc"
