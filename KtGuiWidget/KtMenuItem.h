#pragma once
// One painted menu row: picture, caption, a stretch and the sub-menu arrow, 50 pixels high, with a
// grey gradient behind it while the pointer is over it. Built only by KtWidgetAction; internal.

#include <QWidget>

class QLabel;

class KtMenuItem : public QWidget
{
    Q_OBJECT

public:
    KtMenuItem(const QPixmap& pixmap, const QString& text, bool hasArrow, bool enabled, QWidget* parent);
    // A row without labels or layout.
    explicit KtMenuItem(QWidget* parent);

    void setHover(bool hover) { m_hover = hover; }
    // Shows a new picture and schedules a repaint.
    void setPixmap(const QPixmap& pixmap);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_hover = false;
    QLabel* m_iconLabel = nullptr;
};
