#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include "IApplication.h"
#include "MainWindow.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include <QDebug>

namespace {

void notBuiltYet(const char* operation)
{
    qDebug() << "KtPageNavigationWidget:" << operation << "is not built yet; the pages stay as they are.";
}

} // namespace

KtPageNavigationWidget::KtPageNavigationWidget(IApplication* app, QWidget* parent)
    : QWidget(parent)
    , m_pApp(app)
{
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
    if (Slide* slide = board ? board->getSlideById(slideId) : nullptr)
        board->setSlide(slide);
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
    notBuiltYet("undoMovePage");
}

void KtPageNavigationWidget::undoMoveGroup(const KtGroupRecord&)
{
    notBuiltYet("undoMoveGroup");
}

void KtPageNavigationWidget::addGroup(QString, QString, int)
{
    notBuiltYet("addGroup");
}

void KtPageNavigationWidget::deleteGroup(QString groupId)
{
    for (int row = m_pages.size() - 1; row >= 0; --row)
        if (m_pages[row].groupId == groupId)
            m_pages.removeAt(row);
}

void KtPageNavigationWidget::redoFirstAddGroup(QStringList, QStringList)
{
    notBuiltYet("redoFirstAddGroup");
}

void KtPageNavigationWidget::undoFirstAddGroup()
{
    notBuiltYet("undoFirstAddGroup");
}

void KtPageNavigationWidget::addPage(TYPE_PAGE::ENUM type)
{
    Board* board = mainBoard();
    if (!board || type != TYPE_PAGE::WHITE_PAGE)
        return;
    Slide* current = board->currentSlide();
    const int currentRow = current ? rowOf(current->getID()) : -1;
    const int row = currentRow >= 0 ? currentRow + 1 : m_pages.size();
    auto* slide = new Slide;
    if (current)
        board->insert(slide, board->slides().indexOf(current) + 1, true);
    else
        board->insert(slide, true);
    m_pages.insert(row, KtPageRecord{QString(), slide->getID(), QString(), row});
}

void KtPageNavigationWidget::addDefaultPage()
{
    Board* board = mainBoard();
    if (!board)
        return;
    auto* slide = new Slide;
    board->insert(slide, true);
    m_pages = {KtPageRecord{QString(), slide->getID(), QString(), 0}};
}
