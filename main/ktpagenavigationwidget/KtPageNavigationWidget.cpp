#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include "core/CoreConstants.h"
#include "core/IApplication.h"
#include "core/LeastFormLayout.h"
#include "mainwindow/MainWindow.h"
#include "core/SprelProNotBuiltYet.h"
#include "service/FileService.h"
#include "service/SlideService.h"
#include "core/undo/KtAddPageAction.h"
#include "core/undo/PageThumbnail.h"
#include "widget/KtThumnailTreeWidget/KtDefaultPageColor.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include <QSettings>

namespace {

const char kAnonymousGroup[] = "Anonymous";
const QColor kBlackPage(51, 51, 51, 255);

} // namespace

KtPageNavigationWidget::KtPageNavigationWidget(IApplication* app, QWidget* parent)
    : KtListBaseWidget(parent)
    , m_pApp(app)
{
    setWidgetPosition(DockRight);
    layOutTitleOnly(this, tr("Page"), TitleLeft, CloseButton);
    QSettings* advance = m_pApp ? m_pApp->getSettings().value(Core::kAdvanceSettings) : nullptr;
    m_clrDefaultPage = advance ? KtDefaultPageColor::read(*advance) : QColor(Qt::white);
}

KtPageNavigationWidget::~KtPageNavigationWidget() = default;

Board* KtPageNavigationWidget::mainBoard() const
{
    auto* mainWindow = m_pApp ? qobject_cast<MainWindow*>(m_pApp->getMainWindow()) : nullptr;
    return mainWindow ? mainWindow->getBoard() : nullptr;
}

void KtPageNavigationWidget::showPage(const QString& slideId)
{
    Board* board = mainBoard();
    Slide* slide = board ? board->getSlideById(slideId) : nullptr;
    if (!slide || slide == board->currentSlide())
        return;
    emit changePagePre();
    board->setSlide(slide);
    emit changePage();
}

int KtPageNavigationWidget::rowOf(const QString& slideId) const
{
    for (int row = 0; row < m_pages.size(); ++row)
        if (m_pages[row].slideId == slideId)
            return row;
    return -1;
}

QString KtPageNavigationWidget::getAllPageIds() const
{
    QString ids;
    for (const KtPageRecord& page : m_pages)
        ids += page.slideId + QLatin1Char(';');
    return ids;
}

void KtPageNavigationWidget::removePageItem(const KtPageRecord& page)
{
    const int row = rowOf(page.slideId);
    if (row >= 0)
        m_pages.removeAt(row);
}

void KtPageNavigationWidget::restorePageItem(const KtPageRecord& page, const QImage&)
{
    m_pages.insert(qBound(0, page.index, m_pages.size()), page);
    showPage(page.slideId);
}

void KtPageNavigationWidget::selectPageById(QString slideId)
{
    showPage(slideId);
}

void KtPageNavigationWidget::undoMovePage(const KtPageRecord&)
{
    logNotBuiltYet("KtPageNavigationWidget::undoMovePage");
}

void KtPageNavigationWidget::undoMoveGroup(const KtGroupRecord&)
{
    logNotBuiltYet("KtPageNavigationWidget::undoMoveGroup");
}

void KtPageNavigationWidget::addGroup(QString, QString, int)
{
    logNotBuiltYet("KtPageNavigationWidget::addGroup");
}

void KtPageNavigationWidget::deleteGroup(QString groupId)
{
    for (int row = m_pages.size() - 1; row >= 0; --row)
        if (m_pages[row].groupId == groupId)
            m_pages.removeAt(row);
}

void KtPageNavigationWidget::redoFirstAddGroup(QStringList, QStringList)
{
    logNotBuiltYet("KtPageNavigationWidget::redoFirstAddGroup");
}

void KtPageNavigationWidget::undoFirstAddGroup()
{
    logNotBuiltYet("KtPageNavigationWidget::undoFirstAddGroup");
}

QString KtPageNavigationWidget::insertPage(int row, TYPE_PAGE::ENUM type)
{
    SlideService* slides = m_pApp ? m_pApp->getSlideService() : nullptr;
    Board* board = mainBoard();
    if (!slides || !board)
        return QString();
    Slide* current = board->currentSlide();
    const int boardIndex = current ? board->slides().indexOf(current) + 1 : board->slides().size();
    const QString id = slides->addSlide(boardIndex);
    if (id.isEmpty())
        return QString();
    const KtPageRecord page{QLatin1String(kAnonymousGroup), id, QString(), row};
    m_pages.insert(row, page);
    if (!m_bCreatingFirstPage)
        board->undoManager()->push(new KtAddPageAction(m_pApp, page));
    if (Slide* slide = board->getSlideById(id)) {
        emit changePagePre();
        board->setSlide(slide);
    }
    slides->setBackgroundColor(type == TYPE_PAGE::WHITE_PAGE   ? QColor(Qt::white)
                               : type == TYPE_PAGE::BLACK_PAGE ? kBlackPage
                                                               : m_clrDefaultPage,
                               true);
    if (FileService* files = m_pApp->getFileService()) {
        if (m_bCreatingFirstPage)
            files->createFile(id, QLatin1String(kAnonymousGroup), QString());
        else
            files->addPage(getAllPageIds(), QLatin1String(kAnonymousGroup), row, id);
    }
    emit changePage();
    return id;
}

void KtPageNavigationWidget::addPage(TYPE_PAGE::ENUM type)
{
    if (type == TYPE_PAGE::SNAPSHOT_PAGE) {
        logNotBuiltYet("KtPageNavigationWidget::addPage of a snapshot page");
        return;
    }
    const int current = currentPageIndex();
    insertPage(current >= 0 ? current + 1 : m_pages.size(), type);
}

void KtPageNavigationWidget::addDefaultPage()
{
    m_pages.clear();
    m_bCreatingFirstPage = true;
    insertPage(0, TYPE_PAGE::DEFAULT_PAGE);
    m_bCreatingFirstPage = false;
    // From here on every change of the document counts as a modification.
    if (FileService* files = m_pApp ? m_pApp->getFileService() : nullptr)
        files->setInitializing(false);
}

void KtPageNavigationWidget::deleteCurrentPage()
{
    logNotBuiltYet("KtPageNavigationWidget::deleteCurrentPage");
}

int KtPageNavigationWidget::currentPageIndex() const
{
    Board* board = mainBoard();
    Slide* current = board ? board->currentSlide() : nullptr;
    return current ? rowOf(current->getID()) : -1;
}

void KtPageNavigationWidget::setCurrentPage(int index)
{
    if (index >= 0 && index < m_pages.size())
        showPage(m_pages[index].slideId);
}

QString KtPageNavigationWidget::getPageId(int index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages[index].slideId : QString();
}

void KtPageNavigationWidget::onPlayPage()
{
    Board* board = mainBoard();
    QList<QPixmap> thumbnails;
    QStringList ids;
    for (const KtPageRecord& page : m_pages) {
        Slide* slide = board ? board->getSlideById(page.slideId) : nullptr;
        thumbnails.append(slide ? QPixmap::fromImage(PageThumbnail::render(slide)) : QPixmap());
        ids.append(page.slideId);
    }
    emit pageplaysignal(thumbnails, ids);
}

void KtPageNavigationWidget::refreshCurrentThumbnail()
{
    Board* board = mainBoard();
    if (Slide* slide = board ? board->currentSlide() : nullptr)
        slide->m_bChanged = false;
}

void KtPageNavigationWidget::onEndPasteSlide(QString)
{
    logNotBuiltYet("KtPageNavigationWidget::onEndPasteSlide");
}

void KtPageNavigationWidget::on_DefaultPage_slot(QColor color)
{
    m_clrDefaultPage = color;
}
