#pragma once
// The widget of one file in the Personal tab's list: its picture and its name. The list drags the
// picture when the list item has no icon. Its look (caption, selection mark) comes with the
// personal resources.

#include "ktpageresourcewidget/IResourcePicture.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

class KtMySourcesItem : public QWidget, public IResourcePicture
{
    Q_OBJECT

public:
    KtMySourcesItem(const QPixmap& pixmap, const QString& name, QWidget* parent = nullptr);

    QPixmap pixmap() const override { return m_pixmap; }
    const QString& name() const { return m_name; }

private:
    QString m_name;
    QPixmap m_pixmap;
};
