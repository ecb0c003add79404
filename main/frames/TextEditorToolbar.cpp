/*
 * Builds the bar as one row, turns its clicks into calls on the text element, and sets its buttons
 * and combo boxes from the scene frame's signals. A click reaches its slot after Qt has flipped a
 * checkable button, so slots read the checked state as what the user now wants. Setting that state
 * in code emits toggled but not clicked, so it refreshes the icon and runs no command. Combo boxes
 * do signal when changed in code, so m_updating holds their slots back. Opening a colour panel
 * turns off the element's focus-out, and hideColorPanel turns it on again.
 */
#include "frames/TextEditorToolbar.h"
#include "frames/FramesLog.h"

#include "core/ProgramFlags.h"
#include "frames/ColorSwatches.h"
#include "frames/FrameFactors.h"
#include "pen/DrawingStateMgr.h"
#include "utils/ScreenScale.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/SceneElementFrame.h"
#include "canvas/TextElement.h"

#include "CommonUtils.h"
#include "KtGuiWidget/KtFontDialog.h"
#include "KtGuiWidget/KtToolButton.h"
#include "TextEditorComboBox.h"
#include "TextEditorSelectColorPanel.h"
#include "TextFormatBar.h"

#include <QBoxLayout>
#include <QDebug>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QPainter>
#include <QStringListModel>
#include <QTextCursor>
#include <QTextDocument>
#include <QAbstractItemView>

#include <algorithm>

namespace TextFormatBar = Vorin::Common::TextFormatBar;

namespace {

const QString kIcons = QStringLiteral(":/texteditor/resources/images/texteditor/");
const QString kHandwriteCursor = QStringLiteral(":/images/Cursor/handwrite.svg");


// The icon of each checkable button, by object name.
QString checkableIcon(const QString& name)
{
    // The keys must equal the object names given in addButton, and the files must match the icons
    // passed there, or a button would change its picture at its first toggle.
    static const QHash<QString, QString> icons = {
        {"cursorBtn", "cur.svg"},         {"handwriteBtn", "handwrite.svg"},   {"foregroundBtn", "color.svg"},
        {"backgroundBtn", "fill.svg"},    {"boldBtn", "bold.svg"},             {"italicBtn", "italic.svg"},
        {"underlineBtn", "underline.svg"}, {"alignLeftBtn", "alignleft.svg"},
        {"horizontalcenterBtn", "horizontalcenter.svg"}, {"alignRightBtn", "alignright.svg"},
    };
    // An unlisted name gives an empty string, which onBtnCheckStateChanged takes as "leave the
    // icon alone".
    return icons.value(name);
}

QPixmap iconPixmap(const QString& file, int side)
{
    // Asking QIcon for the size lets an SVG be drawn at that size instead of stretching a ready
    // bitmap.
    return QIcon(kIcons + file).pixmap(QSize(side, side), QIcon::Normal, QIcon::Off);
}

// Hidden in handwriting mode together with the two combo boxes, which setTypingControlsVisible
// handles itself. The mode buttons, the alignments, Space, Enter and Backspace are not listed and
// so stay on the bar in both modes.
const QStringList kTypingOnly = {"foregroundBtn", "backgroundBtn", "underlineBtn", "italicBtn", "boldBtn", "keyboardBtn"};

} // namespace

TextEditorToolbar::TextEditorToolbar(QGraphicsItem* textItem, SceneElementFrame* frame, Board* board, QWidget* parent)
    : QWidget(parent)
    , m_frame(frame)
    , m_board(board)
{
    // Must come before the connections: the slots below write to the combo boxes and buttons that
    // initUi creates.
    initUi();
    // Without a frame the bar still sends commands to the element, but no format signals come back
    // to it.
    if (m_frame) {
        connect(m_frame, &SceneElementFrame::fontChanged, this, &TextEditorToolbar::onTextFontChanged);
        connect(m_frame, &SceneElementFrame::backgroundChanged, this, &TextEditorToolbar::onTextBackgroundChanged);
        connect(m_frame, &SceneElementFrame::foregoundChanged, this, &TextEditorToolbar::onTextForegroundChanged);
        connect(m_frame, &SceneElementFrame::alignmentChanged, this, &TextEditorToolbar::onAlignmentChanged);
    }
    setTextItem(textItem);
}

TextEditorToolbar::~TextEditorToolbar()
{
    // Cut before the members and base classes are torn down, so that a late change in the document
    // cannot call into a half-destroyed toolbar.
    QObject::disconnect(m_documentConnection);
}

int TextEditorToolbar::iconSide()
{
    // Truncates: a factor of 1.5 gives 48, and 1.33 gives 42 from 42.56.
    return int(32 * frameSingleFactor());
}

TextElement* TextEditorToolbar::element() const
{
    // The cast gives null both for no item and for an item of another kind, so callers need a
    // single test.
    return dynamic_cast<TextElement*>(m_textItem);
}

TextElement* TextEditorToolbar::selectedElement() const
{
    TextElement* text = element();
    return text && text->isSelected() ? text : nullptr;
}

void TextEditorToolbar::setTextItem(QGraphicsItem* item)
{
    // The old document is let go first; otherwise edits in the previous element would still reach
    // this bar. Disconnecting an empty handle, as on the first call, does nothing.
    QObject::disconnect(m_documentConnection);
    // Held as a plain pointer and not owned, so the item must stay alive for as long as it is set
    // here.
    m_textItem = item;
    if (TextElement* text = element())
        m_documentConnection =
            connect(text->document(), &QTextDocument::contentsChanged, this, &TextEditorToolbar::onTextChanged);
}

// ---- building ------------------------------------------------------------------------------

KtToolButton* TextEditorToolbar::addButton(const QString& name, const QString& icon, bool checkable,
                                           void (TextEditorToolbar::*slot)())
{
    const int side = iconSide();
    auto* button = new KtToolButton(this);
    button->setIcon(QIcon(iconPixmap(icon, side)));
    button->setIconSize(QSize(side, side));
    button->setTransparentAndNoBorder();
    // Without focus of its own, a clicked button leaves the keyboard focus, and with it the caret,
    // in the text.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCheckable(checkable);
    // The name is the button's only handle: button() finds it by this string, and checkableIcon()
    // picks its picture by it.
    button->setObjectName(name);
    // Every click closes the colour panels before it acts.
    connect(button, &QAbstractButton::clicked, this, &TextEditorToolbar::hideColorPanel);
    // Qt calls slots in the order they were connected, so this one runs after hideColorPanel. The
    // colour buttons depend on it: the other way round, the panel they had just opened would be
    // closed by the same click.
    connect(button, &QAbstractButton::clicked, this, slot);
    if (checkable)
        connect(button, &QAbstractButton::toggled, this, &TextEditorToolbar::onBtnCheckStateChanged);
    return button;
}

void TextEditorToolbar::initUi()
{
    // Lets the page show through the half-transparent plate that paintEvent draws.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    const double fw = frameWidthFactor();
    const TextElement* text = element();

    m_familyCombo = new TextEditorComboBox(this);
    const QStringList families = QFontDatabase().families();
    m_familyCombo->setModel(new QStringListModel(families, this));
    m_familyCombo->setMaximumWidth(int(80 * fw));
    // The closed box is capped at 80 units, while its drop-down list takes its minimum width from
    // the family names, so a long name can be read there.
    m_familyCombo->view()->setMinimumWidth(int(TextFormatBar::maxTextWidth(families, m_familyCombo->font()) * fw));
    selectFamily(text ? text->font() : QFont(QStringLiteral("Arial")));

    m_sizeCombo = new TextEditorComboBox(this);
    TextFormatBar::fillSizeCombo(m_sizeCombo);
    QStringList sizeTexts;
    for (int i = 0; i < m_sizeCombo->count(); ++i)
        sizeTexts << m_sizeCombo->itemText(i);
    m_sizeCombo->setMaximumWidth(int(60 * fw));
    m_sizeCombo->view()->setMinimumWidth(int(TextFormatBar::maxTextWidth(sizeTexts, m_sizeCombo->font()) * fw));
    selectSize(text ? text->font().pointSizeF() : double(float(36 * frameSingleFactor())));

    // Connected after the current items are set: building changes nothing on the element.
    connect(m_familyCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TextEditorToolbar::onCbbFontFamilySelectionChanged);
    connect(m_sizeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TextEditorToolbar::onCbbFontSizeSelectionChanged);
    for (TextEditorComboBox* combo : {m_familyCombo, m_sizeCombo}) {
        // Hovering is enough to guard the text's focus, so the guard is in place before the box is
        // pressed.
        connect(combo, &TextEditorComboBox::mouseEntered, this, &TextEditorToolbar::onTextEditorComboBoxMouseEntered);
        connect(combo, &TextEditorComboBox::mouseLeaved, this, &TextEditorToolbar::onTextEditorComboBoxMouseLeave);
    }

    KtToolButton* cursor = addButton("cursorBtn", "cur.svg", true, &TextEditorToolbar::onCursorClick);
    KtToolButton* handwrite = addButton("handwriteBtn", "handwrite.svg", true, &TextEditorToolbar::onHandWriteClick);
    KtToolButton* space = addButton("spaceBtn", "space.svg", false, &TextEditorToolbar::onSpaceClick);
    KtToolButton* enter = addButton("enterBtn", "enter.svg", false, &TextEditorToolbar::onEnterClick);
    KtToolButton* backspace = addButton("backspaceBtn", "backspace.svg", false, &TextEditorToolbar::onBackSpaceClick);
    KtToolButton* left = addButton("alignLeftBtn", "alignleft.svg", true, &TextEditorToolbar::onAlignleftClick);
    KtToolButton* right = addButton("alignRightBtn", "alignright.svg", true, &TextEditorToolbar::onAlignRightClick);
    KtToolButton* centre =
        addButton("horizontalcenterBtn", "horizontalcenter.svg", true, &TextEditorToolbar::onAlignCenterClick);
    KtToolButton* bold = addButton("boldBtn", "bold.svg", true, &TextEditorToolbar::onBoldClick);
    KtToolButton* italic = addButton("italicBtn", "italic.svg", true, &TextEditorToolbar::onItalicClick);
    KtToolButton* underline = addButton("underlineBtn", "underline.svg", true, &TextEditorToolbar::onUnderlineClick);
    KtToolButton* keyboard = addButton("keyboardBtn", "keyboard.svg", false, &TextEditorToolbar::onKeyboardClick);
    KtToolButton* foreground = addButton("foregroundBtn", "color.svg", true, &TextEditorToolbar::onColorClick);
    KtToolButton* background = addButton("backgroundBtn", "fill.svg", true, &TextEditorToolbar::onBkgColorClick);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 3, 3, 3);
    outer->setSpacing(0);
    auto* row = new QHBoxLayout;
    // The row adds no margins or spacing, so the gaps come from the stretches. Spare width is
    // shared by their weights, 45 in all: with 90 pixels to spare, the gap between the combo boxes
    // gets 10 and each of the other four gets 20.
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    outer->addLayout(row);
    row->addWidget(cursor);
    row->addWidget(handwrite);
    row->addWidget(m_familyCombo);
    row->addStretch(5);
    row->addWidget(m_sizeCombo);
    row->addStretch(10);
    row->addWidget(foreground);
    row->addWidget(background);
    row->addStretch(10);
    row->addWidget(bold);
    row->addWidget(italic);
    row->addWidget(underline);
    row->addStretch(10);
    row->addWidget(left);
    row->addWidget(centre);
    row->addWidget(right);
    row->addStretch(10);
    row->addWidget(space);
    row->addWidget(enter);
    row->addWidget(backspace);
    row->addWidget(keyboard);
}

void TextEditorToolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    // Alpha 128 of 255, about half opaque.
    painter.setBrush(QColor(234, 234, 234, 128));
    painter.drawRoundedRect(QRectF(0, 0, width(), height()), 2.0, 2.0, Qt::AbsoluteSize);
}

// ---- button helpers ------------------------------------------------------------------------

KtToolButton* TextEditorToolbar::button(const QString& name) const
{
    // Gives null for an unknown name, and the helpers below then do nothing, so a misspelt name
    // fails without a sign.
    return findChild<KtToolButton*>(name);
}

void TextEditorToolbar::checkButton(const QString& name)
{
    if (KtToolButton* b = button(name))
        b->setChecked(true);
}

void TextEditorToolbar::uncheckButton(const QString& name)
{
    if (KtToolButton* b = button(name))
        b->setChecked(false);
}

bool TextEditorToolbar::isButtonChecked(const QString& name) const
{
    const KtToolButton* b = button(name);
    return b && b->isChecked();
}

void TextEditorToolbar::setButtonVisible(const QString& name, bool visible)
{
    if (KtToolButton* b = button(name))
        b->setVisible(visible);
}

void TextEditorToolbar::onBtnCheckStateChanged(bool checked)
{
    // Works only when called through a signal, since the button is taken from sender(). It runs
    // for clicks and for setChecked alike, but only when the state really changes.
    auto* b = qobject_cast<KtToolButton*>(sender());
    const QString icon = b ? checkableIcon(b->objectName()) : QString();
    if (icon.isEmpty())
        return;
    b->setIcon(TextFormatBar::checkedIcon(iconPixmap(icon, iconSide()), checked));
}

// ---- following the element -----------------------------------------------------------------

void TextEditorToolbar::selectFamily(const QFont& font)
{
    // QFontInfo names the family that is really used after font matching, which is the one that
    // can be found among the installed families; the requested name may be a missing font.
    const QString family = QFontInfo(font).family();
    // A family that is not in the list gives -1, which leaves the box with no current item. The
    // family slot ignores that index because its text is empty.
    m_familyCombo->setCurrentIndex(m_familyCombo->findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void TextEditorToolbar::selectSize(double points)
{
    m_sizeCombo->setCurrentIndex(TextFormatBar::sizeIndex(m_sizeCombo, points));
}

void TextEditorToolbar::onTextFontChanged(QFont font)
{
    // Any weight above Normal counts as bold, so DemiBold lights the button, and an oblique font
    // counts as italic. The buttons need no m_updating guard, as setChecked does not emit clicked.
    auto set = [this](const QString& name, bool on) { on ? checkButton(name) : uncheckButton(name); };
    set("boldBtn", font.weight() > QFont::Normal);
    set("italicBtn", font.style() != QFont::StyleNormal);
    set("underlineBtn", font.underline());
    // Without this flag, moving the caret into text of another font would run the combo slots and
    // write that family and size back to the element as if the user had picked them.
    m_updating = true;
    selectFamily(font);
    selectSize(font.pointSizeF());
    m_updating = false;
}

void TextEditorToolbar::onAlignmentChanged(Qt::Alignment alignment)
{
    if (!selectedElement())
        return;
    // The order matches the values of chosen below: 0 left, 1 right, 2 centre.
    const QString names[] = {"alignLeftBtn", "alignRightBtn", "horizontalcenterBtn"};
    int chosen = -1;
    if (alignment == Qt::AlignLeft)
        chosen = 0;
    else if (alignment == Qt::AlignRight)
        chosen = 1;
    else if (alignment == Qt::AlignCenter)
        chosen = 2;
    // The match is exact: AlignHCenter alone, or AlignLeft joined with a vertical flag, chooses
    // nothing and leaves the three buttons as they were.
    if (chosen < 0)
        return;
    for (int i = 0; i < 3; ++i)
        i == chosen ? checkButton(names[i]) : uncheckButton(names[i]);
}

void TextEditorToolbar::onTextForegroundChanged(QColor color)
{
    hideColorPanel();
    uncheckButton("foregroundBtn");
    // Kept for the next opening, when onColorClick hands it to the panel as the current colour.
    m_textColor = color;
}

void TextEditorToolbar::onTextBackgroundChanged(QColor color)
{
    hideColorPanel();
    uncheckButton("backgroundBtn");
    m_backgroundColor = color;
}

void TextEditorToolbar::onTextChanged()
{
    if (m_updating || !element())
        return;
    if (element()->toPlainText().isEmpty()) {
        m_updating = true;
        qCDebug(lcFrames) << "TextEditorToolbar::onTextChanged()...";
        m_updating = false;
    }
}

// ---- modes ---------------------------------------------------------------------------------

void TextEditorToolbar::setTypingControlsVisible(bool visible)
{
    m_familyCombo->setVisible(visible);
    m_sizeCombo->setVisible(visible);
    for (const QString& name : kTypingOnly)
        setButtonVisible(name, visible);
    // The hint of what is shown now, not the one cached before the change.
    layout()->invalidate();
    // Hidden widgets take no room in the layout, so the hint shrinks for handwriting and grows
    // back for typing; the bar is then resized to it.
    layout()->activate();
    resize(layout()->sizeHint());
}

void TextEditorToolbar::resetToCursorMode()
{
    for (const char* name : {"cursorBtn", "handwriteBtn", "foregroundBtn", "backgroundBtn", "boldBtn", "italicBtn",
                             "underlineBtn", "alignLeftBtn", "horizontalcenterBtn", "alignRightBtn"})
        uncheckButton(name);
    // Comes after the loop, which switches this button off too. Only the look of the bar is reset
    // here: no click is emitted, so the board's mode stays as it is and modeChanged is not sent.
    // onCursorClick does both.
    checkButton("cursorBtn");
    setTypingControlsVisible(true);
}

void TextEditorToolbar::onCursorClick()
{
    // Unchecked after a click means the mode was already on. It is checked again and nothing else
    // happens, so one of the two modes stays lit.
    if (!isButtonChecked("cursorBtn")) {
        checkButton("cursorBtn");
        return;
    }
    uncheckButton("handwriteBtn");
    setTypingControlsVisible(true);
    // The bar has switched by now even if there is no text element; the board, the cursors and the
    // signal need one.
    TextElement* text = element();
    if (!text)
        return;
    text->setCanFocusOut(true);
    if (m_board)
        m_board->setModeOnTextEdit(Q_CANVAS_ENUM::Mode_Select);
    emit modeChanged(Q_CANVAS_ENUM::Mode_Select);
    text->setCursor(Qt::IBeamCursor);
    if (m_board)
        m_board->viewport()->setCursor(Qt::ArrowCursor);
}

void TextEditorToolbar::onHandWriteClick()
{
    if (!isButtonChecked("handwriteBtn")) {
        checkButton("handwriteBtn");
        return;
    }
    uncheckButton("cursorBtn");
    setTypingControlsVisible(false);
    TextElement* text = element();
    if (!text)
        return;
    // Writing happens on the board outside the text, so focus-out is turned off for this mode;
    // onCursorClick turns it on again.
    text->setCanFocusOut(false);
    if (m_board) {
        BoardState* state = m_board->boardState();
        // The target element and the ink are handed over before the mode changes, so they are in
        // place when setModeOnTextEdit runs. The colour and width come from the recognition pen.
        state->setTextElement(text);
        state->setInkColor(normalState.recognitionPen.color());
        state->setInkThickness(normalState.recognitionPen.width());
        m_board->setModeOnTextEdit(Q_CANVAS_ENUM::Mode_HandWritingRecognition);
    }
    emit modeChanged(Q_CANVAS_ENUM::Mode_HandWritingRecognition);
    const QSize cursorSize(int(32 * frameWidthFactor()), int(32 * frameHeightFactor()));
    const QPixmap itemCursor = QIcon(kHandwriteCursor).pixmap(cursorSize, QIcon::Normal, QIcon::Off);
    // The hot spot is the middle of the pixmap actually obtained, so it stays centred if the icon
    // comes out smaller than asked. At a factor of 1.5 a 48 x 48 cursor points with (24, 24).
    text->setCursor(QCursor(itemCursor, itemCursor.width() / 2, itemCursor.height() / 2));
    if (m_board) {
        const QPixmap viewCursor(kHandwriteCursor);
        m_board->viewport()->setCursor(QCursor(viewCursor, viewCursor.width() / 2, viewCursor.height() / 2));
    }
}

// ---- format commands -----------------------------------------------------------------------

void TextEditorToolbar::applyStyle(const QString& name, void (TextElement::*set)(), void (TextElement::*unset)())
{
    // The click has already flipped the button, so checked means set the style and unchecked means
    // remove it. With a word selected and bold off, the first click checks the button and calls
    // set, and the second unchecks it and calls unset.
    TextElement* text = selectedElement();
    if (!text || text->textCursor().selectedText().isEmpty()) {
        // Nothing selected: the style has nothing to go on.
        uncheckButton(name);
        return;
    }
    (text->*(isButtonChecked(name) ? set : unset))();
}

void TextEditorToolbar::onBoldClick()
{
    applyStyle("boldBtn", &TextElement::setSelectedTextBold, &TextElement::unsetSelectedTextBold);
}

void TextEditorToolbar::onItalicClick()
{
    applyStyle("italicBtn", &TextElement::setSelectedTextItalic, &TextElement::unsetSelectedTextItalic);
}

void TextEditorToolbar::onUnderlineClick()
{
    applyStyle("underlineBtn", &TextElement::setSelectedTextUnderline, &TextElement::unsetSelectedTextUnderline);
}

void TextEditorToolbar::applyAlignment(const QString& name, Qt::Alignment alignment, const QString& other1,
                                       const QString& other2)
{
    if (!isButtonChecked(name)) {
        // An alignment is not switched off by clicking it.
        checkButton(name);
        return;
    }
    if (TextElement* text = selectedElement()) {
        // With left on, a click on right has already checked right; the text is aligned, then left
        // and centre are switched off. Those setChecked calls emit no clicked, so they do not come
        // back here.
        text->alignText(alignment);
        uncheckButton(other1);
        uncheckButton(other2);
    }
}

void TextEditorToolbar::onAlignleftClick()
{
    applyAlignment("alignLeftBtn", Qt::AlignLeft, "alignRightBtn", "horizontalcenterBtn");
}

void TextEditorToolbar::onAlignRightClick()
{
    applyAlignment("alignRightBtn", Qt::AlignRight, "alignLeftBtn", "horizontalcenterBtn");
}

void TextEditorToolbar::onAlignCenterClick()
{
    applyAlignment("horizontalcenterBtn", Qt::AlignCenter, "alignLeftBtn", "alignRightBtn");
}

void TextEditorToolbar::insertAtCaret(int key)
{
    TextElement* text = selectedElement();
    if (!text)
        return;
    // The edit is made through a local cursor, which setTextCursor hands back so that the
    // element's caret follows the change. If text is selected, typing replaces it and Backspace
    // removes the selection instead of one character.
    QTextCursor cursor = text->textCursor();
    if (key == Qt::Key_Space)
        cursor.insertText(QStringLiteral(" "));
    else if (key == Qt::Key_Enter)
        cursor.insertHtml(QStringLiteral("<br>"));
    else
        cursor.deletePreviousChar();
    text->setTextCursor(cursor);
}

void TextEditorToolbar::onSpaceClick() { insertAtCaret(Qt::Key_Space); }
void TextEditorToolbar::onEnterClick() { insertAtCaret(Qt::Key_Enter); }
void TextEditorToolbar::onBackSpaceClick() { insertAtCaret(Qt::Key_Backspace); }

void TextEditorToolbar::onKeyboardClick()
{
    Vorin::Common::CommonUtils::showTabTip();
}

void TextEditorToolbar::onFontClick()
{
    TextElement* text = selectedElement();
    if (!text)
        return;
    // Opening the dialog takes the focus from the text, so focus-out is off until the dialog is
    // gone.
    text->setCanFocusOut(false);
    {
        // The inner block ends the dialog and the modal scope before focus-out is turned back on
        // below.
        ModalDialogScope modal;
        KtFontDialog dialog(m_board);
        dialog.setOption(QFontDialog::DontUseNativeDialog);
        dialog.setCurrentFont(text->textCursor().charFormat().font());
        if (dialog.exec() == QDialog::Accepted) {
            QTextCharFormat format;
            format.setFont(dialog.selectedFont());
            QTextCursor cursor = text->textCursor();
            // Merging changes only the properties held in format, which are those of the font, so
            // text colour and background survive.
            cursor.mergeCharFormat(format);
            text->setTextCursor(cursor);
        }
    }
    text->setCanFocusOut(true);
}

// ---- combo boxes ---------------------------------------------------------------------------

void TextEditorToolbar::onTextEditorComboBoxMouseEntered()
{
    if (TextElement* text = element()) {
        // Focus-out goes off before the focus is moved, and on leaving the box it goes on again
        // only after the text has the focus back. Keep both orders, so that neither move happens
        // with the guard down.
        text->setCanFocusOut(false);
        text->setFocus(Qt::OtherFocusReason);
    }
}

void TextEditorToolbar::onTextEditorComboBoxMouseLeave()
{
    if (TextElement* text = element()) {
        text->setFocus(Qt::OtherFocusReason);
        text->setCanFocusOut(true);
    }
}

void TextEditorToolbar::onCbbFontFamilySelectionChanged(int index)
{
    TextElement* text = element();
    // m_updating is set while the box is only following the caret, and then nothing may be written
    // to the text.
    if (m_updating || !text)
        return;
    // Index -1, sent when the box loses its current item, gives an empty name and is dropped by
    // the test below.
    const QString family = m_familyCombo->itemText(index);
    if (!family.isEmpty())
        text->setSelectedTextFontFamily(family);
}

void TextEditorToolbar::onCbbFontSizeSelectionChanged(int index)
{
    TextElement* text = element();
    if (m_updating || !text || index < 0)
        return;
    // The points are read from the item's data, not from its label.
    text->setSelectedTextFontSize(m_sizeCombo->itemData(index, Qt::UserRole).toDouble());
}

// ---- colour panels -------------------------------------------------------------------------

TextEditorSelectColorPanel* TextEditorToolbar::makePanel(const QColor& color, bool withNoColor,
                                                         void (TextEditorToolbar::*chosen)())
{
    TextEditorSelectColorPanel* panel =
        TextFormatBar::makeColorPanel(boardColorPanelStyle(), color, withNoColor, this);
    // Each panel reports to its own slot, so the slot knows which colour was chosen without asking
    // for the sender.
    connect(panel, &TextEditorSelectColorPanel::colorSelectionChanged, this, chosen);
    return panel;
}

void TextEditorToolbar::onColorClick()
{
    TextElement* text = element();
    if (!text)
        return;
    if (!isButtonChecked("foregroundBtn")) {
        if (m_foregroundPanel && m_foregroundPanel->isVisible())
            m_foregroundPanel->hide();
        return;
    }
    // Made on the first opening and reused after that. The colour given here only starts the panel
    // off; openColorPanel receives the current m_textColor every time.
    if (!m_foregroundPanel)
        m_foregroundPanel = makePanel(m_textColor, false, &TextEditorToolbar::onForegroundColorSelectionChanged);
    // The other panel is already hidden by the click's first slot; this puts out its button as
    // well.
    uncheckButton("backgroundBtn");
    text->setCanFocusOut(false);
    TextFormatBar::openColorPanel(m_foregroundPanel, m_textColor, button("foregroundBtn"));
}

void TextEditorToolbar::onBkgColorClick()
{
    TextElement* text = element();
    if (!text)
        return;
    if (!isButtonChecked("backgroundBtn")) {
        if (m_backgroundPanel && m_backgroundPanel->isVisible())
            m_backgroundPanel->hide();
        return;
    }
    // The background panel is the one made with the no-colour entry, since a background can be
    // absent.
    if (!m_backgroundPanel)
        m_backgroundPanel = makePanel(m_backgroundColor, true, &TextEditorToolbar::onBackgroundColorSelectionChanged);
    uncheckButton("foregroundBtn");
    text->setCanFocusOut(false);
    qCDebug(lcFrames) << "_backgroundColor:" << m_backgroundColor;
    TextFormatBar::openColorPanel(m_backgroundPanel, m_backgroundColor, button("backgroundBtn"));
}

void TextEditorToolbar::placeForegroundPanel()
{
    TextFormatBar::placeUnder(m_foregroundPanel, button("foregroundBtn"));
}

void TextEditorToolbar::placeBackgroundPanel()
{
    TextFormatBar::placeUnder(m_backgroundPanel, button("backgroundBtn"));
}

void TextEditorToolbar::hideColorPanel()
{
    for (TextEditorSelectColorPanel* panel : {m_foregroundPanel, m_backgroundPanel}) {
        if (!panel)
            continue;
        panel->hide();
        // Undoes the setCanFocusOut(false) made when a panel was opened. It runs for each panel
        // that exists, even one already hidden, so slots that need focus-out off must set it after
        // this call, as the button slots do.
        if (TextElement* text = element())
            text->setCanFocusOut(true);
    }
}

void TextEditorToolbar::onForegroundColorSelectionChanged()
{
    // Done whether or not the colour can be applied, because the panel closes after every choice
    // and its button must not stay lit.
    uncheckButton("foregroundBtn");
    if (TextElement* text = selectedElement()) {
        // Remembered only when a selected element takes it, so m_textColor does not drift from the
        // text.
        m_textColor = m_foregroundPanel->getSelectedColor();
        text->setSelectedTextColor(m_textColor);
    }
}

void TextEditorToolbar::onBackgroundColorSelectionChanged()
{
    uncheckButton("backgroundBtn");
    if (TextElement* text = selectedElement()) {
        // As with the text colour, it is stored only when applied, and the next opening of the
        // panel starts from it.
        m_backgroundColor = m_backgroundPanel->getSelectedColor();
        text->setBackgroundColor(m_backgroundColor);
    }
}
