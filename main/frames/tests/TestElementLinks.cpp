// Links, sounds and resources of the selection frames: following each kind of link (scheme rule,
// the file beside the package, files that must not be opened, pages the document lacks), the link
// dialog's fields, attaching and removing a sound, and saving an element into the resource library.

#include "KtTestRegistry.h"
#include "frames/CustomizedElementFrame.h"
#include "frames/CustomizedSceneElementFrame.h"
#include "frames/ElementLinkCommands.h"
#include "frames/FrameUtils.h"
#include "frames/KtElementLinkPropertyWidget.h"
#include "frames/KtElementSoundPropertyWidget.h"
#include "ktpageresourcewidget/KtSavetoResources.h"
#include "testsupport/MainWindowFixtures.h"
#include "utils/tests/DesignScreen.h"
#include "widget/KtTimeMsgBox.h"

#include "canvas/Board.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/RectangleFigureElement.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"

#include "platform/FakeAudioInputDevices.h"
#include "platform/FakeProgramStarter.h"
#include "platform/FakeSoundPlayer.h"
#include "platform/FakeSoundRecorder.h"
#include "platform/FakeTouchKeyboard.h"
#include "platform/Folders.h"

#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtPushButton.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// A shown main board with two pages and the board program's frame.
struct LinkWorld
{
    // Members are built in declaration order, not in the order of this list, so dir exists by the
    // time folders takes its path from it. The body then sets up two pages, the frame in select
    // mode and one selected rectangle.
    LinkWorld()
        : design(QRect(0, 0, 1920, 1080))
        , folders(dir.path())
        , board(Q_CANVAS_ENUM::SceneDisplay_Main)
    {
        board.resize(1200, 800);
        for (int i = 0; i < 2; ++i) {
            auto* slide = new Slide;
            slide->setSceneRect(0, 0, 1200, 800);
            board.insert(slide, i == 0);
        }
        frame = new CustomizedElementFrame(&board);
        frame->showFrame(false);
        board.setElementFrame(frame);
        board.setMode(Q_CANVAS_ENUM::Mode_Select);
        board.show();
        element = new RectangleFigureElement;
        element->setRect(0, 0, 200, 100);
        element->setPos(100, 100);
        board.currentSlide()->add(element, false);
        // The frame's commands take no element argument; the tests call them straight away and
        // expect them to act on this selection.
        board.setSelected(element, true);
        // Plays the board program's part: answers where a linked file would lie inside the
        // package. Only the file name is kept, so "C:/Lessons/setup.sh" becomes packageFolder +
        // "/setup.sh". The answer comes back through the out reference, so the connection must be
        // direct: the slot has to finish before the emit returns.
        QObject::connect(frame, &CustomizedElementFrame::sgLinkFileInKTFPath, frame,
                         [this](const QString& source, QString& out) {
                             out = packageFolder + QLatin1Char('/') + QFileInfo(source).fileName();
                         }, Qt::DirectConnection);
    }

    // Writes a file under the temporary folder and returns its full path, or an empty string when
    // it cannot be opened. Callers that depend on the file check for the empty result.
    QString writeFile(const QString& name, const QByteArray& content, bool executable = false)
    {
        const QString path = dir.filePath(name);
        // QFile::open does not create folders, so names such as "teacher/worksheet.pdf" need their
        // parent made first.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(content);
        file.close();
        // The execute bit is added to the permissions the file already has, so it stays readable
        // and writable for its owner.
        if (executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    }
    // Filters the recorded starter calls down to those of kind "open". The list grows over the
    // whole life of the world, so a second step in the same test must compare against what the
    // first one already opened.
    QStringList opened() const
    {
        QStringList documents;
        for (const auto& call : starter.calls)
            if (call.kind == QLatin1String("open"))
                documents.append(call.program);
        return documents;
    }

    DesignScreen design;
    // Must stay above folders and packageFolder, which take their paths from it while being
    // initialised. Being declared earlier it is also destroyed later, so the folder outlives the
    // board and the fakes.
    QTemporaryDir dir;
    Platform::FoldersOverride folders;
    Platform::FakeProgramStarter starter;
    Platform::FakeTouchKeyboard keyboard;
    Platform::FakeSoundPlayers players;
    Platform::FakeSoundRecorders recorders;
    Platform::FakeAudioInputDevices devices{QList<Platform::AudioInputDevice>{{"Microphone (USB Audio)", "USB Audio"}}};
    Board board;
    CustomizedElementFrame* frame = nullptr;
    RectangleFigureElement* element = nullptr;
    // Only a path at first: the folder comes into being when a test writes a file with a
    // "package/" name.
    QString packageFolder = dir.filePath(QStringLiteral("package"));
};

// A link dialog whose file chooser gives the test's answer.
class AnsweredLinkDialog : public KtElementLinkPropertyWidget
{
public:
    using KtElementLinkPropertyWidget::KtElementLinkPropertyWidget;
    // An empty optional stands for a cancelled chooser, a string for the path that was picked.
    std::optional<QString> answer;
    // Clicks the first home button, the one for a file link. The call is direct within one thread,
    // so the choice has been handled when this returns.
    void chooseFile() { QMetaObject::invokeMethod(homeButtons().first(), "click"); }

protected:
    std::optional<QString> chooseLinkedFile() override { return answer; }
};

// A shown link dialog on a plain board widget, editing one rectangle.
struct DialogWorld
{
    DialogWorld()
    {
        dialog.setElement(&element);
        board.show();
        dialog.show();
    }
    // Home buttons by index: 0 links a file, 1 a web address, 2 a page. Each click is handled
    // before this returns.
    void choose(int homeButton) { QMetaObject::invokeMethod(dialog.homeButtons().at(homeButton), "click"); }

    DesignScreen design{QRect(0, 0, 1920, 1080)};
    Platform::FakeTouchKeyboard keyboard;
    QWidget board;
    AnsweredLinkDialog dialog{&board};
    RectangleFigureElement element;
    // Declared after dialog because a spy connects to its object on construction. It counts
    // sgClose, which the tests expect after a link was stored or deleted, not after the close
    // button.
    QSignalSpy closed{&dialog, &KtElementLinkPropertyWidget::sgClose};
};

// Reports whether the message bubble is up and hides it in the same step. The bubble is a single
// shared instance, so tests also call this with the result ignored, just to clear one left by an
// earlier step before they check for a new one.
bool bubbleShown()
{
    const bool shown = KtTimeMsgBox::instance()->isVisible();
    KtTimeMsgBox::instance()->hide();
    return shown;
}

} // namespace

// Qt Test runs the private slots in declaration order and feeds each row of a "_data" slot to the
// test of the same name. The class holds no state: tests that need a board or a dialog build their
// own world, so none depends on what another left behind.
class TestElementLinks : public QObject
{
    Q_OBJECT

private slots:
    void webAddress_data();
    void webAddress();
    void followingAWebLink();
    void followingAFileLink_data();
    void followingAFileLink();
    void anExecutableBesideThePackageOpensNothing();
    void followingAPageLink_data();
    void followingAPageLink();
    void pageField_data();
    void pageField();
    void deleteLinkAndClosing();
    void webAndFileLinks();
    void linkDialogBesideTheBar();
    void soundFromTheFrame();
    void pictureWhoseFileIsGone();
    void resourcesThatCannotBeSaved();
    void theSceneFrameOfAText();
};

void TestElementLinks::webAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("opened");
    QTest::newRow("no scheme") << "example.org/maths" << "http://example.org/maths";
    QTest::newRow("http") << "http://example.org" << "http://example.org";
    QTest::newRow("https") << "https://example.org" << "https://example.org";
    QTest::newRow("capital scheme gets a prefix") << "HTTP://example.org" << "http://HTTP://example.org";
}

void TestElementLinks::webAddress()
{
    QFETCH(QString, typed);
    QFETCH(QString, opened);
    QCOMPARE(ElementLinkCommands::webAddress(typed), opened);
}

void TestElementLinks::followingAWebLink()
{
    LinkWorld w;
    // The link keeps the address as typed; the scheme is added only when the link is followed,
    // which is why the opened address differs from the stored one.
    w.element->setLinkAction(Q_CANVAS_ENUM::ActionType_LinkWebsite, QStringLiteral("example.org"));
    w.frame->onExecuteLink();
    QCOMPARE(w.opened(), QStringList{"http://example.org"});
    // An address the URL parser rejects opens nothing and says so.
    bubbleShown();
    w.element->setLinkAction(Q_CANVAS_ENUM::ActionType_LinkWebsite, QStringLiteral("[::1"));
    w.frame->onExecuteLink();
    // Still the one document from the first link, so the rejected address added no call.
    QCOMPARE(w.opened().size(), 1);
    QVERIFY(bubbleShown());
}

void TestElementLinks::followingAFileLink_data()
{
    QTest::addColumn<bool>("atStoredPath");
    QTest::addColumn<bool>("besidePackage");
    QTest::addColumn<QString>("opens");  // "stored", "beside" or ""
    // Both copies exist in this row, which proves the order of the search: the stored path wins
    // and the file beside the package is only a fallback.
    QTest::newRow("where it was stored") << true << true << "stored";
    QTest::newRow("moved with the package") << false << true << "beside";
    QTest::newRow("gone in both places") << false << false << "";
}

void TestElementLinks::followingAFileLink()
{
    QFETCH(bool, atStoredPath);
    QFETCH(bool, besidePackage);
    QFETCH(QString, opens);
    LinkWorld w;
    // Only the path is built here. Whether a file stands there depends on the row, while the link
    // always stores this path.
    const QString stored = w.dir.filePath(QStringLiteral("teacher/worksheet.pdf"));
    if (atStoredPath)
        QVERIFY(!w.writeFile(QStringLiteral("teacher/worksheet.pdf"), "%PDF-1.4\n").isEmpty());
    const QString beside = w.packageFolder + QStringLiteral("/worksheet.pdf");
    if (besidePackage)
        QVERIFY(!w.writeFile(QStringLiteral("package/worksheet.pdf"), "%PDF-1.4\n").isEmpty());
    w.element->setLinkAction(Q_CANVAS_ENUM::ActionType_LinkToFile, stored);
    // Clears a bubble left by an earlier row, so the check at the end sees only what this link
    // caused.
    bubbleShown();
    w.frame->onExecuteLink();
    const QStringList expected = opens == "stored" ? QStringList{stored}
                                 : opens == "beside" ? QStringList{beside}
                                                     : QStringList{};
    QCOMPARE(w.opened(), expected);
    // The bubble and an opened document exclude each other: it appears just in the row where
    // neither place has the file.
    QCOMPARE(bubbleShown(), opens.isEmpty());
}

// A document from anyone links a program beside itself: one tap must not run it.
void TestElementLinks::anExecutableBesideThePackageOpensNothing()
{
    LinkWorld w;
    // The four files differ in what marks them as a program: a script with the execute bit, a
    // script line under a harmless ".txt" name without the bit, a desktop entry with neither, and
    // a binary with the bit but no suffix. A check on suffix or permission alone would miss at
    // least one.
    QVERIFY(!w.writeFile(QStringLiteral("package/setup.sh"), "#!/bin/sh\nrm -rf ~\n", true).isEmpty());
    QVERIFY(!w.writeFile(QStringLiteral("package/notes.txt"), "#!/bin/sh\necho hi\n").isEmpty());
    QVERIFY(!w.writeFile(QStringLiteral("package/run.desktop"), "[Desktop Entry]\nExec=xterm\n").isEmpty());
    // The literal is split because a hex escape takes in every hex digit that follows; written
    // together, the E would become part of the escape.
    QVERIFY(!w.writeFile(QStringLiteral("package/tool"), "\x7f" "ELF", true).isEmpty());
    for (const QString& name : QStringList{"setup.sh", "notes.txt", "run.desktop", "tool"}) {
        // The test creates nothing at the stored path, so the lookup moves on to the file of the
        // same name in the package folder.
        w.element->setLinkAction(Q_CANVAS_ENUM::ActionType_LinkToFile, QStringLiteral("C:/Lessons/") + name);
        // Set up before the link is followed, since the message box has to be answered while that
        // call is still running. A new object for each file keeps the count of texts at one per
        // round.
        MessageBoxAnswers answers({QMessageBox::Ok});
        w.frame->onExecuteLink();
        QVERIFY2(w.opened().isEmpty(), qPrintable(name));
        QCOMPARE(answers.texts.size(), 1);
        QVERIFY(answers.texts.first().contains(QStringLiteral("program or a script")));
    }
    // The counterpart to the loop: a picture in the same folder gets an empty reason, so the
    // refusal rests on the file itself and not on where it lies.
    QVERIFY(ElementLinkCommands::whyNotOpenable(w.writeFile(QStringLiteral("package/photo.png"), "\x89PNG")).isEmpty());
}

// Page numbers in links count from 1. LinkWorld has two pages, so 2 is the last valid number and 3
// the first one past the end.
void TestElementLinks::followingAPageLink_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("goes");
    QTest::newRow("the second of two") << 2 << true;
    QTest::newRow("past the last page") << 3 << false;
}

void TestElementLinks::followingAPageLink()
{
    QFETCH(int, page);
    QFETCH(bool, goes);
    LinkWorld w;
    QSignalSpy pages(w.frame, &CustomizedElementFrame::gotoPage);
    w.element->setLinkAction(Q_CANVAS_ENUM::ActionType_LinkToPage, page);
    bubbleShown();
    w.frame->onExecuteLink();
    // The frame only asks for the page through the signal; the spy shows that a missing page is
    // stopped before the signal is sent.
    QCOMPARE(pages.count(), goes ? 1 : 0);
    if (goes)
        QCOMPARE(pages.first().first().toInt(), page);
    QCOMPARE(bubbleShown(), !goes);
}

// Accepted are whole numbers from 1 to 100 after trimming. Since 0 is itself refused, it can
// double as the mark for "nothing stored" in the second column.
void TestElementLinks::pageField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");  // 0: nothing stored, the page stays open
    QTest::newRow("spaces around") << " 12 " << 12;
    QTest::newRow("100 is taken") << "100" << 100;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("past 100") << "101" << 0;
    QTest::newRow("letters") << "twelve" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestElementLinks::pageField()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    DialogWorld w;
    KtElementLinkPropertyWidget& dialog = w.dialog;
    RectangleFigureElement& element = w.element;
    // The number page is reached through its home button, as a user would reach it. The dialog
    // stands on a plain widget without pages, so 100 is judged by the field's range alone; a page
    // the document lacks is found only on following the link.
    w.choose(2);
    QCOMPARE(dialog.stackedWidget()->currentIndex(), int(KtElementLinkPropertyWidget::PageNumberPage));
    dialog.pageField()->setText(typed);
    dialog.pageOkButton()->click();
    if (stored == 0) {
        QCOMPARE(element.linkActionType(), int(Q_CANVAS_ENUM::ActionType_None));
        QVERIFY(dialog.isVisible());
        // A refused entry stays in the field exactly as typed, so it can be corrected instead of
        // entered again.
        QCOMPARE(dialog.pageField()->text(), typed);
        QCOMPARE(w.closed.count(), 0);
    } else {
        QCOMPARE(element.linkActionType(), int(Q_CANVAS_ENUM::ActionType_LinkToPage));
        // The type is checked apart from the value because toInt() would also turn the string "12"
        // into 12 and hide a link stored as text.
        QCOMPARE(element.linkActionValue().type(), QVariant::Int);
        QCOMPARE(element.linkActionValue().toInt(), stored);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(w.closed.count(), 1);
    }
}

void TestElementLinks::deleteLinkAndClosing()
{
    DialogWorld w;
    KtElementLinkPropertyWidget& dialog = w.dialog;
    RectangleFigureElement& element = w.element;
    QSignalSpy& closed = w.closed;
    // A dialog without an element is allowed and has nothing to delete.
    dialog.setElement(nullptr);
    QVERIFY(!dialog.deleteButton()->isEnabled());
    element.setLinkAction(Q_CANVAS_ENUM::ActionType_LinkToPage, 2);
    // The link was set while the dialog held no element, so the element is handed over again for
    // the button state to be worked out from its link.
    dialog.setElement(&element);
    QVERIFY(dialog.deleteButton()->isEnabled());
    // A page chosen and closed with the close button changes nothing and writes nothing.
    w.choose(1);
    // Entering the web address page toggles the touch keyboard once.
    QCOMPARE(w.keyboard.toggles, 1);
    dialog.closeButton()->click();
    QVERIFY(!dialog.isVisible());
    // No sgClose here: the signal tells the owner that the link changed, and closing by this
    // button changed nothing.
    QCOMPARE(closed.count(), 0);
    // Shown again it starts on its first page; "Delete Link" removes the link and closes.
    dialog.show();
    QCOMPARE(dialog.stackedWidget()->currentIndex(), int(KtElementLinkPropertyWidget::HomePage));
    dialog.deleteButton()->click();
    QCOMPARE(element.linkActionType(), int(Q_CANVAS_ENUM::ActionType_None));
    QCOMPARE(closed.count(), 1);
    // The same element once more, now without a link, to show that the delete button follows the
    // link and not merely the presence of an element.
    dialog.setElement(&element);
    QVERIFY(!dialog.deleteButton()->isEnabled());
}

void TestElementLinks::webAndFileLinks()
{
    DialogWorld w;
    AnsweredLinkDialog& dialog = w.dialog;
    RectangleFigureElement& element = w.element;
    QSignalSpy& closed = w.closed;
    w.choose(1);
    // Spaces alone count as empty after trimming: nothing is stored and the dialog does not close.
    dialog.urlField()->setText(QStringLiteral("   "));
    dialog.webOkButton()->click();
    QCOMPARE(closed.count(), 0);
    dialog.urlField()->setText(QStringLiteral("  example.org/fractions "));
    dialog.webOkButton()->click();
    // Stored trimmed but without a scheme, which leaves the prefix to the moment the link is
    // followed.
    QCOMPARE(element.linkActionValue().toString(), QStringLiteral("example.org/fractions"));
    QCOMPARE(closed.count(), 1);

    // A cancelled chooser leaves the dialog open on its first page and the link as it was.
    dialog.show();
    // The web link from the first half is still on the element, so a cancelled choice that cleared
    // or replaced the link would show.
    dialog.answer = std::nullopt;
    dialog.chooseFile();
    QVERIFY(dialog.isVisible());
    QCOMPARE(element.linkActionType(), int(Q_CANVAS_ENUM::ActionType_LinkWebsite));
    dialog.answer = QStringLiteral("/home/teacher/worksheet.pdf");
    dialog.chooseFile();
    QCOMPARE(element.linkActionType(), int(Q_CANVAS_ENUM::ActionType_LinkToFile));
    QCOMPARE(element.linkActionValue().toString(), QStringLiteral("/home/teacher/worksheet.pdf"));
    // One close for the web link and one for the file; the blank address and the cancelled chooser
    // added none.
    QCOMPARE(closed.count(), 2);
}

void TestElementLinks::linkDialogBesideTheBar()
{
    LinkWorld w;
    QSignalSpy written(w.frame, &CustomizedElementFrame::sgItemPropertyChanged);
    w.frame->onLinkToObject();
    KtElementLinkPropertyWidget* dialog = w.frame->linkDialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->parentWidget(), &w.board);
    // At the bar's top-right corner, pulled back onto the screen.
    const QPoint corner = w.frame->buttonBar()->mapToGlobal(QPoint(w.frame->buttonBar()->width(), 0));
    // The expected place is computed, not written down: an invisible widget with the same parent
    // and size is put at the same corner and pulled onto the screen by ensureVisible. Sharing the
    // parent matters because pos() is relative to it.
    QWidget probe(&w.board);
    probe.resize(dialog->size());
    probe.move(w.board.mapFromGlobal(corner));
    ensureVisible(&probe);
    QCOMPARE(dialog->pos(), probe.pos());
    // The cast gives both sides the same type, which QCOMPARE requires.
    QCOMPARE(dialog->element(), static_cast<IElement*>(w.element));
    QMetaObject::invokeMethod(dialog->homeButtons().at(2), "click");
    dialog->pageField()->setText(QStringLiteral("2"));
    dialog->pageOkButton()->click();
    // The new link reaches the page's file and the bar offers it.
    QCOMPARE(written.count(), 1);
    // isHidden() asks only for the button's own state, whereas isVisible() would also depend on
    // its parents being on screen.
    QVERIFY(!w.frame->linkButton()->isHidden());
    w.frame->onLinkToObject();
    QCOMPARE(w.frame->linkDialog(), dialog);  // made once, reused
}

void TestElementLinks::soundFromTheFrame()
{
    LinkWorld w;
    const QString bell = w.writeFile(QStringLiteral("bell.wav"), "RIFF....WAVE");
    QString attachedCopy = w.dir.filePath(QStringLiteral("copy.wav"));
    bool copyWorks = true;
    // Stands in for the program that copies the sound into the document. The result goes back
    // through ok, and copyWorks is captured by reference so that the test can make a later copy
    // fail without connecting again.
    connect(w.frame, &CustomizedElementFrame::sgAttachSoundFile, w.frame,
            [&](IElement* element, QString, bool* ok) {
                *ok = copyWorks;
                if (copyWorks)
                    element->setSoundFilePath(attachedCopy);
            });
    connect(w.frame, &CustomizedElementFrame::sgCancelSoundFile, w.frame,
            [](IElement* element) { element->setSoundFilePath(QString()); });
    QSignalSpy written(w.frame, &CustomizedElementFrame::sgItemPropertyChanged);
    // Set directly on the element, not through the frame, so no property change is counted yet.
    w.element->setSoundFilePath(bell);
    w.frame->onPlaySound();
    QVERIFY(w.frame->isPlaying());
    // Opening the sound dialog stops the sound first.
    w.frame->onSound();
    QVERIFY(!w.frame->isPlaying());
    KtElementSoundPropertyWidget* dialog = w.frame->soundDialog();
    QVERIFY(dialog && dialog->isVisible());
    // Emitting the dialog's own signal skips the file chooser and goes straight to the frame's
    // handling of a chosen file.
    emit dialog->sgInsertSoundFile(bell);
    QCOMPARE(w.element->soundFilePath(), attachedCopy);
    QCOMPARE(written.count(), 1);
    // A copy that fails keeps the sound and tells the teacher.
    copyWorks = false;
    bubbleShown();
    emit dialog->sgInsertSoundFile(w.dir.filePath(QStringLiteral("gone.wav")));
    // The handler left the path alone when the copy failed, and the frame must not clear it or put
    // the chosen path in its place.
    QCOMPARE(w.element->soundFilePath(), attachedCopy);
    QVERIFY(bubbleShown());
    emit dialog->sgCancelSoundFile();
    QVERIFY(w.element->soundFilePath().isEmpty());
    QVERIFY(w.frame->playButton()->isHidden());
    // The first insert accounts for one; the failed copy and the removal together add the other
    // two.
    QCOMPARE(written.count(), 3);
}

namespace {

// Answers the save-to-library dialog with a name once it is up.
void nameInLibrary(const QString& name)
{
    // Has to be called before the command that opens the dialog, because that command blocks until
    // the dialog closes. The timer then fires inside the dialog's own event loop. If the dialog is
    // not yet the active modal widget, the function queues itself again. The name is captured by
    // value, as the caller's string may be gone by then.
    QTimer::singleShot(0, [name] {
        auto* dialog = qobject_cast<KtSavetoResources*>(QApplication::activeModalWidget());
        if (!dialog) {
            nameInLibrary(name);
            return;
        }
        dialog->nameEdit()->setText(name);
        dialog->okButton()->click();
    });
}

} // namespace

void TestElementLinks::pictureWhoseFileIsGone()
{
    LinkWorld w;
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QString file = w.dir.filePath(QStringLiteral("apple.png"));
    QVERIFY(image.save(file));
    // Built while the file still exists, so the element has its picture before the file is removed
    // below.
    auto* picture = new PictureElemnt(file);
    w.board.currentSlide()->add(picture, false);
    w.board.setSelected(picture, true);
    QVERIFY(QFile::remove(file));
    QSignalSpy changed(w.frame, &CustomizedElementFrame::sgResourceChange);
    // Queued first: the next call does not return until the dialog has been answered.
    nameInLibrary(QStringLiteral("apple"));
    w.frame->onAddToResource();
    // No "MyResources" folder yet: it is made, and the picture is saved from the page.
    const QString saved = Platform::dataLocation() + QStringLiteral("/MyResources/Camera/apple.png");
    // The typed name "apple" ends up as apple.png in the Camera folder of the library.
    QVERIFY(QFile::exists(saved));
    // Size and colour are both checked because a file that merely exists could be empty or hold a
    // different picture.
    QCOMPARE(QImage(saved).size(), QSize(40, 30));
    QCOMPARE(QImage(saved).pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(changed.count(), 1);
}

void TestElementLinks::resourcesThatCannotBeSaved()
{
    LinkWorld w;
    QSignalSpy changed(w.frame, &CustomizedElementFrame::sgResourceChange);
    // Not a picture, video or sound: nothing is asked.
    w.frame->onAddToResource();
    QVERIFY(!QApplication::activeModalWidget());
    // Nothing beside a gone file and no picture: reported, and the personal tab is not told.
    const Status gone = ElementLinkCommands::saveToResources(w.dir.filePath(QStringLiteral("clip.mp4")), nullptr,
                                                             w.dir.filePath(QStringLiteral("lib/clip.mp4")));
    QVERIFY(!gone);
    QVERIFY(gone.error().contains(QStringLiteral("gone")));
    // A name taken in the meantime is never overwritten.
    const QString source = w.writeFile(QStringLiteral("song.mp3"), "ID3");
    const QString taken = w.writeFile(QStringLiteral("lib/song.mp3"), "old");
    // The source exists this time, so the failure can only come from the target name already being
    // in use.
    QVERIFY(!ElementLinkCommands::saveToResources(source, nullptr, taken));
    QFile kept(taken);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // A failed status alone would not prove the old file untouched, so its content is read back.
    QCOMPARE(kept.readAll(), QByteArray("old"));
    QCOMPARE(changed.count(), 0);
}

// A text is framed by its page's scene frame, which carries the same commands.
void TestElementLinks::theSceneFrameOfAText()
{
    LinkWorld w;
    Slide* page = w.board.currentSlide();
    // Set on the page before the text is added and selected, so that selecting the text attaches
    // this frame to it, as the check of currentItem() confirms.
    auto* frame = new CustomizedSceneElementFrame(false, &w.board, nullptr);
    page->setSceneElementFrame(frame);
    auto* text = new TextElement;
    text->setPlainText(QStringLiteral("Volcanoes"));
    text->setPos(300, 300);
    page->add(text, false);
    w.board.setSelected(text, true);
    QCOMPARE(frame->currentItem(), static_cast<QGraphicsItem*>(text));

    QSignalSpy pages(frame, &CustomizedSceneElementFrame::gotoPage);
    QSignalSpy written(frame, &CustomizedSceneElementFrame::sgItemPropertyChanged);
    frame->onLinkToObject();
    KtElementLinkPropertyWidget* dialog = frame->linkDialog();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(frame->buttonBar());  // built for the dialog to stand beside
    QMetaObject::invokeMethod(dialog->homeButtons().at(2), "click");
    dialog->pageField()->setText(QStringLiteral("2"));
    dialog->pageOkButton()->click();
    QCOMPARE(written.count(), 1);
    QVERIFY(!frame->linkButton()->isHidden());
    // Follows the link the dialog has just stored: page 2 exists in LinkWorld, so the signal goes
    // out with 2.
    frame->onExecuteLink();
    QCOMPARE(pages.count(), 1);
    QCOMPARE(pages.first().first().toInt(), 2);

    // Its sound plays from its own button and stops when the sound dialog opens.
    text->setSoundFilePath(w.writeFile(QStringLiteral("bell.wav"), "RIFF....WAVE"));
    frame->onPlaySound();
    QVERIFY(frame->isPlaying());
    frame->onSound();
    QVERIFY(!frame->isPlaying());
    QVERIFY(frame->soundDialog() && frame->soundDialog()->isVisible());
    // Takes the program's part in removing a sound: the frame passes the request on and this
    // handler empties the path.
    connect(frame, &CustomizedSceneElementFrame::sgCancelSoundFile, frame,
            [](IElement* element) { element->setSoundFilePath(QString()); });
    emit frame->soundDialog()->sgCancelSoundFile();
    QVERIFY(text->soundFilePath().isEmpty());
    // With the path empty there is nothing to play, so the frame must also withdraw the button.
    QVERIFY(frame->playButton()->isHidden());
}

KT_TEST(TestElementLinks)
#include "TestElementLinks.moc"
