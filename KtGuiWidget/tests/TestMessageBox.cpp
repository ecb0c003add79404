// The message box's fixed button sets and result codes, its layout limits and its title band, and
// the frameless dialog base.
#include "DialogTestSupport.h"
#include "KtTestRegistry.h"
#include "ScreenGuard.h"

#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtPushButton.h"
#include "KtGuiWidget/KtToolButton.h"
#include "KtGuiWidget/KtWidgetBase.h"
#include "KtGuiWidget/KtWidgetInterfaceBase.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

namespace {

// The captions are sorted so that a comparison does not depend on the order in which the platform
// style places the buttons. Expected lists must therefore be written in alphabetical order. The
// box must contain a QDialogButtonBox, because the search result is used without a check.
QStringList captionsOf(QWidget* box)
{
    QStringList captions;
    for (QAbstractButton* button : box->findChild<QDialogButtonBox*>()->buttons())
        captions << button->text();
    std::sort(captions.begin(), captions.end());
    return captions;
}

// Compares the whole text of each button and returns null when none matches. The callers click the
// result at once, so they must pass a caption that the box under test really shows.
QAbstractButton* buttonCaptioned(QWidget* box, const QString& caption)
{
    for (QAbstractButton* button : box->findChild<QDialogButtonBox*>()->buttons()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

// The message of a box: its one plain label.
QLabel* bodyOf(QWidget* box)
{
    for (QLabel* label : box->findChildren<QLabel*>()) {
        // findChildren also returns subclasses of QLabel, so the KtLabel that holds the title has
        // to be left out by its type.
        if (!qobject_cast<KtLabel*>(label))
            return label;
    }
    return nullptr;
}

// Has a meta-object of its own, so its class name differs from KtPushButton although a cast to
// KtPushButton succeeds. buttonSearchOfBaseAndMixIn uses it to tell a search by exact class from
// one that accepts derived classes.
class KtPushButtonKind : public KtPushButton
{
    Q_OBJECT
};

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once per row.
class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void resultCodes_data();
    void resultCodes();
    void bothOverloadsPutTheMessageInTheBody();
    void bodyWidthAndCloseIconScale_data();
    void bodyWidthAndCloseIconScale();
    void dragOnlyByTheBand_data();
    void dragOnlyByTheBand();
    void widgetBaseBandAndDragZone();
    void widgetBaseTitleRowAndCaption();
    void buttonSearchOfBaseAndMixIn();
};

void TestMessageBox::resultCodes_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("press");  // a caption, or "close" / "escape"
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("captions");
    // Alphabetical, to match what captionsOf returns.
    const QStringList yesNo{"No", "Yes"};
    QTest::newRow("Yes/No: Yes") << 0 << "Yes" << 16384 << true << yesNo;
    QTest::newRow("Yes/No: No") << 0 << "No" << 65536 << false << yesNo;
    // Closing by the title button or by Escape is reported as Cancel even though this set has no
    // Cancel button, so a caller can tell it from a pressed No.
    QTest::newRow("Yes/No: close button gives Cancel") << 0 << "close" << 4194304 << false << yesNo;
    QTest::newRow("Yes/No: Escape gives Cancel") << 0 << "escape" << 4194304 << false << yesNo;
    QTest::newRow("Yes/No/Cancel: Cancel") << 1 << "Cancel" << 4194304 << false << QStringList{"Cancel", "No", "Yes"};
    QTest::newRow("Ok/Cancel: Ok") << 2 << "Ok" << 1024 << true << QStringList{"Cancel", "Ok"};
    QTest::newRow("Cancel alone") << 3 << "Cancel" << 4194304 << false << QStringList{"Cancel"};
    QTest::newRow("Ok alone (4)") << 4 << "Ok" << 1024 << true << QStringList{"Ok"};
    // The sets 6 and -1 must behave like 4 and show a lone Ok, so a number without a button set of
    // its own still gives a box that can be answered.
    QTest::newRow("Ok alone (6)") << 6 << "Ok" << 1024 << true << QStringList{"Ok"};
    QTest::newRow("Ok alone (-1)") << -1 << "Ok" << 1024 << true << QStringList{"Ok"};
    QTest::newRow("Ok alone: Escape gives Cancel") << 4 << "escape" << 4194304 << false << QStringList{"Ok"};
    // Save As counts as accepted, like Yes and Ok, but has its own code.
    QTest::newRow("Yes/No/Save: Save As") << 5 << "Save As" << 2048 << true << QStringList{"No", "Save As", "Yes"};
}

void TestMessageBox::resultCodes()
{
    QFETCH(int, set);
    QFETCH(QString, press);
    QFETCH(int, code);
    QFETCH(bool, accepted);
    QFETCH(QStringList, captions);

    // The cast lets the table pass plain numbers, including -1.
    KtMsgBox box(QStringLiteral("Save the changes to 'Fractions.KTF'?"), KtMsgBox::_ButtonsType(set),
                 QStringLiteral("Tips"));
    QCOMPARE(box.getResult(), 4194304);  // Cancel until a button says otherwise
    QStringList shown;
    // The action must be set up before exec(), which does not return until the box is closed. It
    // only records the captions and presses something. A QCOMPARE in here would return from the
    // lambda alone, so the checks wait until after exec().
    WhenModalUp act([&](QWidget* modal) {
        shown = captionsOf(modal);
        if (press == QLatin1String("close"))
            modal->findChild<KtToolButton*>()->click();
        else if (press == QLatin1String("escape"))
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            buttonCaptioned(modal, press)->click();
    });
    const int dialogResult = box.exec();
    QCOMPARE(shown, captions);
    QCOMPARE(box.getResult(), code);
    // The dialog result only separates accepted from not accepted. No and Cancel both give false
    // here, and getResult() is what tells them apart.
    QCOMPARE(dialogResult == QDialog::Accepted, accepted);
}

void TestMessageBox::bothOverloadsPutTheMessageInTheBody()
{
    // The two overloads differ in whether the title or the button set comes second. Running both
    // with the same texts shows that neither swaps title and message.
    for (const bool titleSecond : {false, true}) {
        QString title;
        QString body;
        // showMsg is called without a box object, so the texts can only be read while the box is
        // up. The click on Ok then lets the call return.
        WhenModalUp act([&](QWidget* modal) {
            title = modal->findChild<KtLabel*>()->text();
            body = bodyOf(modal)->text();
            buttonCaptioned(modal, QStringLiteral("Ok"))->click();
        });
        const QString message = QStringLiteral("The page could not be printed.");
        const int result = titleSecond ? KtMsgBox::showMsg(message, QStringLiteral("Tips"), KtMsgBox::OkOnly)
                                       : KtMsgBox::showMsg(message, KtMsgBox::OkOnly, QStringLiteral("Tips"));
        QCOMPARE(result, 1024);
        QCOMPARE(title, QStringLiteral("Tips"));
        QCOMPARE(body, message);
    }
}

// Widths and icon double at 3840 x 2160, but the band does not: 26 fits 25 + 1 and 51 fits 2 * 25
// + 1, so one row stays unscaled.
void TestMessageBox::bodyWidthAndCloseIconScale_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("band");
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << 300 << 400 << 14 << 26;
    QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << 600 << 800 << 28 << 51;
    // 1366 / 1920 is about 0.71 and would bring the minimum width down to 213. The factor is held
    // at 1, so the design sizes remain.
    QTest::newRow("1366 x 768: never smaller") << QRect(0, 0, 1366, 768) << 300 << 400 << 14 << 26;
}

void TestMessageBox::bodyWidthAndCloseIconScale()
{
    QFETCH(QRect, screen);
    QFETCH(int, minWidth);
    QFETCH(int, maxWidth);
    QFETCH(int, icon);
    QFETCH(int, band);
    // The guard must exist before the boxes, because their scaled sizes are checked right after
    // construction.
    ScreenGuard guard(screen);
    KtMsgBox shortBox(QStringLiteral("Done."), KtMsgBox::OkOnly, QStringLiteral("Tips"));
    QCOMPARE(bodyOf(&shortBox)->minimumWidth(), minWidth);
    QCOMPARE(bodyOf(&shortBox)->maximumWidth(), maxWidth);
    QVERIFY(bodyOf(&shortBox)->width() >= minWidth);
    QCOMPARE(shortBox.findChild<KtToolButton*>()->iconSize(), QSize(icon, icon));
    QCOMPARE(blackBandHeight(renderWidget(&shortBox)), band);

    // Each of the 60 spaces becomes "word ", which gives 300 characters with a break possible
    // after every word. The text is far too long for one line at the maximum width.
    KtMsgBox longBox(QString(60, QLatin1Char(' ')).replace(QLatin1Char(' '), QStringLiteral("word ")), KtMsgBox::OkOnly,
                     QStringLiteral("Tips"));
    QLabel* body = bodyOf(&longBox);
    QVERIFY(body->width() <= maxWidth);
    QVERIFY(body->height() > 2 * body->fontMetrics().height());  // wrapped onto several lines
}

// The rows sit on both sides of each limit: 0 and 25 must not move the box, 1 and 24 must.
void TestMessageBox::dragOnlyByTheBand_data()
{
    QTest::addColumn<int>("pressY");
    QTest::addColumn<bool>("moves");
    QTest::newRow("row 0: the edge") << 0 << false;
    QTest::newRow("row 1") << 1 << true;
    QTest::newRow("row 12") << 12 << true;
    QTest::newRow("row 24") << 24 << true;
    QTest::newRow("row 25: below the band") << 25 << false;
}

void TestMessageBox::dragOnlyByTheBand()
{
    QFETCH(int, pressY);
    QFETCH(bool, moves);
    KtMsgBox box(QStringLiteral("Moved by its band."), KtMsgBox::OkOnly, QStringLiteral("Tips"));
    box.move(100, 100);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box, KtTests::kWaitMs));
    // Read back instead of assuming (100, 100), since the window system may place the window
    // elsewhere.
    const QPoint start = box.pos();
    const QPoint pressed(150, pressY);
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, pressed);
    dragTo(&box, pressed + QPoint(30, 20));
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, pressed + QPoint(30, 20));
    QCOMPARE(box.pos(), moves ? start + QPoint(30, 20) : start);
}

void TestMessageBox::widgetBaseBandAndDragZone()
{
    {
        // The inner block ends the guard's life before the second widget is built, so the large
        // screen applies to the first one only.
        ScreenGuard guard(QRect(0, 0, 3840, 2160));
        KtWidgetBase base;
        base.resize(400, 300);
        const QImage image = renderWidget(&base);
        // Twice 30 rows plus one. At the design size further down it is 30 + 1 = 31.
        QCOMPARE(blackBandHeight(image), 61);
        // The outline is 4 pixels wide, half of it inside the window.
        QCOMPARE(image.pixelColor(1, 150), QColor(179, 196, 204));
    }
    KtWidgetBase base;
    base.resize(400, 300);
    // Changes the zone that accepts a drag, not the painted band. With 50 the window can be
    // dragged from rows below the 31 black ones.
    base.setTitleHeight(50);
    QCOMPARE(blackBandHeight(renderWidget(&base)), 31);  // the painted band keeps its height
    base.move(100, 100);
    base.show();
    QVERIFY(QTest::qWaitForWindowExposed(&base, KtTests::kWaitMs));
    // Row 49 is the last one inside the title height of 50, and row 50 the first outside.
    for (const int y : {49, 50}) {
        // Read in each round, because the first drag has already moved the window by (10, 10).
        const QPoint start = base.pos();
        QTest::mousePress(&base, Qt::LeftButton, Qt::NoModifier, QPoint(200, y));
        dragTo(&base, QPoint(210, y + 10));
        QTest::mouseRelease(&base, Qt::LeftButton, Qt::NoModifier, QPoint(210, y + 10));
        QCOMPARE(base.pos(), y < 50 ? start + QPoint(10, 10) : start);
    }
}

void TestMessageBox::widgetBaseTitleRowAndCaption()
{
    KtWidgetBase base;
    base.setCaption(QStringLiteral("before the row: nothing happens"));
    // The casts pick the overload, since a bare nullptr would be ambiguous. Both must accept null
    // and leave the widget without a layout.
    base.relayout(static_cast<QVBoxLayout*>(nullptr));
    base.relayout(static_cast<QWidget*>(nullptr));
    QCOMPARE(base.layout(), nullptr);

    // Set before relayout(), because the title row takes its first caption from the window title.
    base.setWindowTitle(QStringLiteral("Page properties"));
    auto* layout = new QVBoxLayout(&base);
    layout->addWidget(new QWidget);
    base.relayout(layout);
    // relayout() puts the title row in front of the content, at index 0. In the row the caption is
    // item 0 and the tool button item 2.
    auto* titleRow = qobject_cast<QHBoxLayout*>(layout->itemAt(0)->layout());
    QVERIFY(titleRow);
    auto* label = qobject_cast<KtLabel*>(titleRow->itemAt(0)->widget());
    QCOMPARE(label->text(), QStringLiteral("Page properties"));
    QVERIFY(qobject_cast<KtToolButton*>(titleRow->itemAt(2)->widget()));
    QCOMPARE(layout->contentsMargins(), QMargins(15, 0, 10, 10));
    base.setCaption(QStringLiteral("Background"));
    QCOMPARE(label->text(), QStringLiteral("Background"));

    KtWidgetBase plain;
    auto* content = new QWidget;
    // The widget overload creates the layout itself and adds no title row: the content is item 0,
    // and the margins differ from those above.
    plain.relayout(content);
    QCOMPARE(plain.layout()->contentsMargins(), QMargins(15, 5, 13, 10));
    QCOMPARE(plain.layout()->itemAt(0)->widget(), content);
}

void TestMessageBox::buttonSearchOfBaseAndMixIn()
{
    // Direct child, subclass, inside a plain QWidget, inside a group box.
    auto build = [](QWidget* root) {
        auto* direct = new KtPushButton(QStringLiteral("A"), root);
        auto* kind = new KtPushButtonKind;
        kind->setParent(root);
        auto* plainContainer = new QWidget(root);
        auto* inPlain = new KtPushButton(QStringLiteral("B"), plainContainer);
        auto* group = new QGroupBox(root);
        auto* inGroup = new KtPushButton(QStringLiteral("C"), group);
        // The order matters: the expected list below names the results in the same sequence.
        QList<QWidget*> buttons{direct, kind, inPlain, inGroup};
        for (QWidget* b : buttons)
            b->resize(60, 24);
        return buttons;
    };
    KtWidgetBase base;
    const QList<QWidget*> inBase = build(&base);
    // Reaches direct children and buttons inside a plain QWidget, but passes over the derived
    // class and the contents of a group box.
    base.subclassButtons();
    QList<bool> black;
    for (QWidget* b : inBase)
        black << looksBlack(b);
    QCOMPARE(black, (QList<bool>{true, false, true, false}));
    base.unSubClassButtons();
    QVERIFY(!looksBlack(inBase.at(0)));

    QWidget host;
    const QList<QWidget*> inHost = build(&host);
    KtWidgetInterfaceBase mixIn;
    // The mix-in is handed the root widget and is less selective: all four buttons turn black,
    // including the two that the base leaves alone.
    mixIn.subclassButtons(&host);
    for (QWidget* b : inHost)
        QVERIFY(looksBlack(b));
}

KT_TEST(TestMessageBox)
#include "TestMessageBox.moc"
