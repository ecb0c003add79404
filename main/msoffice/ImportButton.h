#pragma once
// A large picture button of the presentation import's option dialog: its background picture drawn
// as a nine-slice with the caption in white over it, both one pixel down and right while the
// button is held. Made by the dialog, which owns it. GUI thread only.

#include "KtGuiWidget/KtPushButton.h"

#include <QImage>
#include <QString>

class ImportButton : public KtPushButton
{
    Q_OBJECT

public:
    ImportButton(const QString& text, const QString& imagePath, QWidget* parent = nullptr);

    // Between a press and the release that follows it.
    bool isPressed() const { return m_pressed; }
    QString caption() const { return m_text; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    QString m_text;
    bool m_pressed = false;
};
