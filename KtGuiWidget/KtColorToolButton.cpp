/*
 * The colour constructor fills a pixmap once, so the button does not follow later colour changes.
 */
#include "KtColorToolButton.h"

#include <QPixmap>

KtColorToolButton::KtColorToolButton(QWidget* parent)
    : QToolButton(parent)
{
}

KtColorToolButton::KtColorToolButton(QColor color, QSize size, QWidget* parent)
    : QToolButton(parent)
{
    QPixmap swatch(size);
    swatch.fill(color);
    setIcon(QIcon(swatch));
    setIconSize(size);
    setFixedSize(size.width() + 4, size.height() + 4);
    setFocusPolicy(Qt::NoFocus);
    // name() gives #rrggbb, so the border drops any alpha that the swatch keeps.
    setStyleSheet(QStringLiteral("QToolButton{border:solid; border-width: 3px; border-radius: 5px; "
                                 "border-color:%1; }")
                      .arg(color.name()));
}
