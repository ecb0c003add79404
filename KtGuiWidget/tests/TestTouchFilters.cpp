// The touch input filters: the black push-button look, and one keyboard toggle per press or tap
// on the library's edits.
#include "DialogTestSupport.h"
#include "KtTestRegistry.h"

#include "KtGuiWidget/KtAutoTouchInputWidget.h"
#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtPushButton.h"
#include "KtGuiWidget/KtPushButtonFilter.h"
#include "KtGuiWidget/KtSubClassButtonsHelper.h"
#include "KtGuiWidget/KtSubClassLineEditHelper.h"
#include "KtGuiWidget/KtTextEdit.h"
#include "platform/FakeTouchKeyboard.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// The lightest opaque pixel: the text colour where the text's strokes are solid.
QColor lightest(const QImage& image)
{
    // Black is the floor: an image with no opaque pixel lighter than black gives back black, which
    // the row without text relies on.
    QColor best(Qt::black);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Only fully opaque pixels count, so a see-through rim of the shape cannot pass for
            // text.
            if (c.alpha() == 255 && c.lightness() > best.lightness())
                best = c;
        }
    }
    return best;
}

// Restores the application's touch-to-mouse setting.
class MouseFromTouchGuard
{
public:
    // The initialiser reads the old setting before the body overwrites it; the other way round
    // there would be nothing left to restore.
    explicit MouseFromTouchGuard(bool on)
        : m_old(QCoreApplication::testAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents))
    {
        QCoreApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, on);
    }
    // Runs also when a failed check returns early from the test, so the setting does not leak into
    // the next row.
    ~MouseFromTouchGuard() { QCoreApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, m_old); }

private:
    bool m_old;
};

// A window with a KtLineEdit three levels down, a KtTextEdit and a plain QLineEdit.
struct EditWindow
{
    // The edits are made without a parent; the layouts hand them to the window, whose destruction
    // deletes them.
    EditWindow()
    {
        auto* outer = new QVBoxLayout(&window);
        auto* middle = new QWidget;
        auto* inner = new QWidget;
        (new QVBoxLayout(middle))->addWidget(inner);
        lineEdit = new KtLineEdit;
        (new QVBoxLayout(inner))->addWidget(lineEdit);
        textEdit = new KtTextEdit;
        plainEdit = new QLineEdit;
        outer->addWidget(middle);
        outer->addWidget(textEdit);
        outer->addWidget(plainEdit);
        window.resize(300, 300);
        // Taps and mapTo() need the positions the layouts give on showing, so the window must be
        // up before a test sends input.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, KtTests::kWaitMs));
    }

    QWidget window;
    KtLineEdit* lineEdit = nullptr;
    KtTextEdit* textEdit = nullptr;
    QLineEdit* plainEdit = nullptr;
};

// A scroll area receives presses on its viewport, so that is the target for it; another widget is
// its own target.
QWidget* pressTarget(QWidget* edit)
{
    if (auto* text = qobject_cast<QAbstractScrollArea*>(edit))
        return text->viewport();
    return edit;
}

// Sends a press and a release as two touch events at the point (10, 10) of the target, converted
// to window coordinates because the touch is reported against the window. Each sequence is a
// temporary that sends its event when its statement ends, so the press is delivered before the
// release is built. The device is static, so that all taps share one.
void tap(QWidget* window, QWidget* edit)
{
    static QTouchDevice* device = QTest::createTouchDevice();
    const QPoint at = pressTarget(edit)->mapTo(window, QPoint(10, 10));
    QTest::touchEvent(window, device).press(0, at, window);
    QTest::touchEvent(window, device).release(0, at, window);
    QCoreApplication::processEvents();
}

} // namespace

// Qt Test finds the tests by their private slots. A slot ending in _data supplies rows to the slot
// named without that ending, which then runs once per row: four times for the paint test, six for
// the toggle test.
class TestTouchFilters : public QObject
{
    Q_OBJECT

private slots:
    void buttonPaintsBlackWithWhiteText_data();
    void buttonPaintsBlackWithWhiteText();
    void buttonTracksHoverAndPress();
    void buttonRepaintsAfterCancelledTouch();
    void buttonsHelperCoversButtonBoxesAndLetsGo();
    void onePressOrTapTogglesOnce_data();
    void onePressOrTapTogglesOnce();
    void plainEditsGetNoFilter();
    void helperClosesKeyboardWhenItGoes();
};

void TestTouchFilters::buttonPaintsBlackWithWhiteText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("drawnAsOpen");  // the same picture as the caption "Open"
    QTest::newRow("leading ampersand dropped") << "&Open" << true << true;
    QTest::newRow("later ampersand drawn as it stands") << "O&pen" << true << false;
    QTest::newRow("disabled: grey text") << "&Open" << false << true;
    // A null string marks the row that sets no caption; its drawnAsOpen value is not read, as the
    // comparison is skipped.
    QTest::newRow("no text: only the shape") << QString() << true << false;
}

void TestTouchFilters::buttonPaintsBlackWithWhiteText()
{
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(bool, drawnAsOpen);
    // Makes a fresh button for each picture and holds the row's enabled state, so two pictures can
    // differ by their caption alone. The filter is declared after the button and therefore goes
    // first.
    auto paint = [enabled](const QString& caption) {
        KtPushButton button;
        if (!caption.isNull())
            button.setText(caption);
        button.setEnabled(enabled);
        button.resize(90, 30);
        KtPushButtonFilter filter(&button);
        return renderWidget(&button);
    };
    const QImage image = paint(text);
    // Halfway across the 90 pixel wide button and just below its top edge: background, clear of
    // the caption.
    QCOMPARE(image.pixelColor(45, 2), QColor(Qt::black));
    // The corner must stay at least partly see-through, which shows that the shape does not fill
    // the whole rectangle.
    QVERIFY(image.pixelColor(0, 0).alpha() < 255);
    // Without a caption nothing lighter than the black shape may turn up, so black itself is
    // expected.
    const QColor textColour = text.isNull() ? QColor(Qt::black) : enabled ? QColor(Qt::white) : QColor(128, 128, 128);
    QCOMPARE(lightest(image), textColour);
    if (!text.isNull())
        QCOMPARE(image == paint(QStringLiteral("Open")), drawnAsOpen);
}

void TestTouchFilters::buttonTracksHoverAndPress()
{
    KtPushButton button(QStringLiteral("Ok"));
    button.resize(80, 30);
    KtPushButtonFilter filter(&button);
    QVERIFY(button.testAttribute(Qt::WA_AcceptTouchEvents));
    // The property does not exist until an event sets it, so the check is for an invalid value,
    // not for false.
    QVERIFY(!button.property("bHover").isValid());

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&button, &enter);
    QCOMPARE(button.property("bHover").toBool(), true);
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(button.property("bPressed").toBool(), true);
    // Taken while the button is both hovered and pressed, to be compared with the picture after
    // release and leave.
    const QImage pressed = renderWidget(&button);
    QTest::mouseRelease(&button, Qt::LeftButton);
    QCOMPARE(button.property("bPressed").toBool(), false);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    QCOMPARE(button.property("bHover").toBool(), false);
    QCOMPARE(renderWidget(&button), pressed);  // one look in every state
}

void TestTouchFilters::buttonRepaintsAfterCancelledTouch()
{
    KtPushButton button(QStringLiteral("Ok"));
    button.resize(80, 30);
    // A hidden widget gets no paint events, so the count needs a button that is on the screen.
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button, KtTests::kWaitMs));
    KtPushButtonFilter filter(&button);
    int paints = 0;
    struct PaintCounter : QObject
    {
        int* count;
        explicit PaintCounter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++*count;
            return false;
        }
    } counter(&paints);
    button.installEventFilter(&counter);  // sees paints before the look filter consumes them
    // Uses up the paints still pending from the show and the new filter, so that the count starts
    // clean.
    QCoreApplication::processEvents();
    paints = 0;
    QTouchEvent cancel(QEvent::TouchCancel);
    QCoreApplication::sendEvent(&button, &cancel);
    // Still zero, because the filter may only schedule the repaint; it arrives once QTRY_VERIFY
    // runs the event loop.
    QCOMPARE(paints, 0);
    QTRY_VERIFY(paints > 0);
}

void TestTouchFilters::buttonsHelperCoversButtonBoxesAndLetsGo()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* nested = new QWidget;
    auto* own = new KtPushButton(QStringLiteral("Mine"), nested);
    // The nested widget has no layout that would size this button.
    own->resize(80, 30);
    layout->addWidget(box);
    layout->addWidget(nested);
    window.resize(300, 150);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, KtTests::kWaitMs));
    QPushButton* ok = box->button(QDialogButtonBox::Ok);
    // Checked first, since the later checks would prove nothing on a button that was black anyway.
    QVERIFY(!looksBlack(ok));
    {
        // The inner scope ends the helper while the buttons live on, so the last check can see the
        // look taken off again.
        KtSubClassButtonsHelper helper(&window);
        QVERIFY(looksBlack(ok));
        QVERIFY(looksBlack(box->button(QDialogButtonBox::Cancel)));
        QVERIFY(looksBlack(own));
    }
    QVERIFY(!looksBlack(ok));
}

void TestTouchFilters::onePressOrTapTogglesOnce_data()
{
    QTest::addColumn<bool>("textEdit");
    QTest::addColumn<QString>("input");
    QTest::newRow("line edit, mouse press") << false << "press";
    QTest::newRow("line edit, tap") << false << "tap";
    // With synthesis off no mouse press follows the touch, so the toggle has to come from the
    // touch event itself.
    QTest::newRow("line edit, tap without mouse from touch") << false << "tap only";
    QTest::newRow("text edit, mouse press") << true << "press";
    QTest::newRow("text edit, tap") << true << "tap";
    QTest::newRow("text edit, tap without mouse from touch") << true << "tap only";
}

void TestTouchFilters::onePressOrTapTogglesOnce()
{
    QFETCH(bool, textEdit);
    QFETCH(QString, input);
    // Declared first and so destroyed last: the helper closes the keyboard in its destructor.
    Platform::FakeTouchKeyboard keyboard;
    EditWindow w;
    KtSubClassLineEditHelper helper(&w.window);
    helper.subclass();
    // The cast gives both branches the common type QWidget*, which the two edit classes do not
    // offer by themselves.
    QWidget* edit = textEdit ? static_cast<QWidget*>(w.textEdit) : w.lineEdit;

    MouseFromTouchGuard mouseFromTouch(input != QLatin1String("tap only"));
    if (input == QLatin1String("press"))
        QTest::mousePress(pressTarget(edit), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    else
        tap(&w.window, edit);
    // With synthesis on, one tap could count as a touch and again as a mouse press; that would
    // give 2 here.
    QCOMPARE(keyboard.toggles, 1);
    QVERIFY(keyboard.shown);
}

void TestTouchFilters::plainEditsGetNoFilter()
{
    Platform::FakeTouchKeyboard keyboard;
    EditWindow w;
    KtSubClassLineEditHelper helper(&w.window);
    helper.subclass();
    QTest::mousePress(w.plainEdit, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    tap(&w.window, w.plainEdit);
    QCOMPARE(keyboard.toggles, 0);
}

void TestTouchFilters::helperClosesKeyboardWhenItGoes()
{
    Platform::FakeTouchKeyboard keyboard;
    {
        QWidget window;
        // subclass() is not called on this helper, yet its end must still count as one close.
        KtSubClassLineEditHelper neverAsked(&window);
    }
    QCOMPARE(keyboard.closes, 1);
    {
        struct Form : KtAutoTouchInputWidget
        {
            Form()
            {
                new KtLineEdit(this);
                editHelper().subclass();
            }
        } form;
    }
    // The count runs on from the first block, so 2 means that the form added exactly one close.
    QCOMPARE(keyboard.closes, 2);
}

KT_TEST(TestTouchFilters)
#include "TestTouchFilters.moc"
