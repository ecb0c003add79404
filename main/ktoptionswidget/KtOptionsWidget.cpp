/*
 * Builds the program's settings dialog, fills it from Advance.ini and, on OK, applies the choices
 * to the running program and stores them. The constructor first reads the settings into m_configs
 * and the two colour members, then builds the controls from them, and connects signals last.
 * Cancel just closes, so colours picked in the palettes stay in the members until OK hands them to
 * the drawing state and the file. A changed interface language takes a separate path: the user is
 * asked, both language keys are stored and synced, and a helper process starts the program again
 * after this instance quits. The rest handles showing and hiding the colour palettes and dragging
 * the frameless window.
 */
#include "ktoptionswidget/KtOptionsWidget.h"

#include "core/CoreConstants.h"
#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "core/SettingsFiles.h"
#include "ktoptionswidget/KtSelectColorWidget.h"
#include "ktoptionswidget/OptionsLog.h"
#include "core/IBoardWindow.h"
#include "pen/DrawingStateMgr.h"
#include "pen/KtVavadavServerManager.h"
#include "service/FileService.h"
#include "widget/KtQuestion.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtCheckBox.h"
#include "KtGuiWidget/KtComboBox.h"
#include "KtGuiWidget/KtGroupBox.h"
#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtListWidget.h"
#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtSToolButton.h"
#include "KtGuiWidget/KtVBoxLayout.h"
#include "OptionIni.h"
#include "platform/ProgramStarter.h"
#include "platform/SettingsFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSettings>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The part before the slash is the section of the ini file, the part after it the key, as
// QSettings splits them. Changing one of these texts orphans the values users have already stored.
constexpr char kToolBarKey[] = "ToolBar/ToolBar";
constexpr char kHWLanguageKey[] = "HWRRecognize/HWLanguage";
constexpr char kHWFontSizeKey[] = "HWRRecognize/HWFontSize";
constexpr char kHWTimeKey[] = "HWRRecognize/HWTime";
constexpr char kDragPixSizeKey[] = "ExPort/DragPixSize";
constexpr char kOptionsDrawingColorKey[] = "Colors/DrawingColor";
constexpr char kOptionsFillColorKey[] = "Colors/FillColor";

// The defaults for font size, time and drag size must each match an item of the lists below letter
// for letter, because selectItems looks them up by text. A default missing there would give index
// -1 and clear the combo.
constexpr char kDefaultTips[] = "1";
constexpr char kDefaultFontSize[] = "36";
constexpr char kDefaultTime[] = "2";
constexpr char kDefaultDragSize[] = "50%";
const QColor kDefaultDrawingColor(0, 0, 0);
const QColor kDefaultFillColor(255, 255, 255);
// A fill colour that means "none chosen": it is neither stored nor shown on the page panel.
const QColor kOptionsNoFill(0, 0, 0, 0);

// The restart goes through the helper, so that the new instance starts after this one has left
// its single-instance lock.
constexpr char kRestartHelper[] = "SprelServerHelper";
// Kept as text because it is passed on as a command-line argument.
constexpr char kRestartDelayMs[] = "3000";

constexpr char kColorButtonIcon[] = ":/svg/images/svg/color.svg";
constexpr char kColorButtonBackground[] = ":/svg/images/svg/color_background.svg";

const QStringList& fontSizes()
{
    // These texts are at once what the combo shows, what is stored and what a stored value is
    // compared with, so removing an entry sends users who had chosen it back to the default.
    static const QStringList sizes{"8", "16", "24", "36", "48", "64", "72", "100", "128", "150", "200", "251"};
    return sizes;
}

const QStringList& recognitionTimes()
{
    // The comparison with the stored value is by text, not by number: "2" is found, while "2.0"
    // would fall back to the default.
    static const QStringList times{"0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4"};
    return times;
}

const QStringList& dragSizes()
{
    static const QStringList sizes{"50%", "60%", "70%", "80%", "90%", "100%"};
    return sizes;
}

KtFont groupFont() { return KtFont(QStringLiteral("Arial"), 9, 75, false); }
KtFont controlFont() { return KtFont(QStringLiteral("Arial"), 9, 50, false); }

KtLabel* createLabel(const QString& text)
{
    auto* label = new KtLabel(text);
    label->setFont(controlFont());
    return label;
}

KtComboBox* createCombo()
{
    auto* combo = new KtComboBox;
    combo->setFont(controlFont());
    return combo;
}

// A colour stored as a colour value, or a text naming one; the default, with a log line, for
// anything else, so that no invalid colour is shown or written back.
QColor readColour(const QSettings& advance, const char* key, const QColor& fallback)
{
    // A missing key yields the fallback through value() and passes the validity check without a
    // log line; the warning is for a value that is present but cannot be converted to a colour.
    const QVariant stored = advance.value(QLatin1String(key), fallback);
    const QColor colour = stored.value<QColor>();
    if (colour.isValid())
        return colour;
    qCWarning(lcOptions).noquote() << QStringLiteral("\"%1\" of Advance.ini holds no colour (%2); %3 is used.")
                                          .arg(QLatin1String(key), stored.toString(), fallback.name());
    return fallback;
}

// The language the settings fall back to: the install language when the list offers it, else the
// list's first one.
QString fallbackLanguage(const LanguageTable& table, const LanguageList& list)
{
    // The test for an empty list keeps first() from being called on it. With nothing to choose
    // from, the install language is returned although the list does not contain it.
    if (list.containsId(table.installLanguage) || list.size() == 0)
        return table.installLanguage;
    return list.ids.first();
}

// Selects the item that `index` finds for the stored value; when none matches, the default's item
// with a log line naming the key and the value, so that OK never writes an empty text.
void selectOrDefault(QComboBox* combo, int index, int defaultIndex, const char* key, const QString& stored)
{
    // findData and findText return -1 for no match. A stored font size of "40", for instance,
    // arrives as -1 and is replaced by index 3, the position of "36".
    if (index < 0) {
        qCWarning(lcOptions).noquote()
            << QStringLiteral("\"%1\" of Advance.ini (%2) is none of the choices; the dialog shows %3.")
                   .arg(QLatin1String(key), stored, combo->itemText(defaultIndex));
        index = defaultIndex;
    }
    combo->setCurrentIndex(index);
}

// name() gives "#rrggbb" without the alpha part, so a transparent colour shows on the button as
// its opaque counterpart.
void setButtonColour(KtSvgToolButton* button, const QColor& colour)
{
    button->setIconColor(colour.name());
}

} // namespace

KtOptionsWidget::KtOptionsWidget(IApplication* app, const QString& title, QWidget* parent)
    : KtDialog(title, parent)
    , m_pApp(app)
{
    resize4K(640, 580);
    setTitleHeight(32);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Must run before buildControls, which takes the language lists, the two colours and the
    // values to select from what is read here.
    readAdvanceConfig();
    buildControls();

    connect(m_pOkButton, &QAbstractButton::clicked, this, &KtOptionsWidget::on_ok_clicked);
    connect(m_pCancelButton, &QAbstractButton::clicked, this, &QWidget::close);
    // Connected after buildControls on purpose: selecting the stored interface language there
    // would otherwise trigger this slot and could replace the stored handwriting language with the
    // interface one.
    connect(m_pLanguageCombo, &QComboBox::currentTextChanged, this, &KtOptionsWidget::on_changeHWLange_slot);
    if (m_pApp)
        connect(m_pApp, &IApplication::mousepress_signal, this, &KtOptionsWidget::on_mousepress_slot);
    connect(m_pDrawingPalette, &KtSelectColorWidget::on_SelectColor, this, &KtOptionsWidget::on_SelectDrawingColor_slot);
    connect(m_pFillPalette, &KtSelectColorWidget::on_SelectColor, this, &KtOptionsWidget::on_SelectFillColor_slot);
    connect(m_pDrawingColorButton, &QAbstractButton::clicked, this, &KtOptionsWidget::on_drawingcolor_slot);
    connect(m_pFillColorButton, &QAbstractButton::clicked, this, &KtOptionsWidget::on_fillcolor_slot);
}

KtOptionsWidget::~KtOptionsWidget() = default;

// ---------------------------------------------------------------------------------------------
// Reading the settings

void KtOptionsWidget::readAdvanceConfig()
{
    m_languages = LanguageTable::read();
    const QString install = m_languages.installLanguage;
    m_configs.clear();
    // Without an application or a settings object the pointer is null. The dialog still works
    // then: choices are kept in m_configs, and each write to the file is guarded by this pointer.
    m_pAdvance = m_pApp ? m_pApp->getSettings().value(Core::kAdvanceSettings) : nullptr;
    if (!m_pAdvance) {
        qCWarning(lcOptions) << "No Advance.ini to read: the settings dialog shows the defaults.";
    }
    struct TextKey
    {
        int key;
        const char* name;
        QString fallback;
    };
    // Both languages fall back to the install language read above, the others to the constants at
    // the top. The colours are handled apart because they are kept as QColor and not as text.
    const TextKey keys[] = {
        {SelectLanguage, Core::kSelectLanguageKey, install}, {ToolBarTips, kToolBarKey, kDefaultTips},
        {HWLanguage, kHWLanguageKey, install},               {HWFontSize, kHWFontSizeKey, kDefaultFontSize},
        {HWTime, kHWTimeKey, kDefaultTime},                  {DragPixSize, kDragPixSizeKey, kDefaultDragSize},
    };
    // Taken once before the loop, since the writes below may create the file. It decides for the
    // whole pass whether values are read or the defaults are written out.
    const bool firstRun = m_pAdvance && !QFileInfo::exists(m_pAdvance->fileName());
    for (const TextKey& key : keys) {
        const QString name = QLatin1String(key.name);
        if (m_pAdvance && !firstRun) {
            // In an existing file a missing key gives its fallback in memory; nothing is written
            // for it here.
            m_configs.insert(key.key, m_pAdvance->value(name, key.fallback).toString());
            continue;
        }
        m_configs.insert(key.key, key.fallback);
        if (m_pAdvance)
            m_pAdvance->setValue(name, key.fallback);
    }
    if (m_pAdvance && !firstRun) {
        m_drawingColor = readColour(*m_pAdvance, kOptionsDrawingColorKey, kDefaultDrawingColor);
        m_fillColor = readColour(*m_pAdvance, kOptionsFillColorKey, kDefaultFillColor);
    } else if (m_pAdvance) {
        // On a first run the colour members are not assigned in this function; the values they
        // already hold are what goes into the new file.
        m_pAdvance->setValue(QLatin1String(kOptionsDrawingColorKey), m_drawingColor);
        m_pAdvance->setValue(QLatin1String(kOptionsFillColorKey), m_fillColor);
    }
    if (m_pAdvance)
        m_pAdvance->sync();
    // Comes after the sync and changes m_configs alone, so a replaced language is not written to
    // the file at this point. saveAdvanceConfig later compares the user's choice with the replaced
    // value, which is why a plain OK does not ask for a restart.
    replaceUnknownLanguage();
    m_configs.insert(DrawingColor, m_drawingColor.name());
    m_configs.insert(FillColor, m_fillColor.name());
}

void KtOptionsWidget::replaceUnknownLanguage()
{
    // A language the list does not offer would leave the combo empty: every OK would then ask to
    // restart and store an empty language.
    const QString stored = m_configs.value(SelectLanguage);
    if (m_languages.interface.containsId(stored))
        return;
    const QString fallback = fallbackLanguage(m_languages, m_languages.interface);
    qCWarning(lcOptions).noquote()
        << QStringLiteral("\"%1\" of Advance.ini (%2) is no language of Language.ini; %3 is used.")
               .arg(QLatin1String(Core::kSelectLanguageKey), stored, fallback);
    m_configs.insert(SelectLanguage, fallback);
}

// ---------------------------------------------------------------------------------------------
// The controls

void KtOptionsWidget::buildControls()
{
    // Created first because the palettes and the group boxes take it as their parent.
    m_pContent = new KtListWidget(this);
    m_pContent->set4KFixedSize(600, 480);

    m_pDrawingPalette = new KtSelectColorWidget(m_pContent, 1);
    m_pDrawingPalette->hide();
    m_pDrawingPalette->setCurrentColor(m_drawingColor);
    m_pFillPalette = new KtSelectColorWidget(m_pContent, 0);
    m_pFillPalette->hide();
    m_pFillPalette->setCurrentColor(m_fillColor);

    auto* groups = new QVBoxLayout;
    groups->addWidget(buildLanguageGroup());
    groups->addWidget(buildToolBarGroup());
    groups->addWidget(buildHandwritingGroup());
    groups->addWidget(buildImportGroup());
    groups->addWidget(buildColorsGroup());
    m_pContent->setLayout(groups);
    // Needs the combos and the check box that the group builders above have just created.
    selectItems();

    m_pOkButton = createDialogButton(tr("OK"));
    m_pCancelButton = createDialogButton(tr("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_pOkButton);
    buttons->addWidget(m_pCancelButton);
    buttons->addSpacing(scaledWidth(15));

    auto* inner = new KtVBoxLayout;
    inner->set4KContentsMargins(20, 0, 0, 7);
    inner->addStretch(0);
    inner->addWidget(m_pContent);
    inner->addStretch(0);
    inner->addLayout(buttons);
    inner->addStretch(0);

    auto* outer = new QVBoxLayout(this);
    // With a right-to-left interface the right side gets a scaled margin of 20; otherwise the
    // layout reaches the edge.
    outer->setContentsMargins(0, 0, rightToLeftFlag ? scaledWidth(20) : 0, 0);
    outer->addLayout(getTitleLayout());
    outer->addLayout(inner);
}

QWidget* KtOptionsWidget::buildLanguageGroup()
{
    auto* group = new KtGroupBox(tr("Language"), m_pContent);
    group->setFont(groupFont());
    m_pLanguageCombo = createCombo();
    const LanguageList& list = m_languages.interface;
    // The id goes in as item data beside the displayed name. Selecting and saving work with the
    // id, so a changed display name does not affect what is stored.
    for (int i = 0; i < list.size(); ++i)
        m_pLanguageCombo->addItem(list.names.at(i), list.ids.at(i));
    auto* row = new QHBoxLayout(group);
    row->addWidget(createLabel(tr("Select Language")));
    row->addWidget(m_pLanguageCombo);
    row->addStretch(1);
    return group;
}

QWidget* KtOptionsWidget::buildToolBarGroup()
{
    auto* group = new KtGroupBox(tr("ToolBar"), m_pContent);
    group->setFont(groupFont());
    m_pTipsCheckBox = new KtCheckBox(tr("Show tooltips on toolbar(English,Chinese)"));
    m_pTipsCheckBox->setFont(controlFont());
    auto* row = new QHBoxLayout(group);
    row->addWidget(m_pTipsCheckBox);
    row->addStretch(1);
    return group;
}

QWidget* KtOptionsWidget::buildHandwritingGroup()
{
    auto* group = new KtGroupBox(tr("HandWriting Recognition"), m_pContent);
    group->setFont(groupFont());
    m_pHWLanguageCombo = createCombo();
    const LanguageList& list = m_languages.handwriting;
    for (int i = 0; i < list.size(); ++i)
        m_pHWLanguageCombo->addItem(list.names.at(i), list.ids.at(i));
    m_pFontSizeCombo = createCombo();
    m_pFontSizeCombo->addItems(fontSizes());
    m_pTimeCombo = createCombo();
    // The number is attached as item data, but selectItems and saveAdvanceConfig both work with
    // the text, so the stored form is "0.5" and not a formatted float.
    for (const QString& time : recognitionTimes())
        m_pTimeCombo->addItem(time, time.toFloat());

    auto* language = new QHBoxLayout;
    language->addWidget(createLabel(tr("Language")));
    language->addWidget(m_pHWLanguageCombo);
    language->addStretch(2);
    auto* size = new QHBoxLayout;
    size->addWidget(createLabel(tr("FontSize")));
    size->addWidget(m_pFontSizeCombo);
    size->addStretch(1);
    auto* time = new QHBoxLayout;
    time->addWidget(createLabel(tr("Time")));
    time->addWidget(m_pTimeCombo);
    time->addWidget(createLabel(QStringLiteral("(s)")));
    time->addStretch(5);
    auto* column = new QVBoxLayout(group);
    column->addLayout(language);
    column->addLayout(size);
    column->addLayout(time);
    return group;
}

QWidget* KtOptionsWidget::buildImportGroup()
{
    auto* group = new KtGroupBox(tr("Import"), m_pContent);
    group->setFont(groupFont());
    m_pDragSizeCombo = createCombo();
    m_pDragSizeCombo->addItems(dragSizes());
    auto* row = new QHBoxLayout(group);
    row->addWidget(createLabel(tr("Dragging image size")));
    row->addWidget(m_pDragSizeCombo);
    row->addStretch(1);
    return group;
}

QWidget* KtOptionsWidget::buildColorsGroup()
{
    auto* group = new KtGroupBox(tr("Default colors"), m_pContent);
    group->setFont(groupFont());
    // Both colour buttons share this set-up so that they look the same. The size of 54 by 54 is
    // repeated in the hit test of hidePaletteOnPress; change the two together.
    const auto colourButton = [](const QColor& colour) {
        KtSvgToolButton* button = createSvgToolButton(QLatin1String(kColorButtonIcon),
                                                      QLatin1String(kColorButtonBackground), 54, 54);
        button->setIconOffset(2);
        button->setIconInset(4);
        button->setColorType(1);
        button->setSelectedState(true);
        button->setOverlayPlain(true);
        setButtonColour(button, colour);
        return button;
    };
    m_pDrawingColorButton = colourButton(m_drawingColor);
    m_pFillColorButton = colourButton(m_fillColor);
    KtLabel* drawingLabel = createLabel(tr("Default drawing colors"));
    drawingLabel->setBuddy(m_pDrawingColorButton);
    KtLabel* fillLabel = createLabel(tr("Default fill colors"));
    fillLabel->setBuddy(m_pFillColorButton);
    auto* row = new QHBoxLayout(group);
    row->addWidget(drawingLabel);
    row->addWidget(m_pDrawingColorButton);
    row->addStretch(1);
    row->addWidget(fillLabel);
    row->addWidget(m_pFillColorButton);
    row->addStretch(1);
    return group;
}

KtSToolButton* KtOptionsWidget::createDialogButton(const QString& text)
{
    auto* button = new KtSToolButton;
    button->setTextName(text);
    button->set4KFixedSize(91, 34);
    button->setBlackBackGround(true);
    QFont font(QStringLiteral("Arial"));
    // On Qt 5's weight scale 75 is QFont::Bold.
    font.setWeight(75);
    font.setPointSize(dialogButtonPointSize());
    button->set4KFont(font);
    return button;
}

void KtOptionsWidget::selectItems()
{
    const QString language = m_configs.value(SelectLanguage);
    const int languageIndex = m_pLanguageCombo->findData(language);
    // replaceUnknownLanguage has already made sure that the id is in the list, unless the list is
    // empty. In that case findData gives -1 and the combo is left alone.
    if (languageIndex >= 0)
        m_pLanguageCombo->setCurrentIndex(languageIndex);
    const QString handwriting = m_configs.value(HWLanguage);
    // The default index is looked up through fallbackLanguage as well, so a handwriting language
    // that is no longer offered turns into the install language or, failing that, the first entry.
    selectOrDefault(m_pHWLanguageCombo, m_pHWLanguageCombo->findData(handwriting),
                    m_pHWLanguageCombo->findData(fallbackLanguage(m_languages, m_languages.handwriting)),
                    kHWLanguageKey, handwriting);
    const struct
    {
        QComboBox* combo;
        int key;
        const char* name;
        const char* fallback;
    } texts[] = {
        {m_pFontSizeCombo, HWFontSize, kHWFontSizeKey, kDefaultFontSize},
        {m_pTimeCombo, HWTime, kHWTimeKey, kDefaultTime},
        {m_pDragSizeCombo, DragPixSize, kDragPixSizeKey, kDefaultDragSize},
    };
    for (const auto& text : texts) {
        const QString stored = m_configs.value(text.key);
        selectOrDefault(text.combo, text.combo->findText(stored), text.combo->findText(QLatin1String(text.fallback)),
                        text.name, stored);
    }
    // The value is read as a number: "1" ticks the box, while "0" and a text that is no number,
    // such as "true", leave it clear because toInt gives 0.
    m_pTipsCheckBox->setChecked(m_configs.value(ToolBarTips).toInt() != 0);
}

// ---------------------------------------------------------------------------------------------
// OK

QWidget* KtOptionsWidget::mainWindow() const
{
    // A non-null result implies that m_pApp and its board window exist. restartApplication relies
    // on this when it uses m_pApp after checking just the window.
    return m_pApp && m_pApp->getBoardWindow() ? m_pApp->getMainWindow() : nullptr;
}

void KtOptionsWidget::on_ok_clicked()
{
    // The order matters: saveAdvanceConfig may end in a restart, so the server's language and the
    // drawing colours are dealt with before it. The two signals follow it because listeners may
    // then find the new values in place.
    saveServerLanguage();
    applyColors();
    saveAdvanceConfig();
    emit on_changeConfigs_signal();
    emit on_changetooltip_signal(m_pTipsCheckBox->isChecked());
    close();
}

void KtOptionsWidget::saveServerLanguage()
{
    const QString path = SettingsFiles::optionSettingsPath();
    const Status readable = Platform::checkSettingsFile(path);
    if (readable) {
        // Lives just for this branch, and the sync puts the key on disk before the server manager
        // is told of the change below.
        QSettings option(path, QSettings::IniFormat);
        // Has to be set before the first value is written, as it determines how QSettings encodes
        // non-Latin text in the ini file.
        option.setIniCodec("UTF-8");
        option.setValue(QLatin1String(Vorin::Common::OptionIni::kServerLanguageKey),
                        m_pLanguageCombo->currentData().toString());
        option.sync();
    } else {
        // Writing would replace the device server's file with the one key.
        qCWarning(lcOptions).noquote() << "The device server's language was not written:" << readable.error();
    }
    // Called even when the file could not be written.
    KtVavadavServerManager::instance()->sprelworkConfigChanged();
}

void KtOptionsWidget::applyColors()
{
    DrawingStateMgr* drawing = DrawingStateMgr::instance();
    // One default colour drives the ordinary pen and the recognition pen, each in its normal and
    // its desktop variant. The desktop tool is also switched to the pencil, so OK changes the
    // active desktop tool even if no colour was altered.
    drawing->setPenColorNormal(m_drawingColor);
    drawing->setPenColorDesktop(m_drawingColor);
    drawing->setRecognitionPenColorNormal(m_drawingColor);
    drawing->setRecognitionPenColorDesktop(m_drawingColor);
    drawing->setToolDesktop(DrawingTool::Pens);
    drawing->setPenTypeDesktop(PenType::Pencil);
    emit on_changePensColor_signal(m_drawingColor);
    emit drawingColorApplied();
    // The fill colour is passed on here whatever it is, including the "none chosen" value that
    // saveAdvanceConfig leaves out.
    emit on_changeFillColor_signal(m_fillColor);
}

void KtOptionsWidget::saveAdvanceConfig()
{
    // Keeps m_configs and the file in step. A later OK compares against m_configs, so writing to
    // the file alone would make the dialog work with stale values.
    const auto store = [this](int key, const char* name, const QString& value) {
        m_configs.insert(key, value);
        if (m_pAdvance)
            m_pAdvance->setValue(QLatin1String(name), value);
    };
    // A bool becomes "1" or "0" here, the form that selectItems reads back with toInt.
    store(ToolBarTips, kToolBarKey, QString::number(m_pTipsCheckBox->isChecked()));
    store(HWFontSize, kHWFontSizeKey, m_pFontSizeCombo->currentText());
    store(HWTime, kHWTimeKey, m_pTimeCombo->currentText());
    store(DragPixSize, kDragPixSizeKey, m_pDragSizeCombo->currentText());
    if (m_pAdvance)
        m_pAdvance->setValue(QLatin1String(kOptionsDrawingColorKey), m_drawingColor);
    m_configs.insert(DrawingColor, m_drawingColor.name());
    // The comparison includes alpha: opaque black (0, 0, 0, 255) differs from the marker (0, 0, 0,
    // 0) and is stored. For the marker itself the previously stored fill colour remains.
    if (m_fillColor != kOptionsNoFill) {
        if (m_pAdvance)
            m_pAdvance->setValue(QLatin1String(kOptionsFillColorKey), m_fillColor);
        m_configs.insert(FillColor, m_fillColor.name());
        emit fillColorSaved(m_fillColor);
    }

    const QString language = m_pLanguageCombo->currentData().toString();
    // m_configs still holds the language the dialog was filled with or last stored, so equality
    // means the user has not changed it and no restart is needed.
    if (language != m_configs.value(SelectLanguage)) {
        // Declining leaves both language entries as they were, in memory and in the file.
        if (!askRestart())
            return;
        store(SelectLanguage, Core::kSelectLanguageKey, language);
        // With a new interface language the handwriting combo is moved to the same language once
        // more, which overrides a different one picked after the switch. If the handwriting list
        // lacks that id, the current selection stands. This must precede the store below, which
        // reads the combo.
        const int handwriting = m_pHWLanguageCombo->findData(language);
        if (handwriting >= 0)
            m_pHWLanguageCombo->setCurrentIndex(handwriting);
        store(HWLanguage, kHWLanguageKey, m_pHWLanguageCombo->currentData().toString());
        // The new process reads its language from the file, so the values must be on disk before
        // the restart begins.
        if (m_pAdvance)
            m_pAdvance->sync();
        restartApplication();
        return;
    }
    store(HWLanguage, kHWLanguageKey, m_pHWLanguageCombo->currentData().toString());
    if (m_pAdvance)
        m_pAdvance->sync();
}

bool KtOptionsWidget::askRestart()
{
    const int answer = KtQuestion::ask(tr("Software need to restart to use the new language."),
                                           KtMsgBox::YesNoCancel, QLatin1String(Core::kApplicationName));
    // No and Cancel count the same: the language stays.
    return answer == QMessageBox::Yes;
}

void KtOptionsWidget::restartApplication()
{
    const QString program = QCoreApplication::applicationFilePath();
    // The steps build on each other: the window is closed first because that can be refused, then
    // the working folder is removed, then the helper is started, and this instance quits last.
    QWidget* window = mainWindow();
    if (window) {
        // The window asks to save the lesson; cancelled there, the lesson stays and so does this
        // run. The new language is stored and applies at the next start.
        if (!window->close()) {
            qCInfo(lcOptions) << "The main window stayed open: no restart; the new language applies at the next start.";
            return;
        }
        if (FileService* files = m_pApp->getFileService())
            files->deleteWorkingFolder();
    }
    // The helper receives the path of this executable and the delay of 3000 as separate arguments.
    // A failed start is only logged; the program still quits below, and the user has to open it
    // again by hand.
    const Status started = Platform::programStarter().start(
        QLatin1String(kRestartHelper),
        {QStringLiteral("-restart"), program, QStringLiteral("-time"), QLatin1String(kRestartDelayMs)});
    if (!started)
        qCWarning(lcOptions).noquote() << "The program will not start again by itself:" << started.error();
    quitProgram(window ? m_pApp->getBoardWindow() : nullptr);
}

// Quitting goes through the board window when there is one; the application object's quit() is the
// way out when the dialog runs without it.
void KtOptionsWidget::quitProgram(IBoardWindow* window)
{
    if (window)
        window->quitProgram();
    else
        QCoreApplication::quit();
}

void KtOptionsWidget::on_changetoolbartext_slot(bool on)
{
    // Lets the tooltip setting be changed from outside the dialog. The value is stored at once,
    // without waiting for OK, and in the same "1" or "0" form.
    m_pTipsCheckBox->setChecked(on);
    const QString value = QString::number(m_pTipsCheckBox->isChecked());
    m_configs.insert(ToolBarTips, value);
    if (m_pAdvance)
        m_pAdvance->setValue(QLatin1String(kToolBarKey), value);
}

void KtOptionsWidget::on_changeHWLange_slot(const QString& name)
{
    // Makes the handwriting language follow the interface language as soon as it is changed in the
    // combo. The user can still pick another one afterwards.
    int index = m_pHWLanguageCombo->findText(name);
    // The lists may name one language apart: the same id then, and never an empty combo.
    if (index < 0)
        index = m_pHWLanguageCombo->findData(m_pLanguageCombo->currentData());
    if (index >= 0)
        m_pHWLanguageCombo->setCurrentIndex(index);
}

// ---------------------------------------------------------------------------------------------
// Colour buttons and palettes

QPoint KtOptionsWidget::paletteAnchor(const KtSvgToolButton* button) const
{
    // pos() is relative to the button's parent, a group box, but is mapped here as if it were a
    // position in the dialog. The result is thus a reference point and not the button's corner on
    // screen. showPalette and hidePaletteOnPress add their own offsets to it, so changing this
    // calculation means adjusting theirs too.
    return mapToGlobal(button->pos());
}

void KtOptionsWidget::showPalette(KtSelectColorWidget* palette, const KtSvgToolButton* button)
{
    const QPoint anchor = paletteAnchor(button);
    palette->show();
    // The vertical offset scales with the screen height factor: with an anchor at (300, 200) and a
    // factor of 1.5 the palette goes to (300, 530).
    palette->move(anchor.x(), int(anchor.y() + 220 * getScreenHeightFactor()));
}

void KtOptionsWidget::on_drawingcolor_slot()
{
    showPalette(m_pDrawingPalette, m_pDrawingColorButton);
}

void KtOptionsWidget::on_fillcolor_slot()
{
    showPalette(m_pFillPalette, m_pFillColorButton);
}

void KtOptionsWidget::on_SelectDrawingColor_slot(QColor colour)
{
    // Changes the member and the button alone; the pens and the file get the colour when OK is
    // pressed.
    m_drawingColor = colour;
    m_pDrawingPalette->hide();
    setButtonColour(m_pDrawingColorButton, colour);
}

void KtOptionsWidget::on_SelectFillColor_slot(QColor colour)
{
    m_fillColor = colour;
    m_pFillPalette->hide();
    setButtonColour(m_pFillColorButton, colour);
}

void KtOptionsWidget::on_mousepress_slot(QEvent* event)
{
    // The type is checked before the cast below, which is valid just for mouse events. Presses
    // while the dialog is hidden are ignored.
    if (!isVisible() || !event || event->type() != QEvent::MouseButtonPress)
        return;
    const QPoint press = static_cast<QMouseEvent*>(event)->screenPos().toPoint();
    // Each palette is tested against its own button, so a press on one colour button also hides
    // the other button's palette, unless the press lies inside that palette.
    hidePaletteOnPress(m_pFillPalette, m_pFillColorButton, press);
    hidePaletteOnPress(m_pDrawingPalette, m_pDrawingColorButton, press);
}

void KtOptionsWidget::hidePaletteOnPress(KtSelectColorWidget* palette, const KtSvgToolButton* button,
                                         const QPoint& press)
{
    const float wf = getScreenWidthFactor();
    const float hf = getScreenHeightFactor();
    const QPoint anchor = paletteAnchor(button);
    // The press is shifted by scaled offsets to make it comparable with the anchor. With both
    // factors at 1 and an anchor at (300, 200), the button area covers presses with x from 340 to
    // 394 and y from 582 to 636.
    const qreal x = press.x() - 40 * wf;
    const qreal y = press.y() - 382 * hf;
    const bool onButton = x >= anchor.x() && x <= anchor.x() + 54 * wf && y >= anchor.y() && y <= anchor.y() + 54 * hf;
    // A press on a swatch comes before its click: hiding the palette now would lose the colour.
    const bool inPalette = palette->isVisible() && palette->frameGeometry().contains(press);
    if (!onButton && !inPalette)
        palette->hide();
}

// ---------------------------------------------------------------------------------------------
// Dragging the dialog by any free spot

void KtOptionsWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    // Remembers where inside the frame the press happened. Pressed at (500, 300) with the frame at
    // (420, 260), the offset is (80, 40); a move to (510, 320) then puts the frame at (430, 280),
    // and the same spot stays under the cursor.
    m_dragOffset = event->screenPos().toPoint() - frameGeometry().topLeft();
    event->accept();
}

void KtOptionsWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Without a drag begun by mousePressEvent a move just brings the dialog to the front.
    if (!(event->buttons() & Qt::LeftButton) || !m_dragging) {
        raise();
        return;
    }
    // The palettes get their position only when showPalette opens them, so they are closed once
    // the dialog starts to move.
    m_pDrawingPalette->hide();
    m_pFillPalette->hide();
    move(event->screenPos().toPoint() - m_dragOffset);
    event->accept();
}

void KtOptionsWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A release that does not end a drag is left to the default handling.
    if (!m_dragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    event->accept();
}
