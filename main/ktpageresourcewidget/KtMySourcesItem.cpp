#include "ktpageresourcewidget/KtMySourcesItem.h"

KtMySourcesItem::KtMySourcesItem(const QPixmap& pixmap, const QString& name, QWidget* parent)
    : QWidget(parent)
    , m_name(name)
    , m_pixmap(pixmap)
{
}
