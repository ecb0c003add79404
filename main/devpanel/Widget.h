#pragma once
// A developer's test panel: one push button per drawing tool of the main board with fixed
// settings, a redo and a test Flash insertion, all through the mode and undo services. Nothing in
// the program opens it.

#include <QWidget>

class IApplication;
class QPushButton;

class Widget : public QWidget
{
    Q_OBJECT

public:
    Widget(IApplication* app, QWidget* parent = nullptr);

public slots:
    void onSelect();
    void onPencil();
    void onHighlighter();
    void onTexture();
    void onErase();
    void onLine();
    void onDashLine();
    void onEndArrowLine();
    void onCircle();
    void onEllipse();
    void onRectange();
    void onTrapezoidal();
    void onParallelQuadrilateral();
    void onIsoscelesTriangle();
    void onPentagon();
    void onHexagon();
    void onOctagon();
    void addSlide();
    void deleteSlide();
    void switchSlide();
    void OnCube();
    void OnCone();
    void OnCylinder();
    void OnDiamond();
    void OnDihedral();
    void OnHemisphere();
    void OnTriangularPyramid();
    void OnBall();
    void onUndo();
    void onRedo();

private:
    IApplication* m_pApp;
};
