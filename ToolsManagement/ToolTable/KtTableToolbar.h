#pragma once
// The floating format bar of the stretch table: font family and size lists, text and cell
// background colour (through the two colour panels that hang under their buttons), bold, italic,
// underline, left / centre / right alignment, backspace and the touch keyboard. A frameless,
// always-on-top tool window; the table makes it hidden with its own parent widget as owner, fills
// it with the current cell's format and shows it while a cell is edited. It changes no cell
// itself: it shows a format, and each choice of the user is reported by one signal. Filling it
// from a cell (setFormatState, setFontFamilyAndSize, onTextFontChanged) emits nothing.
//
// The buttons are found by object name ("boldBtn", "foregroundBtn" ...). GUI thread only.

#include "TableEnvironment.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <memory>
#include <vector>

class QToolButton;
class TextEditorComboBox;
class TextEditorSelectColorPanel;

class KtTableToolbar : public QWidget
{
    Q_OBJECT

public:
    KtTableToolbar(const TableEnvironment& environment, QWidget* parent);
    ~KtTableToolbar() override;

    // Take effect only once the panel of that colour exists (it opens with the stored colour); an
    // invalid background colour is kept as rgba(0,0,0,0).
    void setForegroundColor(const QColor& colour);
    void setBackgroundColor(const QColor& colour);
    // The style buttons by the flags; the alignment button of 0x81 (left), 0x82 (right) or 0x84
    // (centre), none for any other value; the size list back to 10.
    void setFormatState(bool bold, bool italic, bool underline, int alignment);
    // The family entry of exactly that text (none when there is none), then the size entry of
    // exactly the size's text (the size list stays as it was when there is none).
    void setFontFamilyAndSize(const QString& family, qreal size);

    QToolButton* button(const QString& name) const;
    TextEditorComboBox* familyCombo() const { return m_familyCombo; }
    TextEditorComboBox* sizeCombo() const { return m_sizeCombo; }
    TextEditorSelectColorPanel* foregroundPanel() const { return m_foregroundPanel; }
    TextEditorSelectColorPanel* backgroundPanel() const { return m_backgroundPanel; }
    const QColor& foregroundColor() const { return m_foregroundColor; }
    const QColor& backgroundColor() const { return m_backgroundColor; }
    // The buttons' icon side: 32 design pixels by the single factor at the toolbar's making.
    int iconSide() const { return m_iconSide; }

signals:
    void on_foregroundColor_signal(QColor colour);
    // A colour, or no colour as rgba(255,255,255,0).
    void on_backgroundColor_signal(QColor colour);
    void on_textFont_signal(QString family);
    void on_textSize_signal(qreal size);
    void on_Alignleft_signal();
    void on_AlignRight_signal();
    void on_AlignCenter_signal();
    void on_textBold_signal();
    void on_textItalic_signal();
    void on_textUnderline_signal();
    void on_deleteText_signal();
    // After the touch keyboard was toggled.
    void on_KeyboardClick_signal();

public slots:
    // The style buttons, the family and the rounded point size of the font; emits nothing.
    void onTextFontChanged(QFont font);
    void onTextForegroundChanged(QColor color);
    void onTextBackgroundChanged(QColor color);
    void onAlignmentChanged(Qt::Alignment alignment);
    void onCursorClick();
    void onHandWriteClick();
    void onSpaceClick();
    void onEnterClick();
    void onBackSpaceClick();
    void onBoldClick();
    void onItalicClick();
    void onUnderlineClick();
    void onAlignleftClick();
    void onAlignRightClick();
    void onAlignCenterClick();
    void onKeyboardClick();
    void onFontClick();
    void onColorClick();
    void onBkgColorClick();
    void onBtnCheckStateChanged(bool checked);
    void onCbbFontFamilySelectionChanged(int index);
    void onCbbFontSizeSelectionChanged(int index);
    // 0: hides a shown panel and unchecks its button; any other flag closes both panels that
    // exist, the buttons as they are.
    void hideColorPanel(int flag = 0);
    void onForegroundColorSelectionChanged();
    void onBackgroundColorSelectionChanged();
    void placeForegroundPanel();
    void placeBackgroundPanel();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void initUi();
    QToolButton* makeButton(const QString& name, bool checkable, void (KtTableToolbar::*handler)());
    QPixmap iconPixmap(const QString& name) const;
    void setChecked(const QString& name, bool checked);
    bool isChecked(const QString& name) const;
    // The shared step of the three alignment buttons.
    void chooseAlignment(const QString& name, void (KtTableToolbar::*signal)());
    // The shared step of the two colour buttons.
    void clickColorButton(TextEditorSelectColorPanel*& panel, const QColor& colour, bool withUnselect,
                          const QString& name, const QString& other, void (KtTableToolbar::*chosen)());
    void selectFamily(const QString& family);

    const TableEnvironment m_environment;
    TextEditorComboBox* m_familyCombo = nullptr;
    TextEditorComboBox* m_sizeCombo = nullptr;
    TextEditorSelectColorPanel* m_foregroundPanel = nullptr;
    TextEditorSelectColorPanel* m_backgroundPanel = nullptr;
    QColor m_foregroundColor = Qt::transparent;
    QColor m_backgroundColor = QColor(0, 0, 0, 0);
    // Raised while the lists are set from a cell, so that only the user's choices emit.
    bool m_updating = false;
    int m_iconSide = 32;
    // The cursor, handwriting, space and enter buttons: made and wired, never shown.
    std::vector<std::unique_ptr<QToolButton>> m_unplaced;
};
