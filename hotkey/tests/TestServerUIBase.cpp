// The base of the server's windows: the screen factor and the sizes it gives, the fonts and the
// pen pages' tab style, dragging by the title bar, the push buttons' look, and the page interface.

#include "WidgetEvents.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/UIBase/BaseWidget.h"
#include "hotkey/UIBase/ConfigPage.h"
#include "hotkey/UIBase/MyPushButtonFilter.h"
#include "hotkey/UIBase/MySubClassButtonsHelper.h"
#include "hotkey/UIBase/PageScaling.h"
#include "hotkey/UIBase/PenTabStyle.h"

#include "KtTestRegistry.h"
#include "ToolScreen.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The smallest rectangle holding the pixels that `pick` takes, away from the rounded edges (where
// the page shows through); null when none does.
template <typename Pick>
QRect pixelsWhere(const QImage& image, Pick pick)
{
    QRect box;
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            if (pick(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

bool isTextWhite(const QColor& c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}

bool isTextGrey(const QColor& c)
{
    return c.red() > 100 && qAbs(c.red() - c.green()) < 8 && qAbs(c.red() - c.blue()) < 8;
}

void send(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
}

int filtersOn(const QPushButton* button)
{
    int count = 0;
    for (const MyPushButtonFilter* filter : MySubClassButtonsHelper::instance()->filters())
        count += filter->button() == button;
    return count;
}

// A page that records which of its operations ran, in order.
class RecordingPage : public QWidget, public ConfigPage
{
public:
    QStringList calls;
    void reload() override { calls << QStringLiteral("reload"); }
    void setModified(bool modified) override
    {
        calls << QStringLiteral("setModified %1").arg(modified);
        ConfigPage::setModified(modified);
    }
};

class PlainPage : public QWidget, public ConfigPage
{
};

class PageLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;
};

} // namespace

class TestServerUIBase : public QObject
{
    Q_OBJECT

private slots:
    void screenFactor_data();
    void screenFactor();
    void sizesOnAWideScreen();
    void tabStyle_data();
    void tabStyle();
    void fonts_data();
    void fonts();
    void draggingByTheTitleBar();
    void buttonLooks();
    void touchCancelRepaintsLater();
    void oneFilterPerButton();
    void pageInterface();
    void scalingPass();
};

void TestServerUIBase::screenFactor_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<float>("factor");
    QTest::addColumn<int>("margin");
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 1.0f << 10;
    QTest::newRow("1366 x 768: never below 1") << QSize(1366, 768) << 1.0f << 10;
    QTest::newRow("1600 x 900") << QSize(1600, 900) << 1.0f << 10;
    QTest::newRow("2560 x 1440") << QSize(2560, 1440) << 1.3333334f << 13;
    QTest::newRow("2560 x 1080: wider, by the width") << QSize(2560, 1080) << 1.3333334f << 13;
    QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 2.0f << 20;
    QTest::newRow("1920 x 1200: narrower, by the height") << QSize(1920, 1200) << 1.1111112f << 10;
    QTest::newRow("2880 x 1800") << QSize(2880, 1800) << 1.6666666f << 15;
}

void TestServerUIBase::screenFactor()
{
    QFETCH(QSize, screen);
    QFETCH(float, factor);
    QFETCH(int, margin);
    const ToolScreen::Override fixed(QRect(QPoint(0, 0), screen));
    QCOMPARE(getScreenScaleFactor(), factor);
    BaseWidget window;
    const QMargins margins = window.titleLayout()->contentsMargins();
    QCOMPARE(margins, QMargins(margin, margin, 0, 0));
    QCOMPARE(window.titleBarHeight(), int(38.0 * double(factor)));
}

void TestServerUIBase::sizesOnAWideScreen()
{
    const ToolScreen::Override fixed(QRect(0, 0, 2560, 1440));
    const MyWidgetInterfaceBase::FrameSizes sizes = MyWidgetInterfaceBase::frameSizes();
    QCOMPARE(sizes.titleHeight, 50);
    QCOMPARE(sizes.windowIcon, 32);
    QCOMPARE(sizes.buttonIcon, 26);
    QCOMPARE(sizes.spacing, 13);
    QCOMPARE(float(sizes.radius), 21.333334f);
    QCOMPARE(int(sizes.band), 37);

    // The title bar is built from them: icon, spacing, title, stretch, minimise, spacing, close.
    BaseWidget window;
    QHBoxLayout* row = window.titleLayout();
    QCOMPARE(row->count(), 7);
    const auto* icon = qobject_cast<QLabel*>(row->itemAt(0)->widget());
    QVERIFY(icon);
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).size(), QSize(32, 32));
    QCOMPARE(row->itemAt(1)->spacerItem()->sizeHint().width(), 13);
    QCOMPARE(qobject_cast<QLabel*>(row->itemAt(2)->widget())->text(), serverWindowTitle());
    QCOMPARE(row->itemAt(5)->spacerItem()->sizeHint().width(), 13);
    for (int at : {4, 6}) {
        const auto* button = qobject_cast<QToolButton*>(row->itemAt(at)->widget());
        QVERIFY(button);
        QCOMPARE(button->iconSize(), QSize(26, 26));
        QVERIFY(!button->icon().isNull());
    }
}

void TestServerUIBase::tabStyle_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QStringList>("numbers");
    QTest::newRow("1") << 1.0 << QStringList{"175", "20", "10", "6"};
    QTest::newRow("1.5") << 1.5 << QStringList{"262.5", "30", "15", "9"};
    QTest::newRow("2") << 2.0 << QStringList{"350", "40", "20", "12"};
    QTest::newRow("4/3: six digits") << double(4.0f / 3.0f) << QStringList{"233.333", "26.6667", "13.3333", "8"};
}

void TestServerUIBase::tabStyle()
{
    QFETCH(double, factor);
    QFETCH(QStringList, numbers);
    const QString sheet = penTabStyleSheet(factor);
    QVERIFY(!sheet.isEmpty());
    QVERIFY2(!sheet.contains(QLatin1Char('%')), qPrintable(sheet));
    QVERIFY(sheet.contains(QStringLiteral("width: %1px;").arg(numbers[0])));
    QVERIFY(sheet.contains(QStringLiteral("height: %1px;").arg(numbers[1])));
    QVERIFY(sheet.contains(QStringLiteral("padding: %1px;").arg(numbers[2])));
    QVERIFY(sheet.contains(QStringLiteral("margin-left: %1px;").arg(numbers[3])));
    QVERIFY(sheet.contains(QStringLiteral("border: %1px transparent;").arg(numbers[3])));
    QVERIFY(sheet.contains(QStringLiteral("tabbtni.svg) %1 %1 %1 %1;").arg(numbers[3])));
}

void TestServerUIBase::fonts_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<qreal>("points");
    QTest::newRow("96 DPI") << QSize(1920, 1080) << 96 << qreal(10);
    QTest::newRow("120 DPI") << QSize(1920, 1080) << 120 << qreal(8);
    QTest::newRow("120 DPI on 3840 x 2160") << QSize(3840, 2160) << 120 << qreal(16);
    QTest::newRow("96 DPI on 1920 x 1200") << QSize(1920, 1200) << 96 << qreal(10 * 1.1111112f);
}

void TestServerUIBase::fonts()
{
    QFETCH(QSize, screen);
    QFETCH(int, dpi);
    QFETCH(qreal, points);
    const ToolScreen::Override fixed(QRect(QPoint(0, 0), screen), dpi);
    const QFont font = scaledFont(QStringLiteral("Arial"), 10, 75, false);
    QVERIFY2(qAbs(font.pointSizeF() - points) < 1e-4, qPrintable(QString::number(font.pointSizeF())));
    QCOMPARE(font.family(), QStringLiteral("Arial"));
    QCOMPARE(font.weight(), 75);
    QVERIFY(!font.italic());
}

void TestServerUIBase::draggingByTheTitleBar()
{
    const ToolScreen::Override fixed(QRect(0, 0, 1920, 1080));
    BaseWidget window;
    window.resize(400, 300);
    window.move(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 10000));
    const int T = window.titleBarHeight();
    QCOMPARE(T, 38);

    // On the edge of the title bar, above or below it, no drag starts.
    for (int y : {0, T}) {
        sendMouse(&window, QEvent::MouseButtonPress, QPoint(50, y));
        QVERIFY2(!window.isDragging(), qPrintable(QString::number(y)));
        sendMouse(&window, QEvent::MouseMove, QPoint(60, y), Qt::LeftButton, QPoint(500, 500));
        QCOMPARE(window.pos(), QPoint(100, 100));
        sendMouse(&window, QEvent::MouseButtonRelease, QPoint(60, y));
    }
    // A double click changes nothing.
    sendMouse(&window, QEvent::MouseButtonDblClick, QPoint(50, 5));
    QVERIFY(!window.isDragging());
    sendMouse(&window, QEvent::MouseMove, QPoint(60, 5), Qt::LeftButton, QPoint(500, 500));
    QCOMPARE(window.pos(), QPoint(100, 100));

    // Just inside, in the right half: the pressed point follows the pointer.
    sendMouse(&window, QEvent::MouseButtonPress, QPoint(350, 1));
    QVERIFY(window.isDragging());
    sendMouse(&window, QEvent::MouseMove, QPoint(360, 11), Qt::LeftButton, QPoint(800, 400));
    QTRY_COMPARE_WITH_TIMEOUT(window.pos(), QPoint(450, 399), 10000);
    sendMouse(&window, QEvent::MouseButtonRelease, QPoint(360, 11));
    QVERIFY(!window.isDragging());
    sendMouse(&window, QEvent::MouseMove, QPoint(360, 11), Qt::LeftButton, QPoint(900, 500));
    QCOMPARE(window.pos(), QPoint(450, 399));
}

void TestServerUIBase::buttonLooks()
{
    const ToolScreen::Override fixed(QRect(0, 0, 1920, 1080));
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* apply = new QPushButton(QStringLiteral("&Apply"), &page);
    auto* plain = new QPushButton(QStringLiteral("Apply"), &page);
    auto* empty = new QPushButton(&page);
    empty->setText(QString());
    for (QPushButton* button : {apply, plain, empty}) {
        button->setFixedSize(120, 32);
        layout->addWidget(button);
    }
    MySubClassButtonsHelper::instance()->subclassButtons(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page, 10000));

    const QImage normal = picture(apply);
    // The leading ampersand is no mnemonic mark on these buttons: the text is drawn without it.
    QCOMPARE(normal, picture(plain));
    const QRect text = pixelsWhere(normal, isTextWhite);
    QVERIFY(!text.isNull());

    send(apply, QEvent::Enter);
    QVERIFY(apply->property("bHover").toBool());
    QCOMPARE(pixelsWhere(picture(apply), isTextWhite), text.translated(-1, -1));

    sendMouse(apply, QEvent::MouseButtonPress, QPoint(60, 16));
    QVERIFY(apply->property("bPressed").toBool());
    QCOMPARE(pixelsWhere(picture(apply), isTextWhite), text);
    sendMouse(apply, QEvent::MouseButtonRelease, QPoint(60, 16));

    // Disabled: grey text at rest, also under the pointer.
    apply->setEnabled(false);
    const QImage disabled = picture(apply);
    QVERIFY(pixelsWhere(disabled, isTextWhite).isNull());
    QCOMPARE(pixelsWhere(disabled, [](const QColor& c) { return isTextGrey(c) && c.red() > 110; }), text);

    // No text: the dark gradient, lighter at the top left than at the bottom right, with no text.
    const QImage bare = picture(empty);
    QVERIFY(pixelsWhere(bare, isTextWhite).isNull());
    QVERIFY(bare.pixelColor(8, 8).red() > bare.pixelColor(111, 23).red() + 20);
    QVERIFY(bare.pixelColor(60, 16).red() < 100);
}

void TestServerUIBase::touchCancelRepaintsLater()
{
    QWidget page;
    auto* button = new QPushButton(QStringLiteral("OK"), &page);
    MySubClassButtonsHelper::instance()->subclassButtons(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page, 10000));
    // Installed after the button's filter, this one sees each paint first.
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    button->installEventFilter(&counter);
    QCoreApplication::processEvents();
    const int before = counter.paints;

    QElapsedTimer clock;
    clock.start();
    QTouchEvent cancel(QEvent::TouchCancel);
    QCoreApplication::sendEvent(button, &cancel);
    QTRY_VERIFY_WITH_TIMEOUT(counter.paints > before, 10000);
    QVERIFY2(clock.elapsed() >= 190, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(button->testAttribute(Qt::WA_AcceptTouchEvents));
}

void TestServerUIBase::oneFilterPerButton()
{
    QWidget page;
    auto* direct = new QPushButton(QStringLiteral("Save"), &page);
    auto* group = new QGroupBox(&page);
    auto* nested = new QPushButton(QStringLiteral("Reset"), group);
    MySubClassButtonsHelper::instance()->subclassButtons(&page);
    MySubClassButtonsHelper::instance()->subclassButtons(&page);
    QCOMPARE(filtersOn(direct), 1);
    QCOMPARE(filtersOn(nested), 1);

    // A button added later gets its filter at the next call; the others get no second.
    auto* later = new QPushButton(QStringLiteral("Apply"), group);
    MySubClassButtonsHelper::instance()->subclassButtons(group);
    QCOMPARE(filtersOn(later), 1);
    QCOMPARE(filtersOn(nested), 1);

    // The nested button is still painted once per paint event, by its one filter.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page, 10000));
    QVERIFY(!pixelsWhere(picture(nested), isTextWhite).isNull());

    // The filter of a button that has gone is dropped at the next call.
    delete later;
    MySubClassButtonsHelper::instance()->subclassButtons(&page);
    for (const MyPushButtonFilter* filter : MySubClassButtonsHelper::instance()->filters())
        QVERIFY(filter->button());
}

void TestServerUIBase::pageInterface()
{
    // A page that overrides nothing: revert leaves the flag false and nothing else.
    PlainPage plain;
    QVERIFY(!plain.isModified());
    plain.reload();
    plain.deactivate();
    plain.save();
    plain.retranslateUI();
    QVERIFY(!plain.isModified());
    plain.setModified(true);
    QVERIFY(plain.isModified());
    plain.revert();
    QVERIFY(!plain.isModified());

    // The inherited revert runs the page's own overrides, clearing the flag first.
    RecordingPage page;
    page.setModified(true);
    page.calls.clear();
    ConfigPage* asPage = dynamic_cast<ConfigPage*>(static_cast<QWidget*>(&page));
    QVERIFY(asPage);
    asPage->revert();
    QCOMPARE(page.calls, (QStringList{"setModified 0", "reload"}));
    QVERIFY(!page.isModified());

    // As the settings window finds them in its page stack: a widget that is no page fails the cast.
    QStackedWidget stack;
    stack.addWidget(new QWidget);
    stack.addWidget(new PlainPage);
    QVERIFY(!dynamic_cast<ConfigPage*>(stack.widget(0)));
    QVERIFY(dynamic_cast<ConfigPage*>(stack.widget(1)));
}

void TestServerUIBase::scalingPass()
{
    // Each coordinate and length by its own axis, truncated.
    QCOMPARE(PageScaling::scaledRect(QRect(217, 60, 143, 15), 1.3333334f, 1.0f), QRect(289, 60, 190, 15));
    QCOMPARE(PageScaling::scaledRect(QRect(7, 9, 45, 20), 1.5f, 2.0f), QRect(10, 18, 67, 40));

    // The page's rule picks by the exact class: a label's subclass is not a label.
    QWidget page;
    auto* group = new QGroupBox(&page);
    group->setGeometry(10, 10, 100, 50);
    auto* label = new QLabel(group);
    label->setGeometry(3, 5, 21, 11);
    auto* derived = new PageLabel(group);
    derived->setGeometry(3, 5, 21, 11);
    auto* button = new QPushButton(&page);
    button->setGeometry(1, 1, 11, 11);
    PageScaling::scaleInside(&page, 2.0f, 1.5f, [](const QWidget* widget) {
        return PageScaling::isExactly(widget, "QGroupBox") || PageScaling::isExactly(widget, "QLabel");
    });
    QCOMPARE(group->geometry(), QRect(20, 15, 200, 75));
    QCOMPARE(label->geometry(), QRect(6, 7, 42, 16));
    QCOMPARE(derived->geometry(), QRect(3, 5, 21, 11));
    QCOMPARE(button->geometry(), QRect(1, 1, 11, 11));
}

KT_TEST(TestServerUIBase)
#include "TestServerUIBase.moc"
