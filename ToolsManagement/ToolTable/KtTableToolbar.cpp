/*
 * Builds the row of font lists and format buttons and carries choices in both directions: the
 * user's go out as signals, a cell's format comes in through the setters. The two must not feed
 * each other. Buttons act on clicked, which setting them in code does not raise, and the lists'
 * handlers stay quiet while m_updating is set. Object names tie a button to its picture and let it
 * be looked up again. The two colour panels are made at first use and kept, and a click on a
 * button closes them before it acts.
 */
#include "KtTableToolbar.h"

#include "CommonUtils.h"
#include "TextEditorComboBox.h"
#include "TextEditorSelectColorPanel.h"
#include "TextFormatBar.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QListView>
#include <QPainter>
#include <QStringListModel>
#include <QToolButton>

namespace TextFormatBar = Vorin::Common::TextFormatBar;

namespace {

// Each name serves as the object name, as the key in pictureOf() and as the argument of button(),
// so the constants keep the three in step.
const QString kForeground = QStringLiteral("foregroundBtn");
const QString kBackground = QStringLiteral("backgroundBtn");
const QString kBold = QStringLiteral("boldBtn");
const QString kItalic = QStringLiteral("italicBtn");
const QString kUnderline = QStringLiteral("underlineBtn");
const QString kAlignLeft = QStringLiteral("alignLeftBtn");
const QString kAlignCenter = QStringLiteral("horizontalcenterBtn");
const QString kAlignRight = QStringLiteral("alignRightBtn");

// The picture of each button, by object name.
QString pictureOf(const QString& name)
{
    static const QHash<QString, QString> pictures = {
        {kForeground, "color"},          {kBackground, "fill"},       {kBold, "bold"},
        {kItalic, "italic"},             {kUnderline, "underline"},   {kAlignLeft, "alignleft"},
        {kAlignCenter, "horizontalcenter"}, {kAlignRight, "alignright"}, {"backspaceBtn", "backspace"},
        {"keyboardBtn", "keyboard"},     {"cursorBtn", "cur"},        {"handwriteBtn", "handwrite"},
        {"spaceBtn", "space"},           {"enterBtn", "enter"},
    };
    // An unlisted name gives an empty string, which onBtnCheckStateChanged() takes as a reason to
    // leave the icon alone.
    return pictures.value(name);
}

int maxItemTextWidth(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return TextFormatBar::maxTextWidth(texts, box->font());
}

} // namespace

KtTableToolbar::KtTableToolbar(const TableEnvironment& environment, QWidget* parent)
    : QWidget(parent)
    , m_environment(environment)
{
    initUi();
}

KtTableToolbar::~KtTableToolbar() = default;

QPixmap KtTableToolbar::iconPixmap(const QString& name) const
{
    // The prefix is joined as it is, without a separator: for the bold button it is followed by
    // bold.svg.
    const QString path = m_environment.toolbarIcons + pictureOf(name) + QStringLiteral(".svg");
    return QIcon(path).pixmap(QSize(m_iconSide, m_iconSide), QIcon::Normal, QIcon::Off);
}

QToolButton* KtTableToolbar::makeButton(const QString& name, bool checkable, void (KtTableToolbar::*handler)())
{
    // The environment may supply its own kind of button; if it has no factory, or the factory
    // returns null, a plain borderless one is made.
    QToolButton* button = m_environment.makeToolbarButton ? m_environment.makeToolbarButton() : nullptr;
    if (!button) {
        button = new QToolButton;
        button->setStyleSheet(QStringLiteral("border:none;"));
    }
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(m_iconSide, m_iconSide));
    button->setIcon(QIcon(iconPixmap(name)));
    button->setCheckable(checkable);
    // A click toggles the button (and its icon) first, then closes the colour panels, then acts.
    connect(button, &QAbstractButton::clicked, this, [this] { hideColorPanel(0); });
    // Qt calls slots in the order of connection, so this one has to stay after the one that closes
    // the panels.
    connect(button, &QAbstractButton::clicked, this, handler);
    // Connected to toggled, not clicked, so that the icon also follows setChecked() calls made in
    // code.
    if (checkable)
        connect(button, &QAbstractButton::toggled, this, &KtTableToolbar::onBtnCheckStateChanged);
    return button;
}

void KtTableToolbar::initUi()
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Both factors as the toolbar is made, not at each use.
    const Vorin::Common::ScaleRule::Factors factors = m_environment.rule.factors();
    // Set before the first makeButton(), which uses it for the icon size and the pixmap.
    m_iconSide = Vorin::Common::ScaleRule::scaled(32, factors.single);

    m_familyCombo = new TextEditorComboBox(this);
    // The view is replaced before its width is set below; a later replacement would lose that
    // width.
    if (!m_environment.standardFontLists)
        m_familyCombo->setView(new QListView);
    const QStringList families = QFontDatabase().families();
    m_familyCombo->setModel(new QStringListModel(families, this));
    m_familyCombo->setMaximumWidth(Vorin::Common::ScaleRule::scaled(80, factors.width));
    // The closed box is held to 80 design pixels, so the list that drops down gets room for the
    // longest family name.
    m_familyCombo->view()->setMinimumWidth(TextFormatBar::maxTextWidth(families, m_familyCombo->font()));
    selectFamily(QStringLiteral("Arial"));
    if (!m_environment.standardFontLists)
        m_familyCombo->setFocusPolicy(Qt::NoFocus);

    m_sizeCombo = new TextEditorComboBox(this);
    TextFormatBar::fillSizeCombo(m_sizeCombo);
    m_sizeCombo->setMaximumWidth(Vorin::Common::ScaleRule::scaled(60, factors.width));
    m_sizeCombo->view()->setMinimumWidth(maxItemTextWidth(m_sizeCombo));
    m_sizeCombo->setCurrentIndex(TextFormatBar::sizeIndex(m_sizeCombo, 10));
    if (!m_environment.standardFontLists)
        m_sizeCombo->setFocusPolicy(Qt::NoFocus);

    // Connected after the first entries are chosen: making the toolbar emits nothing.
    connect(m_familyCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KtTableToolbar::onCbbFontFamilySelectionChanged);
    connect(m_sizeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KtTableToolbar::onCbbFontSizeSelectionChanged);

    QToolButton* foreground = makeButton(kForeground, true, &KtTableToolbar::onColorClick);
    QToolButton* background = makeButton(kBackground, true, &KtTableToolbar::onBkgColorClick);
    QToolButton* bold = makeButton(kBold, true, &KtTableToolbar::onBoldClick);
    QToolButton* italic = makeButton(kItalic, true, &KtTableToolbar::onItalicClick);
    QToolButton* underline = makeButton(kUnderline, true, &KtTableToolbar::onUnderlineClick);
    QToolButton* left = makeButton(kAlignLeft, true, &KtTableToolbar::onAlignleftClick);
    QToolButton* centre = makeButton(kAlignCenter, true, &KtTableToolbar::onAlignCenterClick);
    QToolButton* right = makeButton(kAlignRight, true, &KtTableToolbar::onAlignRightClick);
    QToolButton* backspace = makeButton(QStringLiteral("backspaceBtn"), false, &KtTableToolbar::onBackSpaceClick);
    QToolButton* keyboard = makeButton(QStringLiteral("keyboardBtn"), false, &KtTableToolbar::onKeyboardClick);
    // These four enter no layout, so m_unplaced holds them. The others become children of the
    // toolbar when the row takes them in, which is what lets button() find them.
    m_unplaced.emplace_back(makeButton(QStringLiteral("cursorBtn"), true, &KtTableToolbar::onCursorClick));
    m_unplaced.emplace_back(makeButton(QStringLiteral("handwriteBtn"), true, &KtTableToolbar::onHandWriteClick));
    m_unplaced.emplace_back(makeButton(QStringLiteral("spaceBtn"), false, &KtTableToolbar::onSpaceClick));
    m_unplaced.emplace_back(makeButton(QStringLiteral("enterBtn"), false, &KtTableToolbar::onEnterClick));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 3, 3, 3);
    outer->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    outer->addLayout(row);
    row->addSpacing(10);
    row->addWidget(m_familyCombo);
    row->addSpacing(5);
    row->addWidget(m_sizeCombo);
    row->addSpacing(10);
    row->addWidget(foreground);
    row->addWidget(background);
    row->addSpacing(10);
    row->addWidget(bold);
    row->addWidget(italic);
    row->addWidget(underline);
    row->addSpacing(10);
    row->addWidget(left);
    row->addWidget(centre);
    row->addWidget(right);
    row->addSpacing(10);
    row->addWidget(backspace);
    row->addWidget(keyboard);
}

void KtTableToolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::transparent);
    painter.setBrush(QColor(234, 234, 234));
    // The window background is translucent, so this rectangle is all there is of it, and the area
    // outside its rounded corners shows what lies behind.
    painter.drawRoundedRect(QRectF(0, 0, width(), height()), 2, 2, Qt::AbsoluteSize);
}

// ---- buttons -------------------------------------------------------------------------------

QToolButton* KtTableToolbar::button(const QString& name) const
{
    return findChild<QToolButton*>(name);
}

void KtTableToolbar::setChecked(const QString& name, bool checked)
{
    // An unknown name is passed over. A real change raises toggled, which updates the icon, but
    // not clicked, so no format signal follows.
    if (QToolButton* b = button(name))
        b->setChecked(checked);
}

bool KtTableToolbar::isChecked(const QString& name) const
{
    const QToolButton* b = button(name);
    return b && b->isChecked();
}

void KtTableToolbar::onBtnCheckStateChanged(bool checked)
{
    auto* b = qobject_cast<QToolButton*>(sender());
    if (!b || pictureOf(b->objectName()).isEmpty())
        return;
    // Worked out afresh from the file's picture, not from the icon now shown, so that repeated
    // toggling does not build up.
    b->setIcon(TextFormatBar::checkedIcon(iconPixmap(b->objectName()), checked));
}

void KtTableToolbar::chooseAlignment(const QString& name, void (KtTableToolbar::*signal)())
{
    // The click has already toggled the button, so finding it unchecked means that it was the
    // chosen one.
    if (!isChecked(name)) {
        // A chosen alignment stays chosen: clicking it again does nothing.
        setChecked(name, true);
        return;
    }
    // With left chosen, a click on centre arrives here with both checked; left is cleared, and
    // then only the centre signal goes out.
    for (const QString& other : {kAlignLeft, kAlignCenter, kAlignRight})
        if (other != name)
            setChecked(other, false);
    emit(this->*signal)();
}

void KtTableToolbar::onAlignleftClick()
{
    chooseAlignment(kAlignLeft, &KtTableToolbar::on_Alignleft_signal);
}

void KtTableToolbar::onAlignRightClick()
{
    chooseAlignment(kAlignRight, &KtTableToolbar::on_AlignRight_signal);
}

void KtTableToolbar::onAlignCenterClick()
{
    chooseAlignment(kAlignCenter, &KtTableToolbar::on_AlignCenter_signal);
}

// The style buttons only report the click; the cell's format sets them again when the toolbar
// is filled next.
void KtTableToolbar::onBoldClick()
{
    emit on_textBold_signal();
}

void KtTableToolbar::onItalicClick()
{
    emit on_textItalic_signal();
}

void KtTableToolbar::onUnderlineClick()
{
    emit on_textUnderline_signal();
}

void KtTableToolbar::onBackSpaceClick()
{
    emit on_deleteText_signal();
}

void KtTableToolbar::onKeyboardClick()
{
    Vorin::Common::CommonUtils::showTabTip();
    // The toolbar lets go of the focus before the signal, so that a receiver may place it without
    // this taking it back.
    m_familyCombo->clearFocus();
    clearFocus();
    emit on_KeyboardClick_signal();
}

// Made and wired, but their buttons are never shown.
void KtTableToolbar::onAlignmentChanged(Qt::Alignment) {}
void KtTableToolbar::onCursorClick() {}
void KtTableToolbar::onHandWriteClick() {}
void KtTableToolbar::onSpaceClick() {}
void KtTableToolbar::onEnterClick() {}
void KtTableToolbar::onFontClick() {}

// ---- colour panels -------------------------------------------------------------------------

void KtTableToolbar::clickColorButton(TextEditorSelectColorPanel*& panel, const QColor& colour, bool withUnselect,
                                      const QString& name, const QString& other, void (KtTableToolbar::*chosen)())
{
    // The toggle comes before this call: checked means that the click asks for the panel,
    // unchecked that it sends an open one away.
    if (!isChecked(name)) {
        TextFormatBar::closeColorPanel(panel, button(name));
        return;
    }
    if (!panel) {
        // The parameter refers to the member, so the new panel is kept there. Making and
        // connecting happen once; a connection per opening would report one choice several times.
        panel = TextFormatBar::makeColorPanel(m_environment.colorPanels, colour, withUnselect, this);
        connect(panel, &TextEditorSelectColorPanel::colorSelectionChanged, this, chosen);
    }
    setChecked(other, false);
    TextFormatBar::openColorPanel(panel, colour, button(name));
}

void KtTableToolbar::onColorClick()
{
    clickColorButton(m_foregroundPanel, m_foregroundColor, false, kForeground, kBackground,
                     &KtTableToolbar::onForegroundColorSelectionChanged);
}

void KtTableToolbar::onBkgColorClick()
{
    clickColorButton(m_backgroundPanel, m_backgroundColor, true, kBackground, kForeground,
                     &KtTableToolbar::onBackgroundColorSelectionChanged);
}

void KtTableToolbar::placeForegroundPanel()
{
    TextFormatBar::placeUnder(m_foregroundPanel, button(kForeground));
}

void KtTableToolbar::placeBackgroundPanel()
{
    TextFormatBar::placeUnder(m_backgroundPanel, button(kBackground));
}

void KtTableToolbar::hideColorPanel(int flag)
{
    // With 0 each panel is closed through the helper that also gets its button; any other value
    // closes just the panels that exist and does not touch the buttons here.
    if (flag == 0) {
        TextFormatBar::closeColorPanel(m_foregroundPanel, button(kForeground));
        TextFormatBar::closeColorPanel(m_backgroundPanel, button(kBackground));
        return;
    }
    for (TextEditorSelectColorPanel* panel : {m_foregroundPanel, m_backgroundPanel})
        if (panel)
            panel->close();
}

void KtTableToolbar::onForegroundColorSelectionChanged()
{
    // The button is cleared by hand, as no click on it ends the choice. The panel exists, since
    // its own signal leads here.
    setChecked(kForeground, false);
    m_foregroundColor = m_foregroundPanel->getSelectedColor();
    emit on_foregroundColor_signal(m_foregroundColor);
}

void KtTableToolbar::onBackgroundColorSelectionChanged()
{
    setChecked(kBackground, false);
    m_backgroundColor = m_backgroundPanel->getSelectedColor();
    emit on_backgroundColor_signal(m_backgroundColor);
}

void KtTableToolbar::setForegroundColor(const QColor& colour)
{
    // Has an effect once the panel has been made by its first opening; before that the stored
    // colour stays.
    if (m_foregroundPanel)
        m_foregroundColor = colour;
}

void KtTableToolbar::setBackgroundColor(const QColor& colour)
{
    // An invalid colour is stored as black with alpha 0, that is, as fully transparent.
    if (m_backgroundPanel)
        m_backgroundColor = colour.isValid() ? colour : QColor(0, 0, 0, 0);
}

void KtTableToolbar::onTextForegroundChanged(QColor color)
{
    // Takes over a colour from outside: the panels are closed and no colour signal is emitted
    // here, so the value does not travel back to its sender.
    hideColorPanel(0);
    setChecked(kForeground, false);
    m_foregroundColor = color;
}

void KtTableToolbar::onTextBackgroundChanged(QColor color)
{
    hideColorPanel(0);
    setChecked(kBackground, false);
    m_backgroundColor = color;
}

// ---- lists ---------------------------------------------------------------------------------

void KtTableToolbar::selectFamily(const QString& family)
{
    // The match is exact and case-sensitive, so "arial" does not find "Arial". A family not in the
    // list gives -1, which leaves the box without a selection.
    m_familyCombo->setCurrentIndex(m_familyCombo->findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void KtTableToolbar::onCbbFontFamilySelectionChanged(int index)
{
    if (m_updating)
        return;
    emit on_textFont_signal(index < 0 ? QString() : m_familyCombo->itemText(index));
}

void KtTableToolbar::onCbbFontSizeSelectionChanged(int index)
{
    // No entry is no size to report.
    if (m_updating || index < 0)
        return;
    emit on_textSize_signal(m_sizeCombo->itemData(index, Qt::UserRole).toReal());
}

// Filling from a cell raises m_updating, so that the lists do not write the entries they switch
// to back into the cell: a size the list lacks would become 10 points, a family the font database
// does not list an empty family.
void KtTableToolbar::setFormatState(bool bold, bool italic, bool underline, int alignment)
{
    setChecked(kBold, bold);
    setChecked(kItalic, italic);
    setChecked(kUnderline, underline);
    // The whole value must match: a cell aligned left and top equals none of the three, and all
    // three buttons end up clear.
    const QString chosen = alignment == int(Qt::AlignLeft | Qt::AlignVCenter)    ? kAlignLeft
                           : alignment == int(Qt::AlignRight | Qt::AlignVCenter) ? kAlignRight
                           : alignment == int(Qt::AlignCenter)                   ? kAlignCenter
                                                                                 : QString();
    for (const QString& name : {kAlignLeft, kAlignRight, kAlignCenter})
        setChecked(name, name == chosen);
    m_updating = true;
    // The size list goes back to 10 points here, so a caller that knows the cell's size has to
    // call setFontFamilyAndSize() afterwards.
    m_sizeCombo->setCurrentIndex(TextFormatBar::sizeIndex(m_sizeCombo, 10));
    m_updating = false;
}

void KtTableToolbar::setFontFamilyAndSize(const QString& family, qreal size)
{
    m_updating = true;
    selectFamily(family);
    // A size of 12.0 becomes "12" and 10.5 becomes "10.5". In a list that cannot be edited, a text
    // without an entry leaves the current choice standing.
    m_sizeCombo->setCurrentText(QStringLiteral("%1").arg(size));
    m_updating = false;
}

void KtTableToolbar::onTextFontChanged(QFont font)
{
    // Any weight above normal counts, so a medium or demi-bold font also checks the button.
    setChecked(kBold, font.weight() > QFont::Normal);
    setChecked(kItalic, font.style() != QFont::StyleNormal);
    setChecked(kUnderline, font.underline());
    m_updating = true;
    // QFontInfo gives the family really used, so a font that was substituted shows its substitute.
    selectFamily(QFontInfo(font).family());
    m_sizeCombo->setCurrentIndex(TextFormatBar::sizeIndex(m_sizeCombo, double(font.pointSize())));
    m_updating = false;
}
