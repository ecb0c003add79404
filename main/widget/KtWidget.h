#pragma once
// The content panel of a popup form (KtFadesWidget): a rounded panel in the panel colour under a
// black title band that shows the popup's title in white. The popup's subclass fills it with its
// controls. The setters take effect at the next repaint.

#include <QColor>
#include <QString>
#include <QWidget>

class KtWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KtWidget(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setTitleAlignment(int alignment);
    void setColor(const QColor& color);

    const QString& title() const { return m_title; }
    const QColor& color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString m_title;
    QColor m_color = QColor(214, 214, 214);
};
