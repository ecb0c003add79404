#pragma once
// The picture dialog of the custom toolbar editor: shows a picture fitted into a 700 x 500 area,
// darkened but for a 200-pixel square that the teacher drags over it, and hands the square back
// with Select. The square cannot leave the picture nor change its size. The editor creates one
// without parent and reuses it: setPixmap, exec(), then Select or Cancel. GUI thread only.

#include <QDialog>
#include <QPixmap>
#include <QPoint>
#include <QRect>

class KtLabel;
class KtToolButton;

class KtUploadHead : public QDialog
{
    Q_OBJECT

public:
    explicit KtUploadHead(QWidget* parent = nullptr);

    // Takes a new picture: fits it, centres it, places the square in its middle and centres the
    // dialog on the screen under the mouse cursor.
    void setPixmap(const QPixmap& picture);

    // In picture-label coordinates.
    QRect cropRect() const { return m_cropRect; }
    QPixmap crop() const { return m_crop; }
    QPixmap fittedPicture() const { return m_picture; }
    KtLabel* pictureLabel() const { return m_pLabel; }
    QWidget* pictureArea() const { return m_pArea; }

signals:
    void on_finishCaptureHead_signal(QPixmap crop);

public slots:
    // Hands the square back, then closes.
    void on_selectBtn_slot();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintArea();
    void paintLabel();
    void dragTo(const QPoint& position);

    QRect m_cropRect;
    KtLabel* m_pLabel;
    QWidget* m_pArea;
    KtToolButton* m_pSelect;
    KtToolButton* m_pCancel;
    QPixmap m_picture;
    QPixmap m_crop;
    bool m_dragging = false;
    QPoint m_lastPosition;
};
