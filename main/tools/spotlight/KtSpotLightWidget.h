#pragma once
// The board's spotlight: a window over the whole desktop, black but for a round or square hole
// that the teacher moves, sizes by its frame or a pinch and switches in shape, with a column of two
// buttons (shape, close) beside it. The hole is the spotlight program's (SpotlightHole); the board's
// window adds the widget it centres the hole on, a window that never takes the focus from the one
// the teacher types in, and the board's tool base. Closing it closes the window, never the program.

#include "SpotlightHole.h"
#include "tools/math/KtToolBase.h"

#include <QCursor>
#include <QPointer>

class QToolButton;

class KtSpotLightWidget : public KtToolBase
{
    Q_OBJECT

public:
    // The two integers are kept for the caller and read by nothing here. `watched` (may be null)
    // is the widget the hole is centred on; its events pass on unchanged.
    KtSpotLightWidget(int first, int second, QWidget* watched, QWidget* parent = nullptr);

    QWidget* watchedWidget() const { return m_watchedWidget; }
    const SpotlightHole& hole() const { return m_hole; }
    QToolButton* shapeButton() const { return m_shapeButton; }
    QToolButton* closeButton() const { return m_closeButton; }
    QWidget* buttonPanel() const { return m_buttonPanel; }

signals:
    void raised();
    void closed();
    void changeShape(int shape);
    void updated();

public slots:
    void onDelayUpdateHole();
    void onDelayRaise();
    void onClose();
    void onChangeShape();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The hole's rectangles, the buttons beside it, the mask, a repaint.
    void updateHole();
    void showShapeButtonPicture();

    // Given by the caller and kept; nothing reads them.
    int m_first;
    int m_second;
    QPointer<QWidget> m_watchedWidget;
    SpotlightHole m_hole;
    QWidget* m_buttonPanel = nullptr;
    QToolButton* m_shapeButton = nullptr;
    QToolButton* m_closeButton = nullptr;
    QCursor m_normalCursor;
};
