// The board program's application class: presses forwarded before the pressed widget sees them.
// It needs a process of its own, since the program's application object is this class.
#include "app/KtApplication.h"

#include <QMouseEvent>
#include <QWidget>
#include <QtTest>

namespace {

class PressedWidget : public QWidget
{
public:
    // Set when the press reaches the widget, which lets the test tell whether the signal came
    // earlier.
    bool pressed = false;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        pressed = true;
        QWidget::mousePressEvent(event);
    }
};

} // namespace

class TestKtApplication : public QObject
{
    Q_OBJECT

public:
    // Keeps a reference, so the application must outlive the test object.
    explicit TestKtApplication(KtApplication& app) : m_app(app) {}

private slots:
    void leftPressesAreForwardedFirst_data();
    void leftPressesAreForwardedFirst();

private:
    KtApplication& m_app;
};

void TestKtApplication::leftPressesAreForwardedFirst_data()
{
    // The enum values travel as int and are cast back when the event is built.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("buttons");   // held, the pressed one included
    QTest::addColumn<bool>("forwarded");
    QTest::newRow("left press") << int(QEvent::MouseButtonPress) << int(Qt::LeftButton) << int(Qt::LeftButton)
                                << true;
    QTest::newRow("right press") << int(QEvent::MouseButtonPress) << int(Qt::RightButton) << int(Qt::RightButton)
                                 << false;
    // A left press is forwarded just when no other button is down: here the held buttons are left
    // and right together, so it is not.
    QTest::newRow("left press while the right button is held")
        << int(QEvent::MouseButtonPress) << int(Qt::LeftButton) << int(Qt::LeftButton | Qt::RightButton) << false;
    // On a release the held buttons no longer include the released one, hence NoButton.
    QTest::newRow("left release") << int(QEvent::MouseButtonRelease) << int(Qt::LeftButton) << int(Qt::NoButton)
                                  << false;
}

void TestKtApplication::leftPressesAreForwardedFirst()
{
    QFETCH(int, type);
    QFETCH(int, button);
    QFETCH(int, buttons);
    PressedWidget widget;
    int forwarded = 0;
    bool seenBeforeWidget = false;
    // With the widget as context, the connection ends when the widget is destroyed at the end of
    // the row. The handler therefore never outlives the locals it refers to, and each row counts
    // its own presses.
    connect(&m_app, &KtApplication::mousepress_signal, &widget, [&](QEvent* press) {
        ++forwarded;
        seenBeforeWidget = !widget.pressed && press->type() == QEvent::MouseButtonPress;
    });

    QMouseEvent event(static_cast<QEvent::Type>(type), QPointF(5, 5), static_cast<Qt::MouseButton>(button),
                      static_cast<Qt::MouseButtons>(buttons), Qt::NoModifier);
    // sendEvent delivers through the application object and returns afterwards, so the counter is
    // final on the next line.
    QCoreApplication::sendEvent(&widget, &event);

    QTEST(forwarded == 1, "forwarded");
    // In rows that expect no signal there is no order to check.
    if (forwarded) {
        QVERIFY(seenBeforeWidget);
        QVERIFY(widget.pressed);
    }
}

int main(int argc, char** argv)
{
    // No document argument: the test's own arguments go to Qt Test.
    int appArgc = 1;
    // Built before the test that refers to it and destroyed after it. A QApplication also keeps
    // referring to its argument count, so that variable has to live as long.
    KtApplication app(QStringLiteral("KtTest.KtApplication"), appArgc, argv);
    TestKtApplication test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "TestKtApplication.moc"
