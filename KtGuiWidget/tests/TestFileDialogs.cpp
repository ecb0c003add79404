// The framed standard dialogs: the file dialog with its title band and its keyboard button
// program, and the colour, font and print-preview dialogs.
#include "DialogTestSupport.h"
#include "KtTestRegistry.h"
#include "KtTestWaits.h"
#include "ScreenGuard.h"

#include "KtGuiWidget/KtColorDialog.h"
#include "KtGuiWidget/KtFileDialog.h"
#include "KtGuiWidget/KtFontDialog.h"
#include "KtGuiWidget/KtGuiWidgetConstants.h"
#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtPrintPreviewDialog.h"
#include "KtGuiWidget/KtToolButton.h"
#include "platform/FakeProgramStarter.h"
#include "platform/FakeTouchKeyboard.h"
#include "platform/Folders.h"
#include "platform/StandInProgram.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString kKeypad = QString::fromLatin1(kKeypadLauncherProgram);

// The lines the stand-in keyboard program has written to keypad.beats in `folder`, one a loop.
int beatsOf(const QString& folder)
{
    // A file that does not exist yet counts as 0 beats, so a caller may poll before the program
    // has written anything. Each loop adds one empty line: after three loops the file holds three
    // newlines and the result is 3.
    QFile file(folder + QStringLiteral("/keypad.beats"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
}

// The caption label of a framed dialog's title row.
KtLabel* captionOf(QWidget* dialog)
{
    // findChild returns the first KtLabel it meets, or null if there is none. The helper holds
    // only as long as the caption is the first such label in the dialog.
    return dialog->findChild<KtLabel*>();
}

// Where each widget of a grid stands: object name (or class) -> row, column, spans.
QMap<QString, QList<int>> gridPlaces(QGridLayout* grid)
{
    QMap<QString, QList<int>> places;
    for (int i = 0; i < grid->count(); ++i) {
        QWidget* widget = grid->itemAt(i)->widget();
        // Nested layouts and spacers have no widget and are left out, so a title band added as a
        // layout does not appear in the map.
        if (!widget)
            continue;
        int r, c, rs, cs;
        grid->getItemPosition(i, &r, &c, &rs, &cs);
        // The key is the object name alone: widgets that share a name, or have none, share one
        // entry, and the last one in the grid wins.
        places.insert(widget->objectName(), {r, c, rs, cs});
    }
    return places;
}

} // namespace

// The fake program starter records what the file dialog's keyboard button program is asked to do,
// so most of these tests run without a real child process. keyboardButtonRealProgram leaves the
// fake out and runs a small shell script instead.
class TestFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fileDialogBandIsTheFirstGridRow();
    void fileDialogCloseIconScalesCaptionDoesNot();
    void saveNameTakesTheChosenFiltersSuffix_data();
    void saveNameTakesTheChosenFiltersSuffix();
    void keyboardButtonStartsAfterHalfASecond();
    void keyboardButtonEnds_data();
    void keyboardButtonEnds();
    void keyboardButtonRealProgram_data();
    void keyboardButtonRealProgram();
    void colourDialogButtonsAndColour();
    void framedDialogsDragByTheirBand();
    void fontDialogBandAndButtons();
    void printPreviewTitleAndSize();
    void dialogsWithAParentStayWindows_data();
    void dialogsWithAParentStayWindows();

private:
    // Built anew before each test and destroyed after it, so no keyboard state passes from one
    // test to the next.
    std::unique_ptr<Platform::FakeTouchKeyboard> m_keyboard;
};

void TestFileDialogs::init()
{
    m_keyboard = std::make_unique<Platform::FakeTouchKeyboard>();
}

void TestFileDialogs::cleanup()
{
    m_keyboard.reset();
}

void TestFileDialogs::fileDialogBandIsTheFirstGridRow()
{
    Platform::FakeProgramStarter starter;
    QFileDialog plain(nullptr, QStringLiteral("Open"), QDir::tempPath(), QStringLiteral("Board (*.KTF)"));
    // A native dialog would have no grid of widgets to compare with, so the plain dialog is made
    // to use Qt's own widgets. It takes the same arguments as the framed one and serves as the
    // reference.
    plain.setOptions(QFileDialog::DontUseNativeDialog);
    KtFileDialog framed(nullptr, QStringLiteral("Open"), QDir::tempPath(), QStringLiteral("Board (*.KTF)"));

    auto* grid = qobject_cast<QGridLayout*>(framed.layout());
    QVERIFY(grid);
    QLayoutItem* first = grid->itemAtPosition(0, 0);
    // The band must be a layout inside the grid, not a widget: gridPlaces skips it for that
    // reason, and the comparison below sees only the dialog's own widgets.
    QVERIFY(first && first->layout());
    QCOMPARE(qobject_cast<KtLabel*>(first->layout()->itemAt(0)->widget())->text(), QStringLiteral("Open"));
    int r, c, rs, cs;
    grid->getItemPosition(grid->indexOf(first->layout()), &r, &c, &rs, &cs);
    // The band covers one row and the full width: in a grid of three columns this expects {0, 0,
    // 1, 3}.
    QCOMPARE(QList<int>({r, c, rs, cs}), QList<int>({0, 0, 1, grid->columnCount()}));

    // Every widget of the plain dialog's grid stands one row lower, same column and spans.
    const auto before = gridPlaces(qobject_cast<QGridLayout*>(plain.layout()));
    const auto after = gridPlaces(grid);
    // Without this check an empty map would let the loop below pass without comparing anything.
    QVERIFY(!before.isEmpty());
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QList<int> moved = it.value();
        moved[0] += 1;
        // A widget at {1, 0, 1, 3} in the plain dialog must be at {2, 0, 1, 3} here. If it is
        // missing from the framed dialog, value() gives an empty list and the comparison fails
        // too.
        QCOMPARE(after.value(it.key()), moved);
    }
    QCOMPARE(grid->contentsMargins(), QMargins(15, 5, 15, 10));
    QVERIFY(framed.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(framed.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(framed.options(), QFileDialog::DontUseNativeDialog);
    // qt_metacast returns null for a name outside the class's meta-object chain, so these two
    // lines hold both class names in place for code that looks them up as text.
    QVERIFY(framed.qt_metacast("KtWidgetInterfaceBase"));
    QVERIFY(framed.qt_metacast("KtFileDialog"));
    // The dialog's own buttons are plain Qt buttons and keep their look.
    framed.subClassButtons();
    framed.resize(600, 400);
    QVERIFY(!looksBlack(framed.findChild<QDialogButtonBox*>()->buttons().first()));
}

void TestFileDialogs::fileDialogCloseIconScalesCaptionDoesNot()
{
    Platform::FakeProgramStarter starter;
    // The guard comes before the dialog so that its screen rectangle is already in place while the
    // dialog is being constructed. The icon is then expected at 28 x 28, while the caption stays
    // at 14 pixels.
    ScreenGuard guard(QRect(0, 0, 3840, 2160));
    KtFileDialog dialog(nullptr, QStringLiteral("Save"));
    QCOMPARE(dialog.findChild<KtToolButton*>()->iconSize(), QSize(28, 28));
    QVERIFY(captionOf(&dialog)->styleSheet().contains(QLatin1String("font-size:14px")));
}

void TestFileDialogs::saveNameTakesTheChosenFiltersSuffix_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    // These strings must match entries in the list given to setNameFilters in the test below,
    // because selectNameFilter looks them up there.
    const QString jpeg = QStringLiteral("JPEG (*.jpg;*.jpeg;*.jpe;*.jfif)");
    const QString png = QStringLiteral("PNG (*.png)");
    // BMP is the first filter in the dialog's list, so "pages.png" can come only from the filter
    // that was selected, not from the default one.
    QTest::newRow("no suffix: the filter's") << png << "pages" << "pages.png";
    QTest::newRow("no suffix: the filter's first") << jpeg << "pages" << "pages.jpg";
    QTest::newRow("a suffix of the filter stays") << jpeg << "pages.jpeg" << "pages.jpeg";
    QTest::newRow("a typed suffix is the teacher's") << png << "pages.bmp" << "pages.bmp";
}

void TestFileDialogs::saveNameTakesTheChosenFiltersSuffix()
{
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    KtFileDialog dialog(nullptr, QStringLiteral("export"), dir.path());
    // AcceptSave with AnyFile allows a name that does not exist yet. The temporary folder is
    // empty, so no question about overwriting can hold up the accept.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("BMP (*.bmp; *.dib)"), QStringLiteral("JPEG (*.jpg;*.jpeg;*.jpe;*.jfif)"),
                           QStringLiteral("PNG (*.png)")});
    // The filter is selected after the list is set, since it must already be in the list to be
    // found.
    dialog.selectNameFilter(filter);
    dialog.show();
    // The name typed into the dialog's own name field, then its Save button.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(typed);
    // QFileDialog declares accept as protected, so the test reaches it through the meta-object.
    // invokeMethod returns false if there is no such slot, so a failed call does not go unnoticed.
    QVERIFY(QMetaObject::invokeMethod(&dialog, "accept"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(KtFileDialog::chosenSavePath(dialog), QDir(dir.path()).filePath(chosen));
}

void TestFileDialogs::keyboardButtonStartsAfterHalfASecond()
{
    Platform::FakeProgramStarter starter;
    {
        QElapsedTimer clock;
        // The clock starts before the dialog is built, so the measured time covers the whole
        // delay. Started afterwards, it could read a little less than the delay even though the
        // dialog had waited long enough.
        clock.start();
        auto dialog = std::make_unique<KtFileDialog>();
        // The dialog is never shown in this block, so constructing it is enough to set off the
        // start. The ten seconds are only an upper limit for a slow machine: the wait ends with
        // the first recorded call.
        QTRY_COMPARE_WITH_TIMEOUT(starter.calls.size(), 1, 10000);
        QVERIFY2(clock.elapsed() >= kKeypadLauncherDelayMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(starter.calls[0].kind, QStringLiteral("startChild"));
        QCOMPARE(starter.calls[0].program, kKeypad);
        QCOMPARE(starter.calls[0].arguments, QStringList());
    }
    // Closed and gone within the half second: never started.
    starter.calls.clear();
    {
        KtFileDialog dialog;
        dialog.show();
        dialog.close();
    }
    // The dialog is already destroyed here. Without waiting out the delay, an empty list would
    // prove nothing, because a start could still be pending.
    QVERIFY(KtTests::timersDueWithinFired(kKeypadLauncherDelayMs));
    QVERIFY(starter.calls.isEmpty());
}

void TestFileDialogs::keyboardButtonEnds_data()
{
    QTest::addColumn<QString>("end");
    // The whole list of child events is compared, so one event too many also fails: after a
    // title-bar close there must be no kill following the terminate when the dialog is destroyed.
    QTest::addColumn<QStringList>("events");
    QTest::newRow("title-bar close: asked to end at once")
        << "close" << QStringList{"terminate " + kKeypad};
    QTest::newRow("Open: runs on until the dialog goes, then killed") << "accept" << QStringList{"kill " + kKeypad};
    QTest::newRow("Cancel: likewise") << "reject" << QStringList{"kill " + kKeypad};
}

void TestFileDialogs::keyboardButtonEnds()
{
    QFETCH(QString, end);
    QFETCH(QStringList, events);
    Platform::FakeProgramStarter starter;
    {
        // The inner block destroys the dialog before the events are compared, so that what its
        // destructor does to the program is counted as well.
        KtFileDialog dialog;
        dialog.show();
        // The program has to be running before the dialog ends. A dialog that ends earlier never
        // starts it, which is the case keyboardButtonStartsAfterHalfASecond covers.
        QTRY_COMPARE(starter.calls.size(), 1);
        if (end == QLatin1String("close"))
            dialog.findChild<KtToolButton*>()->click();
        else if (end == QLatin1String("accept"))
            dialog.QDialog::accept();
        else
            dialog.reject();
        QVERIFY(!dialog.isVisible());
        if (end != QLatin1String("close"))
            QVERIFY(starter.childEvents().isEmpty());
    }
    QCOMPARE(starter.childEvents(), events);
}

void TestFileDialogs::keyboardButtonRealProgram_data()
{
    QTest::addColumn<bool>("closeFirst");
    QTest::newRow("closed: asked to end") << true;
    QTest::newRow("accepted, then destroyed: killed") << false;
}

void TestFileDialogs::keyboardButtonRealProgram()
{
    QFETCH(bool, closeFirst);
    QTemporaryDir tmp;
    // The override has to be in place before programFolder is asked, so that the script is written
    // below the temporary folder.
    Platform::FoldersOverride folders(tmp.path());
    const QString folder = Platform::programFolder();
    // It writes its pid once the trap is set, so that a request to end made after the pid shows
    // is always noted.
    QVERIFY(Platform::writeStandInProgram(folder + "/" + kKeypad,
                                          "trap 'echo > keypad.term; exit 0' TERM\n"
                                          "echo $$ > keypad.pid\n"
                                          "while true; do echo >> keypad.beats; sleep 0.05; done\n"));
    // Empty as long as the file is missing or the shell has created it but not yet written the
    // number.
    auto pid = [&] {
        QFile file(folder + "/keypad.pid");
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    };
    // The empty check matters, because "/proc/" itself exists and would count as running. An ended
    // child keeps its /proc entry until its parent has collected it, so waiting for !running()
    // also waits for that.
    auto running = [&] { return !pid().isEmpty() && QFileInfo::exists("/proc/" + QString::fromLatin1(pid())); };
    {
        KtFileDialog dialog;
        dialog.show();
        QTRY_VERIFY(running());
        if (closeFirst) {
            dialog.close();
            // The dialog object is still alive here, so it is the close and not the destructor
            // that ends the program.
            QTRY_VERIFY(QFileInfo::exists(folder + "/keypad.term"));
            QTRY_VERIFY(!running());
        } else {
            dialog.QDialog::accept();
            // Still beating after the accept (a kill lets at most one beat under way through).
            const int beats = beatsOf(folder);
            // If 7 beats were counted right after the accept, the file must reach 9.
            QTRY_VERIFY_WITH_TIMEOUT(beatsOf(folder) >= beats + 2, 10000);
            QVERIFY(running());
        }
    }
    QTRY_VERIFY(!running());
    // Closed: the file is there, because the trap ran. Accepted and destroyed: it is missing, so
    // the program was killed and not asked to end.
    QCOMPARE(QFileInfo::exists(folder + "/keypad.term"), closeFirst);
}

void TestFileDialogs::colourDialogButtonsAndColour()
{
    KtColorDialog dialog(QColor(12, 150, 200));
    QCOMPARE(dialog.getColorDialog()->currentColor(), QColor(12, 150, 200));
    QCOMPARE(dialog.getColorDialog()->parent(), &dialog);
    // The chooser shows no OK and Cancel of its own, because the framed dialog supplies them in
    // the button box fetched below.
    QVERIFY(dialog.getColorDialog()->testOption(QColorDialog::NoButtons));
    // The expected caption is read from a fresh QColorDialog and not written out, so the check
    // also holds where Qt's title is translated.
    QCOMPARE(captionOf(&dialog)->text(), QColorDialog().windowTitle());
    // Only direct children are searched, so a button box inside the embedded chooser cannot be
    // picked up by mistake.
    auto* box = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(box);
    QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Yes"));
    QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    // The dialog is not shown yet, so its size and layout are settled by hand. The buttons then
    // have their real geometry when their look is checked.
    dialog.resize(dialog.sizeHint());
    dialog.layout()->activate();
    QVERIFY(looksBlack(box->button(QDialogButtonBox::Ok)));
    // The chooser's own buttons ("Pick Screen Color", "Add to Custom Colors") get the look too.
    for (QPushButton* own : dialog.getColorDialog()->findChildren<QPushButton*>())
        QVERIFY(looksBlack(own));

    for (const QString& press : {QStringLiteral("Yes"), QStringLiteral("Cancel"), QStringLiteral("close")}) {
        // exec() blocks until the dialog ends, so the press has to be arranged beforehand and
        // happens while the dialog is running. The same dialog is run three times, which also
        // shows that it can be used again after it has ended.
        WhenModalUp act([&](QWidget*) {
            if (press == QLatin1String("close"))
                dialog.findChild<KtToolButton*>()->click();
            else
                box->button(press == QLatin1String("Yes") ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        // The title band's close button gives Rejected, the same as Cancel.
        QCOMPARE(dialog.exec(), press == QLatin1String("Yes") ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }
}

void TestFileDialogs::framedDialogsDragByTheirBand()
{
    KtColorDialog dialog;
    dialog.move(50, 50);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, KtTests::kWaitMs));
    // The band reaches down to y = 24: a press there still drags the dialog, and a press at 25
    // does not.
    for (const int y : {12, 24, 25}) {
        // Read anew in each pass, because the earlier drags have moved the dialog. Opened at (50,
        // 50), it is at (80, 70) after the first pass, at (110, 90) after the second, and stays
        // there in the third.
        const QPoint start = dialog.pos();
        QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(200, y));
        dragTo(&dialog, QPoint(230, y + 20));
        QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(230, y + 20));
        QCOMPARE(dialog.pos(), y <= 24 ? start + QPoint(30, 20) : start);
    }
}

void TestFileDialogs::fontDialogBandAndButtons()
{
    KtFontDialog dialog(QFont(QStringLiteral("Arial"), 20));
    // The meta-object is Qt's own, so code that goes by class name sees a QFontDialog here,
    // whereas the file dialog answers to its own name.
    QCOMPARE(dialog.metaObject()->className(), "QFontDialog");
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    QVERIFY(grid);
    QLayoutItem* first = grid->itemAtPosition(0, 0);
    QVERIFY(first && first->layout());
    QCOMPARE(qobject_cast<KtLabel*>(first->layout()->itemAt(0)->widget())->text(), dialog.windowTitle());
    // With this constraint the dialog keeps the size its layout asks for and cannot be resized by
    // the user.
    QCOMPARE(grid->sizeConstraint(), QLayout::SetFixedSize);
    dialog.layout()->activate();
    auto* box = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(looksBlack(box->button(QDialogButtonBox::Ok)));
    QVERIFY(looksBlack(box->button(QDialogButtonBox::Cancel)));
}

void TestFileDialogs::printPreviewTitleAndSize()
{
    KtPrintPreviewDialog dialog;
    // The text is compared exactly, including the capital V.
    QCOMPARE(captionOf(&dialog)->text(), QStringLiteral("Print PreView"));
    QCOMPARE(dialog.size(), QSize(500, 500));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    // Unlike the file dialog, the preview does not stay on top of other windows.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowStaysOnTopHint));
    auto* top = qobject_cast<QVBoxLayout*>(dialog.layout());
    QVERIFY(top && top->itemAt(0)->layout());
    QCOMPARE(top->contentsMargins(), QMargins(15, 5, 15, 10));
}

void TestFileDialogs::dialogsWithAParentStayWindows_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"file", "colour", "font", "print preview"})
        QTest::newRow(kind) << kind;
}

void TestFileDialogs::dialogsWithAParentStayWindows()
{
    // Given the board as parent, a framed dialog must still be a window: as a child widget of the
    // board a modal run would show nothing and take no input.
    QFETCH(QString, kind);
    QWidget board;
    // Declared after the board and so destroyed before it. The other way round, the board would
    // delete its child first and the pointer would delete it a second time.
    std::unique_ptr<QDialog> dialog;
    if (kind == "file")
        dialog = std::make_unique<KtFileDialog>(&board, "Open");
    else if (kind == "colour")
        dialog = std::make_unique<KtColorDialog>(&board);
    else if (kind == "font")
        dialog = std::make_unique<KtFontDialog>(&board);
    else
        dialog = std::make_unique<KtPrintPreviewDialog>(&board);
    // A widget without a parent is a window whatever its flags are, so only a dialog with a parent
    // can show that the Qt::Dialog type was lost when the frameless flag was set.
    QVERIFY(dialog->isWindow());
    QCOMPARE(dialog->windowType(), Qt::Dialog);
    QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog->parentWidget(), &board);
}

KT_TEST(TestFileDialogs)
#include "TestFileDialogs.moc"
