#include "deskmode_two/KtDesktopMode_Two.h"

#include "inkcanvas/InkLog.h"
#include "core/SprelProNotBuiltYet.h"

#include "canvas/Board.h"

#include <QDebug>
#include <QTimer>
#include <QVBoxLayout>

KtDesktopMode_Two::KtDesktopMode_Two(IApplication*, QWidget* parent)
    : QWidget(parent)
    , m_pBoard(new Board(Q_CANVAS_ENUM::SceneDisplay_Desktop, this))
    , m_pToolBar(new KtDeskModeToolBar(this))
{
    m_pToolBar->hide();
    connect(m_pToolBar, &KtDeskModeToolBar::leaveRequested, this,
            [this] { emit on_board_signal(QPixmap(), QPixmap(), QList<IElement*>()); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pBoard);
}

KtDesktopMode_Two::~KtDesktopMode_Two() = default;

void KtDeskModeToolBar::buttonAction(bool, int id)
{
    if (id == LeaveDesktopMode)
        emit leaveRequested();
    else
        logNotBuiltYet("KtDeskModeToolBar::buttonAction");
}

void KtDesktopMode_Two::hideToolBarPopups() {}

int KtDesktopMode_Two::liftedPenTraySlot() const
{
    return 0;
}

void KtDesktopMode_Two::processTavroSignals(int)
{
    logNotBuiltYet("KtDesktopMode_Two::processTavroSignals");
}

void KtDesktopMode_Two::on_desktop_slot(int)
{
    // Without the mode's own window the board must not stay hidden: hand it straight back, with
    // nothing drawn.
    qCDebug(lcInk) << "Desktop annotation mode is not built yet; staying in board mode.";
    // After the main window has finished handing over, as a teacher's return would be.
    QTimer::singleShot(0, this, [this] { emit on_board_signal(QPixmap(), QPixmap(), QList<IElement*>()); });
}

void KtDesktopMode_Two::onChangeTavroConfig() {}

void KtDesktopMode_Two::showDesktopMultiInkCanvas(bool) {}
