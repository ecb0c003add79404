#pragma once
// What the two arcs of the first desktop mode's tool column share: their size, their picture
// painted over the whole widget, their key presses handed on to the column, and the way to the
// mode through the application's desktop-mode getter.

#include "widget/Kt4KWidget.h"

#include <QString>

class IApplication;
class KtDesktopMode;

class KtColumnArc : public Kt4KWidget
{
    Q_OBJECT

public:
    // picture: the resource path of the arc's SVG.
    KtColumnArc(IApplication* app, const QString& picture, QWidget* parent);

signals:
    void processKeyEvent(QKeyEvent* event);

protected:
    // The first desktop mode, or null when the application's desktop mode is another one.
    KtDesktopMode* desktopMode() const;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    IApplication* m_pApp;

private:
    QString m_picture;
};
