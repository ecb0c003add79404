#pragma once
// One shortcut of the application launcher: the target's icon over its name, and a delete badge
// at the top right in the launcher's edit mode. The Add button is one too, without name or badge.
// The shortcut's path is the button's what's-this text ("ADD" for the Add button). Presses and
// releases are also reported, so that a swipe that starts on a button turns the launcher's page.

#include "KtGuiWidget/KtToolButton.h"

#include <QPixmap>
#include <QString>

class KtLabel;
class QLabel;

class KtToolAPPButton : public KtToolButton
{
    Q_OBJECT

public:
    KtToolAPPButton(const QString& name, const QString& path, const QPixmap& icon, bool showDeleteBadge,
                    QWidget* parent = nullptr);

    QString name() const { return m_name; }
    QPixmap iconPixmap() const { return m_icon; }
    // Null for the Add button.
    KtLabel* deleteBadge() const { return m_pDeleteBadge; }
    void setDeleteBadgeVisible(bool visible);

signals:
    // true: a left press; false: any release. The event is the button's own.
    void on_buttonMouseEvent_signal(bool pressed, QMouseEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Only the icon: the caption is a child label.
    void paintEvent(QPaintEvent* event) override;

private:
    KtLabel* m_pDeleteBadge = nullptr;
    QPixmap m_icon;
    QString m_name;
    QLabel* m_pCaption;
};
