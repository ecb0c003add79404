// The settings window's side of the controller: the navigation tree, the pages it creates and
// wires on their first press, the reaction to a saved pen page, and the language change.

#include "hotkey/gui/MainSettingsWidget.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/MsPPTWrapper.h"
#include "hotkey/MyLog.h"
#include "hotkey/SendMessageHelper.h"
#include "hotkey/ServerConstants.h"
#include "hotkey/ServerLanguage.h"
#include "hotkey/ServerLog.h"
#include "hotkey/UIBase/ConfigPage.h"
#include "hotkey/gui/DeviceInfoWidget.h"
#include "hotkey/gui/FCTDeviceInfoWidget.h"
#include "hotkey/gui/FCTIWBDevCaliWidget.h"
#include "hotkey/gui/FCTIWBHotkeySettingsWidget.h"
#include "hotkey/gui/IWBDevCaliWidget.h"
#include "hotkey/gui/IWBHotkeySettingsWidget.h"
#include "hotkey/gui/IWBVirtualMouseWidget.h"
#include "hotkey/gui/KtShortcutWidget.h"
#include "hotkey/UIBase/MyTreeWidget.h"
#include "hotkey/gui/SettingsTree.h"
#include "hotkey/gui/TavroCameraWidget.h"
#include "hotkey/gui/TavroHardwareWidget.h"
#include "hotkey/gui/TavroPptWidget.h"
#include "hotkey/gui/TavroWidget.h"
#include "hotkey/gui/Tavrotray1Widget.h"
#include "hotkey/gui/Tavrotray2Widget.h"
#include "hotkey/UIBase/WaitingWidget.h"

#include "ScaleRule.h"

#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

using Vorin::Common::ScaleRule::scaled;

namespace {

// The longest the window waits for the presentation program's version before it goes on with
// none: a hung presentation program must not hold the settings window for good.
constexpr int kVersionReadLimitMs = 10000;
// At one look every 10 ms, the 10000 ms limit allows about a thousand looks, and a version that is
// ready ends the wait within roughly 10 ms.
constexpr int kVersionPollMs = 10;

} // namespace

// Runs at start-up and again from onChangeLanguage, after the tree was cleared, so every step must
// bear being repeated. The texts go through tr() as the rows are made: the translator has to be
// installed before the call.
void MainSettingsWidget::initConfigTree()
{
    const float f = getScreenScaleFactor();
    m_tree->setIndentation(0);
    m_tree->setFocusPolicy(Qt::NoFocus);
    m_tree->setIconSize(QSize(scaled(32, f), scaled(32, f)));
    m_tree->setStyleSheet(QStringLiteral("QTreeWidget { border:none; }"));
    m_tree->setDragEnabled(false);
    m_tree->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_tree->setDefaultDropAction(Qt::IgnoreAction);
    // Installing the same filter again on a rebuild only moves it to the front of the tree's
    // filters; events do not arrive twice.
    m_tree->installEventFilter(this);

    // One top-level row. CPT_None as id leaves the row without one, and a null icon leaves it
    // without the row style.
    struct Root
    {
        QString text;
        int id;
        const char* icon;
    };
    // The order is fixed: the code below picks the groups by their place, items[0] to items[5].
    const Root roots[] = {
        {tr("Tavro"), CPT_TavroRoot, ":/res/Settings/TavroConfig.svg"},
        {tr("Pentray"), CPT_PenTrayRoot, ":/res/Settings/Pentray1Config.svg"},
        {tr("IWB"), CPT_IWBRoot, ":/res/Settings/iwb.svg"},
        {tr("IWB"), CPT_FCTIWBRoot, ":/res/Settings/iwb.svg"},
        {tr("Krivo"), CPT_None, ":/res/Settings/KrivoTest.svg"},
        {tr("Virtual Mouse"), CPT_None, nullptr},
    };
    QList<QTreeWidgetItem*> items;
    for (const Root& root : roots)
        items.append(new QTreeWidgetItem(QStringList{root.text}));
    // The rows must be in the tree before the loop below: expanding, hiding or giving a widget to
    // an item works only once it belongs to a view. The tree owns them from here on.
    m_tree->insertTopLevelItems(0, items);
    for (int i = 0; i < items.size(); ++i) {
        QTreeWidgetItem* item = items[i];
        item->setSizeHint(0, QSize(scaled(245, f), scaled(40, f)));
        item->setExpanded(true);
        if (roots[i].id != CPT_None)
            item->setData(0, Qt::UserRole, roots[i].id);
        item->setToolTip(0, item->text(0));
        if (roots[i].icon)
            m_tree->setItemWidgetStyle(item, 0, QLatin1String(roots[i].icon), true);
    }

    QTreeWidgetItem* tavro = items[0];
    addTreeChild(tavro, QStringLiteral("Sprel Pro"), CPT_Tavro_Board);
    addTreeChild(tavro, tr("Microsoft PowerPoint"), CPT_Tavro_PPT);
    addTreeChild(tavro, tr("Ovilo"), CPT_Tavro_Camera)->setHidden(true);
    addTreeChild(tavro, tr("Hardware"), CPT_Tavro_Hardware);

    addTreeChild(items[1], tr("Halda1"), CPT_Halda1);
    addTreeChild(items[1], tr("Halda2"), CPT_Halda2);

    QTreeWidgetItem* iwb = items[2];
    addTreeChild(iwb, tr("Device Calibration"), CPT_IWBDevCali);
    QTreeWidgetItem* hotkeys = addTreeChild(iwb, tr("Hotkey Settings"), CPT_IWBHotkeySettings);
    // createPage() has no case for this id or the next, so these two rows stand for no page of
    // their own.
    addTreeChild(hotkeys, tr("Calibrate Altogether"), CPT_IWBCaliAltogether)->setHidden(true);
    addTreeChild(hotkeys, tr("Calibrate Separately"), CPT_IWBCaliSeparately)->setHidden(true);
    // The loop above expanded the top-level rows only; this row has children of its own.
    hotkeys->setExpanded(true);
    addTreeChild(iwb, tr("Information"), CPT_IWBInfo);

    QTreeWidgetItem* fct = items[3];
    addTreeChild(fct, tr("Device Calibration"), CPT_FCTDevCali);
    addTreeChild(fct, tr("Hotkey Settings"), CPT_FCT_IWBHotkeySettings);
    addTreeChild(fct, tr("Information"), CPT_FCT_IWBInfo);
    fct->setHidden(true);

    addTreeChild(items[4], tr("Hardware Test"), CPT_Krivo_HardwareTest);
    items[4]->setHidden(true);

    addTreeChild(items[5], tr("Virtual Mouse"), CPT_VirtualMouse);
    // Clearing the tree deletes the old row, so the pointer must be set anew with each build, and
    // the flag goes back to hidden together with the row.
    m_virtualMouseRoot = items[5];
    m_virtualMouseHidden = true;
    m_virtualMouseRoot->setHidden(true);

    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_outerLayout->setContentsMargins(0, 0, scaled(28, f), scaled(28, f));
    // A rebuild finds the title bar in place.
    if (m_outerLayout->indexOf(titleLayout()) < 0)
        m_outerLayout->insertLayout(0, titleLayout());
    m_splitLine->setStyleSheet(QStringLiteral("background-color:rgb(0,0,0);"));
    // Comes last because it works on the child rows, which must all exist by now. The top-level
    // rows get their width in eventFilter(), whenever the tree is resized.
    SettingsTree::updateChildItemWidth(m_tree, getScreenScaleFactor());
}

// Hangs a page row under its group and returns it, so that the caller can hide or expand it. The
// parent must already be in the tree, and the child is added before it is styled, since a row
// outside a tree can hold no widget. The parent owns the new row.
QTreeWidgetItem* MainSettingsWidget::addTreeChild(QTreeWidgetItem* parent, const QString& text, int id)
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, Qt::UserRole, id);
    item->setToolTip(0, text);
    parent->addChild(item);
    m_tree->setItemWidgetStyle(item, 0, QString(), false);
    return item;
}

// Opens the first page row, in tree order, that is really visible, just as if it had been pressed.
// In a freshly built tree that is the Sprel Pro row. With no visible page row nothing is opened.
void MainSettingsWidget::openFirstPage()
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        bool shown = item->parent() != nullptr;   // a page row, not a group's
        // isHidden() tells of the row alone: under a hidden group the children still report
        // themselves as not hidden. Hence the walk up through all the parents.
        for (const QTreeWidgetItem* at = item; at && shown; at = at->parent())
            shown = !at->isHidden();
        if (!shown)
            continue;
        m_tree->setCurrentItem(item);
        m_tree->onItemEntered(item, 0);
        // Making a row current in code emits no itemPressed, so the handler is called by hand.
        on_configTreeWidget_itemPressed(item, 0);
        return;
    }
}

// Keeps the top-level rows as wide as the tree when it is resized. Neither branch stops the event;
// the base class still gets it and decides the result.
bool MainSettingsWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tree) {
        if (event->type() == QEvent::Resize)
            SettingsTree::updateTopLevelItemWidth(m_tree, getScreenScaleFactor());
        else if (event->type() == QEvent::DragEnter)
            event->accept();
    }
    return BaseWidget::eventFilter(watched, event);
}

// Null until the row was pressed for the first time; asking creates nothing.
QWidget* MainSettingsWidget::page(int id) const
{
    return m_pages.value(id);
}

void MainSettingsWidget::on_configTreeWidget_itemSelectionChanged()
{
}

void MainSettingsWidget::onPageModificationChanged()
{
}

// The two ids move on with every press, also when the row has no page: after a press on a group
// the current id is the group's while the stack still shows the old page. Pressing one row twice
// makes both ids equal.
void MainSettingsWidget::on_configTreeWidget_itemPressed(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column)
    m_previousPageId = m_currentPageId;
    m_currentPageId = SettingsTree::nodeId(item);
    if (!item)
        return;
    if (QWidget* page = pageForNode(m_currentPageId))
        showPage(page);
}

// Finds the node's page or creates it on the first press, then prepares it. The preparation in the
// switch runs on every press, not just the first. Null means that the node has no page.
QWidget* MainSettingsWidget::pageForNode(int id)
{
    QWidget* page = m_pages.value(id);
    const bool created = !page;
    if (!page) {
        page = createPage(id);
        if (!page)
            return nullptr;
        // Only real pages are stored, so contains() can serve elsewhere as the test for a page
        // that was opened. It is stored before the preparation, which may run an event loop, so
        // that code run from there already finds the page.
        m_pages.insert(id, page);
    }
    switch (id) {
    case CPT_Tavro_PPT:
        // The static casts here rely on createPage() making exactly this class for the id; change
        // both places together.
        preparePptPage(static_cast<TavroPptWidget*>(page), created);
        break;
    case CPT_Tavro_Hardware:
    case CPT_Halda2:
        requestReceiverInfo(id);
        break;
    case CPT_IWBDevCali:
        static_cast<IWBDevCaliWidget*>(page)->showNinePointsTab();
        break;
    default:
        break;
    }
    return page;
}

// Only creates the page and connects its signals; pageForNode() keeps it and never asks twice for
// an id that gave a page. Signals are connected once for that reason.
QWidget* MainSettingsWidget::createPage(int id)
{
    switch (id) {
    case CPT_Tavro_Board: {
        auto* page = new TavroWidget(this);
        connect(page, &TavroWidget::modificationChanged, this, &MainSettingsWidget::onPageModificationChanged);
        connect(page, &TavroWidget::saved, this, &MainSettingsWidget::on_btnApply_clicked);
        return page;
    }
    case CPT_Tavro_PPT: {
        // readPptVersion() uses the thread and the waiting cover without checking them, so both
        // must exist before the page is handed back.
        if (!m_versionThread) {
            m_versionThread = new QThread(this);
            m_waiting = new WaitingWidget(m_stack, this);
            m_waiting->setWindowFlags(Qt::FramelessWindowHint);
            m_waiting->hide();
            installEventFilter(m_waiting);
        }
        auto* page = new TavroPptWidget(this);
        connect(page, &TavroPptWidget::modificationChanged, this, &MainSettingsWidget::onPageModificationChanged);
        connect(page, &TavroPptWidget::saved, this, &MainSettingsWidget::on_btnApply_clicked);
        return page;
    }
    case CPT_Tavro_Camera: {
        auto* page = new TavroCameraWidget(this);
        connect(page, &TavroCameraWidget::modificationChanged, this, &MainSettingsWidget::onPageModificationChanged);
        connect(page, &TavroCameraWidget::saved, this, &MainSettingsWidget::on_btnApply_clicked);
        return page;
    }
    case CPT_Tavro_Hardware: {
        auto* page = new TavroHardwareWidget(this);
        connect(page, &TavroHardwareWidget::isConnectedNeeded, this, &MainSettingsWidget::onConnectionNeeded);
        connect(page, &TavroHardwareWidget::channelSetNeeded, this, &MainSettingsWidget::onChannelSet);
        connect(page, &TavroHardwareWidget::matchPenNeeded, this, &MainSettingsWidget::onMatchPen);
        connect(page, &TavroHardwareWidget::cancelMatchPenNeeded, this, &MainSettingsWidget::onCancelMatchPen);
        connect(page, &TavroHardwareWidget::refreshNeeded, this, &MainSettingsWidget::onTavroInfoRefresh);
        return page;
    }
    case CPT_Halda1: {
        auto* page = new Tavrotray1Widget(this);
        connect(page, &Tavrotray1Widget::modificationChanged, this, &MainSettingsWidget::onPageModificationChanged);
        return page;
    }
    // Wired to the same five slots as the CPT_Tavro_Hardware page, so a change in one of those
    // slots affects both pages.
    case CPT_Halda2: {
        auto* page = new Tavrotray2Widget(this);
        connect(page, &Tavrotray2Widget::isConnectedNeeded, this, &MainSettingsWidget::onConnectionNeeded);
        connect(page, &Tavrotray2Widget::channelSetNeeded, this, &MainSettingsWidget::onChannelSet);
        connect(page, &Tavrotray2Widget::matchPenNeeded, this, &MainSettingsWidget::onMatchPen);
        connect(page, &Tavrotray2Widget::cancelMatchPenNeeded, this, &MainSettingsWidget::onCancelMatchPen);
        connect(page, &Tavrotray2Widget::refreshNeeded, this, &MainSettingsWidget::onTavroInfoRefresh);
        return page;
    }
    case CPT_IWBDevCali: {
        auto* page = new IWBDevCaliWidget(this);
        connect(page, &IWBDevCaliWidget::restartAppRequest, this, &MainSettingsWidget::onRestart);
        return page;
    }
    case CPT_IWBHotkeySettings: {
        auto* page = new IWBHotkeySettingsWidget(this);
        // A changed zone file is written to the frame at once, whatever the frame's version,
        // because the slot applies it with forceApply set.
        connect(page, &IWBHotkeySettingsWidget::hotkeyConfigFileChanged, this,
                &MainSettingsWidget::handleIWBHotkeyConfigFileChanged);
        connect(page, &IWBHotkeySettingsWidget::hotkeyResetRequest, this,
                &MainSettingsWidget::handleIWBHotkeyResetRequest);
        connect(page->shortcutWidget(), &KtShortcutWidget::saved, this, &MainSettingsWidget::onShortcutWidgetSaved);
        return page;
    }
    case CPT_IWBInfo:
        return new DeviceInfoWidget(this);
    case CPT_FCTDevCali:
        return new FCTIWBDevCaliWidget(this);
    case CPT_FCT_IWBHotkeySettings:
        return new FCTIWBHotkeySettingsWidget(this);
    case CPT_FCT_IWBInfo:
        return new FCTDeviceInfoWidget(this);
    case CPT_VirtualMouse: {
        auto* page = new IWBVirtualMouseWidget(this);
        // The page missed the connection changes from before it existed, so it is told the present
        // state.
        page->handleMyDeviceConnectionChanged(m_iwbConnected);
        connect(page, &IWBVirtualMouseWidget::onShowOptionChanged, this,
                &MainSettingsWidget::handleVirtualMouseShowOptionChanged);
        // Starting values for logTouchOnPage(); later changes come through the signal connected
        // above.
        m_showCoordinates = page->showCoordinates();
        m_showCover = page->showCover();
        return page;
    }
    default:
        return nullptr;   // the roots and the nodes without page
    }
}

// Hands the page the version, or -1 for none known. As versionReady() is asked on every press, a
// version that came in after the time limit still reaches the page at the next press.
void MainSettingsWidget::preparePptPage(TavroPptWidget* page, bool created)
{
    // The version is read once per run of the server, with the page's first press.
    if (created)
        readPptVersion();
    page->setPPTVersion(m_ppt->versionReady() ? m_ppt->version() : -1);
}

// Has the version read on a thread of its own while a local event loop keeps the window painted,
// for at most kVersionReadLimitMs. The window is disabled meanwhile, since that loop would
// otherwise let the user press further rows in the middle of the wait.
void MainSettingsWidget::readPptVersion()
{
    m_waiting->setGeometry(m_stack->geometry());
    m_waiting->show();
    setEnabled(false);
    QCoreApplication::processEvents();

    // A flag left over from an earlier read would end the wait at once.
    m_ppt->clearVersionReady();
    // Qt lets an object be moved only from the thread it lives in, so the way back has to start on
    // the other thread. The target is therefore set before the move, while the object still
    // belongs here.
    m_ppt->setReturnThread(thread());
    m_ppt->moveToThread(m_versionThread);
    // The object lives on the version thread by now, so PPTVersion runs there and cannot block the
    // window. The connection is kept so that it can be cut after the wait.
    const QMetaObject::Connection started =
        connect(m_versionThread, &QThread::started, m_ppt.get(), &MsPPTWrapper::PPTVersion);
    m_versionThread->start();

    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (m_ppt->versionReady())
            loop.quit();
    });
    poll.start(kVersionPollMs);
    // With the loop as context, the timer is dropped when the loop is destroyed; a version read in
    // 200 ms leaves no late call behind.
    QTimer::singleShot(kVersionReadLimitMs, &loop, &QEventLoop::quit);
    // A version that is already there needs no loop at all.
    if (!m_ppt->versionReady())
        loop.exec();
    poll.stop();

    setEnabled(true);
    disconnect(started);
    // Takes effect only when PPTVersion returns; a call that hangs keeps the thread running.
    m_versionThread->quit();
    if (m_ppt->versionReady()) {
        // The object is back on this thread; the thread has nothing left to do.
        m_versionThread->wait();
        // Only after wait(): destroying a QThread that still runs aborts the program. After a
        // timeout there is neither wait nor delete, as waiting would hold the window for as long
        // as the presentation program hangs.
        delete m_versionThread.data();
    } else {
        qCWarning(lcServer) << "The presentation program did not tell its version in time.";
    }
    m_waiting->hide();
}

// Reloads the page before it appears, also when it is the one already shown, and deactivates the
// page it replaces. Not every page is a ConfigPage, hence the dynamic casts.
void MainSettingsWidget::showPage(QWidget* page)
{
    if (ConfigPage* configPage = dynamic_cast<ConfigPage*>(page))
        configPage->reload();
    if (m_stack->indexOf(page) < 0)
        m_stack->addWidget(page);
    // Read after addWidget(): an empty stack makes its first widget current, so the previous page
    // may be the new one itself. The comparison below keeps that page from being deactivated as it
    // opens.
    m_previousPage = m_stack->currentWidget();
    if (m_previousPage && m_previousPage != page)
        if (ConfigPage* leaving = dynamic_cast<ConfigPage*>(m_previousPage.data()))
            leaving->deactivate();
    m_stack->setCurrentWidget(page);
    const Qt::LayoutDirection direction = serverLayoutDirection();
    m_stack->setLayoutDirection(direction);
    setLayoutDirection(direction);
}

// Goes by which pages were ever opened, not by which one was saved. With the Board and PowerPoint
// pages both opened, a save on either sends the change message twice and loads both sets of
// settings.
void MainSettingsWidget::on_btnApply_clicked()
{
    m_pendingHardwareOperation[0] = 0;
    m_pendingHardwareOperation[1] = 0;
    if (m_pages.contains(CPT_Tavro_Board)) {
        m_sender->sendConfigChanged();
        loadHotkeyConfigs();
    }
    if (m_pages.contains(CPT_Tavro_PPT)) {
        m_sender->sendConfigChanged();
        loadTavroForPPTConfigs();
    }
    if (m_pages.contains(CPT_Tavro_Camera)) {
        loadTavroForCameraConfigs();
        m_sender->sendConfigChangedForSPCamera();
    }
}

// Switches the running server to the saved language, or does nothing if that is the current one.
// The new translator is loaded before the old one is touched, so a failed load leaves the present
// language whole.
void MainSettingsWidget::onChangeLanguage()
{
    const QString id = ServerLanguage::readLanguageId();
    if (id == qApp->property(Server::kCurrentLangIdProperty).toString())
        return;
    // English is the fallback of every language; without it too, nothing changes.
    std::unique_ptr<QTranslator> translator = ServerLanguage::loadTranslator(id);
    if (!translator)
        translator = ServerLanguage::loadTranslator(QStringLiteral("1033"));
    if (!translator)
        return;

    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
    // From here the raw pointer owns the translator, until the next language change deletes it.
    m_translator = translator.release();
    QCoreApplication::installTranslator(m_translator);
    // After the translator, as at start-up: installing one that holds translations sets the
    // application's direction from the translation's own.
    ServerLanguage::applyLanguage(*qApp, id);
    const Qt::LayoutDirection direction = serverLayoutDirection();
    const QString line = QStringLiteral("Server language: %1, %2")
                             .arg(id, direction == Qt::RightToLeft ? QStringLiteral("right to left")
                                                                   : QStringLiteral("left to right"));
    MyLog::instance()->write(line);
    qCInfo(lcServer).noquote() << line;
    setLayoutDirection(direction);

    setWindowTitle(tr("Settings"));
    // The row texts were fixed when the rows were made, so the tree is built anew. Until
    // initConfigTree() has run, m_virtualMouseRoot points to a deleted row; nothing that uses it
    // may come in between.
    m_tree->clear();
    initConfigTree();
    retranslateTrayMenu();
    m_stack->setLayoutDirection(direction);
    // Only pages opened so far need this; one created later takes its texts from the new
    // translator.
    for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it) {
        ConfigPage* page = dynamic_cast<ConfigPage*>(it.value());
        if (!page)
            continue;
        page->retranslateUI();
        // The other pages are reloaded only when showPage() next shows them.
        if (it.key() == CPT_IWBInfo)
            page->reload();
    }
}
