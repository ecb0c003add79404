#pragma once
// The widget of one file in the Personal tab's list: its thumbnail above its name, and a selection
// mark. A left release on it toggles the selection, and the release travels on to the list, which
// still selects, double-clicks and drags its item. The list drags the thumbnail when its item has
// no icon (IResourcePicture).

#include "ktpageresourcewidget/IResourcePicture.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;

class KtMySourcesItem : public QWidget, public IResourcePicture
{
    Q_OBJECT

public:
    KtMySourcesItem(const QPixmap& pixmap, const QString& text, QWidget* parent = nullptr);

    // The thumbnail at the item's picture size.
    QPixmap pixmap() const override { return m_pixmap; }
    // A new thumbnail (a video's first frame, once it has come).
    void setPixmap(const QPixmap& pixmap);
    const QString& text() const { return m_text; }

    bool isSelected() const { return m_selected; }
    void setSelected(bool on);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void initUi();

    QLabel* m_pictureLabel = nullptr;
    QLabel* m_markLabel = nullptr;
    QPixmap m_pixmap;
    QString m_text;
    bool m_selected = false;
};
