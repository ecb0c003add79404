// The presentation import's option dialog: its two buttons accept it with their choice, its close
// button rejects it, a press released away from a button chooses nothing, and its sizes follow
// the screen.

#include "msoffice/ImportButton.h"
#include "msoffice/ImportPPTOptionDlg.h"
#include "utils/tests/DesignScreen.h"
#include "widget/KtSvgToolButton.h"

#include "KtTestDialogs.h"
#include "KtTestRegistry.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

// Drives the dialog through its own widgets and reads back the outcome from its result and its
// importChoice field. Each test builds a fresh dialog, so no choice carries over from one test to
// the next. The tests that need a result run it with exec() and let a prepared action press a
// button inside it. The test of an abandoned press uses show() instead, because it must look at
// the dialog while it is still open.
class TestImportPPTOptionDlg : public QObject
{
    Q_OBJECT

private slots:
    void sizesFollowTheScreen_data();
    void sizesFollowTheScreen();
    void buttonsAccept_data();
    void buttonsAccept();
    void closeRejects();
    void releaseAwayChoosesNothing();
};

void TestImportPPTOptionDlg::sizesFollowTheScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("factor");
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << 1;
    // Twice the width and height of the first screen, so each expected length doubles: the dialog
    // goes from 450 x 180 to 900 x 360.
    QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << 2;
}

void TestImportPPTOptionDlg::sizesFollowTheScreen()
{
    QFETCH(QRect, screen);
    QFETCH(int, factor);
    // Comes before the dialog, so that the dialog is built and measured while this screen is in
    // force.
    const DesignScreen design(screen);
    ImportPPTOptionDlg dialog;
    QCOMPARE(dialog.size(), QSize(450, 180) * factor);
    QStringList labels;
    // The title is looked for among all labels by its text; on failure the message lists the texts
    // that were found.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    QVERIFY2(labels.contains(QStringLiteral("Sprel Pro V2.0")), qPrintable(labels.join('|')));
    for (ImportButton* button : {dialog.picturesButton(), dialog.objectsButton()})
        QCOMPARE(button->height(), 50 * factor);
    QCOMPARE(dialog.contentLayout()->contentsMargins(), QMargins(20, 10, 20, 10) * factor);
    QCOMPARE(dialog.contentLayout()->spacing(), 10 * factor);
    QCOMPARE(dialog.titleHeight(), 30 * factor);
    // The pictures first.
    QCOMPARE(dialog.buttonLayout()->indexOf(dialog.picturesButton()), 0);
    QCOMPARE(dialog.buttonLayout()->indexOf(dialog.objectsButton()), 1);
    QCOMPARE(dialog.picturesButton()->caption(), QStringLiteral("Import Slide as a Whole Picture"));
    QCOMPARE(dialog.objectsButton()->caption(), QStringLiteral("Import Shapes in Slides One by One"));
    QCOMPARE(dialog.importChoice, int(ImportPPTOptionDlg::NothingChosen));
}

void TestImportPPTOptionDlg::buttonsAccept_data()
{
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<int>("choice");
    QTest::newRow("a whole picture") << true << int(ImportPPTOptionDlg::AsPictures);
    QTest::newRow("shapes one by one") << false << int(ImportPPTOptionDlg::AsObjects);
}

void TestImportPPTOptionDlg::buttonsAccept()
{
    QFETCH(bool, pictures);
    QFETCH(int, choice);
    ImportPPTOptionDlg dialog;
    // Must be set up before exec(), which blocks in its own event loop until the dialog closes; a
    // click written after it would never be reached.
    KtTests::whenShown(KtTests::isA<ImportPPTOptionDlg>(), [pictures](QWidget& shown) {
        auto& open = static_cast<ImportPPTOptionDlg&>(shown);
        ImportButton* button = pictures ? open.picturesButton() : open.objectsButton();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.importChoice, choice);
}

void TestImportPPTOptionDlg::closeRejects()
{
    ImportPPTOptionDlg dialog;
    dialog.importChoice = ImportPPTOptionDlg::AsObjects;  // from an earlier run
    KtTests::whenShown(KtTests::isA<ImportPPTOptionDlg>(),
                       [](QWidget& shown) { static_cast<ImportPPTOptionDlg&>(shown).getCloseButton()->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // Rejecting leaves importChoice as it was, so a caller has to check the result of exec()
    // before reading the choice.
    QCOMPARE(dialog.importChoice, int(ImportPPTOptionDlg::AsObjects));
}

void TestImportPPTOptionDlg::releaseAwayChoosesNothing()
{
    ImportPPTOptionDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ImportButton* button = dialog.picturesButton();
    // Taken before the press as the reference for both later comparisons: different while held,
    // identical after the release.
    const QImage resting = button->grab().toImage();
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    QVERIFY(button->isPressed());
    // Held, the picture and its caption sit one pixel down and right.
    QVERIFY(button->grab().toImage() != resting);
    // The point is in the button's coordinates: 30 pixels past its right edge and 20 above its
    // top, so outside it in both directions.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(button->width() + 30, -20));
    QVERIFY(!button->isPressed());
    QCOMPARE(button->grab().toImage(), resting);
    QCOMPARE(dialog.importChoice, int(ImportPPTOptionDlg::NothingChosen));
    QVERIFY(dialog.isVisible());
    // 0 is also the result of a dialog that has not finished, the same value as Rejected, so the
    // visibility check above is what shows that it was not closed.
    QCOMPARE(dialog.result(), 0);
}

KT_TEST(TestImportPPTOptionDlg)
#include "TestImportPPTOptionDlg.moc"
