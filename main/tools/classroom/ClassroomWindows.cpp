#include "tools/classroom/ClassroomWindows.h"

#include "pen/DrawingStateMgr.h"
#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "tools/PagePicture.h"
#include "utils/ScreenScale.h"
#include "KtSvgTransformPng.h"
#include "widget/KtTimeMsgBox.h"

#include "ClassroomServices.h"
#include "KtChosePeople.h"
#include "KtChosePeopleSetting.h"
#include "KtGuiWidget/KtMsgBox.h"
#include "KtScoreBoard.h"

#include <QCoreApplication>
#include <QImage>
#include <QMessageBox>
#include <QPointer>

namespace {

QString tips()
{
    return QCoreApplication::translate("KtChosePeopleSetting", "Tips");
}

// The picture beside the window, as the tool programs' pictures go.
template <class Window>
void putBeside(IApplication* app, FileService* files, Window& window, const QImage& picture)
{
    const QPoint beside =
        PagePicture::besideWindow(window.frameGeometry(), PagePicture::shownSize(app, picture.size()));
    if (!files && app)
        files = app->getFileService();
    PagePicture::putAt(app, files, picture, beside, true);
}

// A new window whose pictures go beside it.
template <class Window>
Window* takingPictures(Window* window, IApplication* app, FileService* files)
{
    QPointer<Window> guarded(window);
    window->setPictureTaker([app, files, guarded](const QImage& picture) {
        if (guarded)
            putBeside(app, files, *guarded, picture);
    });
    return window;
}

// The board's window mode is 0 while the roster is chosen and read, and comes back on every way
// out of the import.
class WindowModeScope
{
public:
    WindowModeScope() : m_saved(DrawingStateMgr::instance()->windowMode()) { DrawingStateMgr::instance()->setWindowMode(0); }
    ~WindowModeScope() { DrawingStateMgr::instance()->setWindowMode(m_saved); }
    WindowModeScope(const WindowModeScope&) = delete;
    WindowModeScope& operator=(const WindowModeScope&) = delete;

private:
    int m_saved;
};

} // namespace

namespace ClassroomWindows {

void installBoardServices()
{
    Vorin::Common::ClassroomServices& services = Vorin::Common::classroomServices();
    services.rule = boardScreenRule();
    services.svg = [](const QString& path, const QSize& size) {
        return KtSvgTransformPng::instance()->toPixmap(path, size);
    };
    // Without a parent: the box sets its own window flags, which would make it a child of one.
    services.tell = [](const QString& text, QWidget*) {
        ModalDialogScope modal;
        KtMsgBox::showMsg(text, tips(), KtMsgBox::OkOnly);
    };
    services.ask = [](const QString& question) {
        ModalDialogScope modal;
        return KtMsgBox::showMsg(question, tips(), KtMsgBox::YesNo) == QMessageBox::Yes;
    };
    services.bubble = [](const QString& text) { KtTimeMsgBox::instance()->showMessage(text, -1000, -1000); };
    services.quit = nullptr;
}

KtChosePeople* makePickStudent(IApplication* app, QWidget* parent, FileService* files)
{
    installBoardServices();
    auto* window = takingPictures(new KtChosePeople(PickVariant::Board, parent), app, files);
    window->settingsPanel()->setImportScope([] { return std::make_shared<WindowModeScope>(); });
    return window;
}

KtScoreBoard* makeScoreBoard(IApplication* app, QWidget* parent, FileService* files)
{
    installBoardServices();
    return takingPictures(new KtScoreBoard(ScoreVariant::Board, parent), app, files);
}

} // namespace ClassroomWindows
