#pragma once
// The upper arc of the first desktop mode's tool column, with the logo button that leaves the mode.

#include "widget/Kt4KWidget.h"

class IApplication;
class KtSvgToolButton;

class KtCircleArcTop : public Kt4KWidget
{
    Q_OBJECT

public:
    KtCircleArcTop(IApplication* app, QWidget* parent);
    KtSvgToolButton* logoButton() const { return m_pLogo; }

signals:
    void processKeyEvent(QKeyEvent* event);

public slots:
    void on_board_slot();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    IApplication* m_pApp;
    KtSvgToolButton* m_pLogo;
};
