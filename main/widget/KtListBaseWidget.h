#pragma once
// The base of the board program's side panels (main menu, resource library, tools panel, page
// navigator, page properties, page list of page play): a frameless panel of 340 x 400 design
// pixels with a background widget and a title label, styled by the application style sheet
// through their object names, and on request a pin and a close button in the title band. The
// main window docks the panels at the left or right edge and sizes them to the screen height.
// Unrelated to the styled widget library's class of the same name, which these panels do not use.

#include "widget/KtSvgToolButton.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QBoxLayout;
class QLabel;

class KtListBaseWidget : public QWidget
{
    Q_OBJECT

public:
    enum TitlePosition { TitleLeft = 0, TitleCentre = 1, TitleRight = 2 };
    enum PanelPosition { DockLeft = 0, DockRight = 1 };
    // Buttons of the title row; other values give a row without buttons.
    enum ButtonType { CloseButton = 0, NailButton = 1, NailAndCloseButtons = 2 };

    explicit KtListBaseWidget(QWidget* parent = nullptr);

    // `height` is a screen value. Position 0 shows the title after three spaces, 2 before three
    // spaces, 1 centred; other values leave the label's text.
    void setTitle(const QString& title, int height, const QFont& font, int position);
    // The title row for the top of the panel: a layout holding the title label, with the buttons
    // at the right end of the title band. Position 0 shows the title without leading spaces.
    QBoxLayout* getTitleLayout(const QString& title, int height, int position, int buttonType);
    // Only the button row, for the caller to place.
    QBoxLayout* getTitleLayout(int buttonType);

    bool isNailed() const { return m_nailed; }
    // Emits signal_nail with the flag, also when it did not change.
    void setNailed(bool nailed);

    // 0 docks at (0, 0), 1 at the right edge of the parent (or of the primary screen without a
    // parent); other values are stored without moving.
    void setWidgetPosition(int position);
    // Width w in design pixels (width factor), height h as a screen value; then docks again.
    void updateWidgetSize(const int& w, const int& h);

    QLabel* titleLabel() const { return m_titleLabel; }
    const QString& title() const { return m_title; }
    KtSvgToolButton* nailButton() const { return m_nailButton; }
    KtSvgToolButton* closeButton() const { return m_closeButton; }

signals:
    void signal_close();
    void signal_nail(bool nailed);

public slots:
    void onNail();
    // Emits signal_close while the panel is still visible, then closes it.
    void onClose();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setTitleText(const QString& text, Qt::Alignment alignment);
    void placeTitle(const QString& title, int height, int position, bool leadingSpaces);
    QBoxLayout* createButtonRow(int buttonType);
    void showNailIcon();
    int parentWidth() const;

    QString m_title;
    int m_titlePosition = TitleLeft;
    QPointer<KtSvgToolButton> m_nailButton;
    QPointer<KtSvgToolButton> m_closeButton;
    bool m_nailed = false;
    int m_panelPosition = DockLeft;
    QWidget* m_background;
    QLabel* m_titleLabel;
};
