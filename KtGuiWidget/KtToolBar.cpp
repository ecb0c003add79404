/*
 * Turns presses on a tool bar into a clicked signal and adds a fixed gradient style, a spacer and
 * an arrow cursor.
 */
#include "KtToolBar.h"

#include <QColor>

KtToolBar::KtToolBar(QWidget* parent)
    : QToolBar(parent)
{
}

KtToolBar::KtToolBar(const QString& title, QWidget* parent)
    : QToolBar(title, parent)
{
}

void KtToolBar::setCustomStyle()
{
    // Colours go in as #rrggbb names, for example (243, 246, 249) as #f3f6f9.
    setStyleSheet(QStringLiteral("background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                 "stop:0 %1, stop:0.01 %2, stop:0.03 %3, stop:1.0 %4);")
                      .arg(QColor(0, 0, 0).name(), QColor(255, 255, 255).name(),
                           QColor(243, 246, 249).name(), QColor(197, 208, 215).name()));
}

void KtToolBar::hideContextMenu()
{
    // Unlike NoContextMenu, this policy does not defer the request to the parent, so a parent's
    // menu stays closed too.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void KtToolBar::addSpacerWidget()
{
    auto* spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    addWidget(spacer);  // the tool bar takes ownership
}

void KtToolBar::mousePressEvent(QMouseEvent*)
{
    // The base class is not called: a press never starts moving the tool bar.
    emit clicked();
}

void KtToolBar::enterEvent(QEvent*)
{
    setCursor(Qt::ArrowCursor);
}
