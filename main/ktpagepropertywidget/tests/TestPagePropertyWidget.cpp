/*
 * Drives the page property panel against a SlideWorld, whose slide service logs the requests it
 * sends. The checks run two ways: a test puts a background on the page through the service and
 * calls onRefreshInfo to see the controls follow, or it operates a control and compares the logged
 * request. backgroundRequests empties the log as it reads, so a call whose result is ignored sets
 * the starting point for the next check. selectedSwatches and chosenValues read the marks from the
 * buttons themselves. The last two tests press role pictures and drop one on the board.
 */
#include "KtTestDialogs.h"
#include "KtTestRegistry.h"

#include "testsupport/SlideServiceFixtures.h"
#include "ktpagepropertywidget/KtPageBackgroundListWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "mainwindow/MainWindow.h"
#include "platform/Folders.h"

#include "canvas/Slide.h"
#include "widget/KtColorsDialog.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "widget/KtTimeMsgBox.h"

#include "KtGuiWidget/KtListWidget.h"
#include "KtGuiWidget/KtRadioButton.h"
#include "KtGuiWidget/KtSlider.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using Setup = std::function<void(SlideService&)>;
// QTest keeps table cells in QVariants, so the std::function type must be declared before
// addColumn and QFETCH can carry a Setup.
Q_DECLARE_METATYPE(Setup)

// The page property panel: what it reads back from the page, and the one slide service call each
// colour and grid control makes.
class TestPagePropertyWidget : public QObject
{
    Q_OBJECT

private slots:
    void freshPanel();
    void refreshShowsEachKind_data();
    void refreshShowsEachKind();
    void switchingKindAppliesNothing();
    void presetColourIsApplied();
    void cancelledEyedropperAppliesNothing();
    void gridControlsReapplyTheWholeGrid();
    void deleteBackgroundWhileHidden();
    void defaultColourMark();
    void builtInPictures();
    void builtInPictureFillsThePage();
    void transparencyDrag();
    void sizeModeNeedsAPicture();
    void unreadableFileChangesNothing();
    void pictureFile();
    void templateRoles();
    void roleDroppedOnTheBoard();
};

namespace {

// The background requests the slide service sent to the file service since the last call.
QStringList backgroundRequests(SlideWorld& w)
{
    // Taking the log removes its other lines too, so a test that wants to check every request must
    // call takeLog itself, as unreadableFileChangesNothing does.
    QStringList kept;
    for (const QString& line : w.takeLog())
        if (line.contains("BackgroundType"))
            kept << line;
    return kept;
}

QList<int> selectedSwatches(const QList<KtSvgToolButton*>& buttons)
{
    // The results are positions in the button list, not colours. The eyedropper counts as a
    // position too: 15 in the list of 16 page colours.
    QList<int> selected;
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons.at(i)->isSelectedState())
            selected << i;
    return selected;
}

// The values whose buttons show their selected icon (the second part of the status tip).
QList<int> chosenValues(const QList<KtToolButton*>& buttons)
{
    QList<int> chosen;
    for (KtToolButton* button : buttons) {
        // The status tip holds "normal;selected", and section(';', 1) takes what follows the first
        // semicolon.
        const QString selectedIcon = button->statusTip().section(';', 1);
        // An icon keeps no path: compare what it draws with the selected picture.
        QImage shown = button->icon().pixmap(36, 36).toImage();
        // The selected picture goes through a QIcon at the same 36 by 36 size, so both images are
        // scaled alike and can be compared pixel by pixel.
        QImage selected = QIcon(selectedIcon).pixmap(36, 36).toImage();
        // The button's value is stored as text in whatsThis: a marked button with "2" there adds 2
        // to the result.
        if (shown == selected)
            chosen << button->whatsThis().toInt();
    }
    return chosen;
}

void cancelColourDialog()
{
    // Has to be called before the click that opens the dialog, so that the callback is already
    // waiting when the dialog appears. reject() then ends it without a pick.
    KtTests::whenShown(KtTests::isA<KtColorsDialog>(),
                       [](QWidget& dialog) { static_cast<KtColorsDialog&>(dialog).reject(); });
}

} // namespace

// A panel that was never refreshed marks nothing, holds a default grid and sends nothing, so
// merely creating it cannot alter the page.
void TestPagePropertyWidget::freshPanel()
{
    SlideWorld w;
    KtPagePropertyWidget panel(&w.app);
    QCOMPARE(panel.stack()->currentIndex(), 0);
    QVERIFY(selectedSwatches(panel.colorButtons()).isEmpty());
    QVERIFY(chosenValues(panel.gridTypeButtons()).isEmpty());
    QVERIFY(chosenValues(panel.lineStyleButtons()).isEmpty());
    QCOMPARE(panel.gridData(), BackgroundGridData());
    QCOMPARE(panel.presetColors().size(), 15);
    QCOMPARE(panel.colorButtons().size(), 16);  // the eyedropper last
    QVERIFY(backgroundRequests(w).isEmpty());
}

void TestPagePropertyWidget::refreshShowsEachKind_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("colour");
    QTest::addColumn<int>("gridType");
    QTest::addColumn<int>("spacing");

    // Each value of this grid can be told from the defaults: type 2, line style 1, spacing 40
    // instead of 60, and an orange that is swatch 6 of the grid colours.
    BackgroundGridData cross;
    cross.nGridType = 2;
    cross.nLineStyle = 1;
    cross.dHorSpacing = cross.dVerSpacing = 40;
    cross.lineColor = QColor(255, 128, 0);
    // The lambdas below capture the path and the grid by value, because they run later in
    // refreshShowsEachKind, when these locals no longer exist.
    const QString picture = writePicture(QDir::temp().filePath("kt_panel_bg.png"), QSize(32, 32), Qt::red);

    // The columns read: page 0, swatch 2 marked, -1 for no grid type, and the default spacing of
    // 60.
    QTest::newRow("colour") << Setup([](SlideService& s) { s.setBackgroundColor(QColor(0, 170, 255), true); })
                            << 0 << QList<int>{2} << -1 << 60;
    // With both a colour and a grid on the page, the colour decides which page opens (0), while
    // the grid controls still take type 2 and spacing 40.
    QTest::newRow("colour with grid") << Setup([cross](SlideService& s) {
        s.setBackgroundColor(QColor(51, 51, 51), true);
        s.setBackgroundGrid(cross);
    }) << 0 << QList<int>{14} << 2 << 40;
    // The background is cleared first so that the grid stands without a colour; this opens the
    // grid page (1) and leaves the colour swatches unmarked.
    QTest::newRow("grid") << Setup([cross](SlideService& s) {
        s.clearBackground();
        s.setBackgroundGrid(cross);
    }) << 1 << QList<int>{} << 2 << 40;
    QTest::newRow("picture") << Setup([picture](SlideService& s) {
        s.changeSlideBackground(picture, true, 200, false, nullptr, true);
    }) << 2 << QList<int>{} << -1 << 60;
    // A picture takes precedence over the grid in the same way as a colour: page 2 opens, yet the
    // grid controls are filled.
    QTest::newRow("picture with grid") << Setup([picture, cross](SlideService& s) {
        s.changeSlideBackground(picture, true, 200, false, nullptr, true);
        s.setBackgroundGrid(cross);
    }) << 2 << QList<int>{} << 2 << 40;
}

void TestPagePropertyWidget::refreshShowsEachKind()
{
    QFETCH(Setup, setup);
    QFETCH(int, page);
    QFETCH(QList<int>, colour);
    QFETCH(int, gridType);
    QFETCH(int, spacing);

    SlideWorld w;
    KtPagePropertyWidget panel(&w.app);
    setup(*w.slides);
    // Drops the requests the setup itself caused, so that the check at the end sees just what
    // onRefreshInfo sends.
    backgroundRequests(w);
    panel.onRefreshInfo();
    QCOMPARE(panel.stack()->currentIndex(), page);
    QCOMPARE(selectedSwatches(panel.colorButtons()), colour);
    // A grid type of -1 stands for no marked button, hence the empty list.
    QCOMPARE(chosenValues(panel.gridTypeButtons()), gridType < 0 ? QList<int>{} : QList<int>{gridType});
    QCOMPARE(panel.spaceSlider()->value(), spacing);
    QCOMPARE(panel.gridData().dHorSpacing, double(spacing));
    QCOMPARE(panel.gridData().dVerSpacing, double(spacing));
    // Rows without a grid skip this part. The others all use the same grid, so style 1 and swatch
    // 6 hold for each of them.
    if (gridType >= 0) {
        QCOMPARE(chosenValues(panel.lineStyleButtons()), QList<int>{1});
        QCOMPARE(selectedSwatches(panel.gridColorButtons()), QList<int>{6});
    }
    // Reading the page back changes nothing on it.
    QVERIFY(backgroundRequests(w).isEmpty());
}

// The three kind buttons merely turn the stack (0 colour, 1 grid, 2 picture). The page changes
// when a control on one of those pages is used.
void TestPagePropertyWidget::switchingKindAppliesNothing()
{
    SlideWorld w;
    KtPagePropertyWidget panel(&w.app);
    panel.gridTypeButton()->getToolButton()->click();
    QCOMPARE(panel.stack()->currentIndex(), 1);
    panel.imageTypeButton()->getToolButton()->click();
    QCOMPARE(panel.stack()->currentIndex(), 2);
    panel.colorTypeButton()->getToolButton()->click();
    QCOMPARE(panel.stack()->currentIndex(), 0);
    QVERIFY(backgroundRequests(w).isEmpty());
}

void TestPagePropertyWidget::presetColourIsApplied()
{
    SlideWorld w;
    KtPagePropertyWidget panel(&w.app);
    backgroundRequests(w);
    panel.colorButtons().at(8)->click();
    QCOMPARE(backgroundRequests(w), QStringList{"changeBackgroundType P Color #5555ff"});
    QCOMPARE(selectedSwatches(panel.colorButtons()), QList<int>{8});
    // The colour the page already has is applied again.
    panel.colorButtons().at(8)->click();
    // The log was emptied by the check before, so a count of 1 means the second click sent a
    // request of its own.
    QCOMPARE(backgroundRequests(w).size(), 1);
    panel.colorButtons().at(13)->click();
    QCOMPARE(selectedSwatches(panel.colorButtons()), QList<int>{13});
    QCOMPARE(backgroundRequests(w), QStringList{"changeBackgroundType P Color #ffffff"});
}

void TestPagePropertyWidget::cancelledEyedropperAppliesNothing()
{
    SlideWorld w;
    KtPagePropertyWidget panel(&w.app);
    // A preset is marked beforehand so that the empty selection after the cancel shows that the
    // eyedropper unmarks the presets even when no colour is picked.
    panel.colorButtons().at(3)->click();
    backgroundRequests(w);
    cancelColourDialog();
    panel.colorButtons().last()->click();
    QVERIFY(selectedSwatches(panel.colorButtons()).isEmpty());
    QVERIFY(backgroundRequests(w).isEmpty());

    // The grid swatches follow the same rule: a cancelled pick clears the marks and leaves the
    // grid on the page as it was.
    panel.gridColorButtons().at(2)->click();
    backgroundRequests(w);
    cancelColourDialog();
    panel.gridColorButtons().last()->click();
    QVERIFY(selectedSwatches(panel.gridColorButtons()).isEmpty());
    QVERIFY(backgroundRequests(w).isEmpty());
}

void TestPagePropertyWidget::gridControlsReapplyTheWholeGrid()
{
    SlideWorld w;
    KtPagePropertyWidget panel(&w.app);
    // The white page colour turns up as the first field of each request below, which shows that
    // applying a grid keeps the colour underneath.
    w.slides->setBackgroundColor(Qt::white, true);
    backgroundRequests(w);
    panel.gridTypeButtons().at(1)->click();
    // After the colour come grid type 1, line style 0 and spacing 60; the line colour #333333 is
    // last. The controls not yet touched supply their defaults.
    QCOMPARE(backgroundRequests(w), QStringList{"changeBackgroundType P ColorGrid #ffffff;1;0;60;3;#333333"});
    panel.lineStyleButtons().at(2)->click();
    QCOMPARE(backgroundRequests(w), QStringList{"changeBackgroundType P ColorGrid #ffffff;1;2;60;3;#333333"});
    // Setting the value in code applies the grid at once, with no press of the handle. The
    // transparency slider differs here, see transparencyDrag.
    panel.spaceSlider()->setValue(85);
    QCOMPARE(backgroundRequests(w), QStringList{"changeBackgroundType P ColorGrid #ffffff;1;2;85;3;#333333"});
    panel.gridColorButtons().at(0)->click();
    // The type, style and spacing chosen in the earlier steps are all still in the request, and
    // just the line colour has changed.
    QCOMPARE(backgroundRequests(w), QStringList{"changeBackgroundType P ColorGrid #ffffff;1;2;85;3;#943450"});
    QCOMPARE(chosenValues(panel.gridTypeButtons()), QList<int>{1});
    QCOMPARE(chosenValues(panel.lineStyleButtons()), QList<int>{2});
}

void TestPagePropertyWidget::deleteBackgroundWhileHidden()
{
    SlideWorld w;
    KtPagePropertyWidget panel(&w.app);
    panel.colorButtons().at(1)->click();
    backgroundRequests(w);
    QVERIFY(!panel.isVisible());
    panel.clearButton()->click();
    // Both the kind and the value are empty in the request for a removed background, which leaves
    // the two trailing spaces.
    QCOMPARE(backgroundRequests(w), QStringList{"changeBackgroundType P  "});
    // Hidden, the panel keeps its marks; the page lost its colour all the same.
    QCOMPARE(selectedSwatches(panel.colorButtons()), QList<int>{1});
}

void TestPagePropertyWidget::defaultColourMark()
{
    SlideWorld w;
    KtPagePropertyWidget panel(&w.app);
    panel.on_refreshcolor_slot(QColor(255, 255, 255));
    QCOMPARE(selectedSwatches(panel.colorButtons()), QList<int>{13});
    QCOMPARE(panel.colorButtons().at(13)->statusTip(), QStringLiteral("1"));
    // No preset equals this colour, so the mark on swatch 13 must go and no other may take its
    // place.
    panel.on_refreshcolor_slot(QColor(1, 2, 3));
    QVERIFY(selectedSwatches(panel.colorButtons()).isEmpty());
    QVERIFY(backgroundRequests(w).isEmpty());
}

void TestPagePropertyWidget::builtInPictures()
{
    SlideWorld w;
    KtPagePropertyWidget panel(&w.app);
    QCOMPARE(panel.pictureList()->count(), 12);
    for (int i = 0; i < panel.pictureList()->count(); ++i) {
        // An item's data is "kind|path", and the part after the bar is the picture. QImage is null
        // when the resource is missing or cannot be decoded, so a wrong path in the list fails
        // here by name.
        const QString picture = panel.pictureList()->item(i)->data(Qt::UserRole).toString().section('|', 1);
        QVERIFY2(!QImage(picture).isNull(), qPrintable(picture));
    }
    QCOMPARE(panel.pictureList()->item(9)->data(Qt::UserRole).toString(),
             QStringLiteral("HasRoles|:/svg/images/svg/page/background/football.png"));
    QCOMPARE(panel.alphaSlider()->value(), 47);  // its minimum until a refresh
    backgroundRequests(w);
    panel.scaleSizeButton()->click();  // no picture yet: nothing to apply
    QVERIFY(backgroundRequests(w).isEmpty());
    // Emitting the signal reaches the panel's handler directly, so the list needs neither to be
    // shown nor laid out.
    emit panel.pictureList()->itemClicked(panel.pictureList()->item(11));
    QCOMPARE(panel.imagePath(), QStringLiteral(":/svg/images/svg/page/background/chess.png"));
    const QStringList sent = backgroundRequests(w);
    QCOMPARE(sent.size(), 1);
    // In ";1;47;" the 1 says the picture is scaled to the page and 47 is the alpha the slider
    // stood at.
    QVERIFY2(sent.first().contains(QStringLiteral("Image ")) && sent.first().contains(";1;47;"), qPrintable(sent.first()));
    // The refresh reads the picture back: scaled, at the alpha applied.
    panel.colorTypeButton()->getToolButton()->click();
    panel.onRefreshInfo();
    QCOMPARE(panel.stack()->currentIndex(), 2);
    QVERIFY(panel.scaleSizeButton()->isChecked());
    QCOMPARE(panel.alphaSlider()->value(), 47);
    QVERIFY(backgroundRequests(w).isEmpty());
}

void TestPagePropertyWidget::builtInPictureFillsThePage()
{
    SlideWorld w;
    KtPagePropertyWidget panel(&w.app);
    w.slides->setBackgroundColor(Qt::white, true);
    // The refresh on a coloured page leaves "keep size" checked, so the change to "scale" further
    // down is the work of the picture click.
    panel.onRefreshInfo();
    QVERIFY(panel.keepSizeButton()->isChecked());
    backgroundRequests(w);
    // On a page of a colour the program's own picture fills the page.
    emit panel.pictureList()->itemClicked(panel.pictureList()->item(1));
    QStringList sent = backgroundRequests(w);
    QCOMPARE(sent.size(), 1);
    QVERIFY2(sent.first().contains(";1;"), qPrintable(sent.first()));
    QVERIFY(panel.scaleSizeButton()->isChecked());
    // Once the teacher chose its own size, another picture of the list keeps it.
    panel.keepSizeButton()->click();
    emit panel.pictureList()->itemClicked(panel.pictureList()->item(2));
    sent = backgroundRequests(w);
    QVERIFY2(!sent.isEmpty() && sent.last().contains(";0;"), qPrintable(sent.join('|')));
}

void TestPagePropertyWidget::transparencyDrag()
{
    SlideWorld w;
    KtPagePropertyWidget panel(&w.app);
    emit panel.pictureList()->itemClicked(panel.pictureList()->item(1));
    backgroundRequests(w);
    KtSlider* slider = panel.alphaSlider();
    // Moves without a held handle (keys, page steps) apply nothing.
    slider->setValue(100);
    QVERIFY(backgroundRequests(w).isEmpty());
    // The drag is played by hand: pressed, then a value and a move for each step, then released.
    // The handlers depend on this order, since a move counts just between press and release.
    emit slider->sliderPressed();
    for (int value : {120, 140, 160}) {
        slider->setValue(value);
        emit slider->sliderMoved(value);
    }
    emit slider->sliderReleased();
    QStringList sent = backgroundRequests(w);
    // Three moves give three requests, so the release adds none.
    QCOMPARE(sent.size(), 3);
    QVERIFY2(sent.last().contains(";1;160;"), qPrintable(sent.last()));
    // The handle is no longer held, so the same signal that applied a value a moment ago must now
    // do nothing.
    emit slider->sliderMoved(170);
    QVERIFY(backgroundRequests(w).isEmpty());
}

// On a page with a colour the size buttons have no picture to lay out, so clicking either must not
// replace the colour.
void TestPagePropertyWidget::sizeModeNeedsAPicture()
{
    SlideWorld w;
    KtPagePropertyWidget panel(&w.app);
    w.slides->setBackgroundColor(Qt::white, true);
    panel.onRefreshInfo();
    backgroundRequests(w);
    panel.scaleSizeButton()->click();
    panel.keepSizeButton()->click();
    QVERIFY(backgroundRequests(w).isEmpty());
}

void TestPagePropertyWidget::unreadableFileChangesNothing()
{
    SlideWorld w;
    KtPagePropertyWidget panel(&w.app);
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.png");
    // The name ends in .png but the content is plain text, so the file can be refused only by
    // trying to read it as a picture.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closing flushes the text to disk before the panel opens the file.
    file.close();
    w.slides->setBackgroundColor(Qt::white, true);
    w.takeLog();
    // The message box is one shared instance. Hiding it first means that finding it visible later
    // proves this call showed it, and it is hidden again at the end for the tests that follow.
    KtTimeMsgBox::instance()->hide();
    panel.applyImageFile(path);
    // The whole log is checked here, not just the background lines: a refused file must cause no
    // request of any kind.
    QVERIFY(w.takeLog().isEmpty());
    QVERIFY(panel.imagePath().isEmpty());
    QVERIFY(KtTimeMsgBox::instance()->isVisible());
    KtTimeMsgBox::instance()->hide();
}

void TestPagePropertyWidget::pictureFile()
{
    SlideWorld w;
    KtPagePropertyWidget panel(&w.app);
    QTemporaryDir dir;
    const QString path = writePicture(dir.filePath("photo.png"), QSize(40, 30), Qt::blue);
    backgroundRequests(w);
    panel.applyImageFile(path);
    QCOMPARE(panel.imagePath(), path);
    QCOMPARE(backgroundRequests(w).size(), 1);
    panel.clearButton()->click();
    // Clearing forgets the stored path as well as the page's background, so imagePath does not go
    // on naming a picture that is gone.
    QVERIFY(panel.imagePath().isEmpty());
    QCOMPARE(backgroundRequests(w), QStringList{"changeBackgroundType P  "});
}

namespace {

// The drag data of the role list's item at row, as a press on it gives it.
QMimeData* pressAndTakeRole(KtPageBackgroundListWidget* list, int row, QPixmap& picture)
{
    // visualItemRect answers in viewport coordinates, which is why the mouse events go to the
    // viewport. The list must be laid out by then, or the rectangle is empty and the press misses
    // the item.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // No drag is started; the data is asked for directly after the press. The caller has to delete
    // it, and both tests hold it in a unique_ptr.
    return list->createMimeData(picture);
}

} // namespace

void TestPagePropertyWidget::templateRoles()
{
    SlideWorld w;
    KtPagePropertyWidget panel(&w.app);
    panel.resize(340, 1000);
    // isVisible is true only when the parents are visible too, so the panel must be shown and its
    // picture page brought forward before the role list can be checked.
    panel.show();
    panel.imageTypeButton()->getToolButton()->click();
    KtPageBackgroundListWidget* roles = panel.roleList();
    QVERIFY(!roles->isVisible());
    emit panel.pictureList()->itemClicked(panel.pictureList()->item(11));  // chess
    QVERIFY(roles->isVisible());
    QCOMPARE(roles->count(), 12);
    emit panel.pictureList()->itemClicked(panel.pictureList()->item(9));  // football
    // Three and not fifteen: the football roles replace the twelve chess roles.
    QCOMPARE(roles->count(), 3);
    QCOMPARE(roles->item(2)->data(Qt::UserRole).toString(),
             QStringLiteral("Roles|:/svg/images/svg/page/background/football/ball.png"));
    // The panel lays the list it shows out, and the list its items.
    QCoreApplication::sendPostedEvents();
    QTRY_VERIFY_WITH_TIMEOUT(!roles->visualItemRect(roles->item(0)).isEmpty(), 10000);
    QPixmap picture;
    std::unique_ptr<QMimeData> drag(pressAndTakeRole(roles, 0, picture));
    QVERIFY(drag);
    QByteArray bytes = drag->data(QStringLiteral("BackRole/x-dnditemdata"));
    // The stream must be read in the order it was written: the kind, then the path. They are the
    // two halves of the item's "Roles|path" data.
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    QString kind, path;
    stream >> kind >> path;
    QCOMPARE(kind, QStringLiteral("Roles"));
    QCOMPARE(path, QStringLiteral(":/svg/images/svg/page/background/football/player1.svg"));
    QCOMPARE(picture.size(), QSize(60, 80));  // the role picture at its own size
    emit panel.pictureList()->itemClicked(panel.pictureList()->item(1));  // a plain picture
    QVERIFY(!roles->isVisible());
    // A refresh of a template page shows its roles again.
    w.slides->changeSlideBackground(":/svg/images/svg/page/background/chess.png", false, 255, false, nullptr, true);
    // This picture was set through the service, not by a click in the panel, so the twelve roles
    // must come from the path read back from the page.
    panel.onRefreshInfo();
    QVERIFY(roles->isVisible());
    QCOMPARE(roles->count(), 12);
}

void TestPagePropertyWidget::roleDroppedOnTheBoard()
{
    // Declared first and so destroyed last: the folder outlives the override and the world that
    // may still use it.
    QTemporaryDir dir;
    Platform::FoldersOverride folders(dir.filePath("data"));
    SlideWorld w(true);
    KtPagePropertyWidget panel(&w.app);
    panel.resize(340, 1000);
    panel.show();
    panel.imageTypeButton()->getToolButton()->click();
    emit panel.pictureList()->itemClicked(panel.pictureList()->item(10));  // basketball
    QCoreApplication::sendPostedEvents();
    QTRY_VERIFY_WITH_TIMEOUT(!panel.roleList()->visualItemRect(panel.roleList()->item(2)).isEmpty(), 10000);
    QPixmap picture;
    std::unique_ptr<QMimeData> drag(pressAndTakeRole(panel.roleList(), 2, picture));
    QVERIFY(drag);
    const int before = w.page->elements().size();
    // The event merely points to the mime data, so the unique_ptr must stay alive until the
    // handler has returned.
    QDropEvent drop(QPointF(300, 200), Qt::MoveAction, drag.get(), Qt::LeftButton, Qt::NoModifier);
    // The handler is called by name, and invokeMethod returns false if no slot matches, which
    // fails the test. Within one thread the call is direct, so the new element can be counted on
    // the next line.
    QVERIFY(QMetaObject::invokeMethod(w.window.get(), "onDropEvent", Q_ARG(QDropEvent*, &drop)));
    QCOMPARE(w.page->elements().size(), before + 1);
}

KT_TEST(TestPagePropertyWidget)
#include "TestPagePropertyWidget.moc"
