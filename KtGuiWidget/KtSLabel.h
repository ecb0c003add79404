#pragma once
// A label that paints an SVG picture stretched to its size instead of its text or pixmap.

#include "KtGuiWidgetExport.h"

#include <QLabel>

#include <memory>

class KTGUIWIDGET_EXPORT KtSLabel : public QLabel
{
    Q_OBJECT

public:
    explicit KtSLabel(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    explicit KtSLabel(const QString& text, QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~KtSLabel() override;

    void setColor(QString color, QString background);
    void set4KFixedSize(int w, int h);
    // Stores the path of the SVG file to paint; despite the name nothing is scaled here.
    void set4KPixmap(QString path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
