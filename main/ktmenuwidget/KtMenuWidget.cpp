/*
 * Builds a two-level menu from a tree of ids and turns clicks into commands. The click slots find
 * the id of the clicked entry by comparing sender() with the entries' tool buttons and pass it to
 * dispatchCommand(). That function switches the page of child entries, emits a signal for the main
 * window, or does the work itself. The tree must be filled before the layout is built, because its
 * key order gives both the column of top entries and the page numbers of the stack. Highlighting
 * is separate state, set by the callers around the dispatch.
 */
#include "ktmenuwidget/KtMenuWidget.h"

#include "core/CoreConstants.h"
#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "ktmenuwidget/KtContactDialog.h"
#include "ktmenuwidget/MenuLog.h"
#include "ktoptionswidget/KtOptionsWidget.h"
#include "core/IBoardWindow.h"
#include "core/IPopups.h"
#include "core/IToolManager.h"
#include "utils/ScreenScale.h"
#include "widget/Kt4KWidget.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgTextButtonWidget.h"

#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "canvas/Board.h"
#include "platform/Folders.h"
#include "platform/HelpViewer.h"
#include "utils/ScreenFill.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The numbers are keys into the catalogue from getButtonInfos(). The top ids also fix the order on
// screen, since m_menuTree is a QMap and iterates by ascending key: 59, 63, 67, 70, 74, 76, 80,
// 84.
constexpr int kFileEntry = 59, kOpen = 60, kSave = 61, kSaveAs = 62;
constexpr int kImport = 63, kImportPdf = 64, kImportIwb = 65, kImportPpt = 66;
constexpr int kExport = 67, kExportPdf = 68, kExportImage = 69;
constexpr int kPrint = 70, kPrinter = 71, kPrintView = 72, kPrintArea = 73;
constexpr int kSettings = 74, kAdvance = 75;
constexpr int kHelp = 76, kManual = 77, kAbout = 79;
constexpr int kMode = 80, kWindow = 81, kFull = 82, kDesktop = 83;
constexpr int kExit = 84;

const char* const kNormalCaption = "rgb(255,255,255)";
const char* const kHighlightedCaption = "rgb(123,185,255)";
constexpr char kHelpFileName[] = "/%1(%2).chm";
constexpr char kHelpFallbackLanguage[] = "1033";

// The child entries that close the popups and hand their command to the main window.
using MenuSignal = void (KtMenuWidget::*)();
// A child id listed here needs no case in the switch of dispatchCommand(), which looks in this map
// first. The map is built on the first call and shared afterwards.
const QMap<int, MenuSignal>& signalCommands()
{
    static const QMap<int, MenuSignal> commands{
        {kOpen, &KtMenuWidget::signal_oPenFile},         {kSave, &KtMenuWidget::signal_saveFile},
        {kSaveAs, &KtMenuWidget::signal_saveAsFile},     {kImportPdf, &KtMenuWidget::signal_importPDF},
        {kImportIwb, &KtMenuWidget::signal_importIWB},   {kImportPpt, &KtMenuWidget::signal_importPPT},
        {kExportPdf, &KtMenuWidget::signal_exportPDF},   {kExportImage, &KtMenuWidget::signal_exportPicture},
        {kPrinter, &KtMenuWidget::signal_print},         {kPrintView, &KtMenuWidget::signal_printView},
        {kPrintArea, &KtMenuWidget::signal_printSelectArea},
    };
    return commands;
}

} // namespace

KtMenuWidget::KtMenuWidget(IApplication* app, QWidget* parent)
    : KtListBaseWidget(parent)
    , m_pApp(app)
{
    // Without an application the catalogue stays empty, and value() then hands createLayout() a
    // default ButtonInfo for each entry.
    if (m_pApp)
        m_catalogue = m_pApp->getButtonInfos();
    // Exit has no children but still gets a key, and so an empty page, which keeps page numbers
    // and key positions equal.
    m_menuTree = {
        {kFileEntry, {kOpen, kSave, kSaveAs}},
        {kImport, {kImportPdf, kImportIwb, kImportPpt}},
        {kExport, {kExportPdf, kExportImage}},
        {kPrint, {kPrinter, kPrintView, kPrintArea}},
        {kSettings, {kAdvance}},
        {kHelp, {kManual, kAbout}},
        {kMode, {kWindow, kFull, kDesktop}},
        {kExit, {}},
    };
    createLayout();
    // Made once and reused for each opening, so its version line stays as it was when the menu was
    // built.
    m_pAboutDialog = std::make_unique<KtContactDialog>(m_pApp, tr("Version Information"));
    m_pHelpViewer = std::make_unique<Platform::HelpViewer>();
}

KtMenuWidget::~KtMenuWidget() = default;

// One pass over m_menuTree makes a page and a top entry for each key. Pages are added in key
// order, so the page of a top id is its position among the keys; dispatchCommand() depends on
// this.
void KtMenuWidget::createLayout()
{
    const float wf = getScreenWidthFactor();
    const float hf = getScreenHeightFactor();
    m_pChildStack = new QStackedWidget;
    auto* topColumn = new QVBoxLayout;
    topColumn->setContentsMargins(int(30 * wf), 0, 0, 0);
    topColumn->addStretch(0);
    for (auto it = m_menuTree.cbegin(); it != m_menuTree.cend(); ++it) {
        auto* pageLayout = new QVBoxLayout;
        for (int child : it.value()) {
            const ButtonInfo& info = m_catalogue.value(child);
            KtSvgTextButtonWidget* entry = createSvgTextButton(info.caption, info.iconPath, QString(), 64, 64);
            entry->setTextColor(QLatin1String(kNormalCaption));
            connect(entry->getToolButton(), &QToolButton::clicked, this, &KtMenuWidget::on_menuchilds_slot);
            m_childEntries.insert(child, entry);
            pageLayout->addWidget(entry);
        }
        auto* page = new Kt4KWidget;
        page->setLayout(pageLayout);
        // The height follows the number of children, at 100 design units each: 300 for the three
        // of File, 200 for the two of Export, 0 for Exit.
        page->set4KFixedHeight(100 * it.value().size());
        m_pChildStack->addWidget(page);

        const ButtonInfo& info = m_catalogue.value(it.key());
        KtSvgTextButtonWidget* entry = createSvgTextButton(info.caption, info.iconPath, info.stateIconPath, 64, 64);
        entry->setTextColor(QLatin1String(kNormalCaption));
        connect(entry->getToolButton(), &QToolButton::clicked, this, &KtMenuWidget::on_menus_slot);
        topColumn->addWidget(entry);
        topColumn->addStretch(0);
        m_topEntries.insert(it.key(), entry);
    }

    auto* separator = new QLabel;
    separator->setObjectName(QStringLiteral("KtMenuWidget_lineLab"));
    separator->setFixedWidth(int(3 * wf));
    // The available height in screen pixels: the separator runs down the whole panel.
    separator->setFixedHeight(qMax(0, KtScreenProbe::primaryAvailableGeometry().height() - 140));

    auto* childColumn = new QVBoxLayout;
    childColumn->addWidget(m_pChildStack);
    childColumn->addStretch(0);

    auto* body = new QHBoxLayout;
    // The flag is read only while the layout is built, so it must be set before the menu is
    // created; a later change does not move these margins.
    if (rightToLeftFlag)
        body->setContentsMargins(0, 0, int(55 * wf), 0);
    else
        body->setContentsMargins(int(20 * wf), 0, 0, 0);
    body->addLayout(topColumn);
    body->addStretch(1);
    body->addWidget(separator);
    body->addStretch(1);
    body->addLayout(childColumn);
    body->addStretch(1);

    const QString title = tr("Menu");
    const int titleHeight = int(40 * hf);
    QBoxLayout* titleRow = getTitleLayout(title, titleHeight, TitleLeft, 3);
    // A fixed point size: the menu's title is not scaled with the screen.
    setTitle(title, titleHeight, QFont(QStringLiteral("Arial"), 18, 75, false), TitleLeft);

    auto* bottomLine = new QLabel;
    bottomLine->setObjectName(QStringLiteral("KtMenuWidget_Line"));
    bottomLine->setFixedWidth(width());
    bottomLine->setFixedHeight(int(5 * hf));

    auto* outer = new QVBoxLayout;
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(titleRow);
    outer->addLayout(body);
    outer->addWidget(bottomLine, 0, Qt::AlignHCenter | Qt::AlignBottom | Qt::AlignVCenter);
    // The layouts above are made without a parent. This call hands them and their widgets to the
    // menu, which then deletes them.
    setLayout(outer);
}

QWidget* KtMenuWidget::mainWindow() const
{
    // The board window is checked as well as the application, because dispatchCommand() uses both
    // without further tests once this has returned a window.
    return m_pApp && m_pApp->getBoardWindow() ? m_pApp->getMainWindow() : nullptr;
}

void KtMenuWidget::setOptionsWidget(KtOptionsWidget* options)
{
    m_pOptions = options;
}

bool KtMenuWidget::isHighlighted(int topId) const
{
    return m_highlighted.contains(topId);
}

int KtMenuWidget::currentPage() const
{
    return m_pChildStack->currentIndex();
}

// An id that is no top entry is ignored, so m_highlighted holds only keys of m_topEntries. Setting
// the same state twice changes nothing.
void KtMenuWidget::setHighlighted(int topId, bool highlighted)
{
    KtSvgTextButtonWidget* entry = m_topEntries.value(topId);
    if (!entry)
        return;
    const ButtonInfo& info = m_catalogue.value(topId);
    entry->setTextColor(QLatin1String(highlighted ? kHighlightedCaption : kNormalCaption));
    entry->setSvgPath(highlighted ? info.secondIconPath : info.iconPath);
    if (highlighted)
        m_highlighted.insert(topId);
    else
        m_highlighted.remove(topId);
}

void KtMenuWidget::hideMenu()
{
    // The current page is left alone here; showDefaultMenu() is what brings File's page back.
    hide();
    for (int id : m_topEntries.keys())
        setHighlighted(id, false);
}

// For File the dispatch only selects page 0. Without a main window it does nothing, while the
// highlight is still set.
void KtMenuWidget::showDefaultMenu()
{
    setHighlighted(kFileEntry, true);
    dispatchCommand(kFileEntry);
}

void KtMenuWidget::on_menus_slot()
{
    // The loop goes on after the match because all the other entries must return to normal.
    // Clicking Print while File is lit clears 59, 63 and 67, shows page 3 and lights 70, then
    // clears 74, 76, 80 and 84.
    for (auto it = m_topEntries.cbegin(); it != m_topEntries.cend(); ++it) {
        if (it.value()->getToolButton() == sender()) {
            dispatchCommand(it.key());
            setHighlighted(it.key(), true);
        } else {
            setHighlighted(it.key(), false);
        }
    }
}

void KtMenuWidget::on_menuchilds_slot()
{
    // Child entries have no highlight to reset, so the search stops at the first match.
    for (auto it = m_childEntries.cbegin(); it != m_childEntries.cend(); ++it)
        if (it.value()->getToolButton() == sender()) {
            dispatchCommand(it.key());
            return;
        }
}

// Takes the path of a click on Open: the popups are closed, then signal_oPenFile() is emitted. Any
// question to the user comes from the receiver of that signal.
void KtMenuWidget::onStartOpen()
{
    dispatchCommand(kOpen);
}

// Uses m_pApp unchecked, so it may only run after mainWindow() has returned a window, as it does
// in dispatchCommand() and in openManual(), which is called from there.
void KtMenuWidget::closePopups()
{
    if (IPopups* popups = m_pApp->getPopups())
        popups->showSecondWidget(IPopups::PopupCloseAll, false);
}

void KtMenuWidget::runModal(QDialog* dialog)
{
    IToolManager::setToolWindowsVisible(false);
    // The board is asked for again after exec(), since the dialog runs its own event loop and the
    // board may be another one, or none, by then.
    if (Board* board = m_pApp->getBoard())
        board->hideFlashPlayers();
    {
        // The inner block ends the modal state before the tool windows are shown again.
        ModalDialogScope modal;
        dialog->exec();
    }
    IToolManager::setToolWindowsVisible(true);
    if (Board* board = m_pApp->getBoard())
        board->showFlashPlayers();
}

// Tries three kinds of command in turn: a top id selects its page, an id in signalCommands() is
// emitted, and the rest is handled in the switch. Without a main window nothing happens at all.
void KtMenuWidget::dispatchCommand(int id)
{
    QWidget* window = mainWindow();
    if (!window)
        return;
    const QList<int> pages = m_menuTree.keys();
    // Exit is a top entry too, but it is a command and not a page, so it must get past this test
    // to reach the switch. For the others the key position is the page: 70 is the fourth key and
    // selects page 3.
    if (id != kExit && pages.contains(id)) {
        m_pChildStack->setCurrentIndex(pages.indexOf(id));
        return;
    }
    if (const auto command = signalCommands().find(id); command != signalCommands().cend()) {
        // The popups go first, so the menu is out of the way before a receiver opens a dialog of
        // its own.
        closePopups();
        // The entry is a pointer to a signal member; the parentheses are needed because a call
        // binds tighter than ->*.
        emit(this->*command.value())();
        return;
    }
    switch (id) {
    case kExit:
        if (Board* board = m_pApp->getBoard())
            board->hideFlashPlayers();
        window->close();
        break;
    case kAdvance:
        closePopups();
        // The QPointer turns null when the settings dialog is destroyed, and Advance then only
        // closes the popups.
        if (m_pOptions)
            runModal(m_pOptions);
        break;
    case kAbout:
        closePopups();
        runModal(m_pAboutDialog.get());
        break;
    case kManual: openManual(); break;
    case kWindow:
    case kFull:
        closePopups();
        if (id == kWindow)
            ScreenFill::showMaximized(*window);
        else
            ScreenFill::showFullScreen(*window);
        // Opening the Mode page lit this entry. It is put back before the signal goes out, and the
        // window has its new state by then too.
        setHighlighted(kMode, false);
        if (id == kWindow)
            emit signal_PreLesson();
        else
            emit signal_Teaching();
        break;
    case kDesktop: m_pApp->getBoardWindow()->enterDesktopMode(); break;
    default: qCInfo(lcMenu) << "The menu has no command" << id; break;
    }
}

// Turns the language id into a path. "1025" gives the 1025 file if it exists; "../x", an empty id
// or a missing file gives the 1033 path. An empty id is not logged, as it only means that no
// language is known.
QString KtMenuWidget::helpFilePath(const QString& languageId)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    QString id = languageId;
    // The id becomes part of a file name: anything but a number could lead out of the folder.
    if (!digits.match(id).hasMatch()) {
        if (!id.isEmpty())
            qCWarning(lcMenu) << "The interface language id is no number, the manual is the 1033 one:" << id;
        id = QLatin1String(kHelpFallbackLanguage);
    }
    const QString folder = Platform::installedDataFolder();
    // The first arg() fills %1 with the product name and leaves %2 open, so the same half-filled
    // name serves both the wanted id and the fallback.
    const QString name = QString::fromLatin1(kHelpFileName).arg(QLatin1String(Core::kProductName));
    const QString path = folder + name.arg(id);
    if (QFile::exists(path))
        return path;
    // This path is returned without a check that the file exists; openManual() does that itself.
    return folder + name.arg(QLatin1String(kHelpFallbackLanguage));
}

void KtMenuWidget::openManual()
{
    closePopups();
    const KtOptionsWidget* options = m_pOptions;
    // Without a settings dialog the language is empty, which leads to the 1033 manual.
    const QString path = helpFilePath(options ? options->getConfigs().value(KtOptionsWidget::SelectLanguage) : QString());
    if (!QFile::exists(path)) {
        qCWarning(lcMenu) << "The manual is not installed:" << path;
        // The scope lasts until the return, so the modal state covers the whole message box.
        ModalDialogScope modal;
        KtMsgBox::showMsg(tr("The manual is not installed (\"%1\" is missing).").arg(path), KtMsgBox::OkOnly,
                          QLatin1String(Core::kProductName));
        return;
    }
    // The viewer object is a member and lives as long as the menu, so a second request reaches the
    // same object and need not start another program.
    const Status shown = m_pHelpViewer->show(path);
    if (!shown)
        qCWarning(lcMenu) << "The manual could not be opened:" << path << shown.error();
}
