#pragma once
// The colour popup of the text format bars (the board's text editor toolbar, the tables tool's
// toolbar): a 3 x 3 grid of colour swatches (the panel with a no-colour entry has it in place of
// rgb(85,85,255)'s cell) and a browse button in the last cell that runs the program's colour
// dialog. The chosen colour is read with getSelectedColor() after colorSelectionChanged(); the
// panel hides itself after every choice and at no other time. The bar that owns it gives it its
// window flags, places it and hides it. GUI thread only.

#include "KetloCommonExport.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

namespace Vorin::Common {
class SvgToolButton;
}

// What a program gives its colour panels: its buttons, its pictures, its no-colour value and its
// colour dialog.
struct ColorPanelStyle
{
    // A new button without a parent: the picture, the selected-state picture (may be empty) and
    // the side in design pixels. The program's KtSvgToolButton with its screen rule.
    std::function<Vorin::Common::SvgToolButton*(const QString& svgPath, const QString& selectedSvgPath, int side)>
        makeButton;
    QString swatchSvg;    // recoloured in each swatch colour
    QString selectedSvg;  // over the marked swatch
    QString noColorSvg;
    QString browseSvg;
    // The colour the no-colour entry stands for, and whether a panel of that colour marks it.
    QColor noColor;
    bool noColorMarkable = false;
    // Runs the colour dialog modally: its result (1 accepted) and the colour picked (invalid when
    // none was).
    std::function<std::pair<int, QColor>()> browse;
};

class KETLOCOMMON_EXPORT TextEditorSelectColorPanel : public QWidget
{
    Q_OBJECT

public:
    // The swatch of `color`, if any, starts marked.
    TextEditorSelectColorPanel(const ColorPanelStyle& style, const QColor& color, bool withUnselect,
                               QWidget* parent = nullptr);
    ~TextEditorSelectColorPanel() override;

    // The grid's swatches in order, the no-colour button last when there is one; the browse
    // button is not among them.
    const QList<Vorin::Common::SvgToolButton*>& colorButtons() const;
    Vorin::Common::SvgToolButton* markedButton() const;
    Vorin::Common::SvgToolButton* browseButton() const;
    // What the colour dialog answered (result 1: accepted): an accepted dialog without a colour
    // changes nothing, as a cancelled one, and the panel stays open.
    void takeBrowsedColor(int result, const QColor& color);

signals:
    void colorSelectionChanged();

public slots:
    void onColor();
    void onBrowseColor();
    void onUnselectColor();
    QColor getSelectedColor() const;
    // Stores the colour and moves the mark to its swatch, if any; emits nothing.
    void setSelectedColor(QColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void initButtons();
    void updateSelectedButton();
    void chosen();

    struct Private;
    std::unique_ptr<Private> d;
};
