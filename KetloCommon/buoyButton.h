#pragma once
// The floating re-show button: a small always-on-top rounded square with an icon that stands in for
// a tool window shrunk out of the way (pick-a-student, score board). It can be dragged anywhere; a
// press and release that leaves it where it stood emits on_buoyshow_signal(). It knows nothing of
// its owner, which moves, shows and hides it. Shared by the tool programs and the board program: its
// sizes and picture follow the program's classroom services.

#include "KetloCommonExport.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

class KETLOCOMMON_EXPORT buoyButton : public QWidget
{
    Q_OBJECT

public:
    buoyButton(const QString& svgPath, const QColor& color, QWidget* parent = nullptr);
    ~buoyButton() override;

    // What both owners do with it. Stands in for `window`: hides it and shows the button at the
    // window's position.
    void standIn(QWidget& window);
    // Brings `window` back where the button stands, kept inside the primary screen's available
    // width and height (the area's own left and top are not added), and hides the button.
    void bringBack(QWidget& window);

signals:
    void on_buoyshow_signal();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
