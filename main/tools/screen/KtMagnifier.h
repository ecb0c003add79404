#pragma once
// The board's magnifier: a full-screen, frameless, always-on-top dialog showing a still picture of
// the whole virtual desktop with a round or square lens that enlarges what lies under it, a column
// of four buttons beside the lens (dark background, shape, zoom slider, close) and the hint that
// the desktop is locked until it closes. The lens, its painting and its pointer and pinch steps
// are the magnifier program's (MagnifierLens); the board's window covers the whole desktop, lets
// the lens centre go past the desktop's edges and closes, never quits.

#include "MagnifierLens.h"

#include <QDialog>

class KtSlider;
class KtToolButton;

class KtMagnifier : public QDialog
{
    Q_OBJECT

public:
    explicit KtMagnifier(QWidget* parent = nullptr);

    const MagnifierLens& lens() const { return m_lens; }
    KtSlider* zoomSlider() const { return m_zoomSlider; }
    KtToolButton* closeButton() const { return m_closeButton; }
    KtToolButton* shapeButton() const { return m_shapeButton; }
    KtToolButton* darkButton() const { return m_darkButton; }
    KtToolButton* settingButton() const { return m_settingButton; }
    QWidget* toolbar() const { return m_toolbar; }

    // The start state over the whole desktop, grabbed anew.
    void reset();
    // An icon-only button (no parent) showing the picture at `iconSize`.
    static KtToolButton* createButton(const QSize& iconSize, const QString& svgPath);

public slots:
    void on_shapChange_slot();
    void on_spotlight_slot();
    void on_setting_slot();
    void on_magnifySizeChange_slot(int value);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void initUi();

    MagnifierLens m_lens;
    KtSlider* m_zoomSlider = nullptr;
    KtToolButton* m_closeButton = nullptr;
    KtToolButton* m_shapeButton = nullptr;
    KtToolButton* m_darkButton = nullptr;
    KtToolButton* m_settingButton = nullptr;
    QWidget* m_toolbar = nullptr;
};
