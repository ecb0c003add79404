/*
 * Turns a fixed colour table into a grid of swatch buttons and reports a click on one of them
 * through on_SelectColor. The constructor fills two parallel lists: m_colours[i] is the colour of
 * m_buttons[i], and the eyedropper stands one place behind the last colour. The clicked signal of
 * each button ends in on_color_slot, which finds the clicked one by sender(). The marks on the
 * swatches are what changes afterwards; hiding the palette is left to the receiver of the signal.
 */
#include "ktoptionswidget/KtSelectColorWidget.h"

#include "utils/ScreenScale.h"
#include "widget/KtColorSwatch.h"
#include "widget/KtSvgToolButton.h"

#include <QGridLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Both tables end with black and white, so these two are at indexes 6 and 7 for either kind.
QList<QColor> paletteColours(int kind)
{
    switch (kind) {
    case 0:
        return {QColor(148, 52, 80), QColor(149, 197, 88), QColor(0, 170, 255), QColor(64, 0, 0),
                QColor(208, 198, 113), QColor(170, 255, 255), QColor(0, 0, 0), QColor(255, 255, 255)};
    case 1:
        return {QColor(255, 0, 0), QColor(0, 255, 0), QColor(64, 255, 255), QColor(255, 255, 0),
                QColor(128, 0, 128), QColor(85, 85, 255), QColor(0, 0, 0), QColor(255, 255, 255)};
    default:
        return {};
    }
}

} // namespace

KtSelectColorWidget::KtSelectColorWidget(QWidget* parent, int kind)
    : Kt4KWidget(parent)
    , m_colours(paletteColours(kind))
{
    resize4K(175, 175);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    auto* grid = new QGridLayout;
    grid->setAlignment(Qt::AlignCenter);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(0);
    for (int i = 0; i < m_colours.size(); ++i) {
        KtSvgToolButton* swatch = KtColorSwatch::create(m_colours.at(i));
        connect(swatch, SIGNAL(clicked()), this, SLOT(on_color_slot()));
        m_buttons.append(swatch);
        // Row by row: swatch 5 goes to row 1, column 2.
        grid->addWidget(swatch, i / 3, i % 3);
    }
    m_pStraw = KtColorSwatch::createEyedropper();
    connect(m_pStraw, SIGNAL(clicked()), this, SLOT(on_color_slot()));
    // The next free cell: row 2, column 2 after eight swatches, the top-left cell without any.
    grid->addWidget(m_pStraw, m_colours.size() / 3, m_colours.size() % 3);
    m_buttons.append(m_pStraw);
    setLayout(grid);
}

// Runs over m_colours, so the index fits both lists and the eyedropper is never marked. A colour
// outside the table marks nothing.
void KtSelectColorWidget::setCurrentColor(const QColor& colour)
{
    for (int i = 0; i < m_colours.size(); ++i)
        if (m_colours.at(i) == colour)
            m_buttons.at(i)->setSelectedState(true);
}

// The loop goes on after the clicked swatch: a click on swatch 2 emits before swatches 3 to 7 lose
// their marks. Called directly, without a sender, it unmarks the swatches and emits nothing.
void KtSelectColorWidget::on_color_slot()
{
    QObject* clicked = sender();
    for (int i = 0; i < m_buttons.size(); ++i) {
        KtSvgToolButton* button = m_buttons.at(i);
        if (button == m_pStraw) {
            if (button != clicked)
                continue;
            const QColor picked = KtColorSwatch::pickFromScreen();
            // Confirmed without a pick: no colour to offer.
            if (picked.isValid())
                emit on_SelectColor(picked);
        } else if (button == clicked) {
            button->setSelectedState(true);
            emit on_SelectColor(m_colours.at(i));
        } else {
            button->setSelectedState(false);
        }
    }
}

void KtSelectColorWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Corners grow with the screen but never shrink: 3840 pixels of width give 16, 1280 pixels
    // still give 8.
    const qreal rx = 8 * std::max(1.0, g_screenRect.width() / 1920.0);
    const qreal ry = 8 * std::max(1.0, g_screenRect.height() / 1080.0);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width(), height()), rx, ry, Qt::AbsoluteSize);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, QColor(67, 63, 61));
    fill.setColorAt(1, QColor(67, 63, 61));
    painter.fillPath(path, fill);
    painter.setPen(QPen(QColor(179, 196, 204), 2));
    painter.drawPath(path);
}
