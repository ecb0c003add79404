#pragma once
// A screen capture: a frameless, stay-on-top window over a still picture of the screen. The user
// drags a rectangle, adjusts it with eight handles or moves it, sees its size beside a magnified
// view of the pixels around the pointer, and chooses from the capture menu what becomes of the
// picture under it. The picture goes to the clipboard and, with the choice, to the owner through
// signal_finishPixmap; "Save Image to File" saves it first and reports only a save that worked.
//
// The board program and the tool programs derive their KtScreenCapture from it: each gives its
// screen rule, the area a whole-screen load covers and how a failed save is told. The owner makes
// one window, loads a picture and shows it for each capture. GUI thread only.
//
// States: 0 no selection yet, 1 first selection being dragged, 2 first selection made, 3 selection
// being moved, 4 move ended, 5 selection being resized by a handle, 6 resize ended. 2, 4 and 6 are
// the resting states with a selection.

#include "CaptureMenu.h"
#include "KetloCommonExport.h"
#include "ScreenRule.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>

class QPainter;

namespace Vorin::Common {

class KETLOCOMMON_EXPORT CaptureOverlay : public QWidget
{
    Q_OBJECT

public:
    // `menu` is the capture's menu, made by the subclass with the same rule; the window adopts it.
    CaptureOverlay(const ScreenRule& rule, CaptureMenu* menu, QWidget* parent);
    ~CaptureOverlay() override;

    // Pictures of the whole virtual desktop, or of one window; both reset the capture first.
    QPixmap grabScreen();
    QPixmap grabScreen(QWidget* window);
    // Darkens the background picture and makes it the window's background brush. Nothing in the
    // capture itself calls it.
    void dimBackground();

    void setSelectionRect(const QRect& rect);
    // The rectangle spanned by two points, both included, whatever their order.
    static QRect rectFromPoints(const QPoint& a, const QPoint& b);
    // The size shown beside the selection: "%3 X %4", each number right-aligned in 4 places.
    static QString sizeLabelText(const QSize& size);

    // For tests and owners: the state, the rectangle last painted, and the part of the picture
    // under it.
    int state() const;
    QRect displayedSelection() const;
    QPixmap selectedPixmap() const;
    CaptureMenu* menu() const;

signals:
    // Emitted once per finished capture; a double click sends CaptureOk.
    void signal_finishPixmap(QPixmap finishPixmap, MenuClickedType type);

public slots:
    // Shows `bgPixmap` as the window's background, the window placed over (x, y, w, h) of the
    // desktop; the picture must show that area. Returns to state 0.
    void onloadBackgroundPixmap(QPixmap bgPixmap, int x, int y, int w, int h);
    // The same over wholeArea(); then wholeAreaLoaded(). The caller shows the window afterwards.
    void onloadBackgroundPixmap(QPixmap bgPixmap);
    // Hides the menu and the window; no signal.
    void onExitCapture();
    void onCaptureMenuClicked(MenuClickedType type);

protected:
    // The area that onloadBackgroundPixmap(QPixmap) covers, in global coordinates.
    virtual QRect wholeArea() const = 0;
    // The rectangle of all screens together, which grabScreen() takes and dimBackground() darkens.
    virtual QRect virtualDesktop() const = 0;
    virtual void wholeAreaLoaded() {}
    // Where "Save Image to File" saves: the standard save dialog ("Save picture",
    // "Images (*.png *.jpg *.bmp)"); empty when the user cancels.
    virtual QString chooseSaveFile();
    // Tells the user that the picture did not reach `path`; the capture stays open.
    virtual void saveFailed(const QString& message) = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void initUi();
    void resetCapture();
    void finish();
    QRect committedSelection() const;
    QRect currentSelection();
    QRect movedSelection();
    QPoint clampMove(QPoint offset) const;
    QRect resizedSelection() const;
    QPoint limitedByMinimumSize(const QPoint& pointer) const;
    int handleAt(const QPoint& point) const;
    void setHandleCursor(int handle);
    void updateCursor(const QPoint& point);
    bool pressInSelection(const QPoint& point);
    void updateMagnifier(const QPoint& point);
    void drawSelection(QPainter& painter);
    void drawHandles(QPainter& painter);
    void drawSizeLabel(QPainter& painter);
    void placeMenu();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Vorin::Common
