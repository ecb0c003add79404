// The busy window: its panel, the percentage over the animation, the desktop backdrop, and the
// guard that hides it on every way out.
#include "widget/KtProgressGuard.h"
#include "widget/KtProgressWidget.h"

#include "utils/tests/DesignScreen.h"
#include "utils/tests/PrimaryScreenOverride.h"
#include "KitTestHelpers.h"
#include "KtTestRegistry.h"

#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtMovieLabel.h"
#include "platform/FakeScreenGrab.h"

#include <QFrame>
#include <QLayout>
#include <QMovie>
#include <QtTest>

#include <stdexcept>

using namespace KitTest;

namespace {

KtLabel* percentageLabel(KtProgressWidget& window)
{
    // The percentage label floats over the panel, outside every layout.
    for (KtLabel* label : window.findChild<QFrame*>()->findChildren<KtLabel*>())
        if (label->parentWidget()->layout()->indexOf(label) < 0)
            return label;
    return nullptr;
}

// A caller that fails half way, the way a later import might.
int failingOperation(KtProgressWidget* window, bool viaException)
{
    KtProgressGuard busy(window, QStringLiteral("Importing"), KtProgressGuard::Backdrop::Desktop);
    busy.setProgress(40);
    if (viaException)
        throw std::runtime_error("import failed");
    return -1;
}

} // namespace

class TestProgressWidget : public QObject
{
    Q_OBJECT

private slots:
    void panelAndPercentage_data();
    void panelAndPercentage();
    void closeIsIgnored();
    void desktopBackdrop();
    void guardHidesOnEveryPath();
};

void TestProgressWidget::panelAndPercentage_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QSize>("animation");
    QTest::addColumn<int>("offset");   // of the empty percentage from the animation's left edge

    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QSize(640, 360) << 10 << QSize(85, 101) << 38;
    QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << QSize(1280, 720) << 20 << QSize(167, 198) << 64;
    // Exactly 1920 wide but taller: the small picture and k = 38, scaled by f = 1.1111112.
    QTest::newRow("1920 x 1200") << QRect(0, 0, 1920, 1200) << QSize(640, 400) << 11 << QSize(85, 101) << 42;
}

void TestProgressWidget::panelAndPercentage()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, panel);
    QFETCH(int, radius);
    QFETCH(QSize, animation);
    QFETCH(int, offset);
    DesignScreen guard(screen);
    PrimaryScreenOverride primary(screen);
    KtProgressWidget window(nullptr);
    window.resize(screen.size());
    window.show();

    auto* frame = window.findChild<QFrame*>(QStringLiteral("MyFrame"));
    QCOMPARE(frame->size(), panel);
    QVERIFY(frame->styleSheet().contains(QStringLiteral("border-radius:%1px;").arg(radius)));
    // The panel stays in the middle of the window.
    QCOMPARE(frame->geometry().center().x(), window.rect().center().x());
    auto* movie = window.findChild<KtMovieLabel*>();
    QCOMPARE(movie->movie()->frameRect().size(), animation);

    KtLabel* percentage = percentageLabel(window);
    QVERIFY(percentage);
    window.setProgressText(QString());
    QCOMPARE(percentage->x(), movie->x() + offset);
    QCOMPARE(percentage->y(), (movie->height() - percentage->height()) / 2 + movie->y());
    // A text moves the label left of that point.
    window.setProgressText(QStringLiteral("100%"));
    QVERIFY(percentage->x() < movie->x() + offset);
    QCOMPARE(percentage->text(), QStringLiteral("100%"));
}

void TestProgressWidget::closeIsIgnored()
{
    KtProgressWidget window(nullptr);
    window.show();
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    window.hide();
    QVERIFY(!window.isVisible());
}

void TestProgressWidget::desktopBackdrop()
{
    PrimaryScreenOverride primary(QRect(0, 0, 640, 480));
    Platform::FakeScreenGrab desktop;
    KtProgressWidget window(nullptr);
    window.resize(640, 480);

    // Without the backdrop the veil lies over the plain window: one dark grey.
    const QImage veil = render(&window);
    QCOMPARE(veil.pixel(5, 5), veil.pixel(600, 400));

    window.setGrabDesktop(true);
    QCOMPARE(desktop.requests, QList<QRect>{QRect(0, 0, 640, 480)});
    const QImage over = render(&window);
    // The desktop shows through the veil at 30 %: rgb(x, y, 128) darkened.
    QVERIFY(near(over.pixelColor(200, 100), QColor(200 * 77 / 255, 100 * 77 / 255, 128 * 77 / 255), 3));
    QVERIFY(over.pixel(5, 5) != over.pixel(200, 100));

    // Without a primary screen the flag is set but no picture is taken.
    {
        PrimaryScreenOverride none{QRect()};
        window.setGrabDesktop(true);
        QCOMPARE(desktop.requests.size(), 1);
    }
    window.setGrabDesktop(false);
    QCOMPARE(render(&window).pixel(200, 100), veil.pixel(200, 100));
}

void TestProgressWidget::guardHidesOnEveryPath()
{
    Platform::FakeScreenGrab desktop;
    KtProgressWidget window(nullptr);
    QCOMPARE(failingOperation(&window, false), -1);
    QVERIFY(!window.isVisible());
    QCOMPARE(desktop.requests.size(), 1);
    QCOMPARE(percentageLabel(window)->text(), QStringLiteral("40%"));
    const QImage afterReturn = render(&window);

    QVERIFY_EXCEPTION_THROWN(failingOperation(&window, true), std::runtime_error);
    QVERIFY(!window.isVisible());
    // The desktop picture went with the guard.
    QCOMPARE(render(&window), afterReturn);

    {
        KtProgressGuard busy(&window, QStringLiteral("Loading files"));
        QVERIFY(window.isVisible());
        QVERIFY(window.isFullScreen());
    }
    QVERIFY(!window.isVisible());
    // No window yet: nothing happens.
    KtProgressGuard nothing(nullptr, QStringLiteral("Saving"));
    nothing.setProgress(10);
}

KT_TEST(TestProgressWidget)
#include "TestProgressWidget.moc"
