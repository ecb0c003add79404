/*
 * Puts together the resource panel: a title with a pin, a row of tab buttons and five tabs sharing
 * one area. The tab index ties everything together: it picks the caption and icon in kTabButtons,
 * the widget in tab() and the title. A button press reaches onButtonIndex(), which leaves just
 * that tab visible. The remaining methods hand requests from outside on to the Personal and
 * Subject tabs, which keep the state themselves.
 */
#include "ktpageresourcewidget/KtPageResourceWidget.h"

#include "core/CoreConstants.h"
#include "ktpageresourcewidget/KtAdvancedSearch.h"
#include "ktpageresourcewidget/KtButtonGroup.h"
#include "ktpageresourcewidget/KtLocalResources.h"
#include "ktpageresourcewidget/KtMyComputer.h"
#include "ktpageresourcewidget/KtMySources.h"
#include "ktpageresourcewidget/KtSubjectResources.h"
#include "ktpageresourcewidget/ResourceIcons.h"
#include "utils/ScreenScale.h"

#include "platform/Folders.h"
#include "platform/SettingsFile.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

namespace {

constexpr char kNetworkResourceKey[] = "NetworkResource";
constexpr char kSeparatorName[] = "KtPageResourceWidget_lineLab";
constexpr int kTitleHeight = 40;

// The caption is the untranslated source text; tabName() translates it at each call.
struct TabButton
{
    const char* caption;
    const char* icon;  // under the head button folder, "<icon>.svg" and "<icon>_pressed.svg"
};

// By tab index. "myserach" kept: the pictures are installed under that name.
constexpr TabButton kTabButtons[] = {{QT_TRANSLATE_NOOP("KtPageResourceWidget", "Computer"), "mycomputer"},
                                     {QT_TRANSLATE_NOOP("KtPageResourceWidget", "Local's"), "mylocal"},
                                     {QT_TRANSLATE_NOOP("KtPageResourceWidget", "Personal"), "mysource"},
                                     {QT_TRANSLATE_NOOP("KtPageResourceWidget", "Search"), "myserach"},
                                     {QT_TRANSLATE_NOOP("KtPageResourceWidget", "Subject"), "subject"}};

// Does not check the index. Callers pass a fixed tab, a loop index within the table or, in
// onButtonIndex(), one that tab() has accepted.
QString tabName(int index)
{
    return QCoreApplication::translate("KtPageResourceWidget", kTabButtons[index].caption);
}

// "NetworkResource" read as an integer: 1 when missing, 0 for a text that is no number.
int onlineSwitch()
{
    const std::unique_ptr<QSettings> config =
        Platform::openSettingsFile(Platform::installedDataFolder() + QLatin1String(Core::kLangConfigFile));
    // Only the value 1 counts as on in initView(): "0", "2" and "abc" (read as 0) all leave the
    // Subject button out.
    return config->value(QLatin1String(kNetworkResourceKey), QStringLiteral("1")).toInt();
}

QLabel* separator()
{
    auto* line = new QLabel;
    line->setObjectName(QLatin1String(kSeparatorName));
    line->setFixedSize(scaledWidth(398), scaledHeight(5));
    return line;
}

} // namespace

KtPageResourceWidget::KtPageResourceWidget(IApplication* app, QWidget* parent)
    : KtListBaseWidget(parent)
    , m_pApp(app)
{
    // Has to come before onButtonIndex(), which shows and hides the tabs made here.
    initView();
    setWindowFlags(Qt::FramelessWindowHint);
    onButtonIndex(ComputerTab);
}

void KtPageResourceWidget::initView()
{
    QBoxLayout* titleRow = getTitleLayout(tabName(ComputerTab), scaledHeight(kTitleHeight), TitleLeft, NailButton);
    connect(this, &KtListBaseWidget::signal_nail, this, &KtPageResourceWidget::onNail);

    const int online = onlineSwitch();
    m_buttonGroup = new KtButtonGroup(64, 64);
    connect(m_buttonGroup, &KtButtonGroup::signal_ButtonIndex, this, &KtPageResourceWidget::onButtonIndex);
    m_buttonGroup->setButtonSpacing(scaledWidth(online == 1 ? 15 : 30));
    // Subject is the last index, so leaving it out shortens the loop by one: five buttons when
    // online, else four, set wider apart (30 instead of 15). The tab itself is built in both
    // cases; it just has no button.
    const int buttons = online == 1 ? SubjectTab + 1 : SubjectTab;
    const QString folder = QLatin1String(ResourceIcons::kHeadButtonFolder);
    for (int index = 0; index < buttons; ++index) {
        const QString icon = folder + QLatin1String(kTabButtons[index].icon);
        m_buttonGroup->addButton(tabName(index), icon + QLatin1String(".svg"), icon + QLatin1String("_pressed.svg"));
    }
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_buttonGroup);
    buttonRow->setContentsMargins(scaledWidth(15), 0, scaledWidth(15), 0);
    m_buttonGroup->setPressedButton(ComputerTab);

    QLabel* firstLine = separator();
    // Built in this order; the Subject tab sends its first catalogue request as it is built.
    m_myComputer = new KtMyComputer(m_pApp);
    m_localResources = new KtLocalResources(m_pApp);
    m_mySources = new KtMySources(m_pApp);
    m_subjectResources = new KtSubjectResources(m_pApp);
    m_advancedSearch = new KtAdvancedSearch(m_pApp);
    // The Search tab is given the Local tab, so both must exist by now.
    m_advancedSearch->setLocalTab(m_localResources);
    // All five tabs sit side by side in one row. This works as a single area because a hidden
    // widget takes no room in a layout and onButtonIndex() keeps four of them hidden.
    auto* tabArea = new QHBoxLayout;
    for (QWidget* tab : {static_cast<QWidget*>(m_myComputer), static_cast<QWidget*>(m_localResources),
                         static_cast<QWidget*>(m_mySources), static_cast<QWidget*>(m_advancedSearch),
                         static_cast<QWidget*>(m_subjectResources)})
        tabArea->addWidget(tab);
    tabArea->setContentsMargins(0, 0, 0, 0);
    QLabel* secondLine = separator();

    // The tabs, the button group and the separators were made without parent. Setting this layout
    // on the panel makes them its children, and they are deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(titleRow);
    layout->addSpacing(scaledHeight(5));
    layout->addLayout(buttonRow);
    layout->addSpacing(scaledHeight(5));
    layout->addWidget(firstLine);
    // Pulls the tab area up over the gap under the separator.
    layout->addSpacing(-scaledHeight(10));
    layout->addLayout(tabArea);
    layout->addWidget(secondLine, 64);
    layout->setContentsMargins(0, 0, 0, 0);
}

// Null for an index outside the five tabs, which onButtonIndex() uses as its range check. A new
// tab needs a case here and a row in kTabButtons at the same index.
QWidget* KtPageResourceWidget::tab(int index) const
{
    switch (index) {
    case ComputerTab:
        return m_myComputer;
    case LocalTab:
        return m_localResources;
    case PersonalTab:
        return m_mySources;
    case SearchTab:
        return m_advancedSearch;
    case SubjectTab:
        return m_subjectResources;
    default:
        return nullptr;
    }
}

void KtPageResourceWidget::onButtonIndex(int index)
{
    if (!tab(index))
        return;
    // The others are hidden before the chosen one is shown, so two tabs never share the row and
    // squeeze each other.
    for (int other = ComputerTab; other <= SubjectTab; ++other)
        if (other != index)
            tab(other)->hide();
    tab(index)->show();
    setTitle(tabName(index), scaledHeight(kTitleHeight), QFont(QStringLiteral("Arial"), 14, 75), TitleLeft);
}

void KtPageResourceWidget::onNail(bool nailed)
{
    // One flag for the panel and its pin: a direct call sets the pin, which reports back here.
    if (nailed != isNailed()) {
        // onNail(true) on a loose panel sets the pin and returns; the report from the pin then
        // finds both states equal and emits. Emitting here too would send the signal twice for one
        // change.
        setNailed(nailed);
        return;
    }
    emit on_nail_signal(nailed);
}

void KtPageResourceWidget::hidePanel()
{
    // A pinned panel stays open and keeps its histories.
    if (isNailed())
        return;
    hide();
    // The three tabs with folder histories start afresh at the next opening, so Back does not lead
    // into folders visited before the panel was closed.
    m_localResources->resetHistory();
    m_mySources->resetHistory();
    m_myComputer->resetHistory();
}

void KtPageResourceWidget::refreshMySources()
{
    m_mySources->refreshCurrentFolder();
}

void KtPageResourceWidget::addMySourcesPath(const QString& filePath)
{
    m_mySources->addMySourcesPath(filePath);
}

void KtPageResourceWidget::downloadSubjectResourceAt(const QPoint& boardPosition)
{
    m_subjectResources->downloadCurrentAt(boardPosition);
}

QStringList KtPageResourceWidget::mySourcesPaths() const
{
    // Returned by value: paths added later do not show up in a list fetched earlier.
    return m_mySources->mySourcesPaths();
}
