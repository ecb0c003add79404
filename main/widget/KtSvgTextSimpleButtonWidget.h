#pragma once
// The captioned button of the main toolbars: the styled library's painted dark button with a
// scaled caption under it.

#include "widget/KtSvgCaptionWidget.h"

#include <QColor>
#include <QFont>

class KtSToolButton;

class KtSvgTextSimpleButtonWidget : public KtSvgCaptionWidget
{
    Q_OBJECT

public:
    explicit KtSvgTextSimpleButtonWidget(QWidget* parent = nullptr);

    KtSToolButton* getToolButton() const { return m_button; }

    // Forwarded to the painted button; set4KFixedSize sizes the button, not this widget.
    void set4KIconSize(const int& w, const int& h);
    void set4KFixedSize(const int& w, const int& h);
    void setFontColor(QColor color);
    void setBackGroundColor(QColor color);
    // The text painted on the button itself (the caption is setText).
    void setTextName(QString text);
    void set4KFont(QFont font);

private:
    KtSvgTextSimpleButtonWidget(KtSToolButton* button, QWidget* parent);

    KtSToolButton* m_button;
};
