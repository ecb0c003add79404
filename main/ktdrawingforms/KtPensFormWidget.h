#pragma once
// The pens popup: pen kinds, colours and widths for the board (mode 1) or desktop mode (mode 0).
// Its owner creates it hidden (parent: the window it belongs to) and places it beside the Pens
// button. Every choice goes at once into the pen fields of the mode's drawing-state record and,
// while the Pens tool is current, to the board; the popup keeps no pen of its own. Building a
// popup resets both records' pens to the defaults. GUI thread only.

#include "core/ButtonInfo.h"
#include "core/QUIControls.h"
#include "widget/KtFadesWidget.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPair>

class IApplication;
class KtSlider;
class KtSvgToolButton;
class KtToolButton;
class QStackedWidget;
struct DrawingState;

class KtPensFormWidget : public KtFadesWidget
{
    Q_OBJECT

public:
    KtPensFormWidget(IApplication* app, int mode, QWidget* parent);

    void hideIfNotNailed();
    // While the pens are the current tool of its mode, gives the board the current pen kind with
    // its colour and width and brings the popup in line with it. The arguments are not used.
    void applyPenState(int, int);
    void applyPenState() { applyPenState(0, 0); }
    // The title and the pen buttons' pictures for the record's pen kind, and the signal with
    // white, without touching the board.
    void updatePenButtons();

    // What a person sees, for tests and screenshots.
    KtSlider* widthSlider() const { return m_pSlider; }
    QStackedWidget* pages() const { return m_pPages; }
    const QList<KtSvgToolButton*>& swatches() const { return m_swatches; }
    const QList<QColor>& swatchColours() const { return m_colours; }
    const QList<KtToolButton*>& textureButtons() const { return m_textureButtons; }
    KtSvgToolButton* penButton(int kind) const { return m_penButtons.value(kind).second; }
    KtSvgToolButton* eyedropper() const { return m_pStraw; }
    QString title() const { return m_title; }

signals:
    // A pen kind (8 pen ... 13 writing brush) was chosen with this colour (invalid: texture pen).
    void on_changepenstate_signal(QUIControls ctrls, QColor color);

protected slots:
    void on_pens_slot();
    void on_penwidthvaluechanged_slot(int value);
    void on_color_slot();
    void on_texturepixmap_slot();
    void on_straw_slot();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The picture file for the texture pen: empty when the dialog was left or gave no file.
    virtual QString chooseTextureFile();

private:
    void createLayout();
    QWidget* createColorPage();
    QWidget* createTexturePage();
    void loadPenDefaults();
    void setPenColor(QColor colour);
    void markColours(const QColor& colour);
    void frameTextures(const QString& path);
    void showKind(int kind);
    // A texture that cannot be drawn with is named to the teacher and not taken.
    bool textureUsable(const QString& path);
    const DrawingState& state() const;
    void setTitleText(const QString& title);

    IApplication* m_pApp;
    int m_nMode;
    KtSlider* m_pSlider = nullptr;
    QStackedWidget* m_pPages = nullptr;
    QList<KtSvgToolButton*> m_swatches;
    QList<QColor> m_colours;
    QList<KtToolButton*> m_textureButtons;
    KtSvgToolButton* m_pStraw = nullptr;
    bool m_bApplying = false;
    QString m_texturePath;
    QString m_title;
    QMap<int, ButtonInfo> m_catalogue;
    QMap<int, QPair<int, KtSvgToolButton*>> m_penButtons;
    int m_nextCustom = 0;
};
