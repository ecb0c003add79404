#pragma once
// The floating format bar of a text element being edited on a page: typing or handwriting mode,
// font family and size, text and background colour, bold, italic and underline, the three
// alignments, Space, Enter and Backspace, and the touch keyboard. The page's scene frame makes
// one, places it under the text, shows it while the text is edited and hides it afterwards; the
// toolbar follows the format at the caret through the frame's signals.

#include "canvas/Q_CANVAS_ENUM.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>

class Board;
class KtToolButton;
class QGraphicsItem;
class SceneElementFrame;
class TextEditorComboBox;
class TextEditorSelectColorPanel;
class TextElement;

class TextEditorToolbar : public QWidget
{
    Q_OBJECT

public:
    TextEditorToolbar(QGraphicsItem* textItem, SceneElementFrame* frame, Board* board, QWidget* parent);
    ~TextEditorToolbar() override;

    // The element being edited (need not be a text element: every operation checks).
    void setTextItem(QGraphicsItem* item);
    QGraphicsItem* textItem() const { return m_textItem; }
    // Back to typing: every toggle off, the cursor mode on, every control shown.
    void resetToCursorMode();
    // An open colour panel hangs under its button.
    void placeForegroundPanel();
    void placeBackgroundPanel();

    // For the tests and the frame.
    KtToolButton* button(const QString& name) const;
    TextEditorComboBox* familyCombo() const { return m_familyCombo; }
    TextEditorComboBox* sizeCombo() const { return m_sizeCombo; }
    TextEditorSelectColorPanel* foregroundPanel() const { return m_foregroundPanel; }
    TextEditorSelectColorPanel* backgroundPanel() const { return m_backgroundPanel; }
    // The icon side: 32 at 1920 x 1080.
    static int iconSide();

signals:
    void modeChanged(Q_CANVAS_ENUM::ModeType mode);

public slots:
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
    void onTextEditorComboBoxMouseEntered();
    void onTextEditorComboBoxMouseLeave();
    void onCbbFontFamilySelectionChanged(int index);
    void onCbbFontSizeSelectionChanged(int index);
    void hideColorPanel();
    void onForegroundColorSelectionChanged();
    void onBackgroundColorSelectionChanged();
    void onTextChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void initUi();
    KtToolButton* addButton(const QString& name, const QString& icon, bool checkable, void (TextEditorToolbar::*slot)());
    void checkButton(const QString& name);
    void uncheckButton(const QString& name);
    bool isButtonChecked(const QString& name) const;
    void setButtonVisible(const QString& name, bool visible);
    // The element when the item is a text element, else null.
    TextElement* element() const;
    // The element when it exists and is selected, else null.
    TextElement* selectedElement() const;
    void selectFamily(const QFont& font);
    void selectSize(double points);
    // Shows or hides the controls that typing has and handwriting has not.
    void setTypingControlsVisible(bool visible);
    // The shared body of bold, italic and underline.
    void applyStyle(const QString& name, void (TextElement::*set)(), void (TextElement::*unset)());
    // The shared body of the three alignments.
    void applyAlignment(const QString& name, Qt::Alignment alignment, const QString& other1, const QString& other2);
    void insertAtCaret(int key);
    TextEditorSelectColorPanel* makePanel(const QColor& color, bool withNoColor,
                                          void (TextEditorToolbar::*chosen)());

    QGraphicsItem* m_textItem = nullptr;
    SceneElementFrame* m_frame = nullptr;
    QPointer<Board> m_board;
    TextEditorComboBox* m_familyCombo = nullptr;
    TextEditorComboBox* m_sizeCombo = nullptr;
    TextEditorSelectColorPanel* m_foregroundPanel = nullptr;
    TextEditorSelectColorPanel* m_backgroundPanel = nullptr;
    QColor m_textColor{Qt::transparent};
    QColor m_backgroundColor{0, 0, 0, 0};
    bool m_updating = false;
    QMetaObject::Connection m_documentConnection;
};
