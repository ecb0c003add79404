/*
 * Shows the board shortcuts as rows of check boxes and a key cell, and moves them between those
 * widgets and the option file. The constructor copies the defaults, builds the rows, then fills
 * them from the file. Save composes one text per row, refuses duplicates and writes; Reset writes
 * the defaults and reads the file back into the rows. Both go through writeShortcuts(), which
 * reports its own failures. composeShortcutText() and applyShortcutText() are each other's reverse
 * and must agree on the modifier names and the plus sign.
 */
#include "hotkey/gui/KtShortcutWidget.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/ServerLog.h"
#include "hotkey/UIBase/MySubClassButtonsHelper.h"
#include "hotkey/gui/SvgPixmap.h"

#include "OptionIni.h"
#include "ScaleRule.h"
#include "platform/SettingsFile.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QVBoxLayout>

using Vorin::Common::ScaleRule::scaled;
namespace ShortcutFile = Vorin::Common::OptionIni;

namespace {

// The function and icon of each row, in the file's order of the shortcuts.
struct RowLook
{
    const char* function;   // a source text of the class's translations
    const char* icon;
};
// Row i here belongs to entry i of kBoardShortcuts, so both lists must keep the same order.
// QT_TRANSLATE_NOOP only marks the text for translation; retranslateUI() looks it up with tr().
const RowLook kRowLooks[KtShortcutWidget::kRowCount] = {
    {QT_TRANSLATE_NOOP("KtShortcutWidget", "校准"), ":/res/Settings/shortcuts/矫正.svg"},
    {QT_TRANSLATE_NOOP("KtShortcutWidget", "上翻页"), ":/res/Settings/shortcuts/上一页.svg"},
    {QT_TRANSLATE_NOOP("KtShortcutWidget", "下翻页"), ":/res/Settings/shortcuts/下一页.svg"},
    {QT_TRANSLATE_NOOP("KtShortcutWidget", "新建页"), ":/res/Settings/shortcuts/新建一页.svg"},
    {QT_TRANSLATE_NOOP("KtShortcutWidget", "黑笔"), ":/res/Settings/shortcuts/黑笔.svg"},
    {QT_TRANSLATE_NOOP("KtShortcutWidget", "红笔"), ":/res/Settings/shortcuts/红笔.svg"},
    {QT_TRANSLATE_NOOP("KtShortcutWidget", "蓝笔"), ":/res/Settings/shortcuts/蓝笔.svg"},
    {QT_TRANSLATE_NOOP("KtShortcutWidget", "保存"), ":/res/Settings/shortcuts/保存.svg"},
    {QT_TRANSLATE_NOOP("KtShortcutWidget", "撤销"), ":/res/Settings/shortcuts/返回.svg"},
    {QT_TRANSLATE_NOOP("KtShortcutWidget", "橡皮擦"), ":/res/Settings/shortcuts/橡皮擦.svg"},
    {QT_TRANSLATE_NOOP("KtShortcutWidget", "桌面模式"), ":/res/Settings/shortcuts/白板.svg"},
};
// Compares the counts only: two swapped entries would still compile and put a function's name
// beside another function's shortcut. An entry left out of kRowLooks is not caught either, and
// would leave null pointers in the last row.
static_assert(ShortcutFile::kBoardShortcutCount == KtShortcutWidget::kRowCount);

// The design sizes, for 1920 x 1080.
constexpr int kStripWidth = 538;
constexpr int kStripHeight = 35;
constexpr int kFunctionWidth = 130;
constexpr int kKeyAreaHeight = 30;
constexpr int kKeyEditWidth = 80;
constexpr int kIconSize = 35;
// At factor 1 the header and eleven rows take 12 x 35 = 420 of these 540; the layout spreads the
// rest around the strips.
constexpr int kContentHeight = 540;
constexpr int kButtonWidth = 91;
constexpr int kButtonHeight = 32;

// These three serve as check box captions and as the words written to and looked for in the file.
// Translating them would make saved shortcuts unreadable to applyShortcutText().
constexpr char kAlt[] = "Alt";
constexpr char kCtrl[] = "Ctrl";
constexpr char kShift[] = "Shift";

// The name a pressed key puts into a cell, as the board program's key-sequence reader takes it;
// empty for a key that no shortcut uses.
QString keyName(int key)
{
    // Qt's codes for these keys equal the character codes of the capital letters and digits, so
    // the code itself is the name.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return QString(QChar(key));
    // The function key codes follow one another, so Key_F5 - Key_F1 + 1 gives 5 and the name "F5".
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return QLatin1Char('F') + QString::number(key - Qt::Key_F1 + 1);
    switch (key) {
    case Qt::Key_Escape: return QStringLiteral("Esc");
    case Qt::Key_Insert: return QStringLiteral("Ins");
    case Qt::Key_Home: return QStringLiteral("Home");
    case Qt::Key_End: return QStringLiteral("End");
    case Qt::Key_Left: return QStringLiteral("Left");
    case Qt::Key_Up: return QStringLiteral("Up");
    case Qt::Key_Right: return QStringLiteral("Right");
    case Qt::Key_Down: return QStringLiteral("Down");
    case Qt::Key_PageUp: return QStringLiteral("PgUp");
    case Qt::Key_PageDown: return QStringLiteral("PgDown");
    case Qt::Key_Backspace: return QStringLiteral("Backspace");
    // Pressing Ctrl, Shift or Alt alone also ends here, as do Space, Tab and Delete. So does Shift
    // with 1 on a US keyboard, which arrives as the exclamation mark's key.
    default: return QString();
    }
}

// A container strip: a label of the design size, scaled.
QLabel* makeStrip(QWidget* parent, float factor)
{
    // The parent owns the strip, so callers never delete it.
    auto* strip = new QLabel(parent);
    strip->setFixedSize(scaled(kStripWidth, factor), scaled(kStripHeight, factor));
    return strip;
}

} // namespace

KtShortcutWidget::KtShortcutWidget(QWidget* parent)
    : QWidget(parent)
{
    // Has to come before loadSettings(), which falls back on these texts for entries the file does
    // not have.
    for (int i = 0; i < kRowCount; ++i)
        defaultKeys[i] = QLatin1String(ShortcutFile::kBoardShortcuts[i].defaultKeys);
    // Comes before initUI(), which loads the row icons from resource paths.
    initServerResources();
    initUI();
    loadSettings();
    setContentsMargins(0, 0, 0, 0);
    MySubClassButtonsHelper::instance()->subclassButtons(this);
}

KtShortcutWidget::~KtShortcutWidget() = default;

void KtShortcutWidget::initUI()
{
    setWindowFlags(Qt::FramelessWindowHint);
    // The factor is read once, while the table is built; no other method here sizes the widgets
    // again.
    const float f = getScreenScaleFactor();

    // Made without a parent; the scroll area takes ownership in setWidget() below.
    auto* content = new QWidget;
    content->setStyleSheet(QStringLiteral("QWidget {font-family: Arial; background-color:rgb(255,255,255);}"));
    content->setMinimumSize(scaled(kStripWidth, f) + 24, scaled(kContentHeight, f));
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);

    m_headerStrip = makeStrip(content, f);
    m_headerStrip->setStyleSheet(QStringLiteral("QLabel {font-family: Arial;font-size: 16pt;font-weight:bold;}"));
    auto* headerLayout = new QHBoxLayout(m_headerStrip);
    headerLayout->setContentsMargins(10, 0, 10, 0);
    m_functionHeader = new QLabel(m_headerStrip);
    m_functionHeader->setAlignment(Qt::AlignCenter);
    m_functionHeader->setFixedWidth(scaled(kFunctionWidth, f));
    m_shortcutHeader = new QLabel(m_headerStrip);
    m_shortcutHeader->setAlignment(Qt::AlignCenter);
    headerLayout->addWidget(m_functionHeader);
    headerLayout->addWidget(m_shortcutHeader);
    contentLayout->addWidget(m_headerStrip);

    for (int i = 0; i < kRowCount; ++i) {
        ShortcutRow& row = m_rows[i];
        QLabel* strip = makeStrip(content, f);
        auto* rowLayout = new QHBoxLayout(strip);
        rowLayout->setContentsMargins(10, 0, 10, 0);
        rowLayout->setSpacing(4);
        row.iconLabel = new QLabel(strip);
        row.iconLabel->setPixmap(svgPixmap(QString::fromUtf8(kRowLooks[i].icon), QSize(scaled(kIconSize, f), scaled(kIconSize, f))));
        row.functionLabel = new QLabel(strip);
        row.functionLabel->setAlignment(Qt::AlignCenter);
        row.functionLabel->setFixedWidth(scaled(kFunctionWidth, f));

        auto* keyArea = new QWidget(strip);
        keyArea->setFixedHeight(scaled(kKeyAreaHeight, f));
        auto* keyLayout = new QHBoxLayout(keyArea);
        keyLayout->setContentsMargins(10, 0, 10, 0);
        row.altBox = new QCheckBox(QLatin1String(kAlt), keyArea);
        row.ctrlBox = new QCheckBox(QLatin1String(kCtrl), keyArea);
        row.shiftBox = new QCheckBox(QLatin1String(kShift), keyArea);
        row.keyEdit = new QLineEdit(keyArea);
        row.keyEdit->setPlaceholderText(tr("按键"));
        row.keyEdit->setFixedWidth(scaled(kKeyEditWidth, f));
        // Sends the cell's events through eventFilter() first, which is how a key press becomes a
        // name instead of typed text.
        row.keyEdit->installEventFilter(this);
        keyLayout->addWidget(row.altBox);
        keyLayout->addWidget(row.ctrlBox);
        keyLayout->addWidget(row.shiftBox);
        keyLayout->addWidget(row.keyEdit);

        rowLayout->addWidget(row.iconLabel);
        rowLayout->addWidget(row.functionLabel);
        rowLayout->addWidget(keyArea);
        contentLayout->addWidget(strip);
    }

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea { border:none; font-family: Arial; background-color:rgb(255,255,255);}"));
    m_scrollArea->setMinimumSize(scaled(kStripWidth, f) + 26, scaled(kContentHeight, f));
    // Called once the content has its layout and all rows: a scroll area does not show a widget
    // whose layout is added afterwards.
    m_scrollArea->setWidget(content);

    m_saveButton = new QPushButton(this);
    m_resetButton = new QPushButton(this);
    for (QPushButton* button : {m_saveButton, m_resetButton})
        button->setFixedSize(scaled(kButtonWidth, f), scaled(kButtonHeight, f));
    connect(m_saveButton, &QPushButton::clicked, this, &KtShortcutWidget::onSave);
    connect(m_resetButton, &QPushButton::clicked, this, &KtShortcutWidget::onReset);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_resetButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 0, 12, 12);
    layout->addWidget(m_scrollArea);
    layout->addLayout(buttons);

    // Needs every label and button to exist, so it stays last. As this runs inside the
    // constructor, a subclass's override is not the one called.
    retranslateUI();
}

void KtShortcutWidget::retranslateUI()
{
    // Touches captions only, so edits in the rows that are not saved yet survive a language
    // change.
    m_functionHeader->setText(tr("功能"));
    m_shortcutHeader->setText(tr("快捷键"));
    for (int i = 0; i < kRowCount; ++i)
        m_rows[i].functionLabel->setText(tr(kRowLooks[i].function));
    m_saveButton->setText(tr("保存"));
    m_resetButton->setText(tr("重置"));
}

bool KtShortcutWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // The watched object tells which row was pressed; a press on anything else goes on to the
        // base class.
        for (ShortcutRow& row : m_rows) {
            if (watched != row.keyEdit)
                continue;
            // The modifiers held come from the boxes, not from the press.
            row.keyEdit->setText(keyName(static_cast<QKeyEvent*>(event)->key()));
            // Swallows the press, so the line edit does not insert the character as well. This
            // holds for keys without a name too: they empty the cell, and Tab does not move the
            // focus on.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void KtShortcutWidget::onSave()
{
    // A refused or failed save has already been explained to the user further down, so nothing is
    // said here.
    if (saveSettings())
        emit saved();
}

void KtShortcutWidget::onReset()
{
    // Goes straight to the file, without the duplicate check and without a look at the rows.
    if (!writeShortcuts(defaultKeys))
        return;   // the rows keep what they show
    // Fills the rows from the file just written, which discards edits that were not saved.
    loadSettings();
    emit saved();
}

void KtShortcutWidget::loadSettings()
{
    const auto option = ShortcutFile::open();
    for (int i = 0; i < kRowCount; ++i) {
        const QString key = ShortcutFile::shortcutKey(ShortcutFile::kBoardShortcuts[i].name);
        // The default applies only when the entry is missing; an entry that is there but empty
        // leaves the row blank.
        applyShortcutText(m_rows[i], option->value(key, defaultKeys[i]).toString());
    }
}

bool KtShortcutWidget::saveSettings()
{
    QString texts[kRowCount];
    // All texts are composed before anything is written, so a duplicate leaves the file untouched.
    for (int i = 0; i < kRowCount; ++i)
        texts[i] = composeShortcutText(m_rows[i]);
    for (int first = 0; first < kRowCount; ++first) {
        for (int second = first + 1; second < kRowCount; ++second) {
            // The modifiers are composed in a fixed order, so equal combinations give equal texts.
            // Ctrl+A and Alt+A differ. One blank row passes, but two blank rows count as alike and
            // stop the save.
            if (texts[first].compare(texts[second], Qt::CaseInsensitive) == 0) {
                QMessageBox::information(this, serverWindowTitle(), tr("快捷键设置重复"), QMessageBox::Ok);
                return false;
            }
        }
    }
    return writeShortcuts(texts);
}

// Logs and shows any failure itself, so callers only act on the result and must not tell the user
// again.
bool KtShortcutWidget::writeShortcuts(const QString (&texts)[kRowCount])
{
    const QString path = ShortcutFile::path();
    // A file that may not be read is not written either: it would lose the other programs' keys.
    Status writable = Platform::checkSettingsFile(path);
    if (writable) {
        QSettings option(path, QSettings::IniFormat);
        // Set before the values are written; otherwise Qt 5 stores characters outside Latin-1 as
        // escape sequences.
        option.setIniCodec("UTF-8");
        for (int i = 0; i < kRowCount; ++i)
            option.setValue(ShortcutFile::shortcutKey(ShortcutFile::kBoardShortcuts[i].name), texts[i]);
        // setValue() only changes memory. The write happens here, so status() can report a failure
        // while there is still time to tell the user.
        option.sync();
        if (option.status() != QSettings::NoError)
            writable = Status::fail(QStringLiteral("the file could not be written"));
    }
    if (writable)
        return true;
    qCWarning(lcServer).noquote() << "The shortcuts were not saved to" << path << ":" << writable.error();
    QMessageBox::warning(this, serverWindowTitle(), tr("The shortcuts could not be saved."), QMessageBox::Ok);
    return false;
}

QString KtShortcutWidget::composeShortcutText(const ShortcutRow& row) const
{
    // Alt and Shift ticked with F5 in the cell give "Alt+Shift+F5"; no box ticked gives "F5". A
    // ticked box with an empty cell leaves a trailing plus, as in "Alt+".
    QString text;
    if (row.altBox->isChecked())
        text += QLatin1String(kAlt) + QLatin1Char('+');
    if (row.ctrlBox->isChecked())
        text += QLatin1String(kCtrl) + QLatin1Char('+');
    if (row.shiftBox->isChecked())
        text += QLatin1String(kShift) + QLatin1Char('+');
    return text + row.keyEdit->text().trimmed();
}

void KtShortcutWidget::applyShortcutText(ShortcutRow& row, const QString& text)
{
    // "Alt+Shift+F5" becomes Alt, Shift and F5: two boxes are ticked and the last part goes into
    // the cell. "Alt+" gives an empty last part and so an empty cell.
    const QStringList parts = text.split(QLatin1Char('+'));
    // Each box is set either way, so a tick from the row's earlier state does not linger.
    // Modifiers may come in any order but must be spelled exactly: "ctrl" ticks nothing.
    row.altBox->setChecked(parts.contains(QLatin1String(kAlt), Qt::CaseSensitive));
    row.ctrlBox->setChecked(parts.contains(QLatin1String(kCtrl), Qt::CaseSensitive));
    row.shiftBox->setChecked(parts.contains(QLatin1String(kShift), Qt::CaseSensitive));
    // last() always has a part to return, because splitting an empty text still yields one empty
    // string.
    row.keyEdit->setText(parts.last());
}
