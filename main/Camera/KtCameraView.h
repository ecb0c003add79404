#pragma once
// The middle of the camera window: a view of the annotation scene (KtCameraScene) that turns the
// mouse into the window's tools: 0 the pen, 1 the pixel eraser, 2 the hand (KtHandTool), 3 no
// drawing. It handles mouse events itself and passes none to the scene, so the live picture's
// widget never sees one; touch comes as the mouse events Qt makes of one touch point. Keys A and
// C switch to the eraser and the pen. It owns its scene and its hand tool. GUI thread only.

#include <QColor>
#include <QGraphicsView>

class KtCameraScene;
class KtHandTool;

class KtCameraView : public QGraphicsView
{
    Q_OBJECT

public:
    enum ToolMode { Pen = 0, PixelEraser = 1, Hand = 2, NoDrawing = 3 };

    explicit KtCameraView(QWidget* parent = nullptr);
    ~KtCameraView() override;

    void setToolMode(int mode) { m_toolMode = mode; }
    int toolMode() const { return m_toolMode; }
    void setPenColor(const QColor& color);
    void setPenWidth(double width);
    // Puts every item the hand moved back where it was.
    void resetHandTool();

    KtCameraScene* cameraScene() const { return m_pScene; }
    KtHandTool* handTool() const { return m_pHandTool; }

signals:
    // A hand drag step moved the picture and the marks.
    void handToolRelease();
    // A left press on the view (the window closes its popups).
    void clickOnScene();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointF scenePoint(const QMouseEvent* event) const;

    int m_toolMode = Pen;
    KtCameraScene* m_pScene;
    KtHandTool* m_pHandTool;
    bool m_pressed = false;
};
