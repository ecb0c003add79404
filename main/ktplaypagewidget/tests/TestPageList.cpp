// The slide show's page list and colour popup: rows numbered and followed by the navigator, the
// row left re-rendered from its page, the steps past the first row, the list's width by the screen
// height, and the four colours of the page-play pen.
#include "KtTestRegistry.h"

#include "../../ktpagenavigationwidget/tests/NavigatorWorld.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktplaypagewidget/KtPagePlayColorWidget.h"
#include "ktplaypagewidget/KtPlayPageWidget.h"
#include "ktplaypagewidget/KtSimpleThumbnailWidget.h"
#include "widget/KtSvgToolButton.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include <QGraphicsRectItem>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

namespace {

KtSimpleThumbnailWidget* rowAt(KtPlayPageWidget* list, int row)
{
    QListWidget* pages = list->pageList();
    return qobject_cast<KtSimpleThumbnailWidget*>(pages->itemWidget(pages->item(row)));
}

// "r" for each selected row, "-" for the others.
QString selection(KtPlayPageWidget* list)
{
    QString marks;
    for (int i = 0; i < list->pageList()->count(); ++i)
        marks += rowAt(list, i)->isSelected() ? QLatin1Char('r') : QLatin1Char('-');
    return marks;
}

} // namespace

class TestPageList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowsFollowTheNavigator();
    void theRowLeftIsRenderedAnew();
    void stepsPastTheFirstRow();
    void widthFollowsTheScreenHeight_data();
    void widthFollowsTheScreenHeight();

private:
    // Page play started on three pages, as the navigator's Play does it.
    void startPlay();
    KtPlayPageWidget* list() const { return m_world->world.window->getPlayPageWidget(); }

    std::unique_ptr<NavigatorWorld> m_world;
};

void TestPageList::init()
{
    m_world = std::make_unique<NavigatorWorld>();
    m_world->addPagesUpTo(3);
}

void TestPageList::cleanup()
{
    m_world.reset();
}

void TestPageList::startPlay()
{
    m_world->navigator()->setCurrentPage(2);
    m_world->navigator()->onPlayPage();
}

void TestPageList::rowsFollowTheNavigator()
{
    startPlay();
    QListWidget* pages = list()->pageList();
    QCOMPARE(pages->count(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(rowAt(list(), i)->numberText(), QString::number(i + 1));
        QCOMPARE(pages->item(i)->data(Qt::WhatsThisRole).toString(), m_world->pageId(i));
        QVERIFY(!rowAt(list(), i)->thumbnail().isNull());
    }
    // Play starts on the first page.
    QCOMPARE(pages->currentRow(), 0);
    QCOMPARE(selection(list()), QStringLiteral("r--"));
    QCOMPARE(m_world->navigator()->currentPageIndex(), 0);
    // A tap on a row shows its page.
    pages->setCurrentRow(2);
    QCOMPARE(m_world->navigator()->currentPageIndex(), 2);
    QCOMPARE(selection(list()), QStringLiteral("--r"));
    // A new play refills the list from the navigator's pages.
    m_world->addPagesUpTo(4);
    startPlay();
    QCOMPARE(pages->count(), 4);
    QCOMPARE(selection(list()), QStringLiteral("r---"));
}

void TestPageList::theRowLeftIsRenderedAnew()
{
    startPlay();
    list()->onNextPage();
    QCOMPARE(m_world->navigator()->currentPageIndex(), 1);
    const QImage before = rowAt(list(), 1)->thumbnail().toImage();
    // Ink written on the second page while it is shown: a black block over its page area.
    Slide* second = m_world->world.window->getBoard()->getSlideById(m_world->pageId(1));
    QVERIFY(second && second->backgroundItem());
    auto* block = new QGraphicsRectItem(second->backgroundItem()->sceneBoundingRect());
    block->setBrush(Qt::black);
    second->addItem(block);

    list()->onNextPage();
    QCOMPARE(m_world->navigator()->currentPageIndex(), 2);
    QCOMPARE(selection(list()), QStringLiteral("--r"));
    const QImage after = rowAt(list(), 1)->thumbnail().toImage();
    QVERIFY(after != before);
    const QPoint middle(after.width() / 2, after.height() / 2);
    QCOMPARE(after.pixelColor(middle), QColor(Qt::black));
}

void TestPageList::stepsPastTheFirstRow()
{
    startPlay();
    list()->onNextPage();
    list()->onPreviousePage();
    QCOMPARE(m_world->navigator()->currentPageIndex(), 0);
    // Before the first row: no row is current and the page stays.
    list()->onPreviousePage();
    QCOMPARE(list()->pageList()->currentRow(), -1);
    QCOMPARE(selection(list()), QStringLiteral("---"));
    QCOMPARE(m_world->navigator()->currentPageIndex(), 0);
    list()->onNextPage();
    QCOMPARE(list()->pageList()->currentRow(), 0);
    QCOMPARE(selection(list()), QStringLiteral("r--"));
    // Past the last row likewise.
    list()->pageList()->setCurrentRow(2);
    list()->onNextPage();
    QCOMPARE(m_world->navigator()->currentPageIndex(), 2);
}

void TestPageList::widthFollowsTheScreenHeight_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("width");
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << 340;
    QTest::newRow("2560 x 1440") << QRect(0, 0, 2560, 1440) << 453;
    // A wide screen of the same height: the width factor does not count.
    QTest::newRow("3840 x 1080") << QRect(0, 0, 3840, 1080) << 340;
}

void TestPageList::widthFollowsTheScreenHeight()
{
    QFETCH(QRect, screen);
    QFETCH(int, width);
    MainWindowWorld world(screen);
    KtPlayPageWidget panel(&world.app, nullptr);
    QCOMPARE(panel.width(), width);
    QCOMPARE(panel.pageList()->width(), width);
}

// The four colour buttons of the page-play pen.
class TestPagePlayColours : public QObject
{
    Q_OBJECT

private slots:
    void colours_data();
    void colours();
};

void TestPagePlayColours::colours_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<bool>("emitted");
    QTest::newRow("fresh popup: red") << "" << QColor() << "r---" << false;
    QTest::newRow("blue picked") << "pick" << QColor(0, 0, 255) << "--r-" << true;
    QTest::newRow("green picked") << "pick" << QColor(0, 255, 0) << "-r--" << true;
    QTest::newRow("black from the pens popup") << "set" << QColor(0, 0, 0) << "---r" << false;
    QTest::newRow("a colour not in the strip") << "set" << QColor(10, 20, 30) << "----" << false;
}

void TestPagePlayColours::colours()
{
    QFETCH(QString, action);
    QFETCH(QColor, colour);
    QFETCH(QString, marks);
    QFETCH(bool, emitted);
    KtPagePlayColorWidget popup;
    popup.refreshColorButtons();
    QSignalSpy picked(&popup, &KtPagePlayColorWidget::on_changecolor_signal);
    const QList<QColor> strip{QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(0, 0, 0)};
    if (action == QLatin1String("pick"))
        QTest::mouseClick(popup.colorButtons().at(strip.indexOf(colour)), Qt::LeftButton);
    else if (action == QLatin1String("set"))
        popup.on_changepencolor_slot(colour);
    QString shown;
    for (KtSvgToolButton* button : popup.colorButtons())
        shown += button->isSelectedState() ? QLatin1Char('r') : QLatin1Char('-');
    QCOMPARE(shown, marks);
    QCOMPARE(picked.count(), emitted ? 1 : 0);
    if (emitted)
        QCOMPARE(picked.first().first().value<QColor>(), colour);
    if (colour.isValid())
        QCOMPARE(popup.currentColor(), colour);
}

KT_TEST(TestPageList)
KT_TEST(TestPagePlayColours)
#include "TestPageList.moc"
