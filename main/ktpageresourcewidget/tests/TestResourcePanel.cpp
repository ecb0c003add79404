// The resource panel: its tab row by the online switch of Lang/Config.ini, the tab shown and
// titled by each button, the pin, what hiding resets, the forwarding to the tabs, and its size on
// a large screen; then the connection surface of the panel and its tabs, read from their
// meta-objects, and the rules by which its four signals are emitted.

#include "ktpageresourcewidget/tests/LibraryFixture.h"
#include "ktpageresourcewidget/tests/LocalWorld.h"

#include "KtTestDialogs.h"
#include "KtTestLog.h"
#include "KtTestRegistry.h"
#include "core/CoreConstants.h"
#include "ktpageresourcewidget/KtAdvancedSearch.h"
#include "ktpageresourcewidget/KtButtonGroup.h"
#include "ktpageresourcewidget/KtMyComputer.h"
#include "ktpageresourcewidget/KtMySources.h"
#include "ktpageresourcewidget/KtMySourcesItem.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "ktpageresourcewidget/KtSourceCombox.h"
#include "ktpageresourcewidget/KtSourcesListWidget.h"
#include "ktpageresourcewidget/KtSourcesMsgBox.h"
#include "ktpageresourcewidget/KtSubjectResources.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtListWidget.h"
#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtTreeWidget.h"

#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// Puts the language config of one test row in place. The text "-" leaves the file out entirely,
// which is a different case from an empty file or one without the key. Call it before the panel is
// built, as both callers do.
void writeLangConfig(const QByteArray& text)
{
    if (text == "-")
        return;
    writeFile(Platform::programFolder() + QLatin1String(Core::kLangConfigFile), text);
}

// Reads the captions from left to right through the first QLabel found inside each button. Each
// button must hold such a label, as the pointer is used unchecked.
QStringList captions(const KtButtonGroup* group)
{
    QStringList texts;
    for (int index = 0; index < group->buttonCount(); ++index)
        texts << group->button(index)->findChild<QLabel*>()->text();
    return texts;
}

// "signal public on_nail_signal(bool)": the methods a class declares itself, in order.
QStringList ownMethods(const QMetaObject& meta)
{
    QStringList methods;
    // Starting at methodOffset() skips what the base classes declare, so a slot added to QWidget
    // or to a shared base does not disturb the expected lists.
    for (int index = meta.methodOffset(); index < meta.methodCount(); ++index) {
        const QMetaMethod method = meta.method(index);
        // Everything that is not a signal is written as a slot, so an invokable method would also
        // appear here under that word.
        const char* kind = method.methodType() == QMetaMethod::Signal ? "signal" : "slot";
        // Only private is told apart; a protected method would read as public.
        const char* access = method.access() == QMetaMethod::Private ? "private" : "public";
        // The signature comes in Qt's normalized form: a const QString& parameter reads as QString
        // and there are no spaces after commas. The expected lists have to be spelled the same
        // way.
        methods << QStringLiteral("%1 %2 %3").arg(kind, access, QString::fromLatin1(method.methodSignature()));
    }
    return methods;
}

// Records, in order, which of the watched widgets was enabled or disabled.
class EnabledChanges : public QObject
{
public:
    // Installs itself as event filter on each widget. The names are matched by address later, so
    // the watched widgets have to be the very objects whose state changes.
    EnabledChanges(std::initializer_list<std::pair<QWidget*, const char*>> widgets)
    {
        for (const auto& [widget, name] : widgets) {
            m_names.insert(widget, QLatin1String(name));
            widget->installEventFilter(this);
        }
    }

    // One name for each change event, in the order of arrival; a widget that changes twice is
    // listed twice.
    QStringList order;

protected:
    // Qt sends EnabledChange only when the state really flips. A widget that is already disabled
    // leaves no trace when it is disabled again, so a test must enable it beforehand.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            order << m_names.value(watched);
        // Returning false passes the event on, so watching does not alter how the widget behaves.
        return false;
    }

private:
    // Keyed by QObject because that is the type eventFilter() receives.
    QHash<QObject*, QString> m_names;
};

// The slots that the Local's and Computer tabs have in common, in the order of their declaration.
// The lists are compared element by element, so moving a slot in a header breaks the match as much
// as removing one.
const QStringList kBrowsingSlots{"slot public onListItemDoubleClicked(QListWidgetItem*)",
                                 "slot public onTreeWidgetItemClicked(QTreeWidgetItem*,int)",
                                 "slot public onTreeWidgetScrollbarchange(int)",
                                 "slot public onPreBtnClicked()",
                                 "slot public onNextBtnClicked()",
                                 "slot public onFindBtnClicked()",
                                 "slot public onLineEditChanged(QString)"};

} // namespace

// Lets a meta-object pointer travel through a QVariant, which the "meta" column of surface_data()
// needs. It has to stand outside the anonymous namespace and before the first use of that column.
Q_DECLARE_METATYPE(const QMetaObject*)

class TestResourcePanel : public QObject
{
    Q_OBJECT

private slots:
    void tabRow_data();
    void tabRow();
    void buttonsShowTheirTabs();
    void pinnedPanelNeitherHidesNorResets();
    void hidingResetsTheHistories();
    void forwardsToTheTabs();
    void largeScreen();

    void surface_data();
    void surface();
    void nailSignal();
    void buttonIndexSignal();
    void folderNameSignal();
    void sourceSwitchSignal();
};

// The Subject button is left out only when the key is present and reads as 0. A missing file or a
// missing key counts as switched on. With five buttons the gap is 15, with four it widens to 30.
void TestResourcePanel::tabRow_data()
{
    QTest::addColumn<QByteArray>("config");  // "-" for no file
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("gap");
    QTest::newRow("no file") << QByteArray("-") << 5 << 15;
    QTest::newRow("no key") << QByteArray("version=7\n") << 5 << 15;
    QTest::newRow("1") << QByteArray("NetworkResource=1\n") << 5 << 15;
    QTest::newRow("0") << QByteArray("NetworkResource=0\n") << 4 << 30;
    QTest::newRow("no number counts as 0") << QByteArray("NetworkResource=abc\n") << 4 << 30;
}

// Builds a panel for each config and measures its button row. The config is written first because
// the row is already complete when the constructor returns.
void TestResourcePanel::tabRow()
{
    QFETCH(QByteArray, config);
    QFETCH(int, buttons);
    QFETCH(int, gap);
    LocalWorld world;
    writeLangConfig(config);
    KtPageResourceWidget panel(&world.app);
    KtButtonGroup* group = panel.buttonGroup();
    QCOMPARE(group->buttonCount(), buttons);
    QStringList expected{"Computer", "Local's", "Personal", "Search", "Subject"};
    // The expected names are cut to the number of buttons: with 4, mid(0, 4) drops "Subject" and
    // keeps the order of the rest.
    QCOMPARE(captions(group), expected.mid(0, buttons));
    // Laid out at its own width, the buttons lie the gap apart.
    group->setParent(nullptr);
    // Once detached from the panel, the group can take its preferred width, so no surplus space is
    // spread between the buttons.
    group->resize(group->sizeHint());
    // Places the buttons at once; otherwise the positions would wait for the event loop.
    group->layout()->activate();
    // QRect::right() is the last pixel inside the button, hence the extra 1. A button at 0 that is
    // 100 wide has right() 99; if the next one starts at 115, the gap is 115 - 99 - 1 = 15.
    for (int index = 1; index < buttons; ++index)
        QCOMPARE(group->button(index)->x() - group->button(index - 1)->geometry().right() - 1, gap);
    // The Subject tab is there without its button.
    QVERIFY(panel.subjectResources());
    // Leaving out the button does not shift the tab indexes: SubjectTab still leads to the same
    // widget.
    QCOMPARE(panel.tab(KtPageResourceWidget::SubjectTab), panel.subjectResources());
    // setParent(nullptr) took the group away from the panel, so no parent deletes it any more.
    delete group;
}

// Clicks through the real tool buttons, so the whole path from button to group to panel is
// covered, and checks that one tab at a time is visible.
void TestResourcePanel::buttonsShowTheirTabs()
{
    LocalWorld world;
    KtPageResourceWidget panel(&world.app);
    // isVisible() is true only when the parents are shown too, so the panel must be on screen
    // before the tabs are asked.
    panel.show();
    // At first the Computer tab, its button pressed, its name in the title.
    QCOMPARE(panel.title(), QString("   Computer"));
    QVERIFY(panel.myComputer()->isVisible());
    QVERIFY(!panel.localResources()->isVisible());
    QVERIFY(panel.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!panel.closeButton()->isVisible());
    QVERIFY(panel.nailButton()->isVisible());
    const QStringList titles{"Computer", "Local's", "Personal", "Search", "Subject"};
    // The order jumps forward and back instead of following the row. It ends on 0, so that the
    // Computer tab is showing for the checks after the loop.
    for (int index : {1, 3, 4, 2, 0}) {
        panel.buttonGroup()->button(index)->getToolButton()->click();
        QCOMPARE(panel.title(), "   " + titles[index]);
        // All five tabs are looked at after each click, so a tab that stays visible beneath the
        // new one is noticed as well.
        for (int other = 0; other < 5; ++other)
            QCOMPARE(panel.tab(other)->isVisible(), other == index);
    }
    QCOMPARE(panel.titleLabel()->font().pointSize(), 14);
    QCOMPARE(panel.titleLabel()->font().weight(), 75);
    // An index outside the tabs changes nothing.
    panel.onButtonIndex(5);
    // The valid indexes run from 0 to 4: 5 is the first one past the end and -1 the first one
    // before the start.
    panel.onButtonIndex(-1);
    QCOMPARE(panel.title(), QString("   Computer"));
    QVERIFY(panel.myComputer()->isVisible());
}

// Hides the same panel twice, first pinned and then unpinned, so that the pin is the only
// difference between keeping the history and losing it.
void TestResourcePanel::pinnedPanelNeitherHidesNorResets()
{
    LocalWorld world;
    writeStandardLibrary();
    KtPageResourceWidget panel(&world.app);
    panel.show();
    QSignalSpy nailed(&panel, &KtPageResourceWidget::on_nail_signal);
    panel.nailButton()->click();
    QVERIFY(panel.isNailed());
    KtLocalResources* local = panel.localResources();
    // The slot is called directly with the tree item, without a mouse event. It adds a second
    // entry to the one the history starts with.
    local->onTreeWidgetItemClicked(category(local->categoryTree(), "2"), 0);
    panel.hidePanel();
    QVERIFY(panel.isVisible());
    // Two entries and an enabled back button show that the pinned call left the tab alone, besides
    // leaving the panel visible.
    QCOMPARE(local->history().count(), 2);
    QVERIFY(local->backButton()->isEnabled());
    // Unpinned, it hides and resets.
    panel.nailButton()->click();
    panel.hidePanel();
    QVERIFY(!panel.isVisible());
    // A reset does not empty the history: one entry, the current one, always remains.
    QCOMPARE(local->history().count(), 1);
    // One signal for pinning and one for unpinning; the two calls of hidePanel() add none.
    QCOMPARE(nailed.count(), 2);
}

// Gives three tabs a history with a step back in it, hides the panel, and checks what each tab
// keeps and in which order they were reset.
void TestResourcePanel::hidingResetsTheHistories()
{
    LocalWorld world;
    writeStandardLibrary();
    KtPageResourceWidget panel(&world.app);
    KtLocalResources* local = panel.localResources();
    local->onTreeWidgetItemClicked(category(local->categoryTree(), "2"), 0);
    local->onTreeWidgetItemClicked(category(local->categoryTree(), "3"), 0);
    // After categories 2 and 3, one step back leaves entries on both sides, so both buttons are
    // enabled and the reset has both to switch off.
    local->onPreBtnClicked();
    QVERIFY(local->backButton()->isEnabled());
    QVERIFY(local->forwardButton()->isEnabled());
    KtMySources* personal = panel.mySources();
    personal->onTreeWidgetItemClicked(personal->folderTree()->topLevelItem(0), 0);
    QCOMPARE(personal->history().count(), 2);
    // The back button has to be enabled here, as it does in the other two tabs, or its reset would
    // send no change event and the order below would lack a name.
    QVERIFY(personal->backButton()->isEnabled());
    KtMyComputer* computer = panel.myComputer();
    computer->onTreeWidgetItemClicked(computer->folderTree()->topLevelItem(0), 0);
    QCOMPARE(computer->history().count(), 2);
    QVERIFY(computer->backButton()->isEnabled());
    // A reset disables each tab's back button: the order of those changes is the order of the resets.
    EnabledChanges resets({{local->backButton(), "Local's"}, {personal->backButton(), "Personal"},
                           {computer->backButton(), "Computer"}});
    // The panel was not shown in this test. The resets happen all the same, and the enabled state
    // changes without the widgets being visible.
    panel.hidePanel();
    // The three histories in order; the list still shows the last category.
    QCOMPARE(resets.order, (QStringList{"Local's", "Personal", "Computer"}));
    QCOMPARE(personal->history().count(), 1);
    // The remaining entry is the folder that is open now, so the history and the list of files
    // still agree after the reset.
    QCOMPARE(personal->history().current().key, personal->currentFolderPath());
    QCOMPARE(computer->history().count(), 1);
    QCOMPARE(computer->history().current().key, computer->currentPath());
    QVERIFY(!local->backButton()->isEnabled());
    QVERIFY(!local->forwardButton()->isEnabled());
    // Here the history and the list part ways: the history is back at its first entry while the
    // list keeps the names it had before hiding.
    QCOMPARE(shownNames(local->resourceList()), (QStringList{"Dance", "Sunflower", "Notebook"}));
    // Category "1" is current again: clicking it does nothing until another one was clicked.
    local->onTreeWidgetItemClicked(category(local->categoryTree(), "1"), 0);
    // The click was ignored because the key equals the current entry, so neither the history grows
    // nor the list is filled anew.
    QCOMPARE(local->history().count(), 1);
    QCOMPARE(shownNames(local->resourceList()), (QStringList{"Dance", "Sunflower", "Notebook"}));
    // Going to 3 first makes 1 a different category again, so the next click on it is carried out
    // and the list now begins with "Categorize".
    local->onTreeWidgetItemClicked(category(local->categoryTree(), "3"), 0);
    local->onTreeWidgetItemClicked(category(local->categoryTree(), "1"), 0);
    QCOMPARE(shownNames(local->resourceList()).first(), QString("Categorize"));
}

// Checks that the panel's own methods reach the Personal tab. The config has the network switch
// off, so this also runs with the four-button row.
void TestResourcePanel::forwardsToTheTabs()
{
    LocalWorld world;
    writeLangConfig("NetworkResource=0\n");
    KtPageResourceWidget panel(&world.app);
    KtTests::CategoryLines core("kt.core");
    panel.addMySourcesPath("/data/MyResources/Camera/a.png");
    panel.addMySourcesPath("/data/MyResources/Camera/b.mp4");
    // The panel and the tab must give the same list, whichever of the two is asked.
    QCOMPARE(panel.mySources()->mySourcesPaths(), panel.mySourcesPaths());
    QCOMPARE(panel.mySourcesPaths().size(), 2);
    // The Personal tab lists its current folder again.
    KtMySources* personal = panel.mySources();
    personal->onTreeWidgetItemClicked(personal->folderTree()->topLevelItem(1), 0);
    QCOMPARE(personal->fileList()->count(), 0);
    // The file is created after the folder was opened and found empty, so only the refresh can
    // bring it into the list.
    writeFile(KtMySources::rootFolder() + "Camera/shot.png");
    panel.refreshMySources();
    QCOMPARE(personal->fileList()->count(), 1);
    QCOMPARE(panel.localResources(), panel.tab(KtPageResourceWidget::LocalTab));
}

// The sizes are absolute pixels for a 3840 x 2160 screen. The world is set up with that screen
// before the panel is built, and another screen size would need other numbers.
void TestResourcePanel::largeScreen()
{
    LocalWorld world(QRect(0, 0, 3840, 2160));
    KtPageResourceWidget panel(&world.app);
    QCOMPARE(panel.buttonGroup()->height(), 194);
    QCOMPARE(panel.buttonGroup()->button(0)->size(), QSize(128, 188));
    QCOMPARE(panel.findChild<QLabel*>("KtPageResourceWidget_lineLab")->size(), QSize(796, 10));
}

// Each row names a class, its direct base and the methods it declares itself. Signals come before
// slots because moc writes them in that order, wherever they stand in the header.
void TestResourcePanel::surface_data()
{
    QTest::addColumn<const QMetaObject*>("meta");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QStringList>("methods");
    QTest::newRow("KtPageResourceWidget")
        << &KtPageResourceWidget::staticMetaObject << "KtListBaseWidget"
        << QStringList{"signal public on_nail_signal(bool)", "slot public onNail(bool)", "slot public onButtonIndex(int)"};
    QTest::newRow("KtButtonGroup") << &KtButtonGroup::staticMetaObject << "QWidget"
                                   << QStringList{"signal public signal_ButtonIndex(int)", "slot private onButtonIndex()"};
    QTest::newRow("KtLocalResources") << &KtLocalResources::staticMetaObject << "QWidget" << kBrowsingSlots;
    // The seven shared slots followed by one of its own; the sum works only while the additional
    // slot is declared last.
    QTest::newRow("KtMyComputer") << &KtMyComputer::staticMetaObject << "QWidget"
                                  << kBrowsingSlots + QStringList{"slot public on_connectionChangedUSB_slot(bool,QString)"};
    // Spelled out in full because its own slots stand between the shared ones, the first of them
    // already in third place.
    QTest::newRow("KtMySources")
        << &KtMySources::staticMetaObject << "QWidget"
        << QStringList{"slot public onListItemDoubleClicked(QListWidgetItem*)",
                       "slot public onTreeWidgetItemClicked(QTreeWidgetItem*,int)",
                       "slot public onTreeWidgetItemPressed(QTreeWidgetItem*,int)",
                       "slot public onTreeWidgetScrollbarchange(int)",
                       "slot public onPreBtnClicked()",
                       "slot public onNextBtnClicked()",
                       "slot public onFindBtnClicked()",
                       "slot public onAddFileClicked()",
                       "slot public onLineEditChanged(QString)",
                       "slot public onCreateFolder(QString)",
                       "slot public onRenameFolder(QString)",
                       "slot public on_allSelectBtn_slot()",
                       "slot public on_delFileBtn_slot()",
                       "slot public on_Addfolder_slot()",
                       "slot public on_NewResources_slot()",
                       "slot public on_Delete_slot()",
                       "slot public on_Rename_slot()"};
    // An empty list demands that the class adds no signal or slot of its own.
    QTest::newRow("KtMySourcesItem") << &KtMySourcesItem::staticMetaObject << "QWidget" << QStringList{};
    QTest::newRow("KtSourcesMsgBox") << &KtSourcesMsgBox::staticMetaObject << "QDialog"
                                     << QStringList{"signal public signalCreateFile(QString)", "slot private on_btnOk_slot()"};
    QTest::newRow("KtAdvancedSearch") << &KtAdvancedSearch::staticMetaObject << "QWidget"
                                      << QStringList{"slot public onFindBtnClicked()", "slot public onLineEditChanged(QString)",
                                                     "slot public onListItemDoubleClicked(QListWidgetItem*)",
                                                     "slot public onSwitchItem_Slot()"};
    QTest::newRow("KtSourceCombox")
        << &KtSourceCombox::staticMetaObject << "KtLineEdit"
        << QStringList{"signal public switchItem_signal()", "slot private onfindBtnClicked()",
                       "slot private onItemClicked(QListWidgetItem*)"};
    QTest::newRow("KtSourcesListWidget") << &KtSourcesListWidget::staticMetaObject << "QListWidget"
                                         << QStringList{"signal public defaultPoxDrawPixmap(const QMimeData*)"};
    // The shared list does not fit here: next comes before previous, and the double-click slot has
    // another name. The space in "> >" belongs to the normalized signature.
    QTest::newRow("KtSubjectResources")
        << &KtSubjectResources::staticMetaObject << "QWidget"
        << QStringList{"slot public onNextBtnClicked()",
                       "slot public onPreBtnClicked()",
                       "slot public onFindBtnClicked()",
                       "slot public onLineEditChanged(QString)",
                       "slot public onTreeWidgetScrollbarchange(int)",
                       "slot public onTreeWidgetItemClicked(QTreeWidgetItem*,int)",
                       "slot public onListWidgetitemDoubleClicked(QListWidgetItem*)",
                       "slot public on_versionBox_Changed(QString)",
                       "slot public on_subjectBox_Changed(QString)",
                       "slot public on_gradeBox_Changed(QString)",
                       "slot public on_JsonInfo_slot(bool,map<QString,QStringList>,map<QString,QList<S_jsonInfo> >)",
                       "slot public on_sourcesInfo_slot(bool,QList<QStringList>)",
                       "slot public on_thumbnail_slot(int,QString,bool)"};
}

void TestResourcePanel::surface()
{
    QFETCH(const QMetaObject*, meta);
    QFETCH(QString, base);
    QFETCH(QStringList, methods);
    // superClass() gives the nearest base with a meta-object of its own; a base class without
    // Q_OBJECT would be passed over.
    QCOMPARE(QString::fromLatin1(meta->superClass()->className()), base);
    // The comparison is exact, so an added, renamed, reordered or missing method fails it, as does
    // a changed access.
    QCOMPARE(ownMethods(*meta), methods);
}

void TestResourcePanel::nailSignal()
{
    LocalWorld world;
    KtPageResourceWidget panel(&world.app);
    QList<bool> seen;
    // Emitted once the flag is stored: a receiver reads the new state.
    connect(&panel, &KtPageResourceWidget::on_nail_signal, this, [&](bool nailed) {
        // Inside a lambda a failed QCOMPARE leaves only the lambda, but the test is still marked
        // as failed.
        QCOMPARE(panel.isNailed(), nailed);
        seen << nailed;
    });
    panel.nailButton()->click();
    panel.setNailed(false);
    panel.onNail(true);
    panel.onNail(true);
    // The click, setNailed() and onNail() each emit. The last two values are equal: setting the
    // same state again emits again, so a receiver must not take each signal for a change.
    QCOMPARE(seen, (QList<bool>{true, false, true, true}));
}

// The signal tells of clicks, not of changes: the second click on button 2 is reported like the
// first.
void TestResourcePanel::buttonIndexSignal()
{
    LocalWorld world;
    KtPageResourceWidget panel(&world.app);
    KtButtonGroup* group = panel.buttonGroup();
    QSignalSpy index(group, &KtButtonGroup::signal_ButtonIndex);
    group->button(2)->getToolButton()->click();
    group->button(2)->getToolButton()->click();
    group->button(0)->getToolButton()->click();
    QCOMPARE(index.count(), 3);
    QCOMPARE(index[0][0].toInt(), 2);
    QCOMPARE(index[1][0].toInt(), 2);
    QCOMPARE(index[2][0].toInt(), 0);
    QCOMPARE(group->currentIndex(), 0);
    // Each tool button carries its index as text in whatsThis, checked here for one that was not
    // clicked.
    QCOMPARE(group->button(3)->getToolButton()->whatsThis(), QString("3"));
    // Pressing a button by hand neither moves the current index nor emits.
    group->setPressedButton(4);
    // Still 0 from the last click, although button 4 now looks pressed.
    QCOMPARE(group->currentIndex(), 0);
    QCOMPARE(index.count(), 3);
}

void TestResourcePanel::folderNameSignal()
{
    KtSourcesMsgBox box("New folder");
    QSignalSpy created(&box, &KtSourcesMsgBox::signalCreateFile);
    // An empty name is refused with a message.
    KtTests::whenShown(KtTests::isA<KtMsgBox>(), [](QWidget& shown) { qobject_cast<KtMsgBox*>(&shown)->onOK(); });
    box.okButton()->click();
    // The refused click emits nothing, and the same box then accepts a second try.
    QCOMPARE(created.count(), 0);
    box.nameEdit()->setText("Fractions");
    box.okButton()->click();
    QCOMPARE(created.count(), 1);
    QCOMPARE(created[0][0].toString(), QString("Fractions"));
}

void TestResourcePanel::sourceSwitchSignal()
{
    KtSourceCombox box({"All", "Local Resource", "My Resource"});
    // The first entry is taken at the start, without a choice by the user.
    QCOMPARE(box.text(), QString("All"));
    QCOMPARE(box.currentIndex(), 0);
    box.dropButton()->click();
    QVERIFY(box.popupList()->isVisible());
    int switches = 0;
    // Emitted after the box took the row's text, remembered the row and hid the list.
    connect(&box, &KtSourceCombox::switchItem_signal, this, [&] {
        QCOMPARE(box.text(), QString("My Resource"));
        QCOMPARE(box.currentIndex(), 2);
        QVERIFY(!box.popupList()->isVisible());
        ++switches;
    });
    // A real click moves the current row before itemClicked is sent. The signal emitted by hand
    // does not, so the row is set first.
    box.popupList()->setCurrentRow(2);
    emit box.popupList()->itemClicked(box.popupList()->item(2));
    QCOMPARE(switches, 1);
    KtSourceCombox empty({});
    // Without entries the box shows the literal text "NULL" and must not reach for a first row.
    QCOMPARE(empty.text(), QString("NULL"));
}

KT_TEST(TestResourcePanel)
#include "TestResourcePanel.moc"
