#pragma once
// The colour popup of the text editor toolbar: a 3 x 3 grid of colours (the background panel
// with a no-colour entry in place of #5555ff's cell), and a browse button that opens the full
// colour dialog with its eyedropper. The chosen colour is read with getSelectedColor() after
// colorSelectionChanged(); the panel hides itself after every choice.

#include <QColor>
#include <QList>
#include <QWidget>

class KtSvgToolButton;

class TextEditorSelectColorPanel : public QWidget
{
    Q_OBJECT

public:
    TextEditorSelectColorPanel(QColor color, bool withNoColor, QWidget* parent = nullptr);
    ~TextEditorSelectColorPanel() override;

    // The grid's buttons in order, the no-colour button last when there is one.
    const QList<KtSvgToolButton*>& colorButtons() const { return m_buttons; }
    KtSvgToolButton* markedButton() const { return m_marked; }
    // What the colour dialog answered (result 1: accepted): an accepted dialog without a colour
    // changes nothing, as a cancelled one.
    void takeBrowsedColor(int result, const QColor& color);

signals:
    void colorSelectionChanged();

public slots:
    void onColor();
    void onBrowseColor();
    void onUnselectColor();
    QColor getSelectedColor() const;
    void setSelectedColor(QColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void initUi();
    void updateSelectionMark();

    QList<QColor> m_colors;
    QList<KtSvgToolButton*> m_buttons;
    KtSvgToolButton* m_marked = nullptr;
    QColor m_color;
    bool m_withNoColor = false;
};
