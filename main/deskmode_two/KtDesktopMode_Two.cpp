#include "deskmode_two/KtDesktopMode_Two.h"

#include "canvas/Board.h"

#include <QDebug>
#include <QTimer>
#include <QVBoxLayout>

KtDesktopMode_Two::KtDesktopMode_Two(IApplication*, QWidget* parent)
    : QWidget(parent)
    , m_pBoard(new Board(Q_CANVAS_ENUM::SceneDisplay_Desktop, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pBoard);
}

KtDesktopMode_Two::~KtDesktopMode_Two() = default;

void KtDesktopMode_Two::hideToolBarPopups() {}

void KtDesktopMode_Two::on_desktop_slot(int)
{
    // Without the mode's own window the board must not stay hidden: hand it straight back, with
    // nothing drawn.
    qDebug() << "Desktop annotation mode is not built yet; staying in board mode.";
    // After the main window has finished handing over, as a teacher's return would be.
    QTimer::singleShot(0, this, [this] { emit on_board_signal(QPixmap(), QPixmap(), QList<IElement*>()); });
}

void KtDesktopMode_Two::onChangeTavroConfig() {}

void KtDesktopMode_Two::showDesktopMultiInkCanvas(bool) {}
