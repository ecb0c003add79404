/*
 * Builds a frameless, topmost, see-through window whose grid of picture buttons is laid out once,
 * in the constructor. Each button carries its picture's path as its "what's this" text, which is
 * the one record of what the button stands for: pathAt() reads it back by grid cell, and the click
 * slot sends it out before hiding the window.
 */
#include "KtScoreHead.h"

#include "ScoreBoardFiles.h"
#include "ClassroomServices.h"

#include <QGridLayout>
#include <QPainter>
#include <QToolButton>

KtScoreHead::KtScoreHead(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    buildGrid();
}

void KtScoreHead::buildGrid()
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);
    const int margin = Vorin::Common::classroomServices().rule.single(5);
    grid->setContentsMargins(margin, margin, margin, margin);
    // The row steps back by one for multiples of four: 4 gives 4 / 4 - 1 = 0 and joins 1 to 3, and
    // 32 gives row 7.
    for (int n = 1; n <= ScoreBoardFiles::kHeadPictureCount; ++n) {
        const QString path = ScoreBoardFiles::headPicture(n);
        QToolButton* button = createHeadButton(path);
        button->setWhatsThis(path);
        // Column n mod 4, so that each row reads 4k + 4, 4k + 1, 4k + 2, 4k + 3: the chooser has
        // always laid them out so.
        grid->addWidget(button, n / 4 - (n % 4 == 0 ? 1 : 0), n % 4);
    }
}

QToolButton* KtScoreHead::createHeadButton(const QString& path)
{
    // Made without a parent; the grid's addWidget() gives it to this window, which then owns it.
    auto* button = new QToolButton;
    const int side = Vorin::Common::classroomServices().rule.single(34);
    button->setIconSize(QSize(side, side));
    button->setIcon(QIcon(path));
    button->setStyleSheet(QStringLiteral("border:none;border-radius:6px;border-style:solid;"));
    connect(button, &QToolButton::clicked, this, &KtScoreHead::on_button_slot);
    return button;
}

QString KtScoreHead::pathAt(int row, int column) const
{
    auto* grid = static_cast<QGridLayout*>(layout());
    QLayoutItem* item = grid->itemAtPosition(row, column);
    return item && item->widget() ? item->widget()->whatsThis() : QString();
}

void KtScoreHead::on_button_slot()
{
    // sender() is null when the slot is called directly and not by a signal.
    auto* button = qobject_cast<QToolButton*>(sender());
    if (!button)
        return;
    emit on_selectHead_signal(button->whatsThis());
    hide();
}

void KtScoreHead::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::transparent);
    painter.setBrush(QColor(0, 0, 0, 190));
    const qreal radius = Vorin::Common::classroomServices().rule.singleF(15);
    painter.drawRoundedRect(QRectF(0, 0, width() - 1, height() - 1), radius, radius);
}
