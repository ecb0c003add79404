// The teacher's input during an export, on a real X server: a click given while the pages are
// written reaches the board once the export has ended, before its closing message, which comes
// once; nothing of it is handled between the pages or swallowed by the message.
#include "testsupport/MainWindowFixtures.h"

#include "KtTestDialogs.h"
#include "KtTestRegistry.h"
#include "core/QUIControls.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "tools/tests/XTestScreen.h"

#include "KtGuiWidget/KtMsgBox.h"

#include "canvas/Board.h"

#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QX11Info>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>

namespace {

class InputExportWindow : public FixtureMainWindow
{
public:
    using FixtureMainWindow::FixtureMainWindow;
    QString exportPath;
    std::function<void()> beforeExport;

protected:
    // The teacher's answer, and what the teacher does while the export starts.
    QString chooseExportPath(ExportDialog) override
    {
        if (beforeExport)
            beforeExport();
        return exportPath;
    }
};

// What the program had done when the board was pressed: the pictures written and the messages
// shown by then.
class PressWatch : public QObject
{
public:
    PressWatch(QString folder, const QStringList& messages) : m_folder(std::move(folder)), m_messages(messages) {}
    QList<QPair<int, int>> seen;  // (pictures, messages) at each press

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every press of the X server reaches the program's window first.
        if (event->type() == QEvent::MouseButtonPress && event->spontaneous() && watched->isWindowType())
            seen.append({QDir(m_folder).entryList({"*.png"}, QDir::Files).size(), m_messages.size()});
        return false;
    }

private:
    QString m_folder;
    const QStringList& m_messages;
};

// A round trip on the program's own connection: whatever the X server sent before its answer
// lies in the connection's queue when it returns.
void roundTrip()
{
    xcb_connection_t* connection = QX11Info::connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace

class TestExportInput : public QObject
{
    Q_OBJECT

private slots:
    void clickDuringAnExportWaitsForItsEnd();
};

void TestExportInput::clickDuringAnExportWaitsForItsEnd()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server.");
    XTestScreen xtest;
    QVERIFY(xtest.available());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    MainWindowWorld world(screen);
    world.makeWindow = [](IApplication* app) { return std::make_unique<InputExportWindow>(app); };
    world.start();
    auto* window = static_cast<InputExportWindow*>(world.window.get());
    world.showAt(screen);
    KtPageNavigationWidget* pages = window->getPageNavigationWidget();
    while (pages->pageCount() < 4)
        pages->addPage(TYPE_PAGE::WHITE_PAGE);
    window->getToolWidgetCenter()->dispatchTool(static_cast<int>(QUIControls::Select));
    const QString folder = world.dir.filePath("export/lesson");
    window->exportPath = folder + ".png";
    window->beforeExport = [&] {
        xtest.queueClick(window->getBoard()->mapToGlobal(QPoint(700, 400)));
        roundTrip();
    };

    MessageBoxAnswers boxes({QMessageBox::Ok});
    PressWatch watch(folder, boxes.texts);
    qApp->installEventFilter(&watch);
    window->onExportPicture();
    qApp->removeEventFilter(&watch);

    QCOMPARE(boxes.texts, QStringList{"Sprel Pro V2.0|Export Successful."});
    QCOMPARE(QDir(folder).entryList({"*.png"}, QDir::Files).size(), 4);
    // The click, after every page and before the message.
    QCOMPARE(watch.seen, (QList<QPair<int, int>>{{4, 0}}));
}

KT_TEST(TestExportInput)
#include "TestExportInput.moc"
