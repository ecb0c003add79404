// Requests of the board, its elements and the element frames that need the main window's panels
// or services.

#include "mainwindow/MainWindow.h"

#include "frames/CustomizedElementFrame.h"
#include "frames/CustomizedSceneElementFrame.h"
#include "core/IApplication.h"
#include "mainwindow/MainWindowLog.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "service/FileService.h"
#include "service/KtVideoInfo.h"
#include "service/SlideService.h"
#include "widget/KtTimeMsgBox.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/KrivoIntermediateElement.h"
#include "canvas/KrivoPictureElement.h"
#include "canvas/KrivoVideoElement.h"
#include "canvas/MediaDetail.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"
#include "canvas/WebWidgetElement.h"

#include <QPointer>
#include <QRegularExpression>

namespace {

// Board and element requests are turned into calls on the main window's panels and services,
// reached through m_pApp, and dropped when the service or object they need is absent. The longest
// path runs from a file chosen in a placeholder to a finished element: a picture is swapped in at
// once, a video after its details have been probed. Both end in replaceKrivoPlaceholder, which
// works through the board's selection and so needs the page to be the current one.
constexpr int kOpaque = 255;

// A language id as the settings hold it ("1033"): digits only, so that it can stand in a script
// as a number and nothing else.
bool isLanguageId(const QString& id)
{
    // Built on the first call and shared afterwards. "1033" passes; an empty id, "-1", "10a" or
    // eleven digits do not.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    return digits.match(id).hasMatch();
}

} // namespace

void MainWindow::onSetBackgroundImage(IElement* elem)
{
    // Null when the signal did not come from an element frame; the background is still set then,
    // and just the hiding of the frame is skipped.
    auto* frame = qobject_cast<CustomizedElementFrame*>(sender());
    auto* picture = dynamic_cast<PictureElemnt*>(elem);
    if (!picture || picture->type() != Q_CANVAS_ENUM::ElementType_Image)
        return;
    Slide* slide = m_pBoard->currentSlide();
    SlideService* slides = m_pApp ? m_pApp->getSlideService() : nullptr;
    if (!slide || !slides)
        return;
    if (frame) {
        frame->showFrame(false);
        frame->setItemGroupVisible(false);
    }
    // The panel gets the path before onRefreshInfo runs, so the refresh can already use it.
    m_pPagePropertyWidget->m_strBackgroundImagePath = picture->imageSource();
    slides->changeSlideBackground(picture->imageSource(), false, kOpaque, false, elem, true);
    m_pPagePropertyWidget->onRefreshInfo();
    // Removal comes last because the calls above still read the picture's source and pass elem on.
    slide->remove(elem, false);
}

void MainWindow::onChangeBackgroundColor(QColor color)
{
    if (SlideService* slides = m_pApp ? m_pApp->getSlideService() : nullptr)
        slides->setBackgroundColor(color, false);
}

void MainWindow::onAxFlashNotSetup()
{
    KtTimeMsgBox::instance()->showMessage(tr("Please setup flash plug-in"), -1000, -1000);
}

void MainWindow::onWebWidgetLoadCompleted(WebWidgetElement* element)
{
    if (!element)
        return;
    // The id is put into a script: anything but a number could run as code in the page.
    if (!isLanguageId(m_strRecognitionLanguage)) {
        qCWarning(lcMainWindow) << "The language setting" << m_strRecognitionLanguage
                                << "is no language number; the web page was not told the language.";
        return;
    }
    // With the setting "1033" the page runs setLanguage(1033), a bare number without quotes.
    element->evaluateJavascript(QStringLiteral("setLanguage(%0)").replace(QLatin1String("%0"), m_strRecognitionLanguage));
}

void MainWindow::on_outputDebugText_Slot(QString)
{
}

void MainWindow::onNewWhiteSlideOnImport()
{
    if (KtPageNavigationWidget* navigator = getPageNavigationWidget())
        navigator->addPage(TYPE_PAGE::WHITE_PAGE);
}

void MainWindow::onResourceChanged()
{
    if (m_pPageResourceWidget)
        m_pPageResourceWidget->refreshMySources();
}

// The placeholder is known only through sender(), so a direct call outside a signal finds none and
// does nothing.
void MainWindow::onKrivoItermediateFileSelected(QString fileName)
{
    Slide* slide = m_pBoard->currentSlide();
    auto* placeholder = qobject_cast<KrivoIntermediateElement*>(sender());
    if (!slide || !placeholder || placeholder->scene() != slide)
        return;
    const int fileType = placeholder->getSelectedFileType();
    if (fileType == Q_CANVAS_ENUM::KrivoFile_Picture) {
        // The lambda runs inside replaceKrivoPlaceholder, after the placeholder has been deleted,
        // so it takes its place and size from area and not from the placeholder.
        replaceKrivoPlaceholder(placeholder, slide, [fileName](const QRectF& area) -> IElement* {
            auto* picture = new KrivoPictureElement(fileName);
            picture->setPos(area.topLeft());
            // The casts cut off fractions: an area 320.7 wide gives a picture 320 wide.
            picture->resize(int(area.width()), int(area.height()), false);
            picture->setInteractive(true);
            return picture;
        });
        return;
    }
    if (fileType != Q_CANVAS_ENUM::KrivoFile_Video)
        return;
    // The probe takes its time on a worker thread; the placeholder is replaced once it answers,
    // if it is still there on its page.
    QPointer<KrivoIntermediateElement> waiting(placeholder);
    QPointer<Slide> page(slide);
    // The answer may come after the placeholder or the page is gone. The QPointers turn null in
    // that case, where plain pointers would dangle.
    KtVideoInfo::instance()->requestVideoInfo(fileName, this, [this, waiting, page](const MediaDetail& probed) {
        if (!waiting || !page || waiting->scene() != page)
            return;
        FileService* files = m_pApp ? m_pApp->getFileService() : nullptr;
        const MediaDetail detail =
            files ? KtVideoInfo::keepThumbnail(probed, files->getWorkingPath() + QStringLiteral("/Resources")) : probed;
        replaceKrivoPlaceholder(waiting, page, [this, detail](const QRectF& area) -> IElement* {
            // Unlike the picture, the video takes just the top left corner of the area and is not
            // resized to it.
            auto* video = new KrivoVideoElement(m_pBoard, detail);
            video->setPos(area.topLeft());
            video->setInteractive(true);
            return video;
        });
    });
}

// Swaps the placeholder for the element that make builds, which is then added to the slide and
// selected.
void MainWindow::replaceKrivoPlaceholder(KrivoIntermediateElement* placeholder, Slide* slide,
                                         const std::function<IElement*(const QRectF&)>& make)
{
    auto* frame = dynamic_cast<CustomizedSceneElementFrame*>(slide->sceneElementFrame());
    // Checked before anything is deleted or built. If the user has turned the page during a video
    // probe, the placeholder stays and no element is made.
    if (!frame || m_pBoard->currentSlide() != slide)
        return;
    // Copied out now, since the placeholder must not be touched after onDelete.
    const QRectF area(placeholder->pos(), placeholder->sceneBoundingRect().size());
    // The frame deletes what is selected: that must be the placeholder and nothing else.
    m_pBoard->setSelected(placeholder, true);
    frame->onDelete();
    IElement* element = make(area);
    slide->add(element, false);
    element->graphicsItem()->setVisible(true);
    m_pBoard->setSelected(element->graphicsItem(), true);
}
