#pragma once
// A tab of the geometry property dialog: a painted caption on a rounded face while selected, on a
// flat grey band otherwise. Its enabled flag only decides the look and whether the dialog counts
// its clicks; the widget itself stays enabled.

#include "KtGuiWidget/KtToolButton.h"

#include <QString>

class PropertyTabButton : public KtToolButton
{
    Q_OBJECT

public:
    PropertyTabButton(const QString& text, QWidget* parent);

    bool isSelected() const { return m_selected; }
    // The height of the part the tab paints; the dialog sets it before every paint.
    void setPaintedHeight(int height) { m_paintedHeight = height; }
    int paintedHeight() const { return m_paintedHeight; }
    QString text() const { return m_text; }

public slots:
    // true also sets the enabled flag.
    void setSelected(bool bSelected);
    void setEnabled(bool bEnabled);
    bool isEnabled() const { return m_enabled; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_selected = false;
    bool m_enabled = true;
    QString m_text;
    int m_paintedHeight;
};
