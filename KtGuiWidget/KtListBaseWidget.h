#pragma once
// A painted, frameless side-panel base: a light rounded panel with a dark title bar and an
// optional title, docked at the left or right edge of its parent (or of the screen), with a
// title-row layout holding a pin and a close button. Subclasses fill the panel and place the row.
//
// Internal to the library and deliberately not exported: the board program has an unrelated side
// panel of the same name, and an exported class would let the program's definition (its vtable
// and meta-object) stand in for this one inside the library.

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QToolButton;

class KtListBaseWidget : public QWidget
{
    Q_OBJECT

public:
    enum TitlePosition : int { TitleLeft = 0, TitleCenter = 1, TitleRight = 2 };
    enum WidgetPosition : int { WidgetLeft = 0, WidgetRight = 1 };
    enum ButtonType : int { CloseButton = 0, NailButton = 1, NailAndCloseButtons = 2 };

    explicit KtListBaseWidget(QWidget* parent = nullptr);

    void setTitle(const QString& title, TitlePosition position);
    // Docks at the left edge (0, 0) or against the right edge of the parent or of the screen.
    void setWidgetPosition(WidgetPosition position);
    // Resizes and keeps the side the panel is docked at.
    void updateWidgetSize(const int& width, const int& height);
    // A new title row for the caller to install: a stretch, the buttons of `type`, 10 pixels.
    // Each call makes new buttons, which the pin and close slots act on from then on.
    QHBoxLayout* getTitleLayout(ButtonType type);
    // Paints the whole panel in this colour; the title bar still shows over it.
    void setBackgroundColor(const QColor& colour);

signals:
    void signal_close();
    // The nailed state before the click that flips it.
    void signal_nail(bool nailed);

private slots:
    void onNail();
    void onClose();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    TitlePosition m_titlePosition = TitleLeft;
    QPointer<QToolButton> m_nailButton;
    QPointer<QToolButton> m_closeButton;
    bool m_nailed = true;
    WidgetPosition m_widgetPosition = WidgetLeft;
    bool m_hasBackground = false;
    QColor m_background;
};
