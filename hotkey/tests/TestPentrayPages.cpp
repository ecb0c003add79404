// The pen-tray pages: the first model's slot switches in Option.ini (defaults, Reset, Save, the
// places on a 4K screen, a file that cannot be written), and the two pages that nothing in the
// server opens, built directly: the second model's status page and the pen-tray table with its
// editors and the commands they send.

#include "ServerWindowWorld.h"

#include "hotkey/VrUsbHidWrapper.h"
#include "hotkey/UIBase/SwitchControl.h"
#include "hotkey/gui/Halda2HardwareWidget.h"
#include "hotkey/gui/PentrayInfoWidget.h"
#include "hotkey/gui/Tavrotray1Widget.h"

#include "KtTestRegistry.h"
#include "OptionIni.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

namespace OptionIni = Vorin::Common::OptionIni;

namespace {

// The dongle as the table sees it: every report it is given, none written anywhere.
class RecordingDongle : public VrUsbHidWrapper
{
public:
    // Returning true tells the caller that the report went out, so the failure path of a send is
    // not exercised by these tests.
    bool SendData(const uchar* data, uint length) override
    {
        // Each report becomes lower-case hex, two digits a byte, which is the form the
        // expectations use: "baf00002" is the four bytes BA F0 00 02. The bytes are copied, so the
        // caller's buffer may go away afterwards.
        sent << QByteArray(reinterpret_cast<const char*>(data), int(length)).toHex();
        return true;
    }
    QStringList sent;
};

// Builds a 27-byte receiver record: five leading bytes, then 22 fixed ones. The channel is stored
// counting from 0, while the pages show it counting from 1. Within the fixed part come pen A's
// identifier (0a to 4e), pen B's (11 to 15) and, near the end, the dongle's (a1 to a5).
QByteArray trayRecord(int mode, int channelIndex)
{
    QByteArray record(27, '\0');
    record[0] = char(0xBA);
    record[1] = 1;
    record[2] = 7;
    record[3] = char(channelIndex);
    record[4] = char(mode);
    const QByteArray rest = QByteArray::fromHex("0a1b2c3d4e" "1112131415" "0400" "0000" "07" "01" "a1a2a3a4a5" "03");
    // The replacement is as long as the part it replaces (22 bytes from position 5), so the record
    // keeps its 27 bytes. Keep that balance when changing the hex text.
    record.replace(5, rest.size(), rest);
    return record;
}

QString optionText()
{
    // Reads the raw text on disk rather than going through QSettings. A file that is missing or
    // cannot be opened gives an empty string, so a contains() check on it simply fails.
    QFile file(OptionIni::path());
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

QStringList valueColumn(const QStandardItemModel* model)
{
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->index(row, 1).data().toString();
    return values;
}

// Commits `editorValue` through the delegate of the value cell of `row`, as a finished edit does.
void commitCell(QTableView* view, int row, const std::function<void(QWidget*)>& editorValue)
{
    const QModelIndex index = view->model()->index(row, 1);
    // itemDelegateForRow() gives null for a row without a delegate of its own, so this helper is
    // only for the two editable rows: 0 for the mode and 1 for the channel.
    QAbstractItemDelegate* delegate = view->itemDelegateForRow(row);
    QStyleOptionViewItem option;
    // The editor is created by hand instead of being opened by the view, so nothing else closes it
    // and it is deleted below. It is filled from the model before the callback runs, which lets a
    // callback check the opening value before changing it.
    QWidget* editor = delegate->createEditor(view->viewport(), option, index);
    delegate->setEditorData(editor, index);
    editorValue(editor);
    delegate->setModelData(editor, view->model(), index);
    delete editor;
}

} // namespace

class TestPentrayPages : public QObject
{
    Q_OBJECT

private slots:
    void firstTrayWithoutFile();
    void firstTraySavesOnlyWhenModified();
    void firstTrayFollowsTheFile();
    void firstTrayOn4K();
    void firstTrayUnwritableFile_data();
    void firstTrayUnwritableFile();
    void secondTrayPage();
    void trayTableRows();
    void trayTableEditing();
};

// Without a file all slots are on. Switching one off and then pressing Reset brings it back and
// also writes the file at once, with no Save needed.
void TestPentrayPages::firstTrayWithoutFile()
{
    const ServerWindowWorld world;
    QVERIFY(!QFile::exists(OptionIni::path()));
    Tavrotray1Widget page;
    for (int slot = 0; slot < Tavrotray1Widget::SlotCount; ++slot)
        QVERIFY(page.slotSwitch(Tavrotray1Widget::Slot(slot))->isChecked());
    QVERIFY(!page.isModified());
    page.slotSwitch(Tavrotray1Widget::PenRed)->setChecked(false);
    QVERIFY(page.isModified());
    // The slot is called by its name as text, so renaming it would not fail to compile; the call
    // would just return false, and here the checks that follow would notice.
    QMetaObject::invokeMethod(&page, "on_btnReset_clicked");
    QVERIFY(!page.isModified());
    QVERIFY(page.slotSwitch(Tavrotray1Widget::PenRed)->isChecked());
    QSettings written(OptionIni::path(), QSettings::IniFormat);
    written.beginGroup(QStringLiteral("Pentray1"));
    // Reset stores all six slots, not only the one that had been changed.
    QCOMPARE(written.childKeys().size(), 6);
    for (const QString& key : written.childKeys())
        QCOMPARE(written.value(key).toString(), QStringLiteral("true"));
}

void TestPentrayPages::firstTraySavesOnlyWhenModified()
{
    const ServerWindowWorld world;
    Tavrotray1Widget page;
    QPushButton* save = nullptr;
    // The button is found by its visible text, so this depends on the page being shown in English.
    for (QPushButton* button : page.findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Save"))
            save = button;
    QVERIFY(save);
    QVERIFY(!save->isEnabled());
    // The slot is called directly because a disabled button ignores click(). This proves that the
    // slot itself writes nothing while the page is unmodified.
    QMetaObject::invokeMethod(&page, "on_btnSave_clicked");
    QVERIFY(!QFile::exists(OptionIni::path()));
    page.slotSwitch(Tavrotray1Widget::Eraser)->setChecked(false);
    QVERIFY(save->isEnabled());
    save->click();
    QVERIFY(!save->isEnabled());
    // Saving writes the unchanged slots as well: PenBlack was never touched and is still in the
    // file.
    QVERIFY2(optionText().contains(QLatin1String("Eraser=false")), qPrintable(optionText()));
    QVERIFY(optionText().contains(QLatin1String("PenBlack=true")));
}

void TestPentrayPages::firstTrayFollowsTheFile()
{
    ServerWindowWorld world;
    // Both "false" and "0" switch a slot off, while another text such as "yes" counts as on.
    world.writeOption("[Pentray1]\nPenBlue=false\nPointer=0\nPenGreen=yes\n");
    Tavrotray1Widget page;
    QVERIFY(!page.slotSwitch(Tavrotray1Widget::PenBlue)->isChecked());
    QVERIFY(!page.slotSwitch(Tavrotray1Widget::Pointer)->isChecked());
    QVERIFY(page.slotSwitch(Tavrotray1Widget::PenGreen)->isChecked());
    // The window's Cancel reads the file again.
    page.slotSwitch(Tavrotray1Widget::PenBlue)->setChecked(true);
    page.loadSettings();
    QVERIFY(!page.slotSwitch(Tavrotray1Widget::PenBlue)->isChecked());
    QVERIFY(page.isModified());
    // Texts and direction after a language change; the switches keep their places.
    const QPoint place = page.slotSwitch(Tavrotray1Widget::PenRed)->pos();
    // The layout direction is taken from this application property when retranslateUI() runs; here
    // 1 gives right-to-left. The switches must not be mirrored with it, hence the position
    // remembered before.
    qApp->setProperty(Server::kDirectionProperty, 1);
    page.retranslateUI();
    QCOMPARE(page.title(), QStringLiteral("Pentray 1 Setting"));
    QCOMPARE(page.layoutDirection(), Qt::RightToLeft);
    QCOMPARE(page.slotSwitch(Tavrotray1Widget::PenRed)->pos(), place);
}

void TestPentrayPages::firstTrayOn4K()
{
    const ServerWindowWorld world(QSize(3840, 2160));
    Tavrotray1Widget page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page, 10000));
    // The vertical steps are uneven (120, 110, 130, 130, 120), so the places are listed one by one
    // rather than calculated. All six switches share x = 1140 and one size.
    const std::pair<Tavrotray1Widget::Slot, int> places[] = {
        {Tavrotray1Widget::PenBlack, 40}, {Tavrotray1Widget::Pointer, 160}, {Tavrotray1Widget::PenBlue, 270},
        {Tavrotray1Widget::PenGreen, 400}, {Tavrotray1Widget::Eraser, 530}, {Tavrotray1Widget::PenRed, 650}};
    for (const auto& [slot, y] : places) {
        QCOMPARE(page.slotSwitch(slot)->pos(), QPoint(1140, y));
        QCOMPARE(page.slotSwitch(slot)->size(), QSize(120, 50));
    }
}

// Save and Reset both write the file, so both have to report a failure in the same way.
void TestPentrayPages::firstTrayUnwritableFile_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("save") << "on_btnSave_clicked";
    QTest::newRow("reset") << "on_btnReset_clicked";
}

void TestPentrayPages::firstTrayUnwritableFile()
{
    QFETCH(QString, button);
    ServerWindowWorld world;
    // A folder where the file should be: nothing can be written there.
    QVERIFY(QDir().mkpath(OptionIni::path()));
    Tavrotray1Widget page;
    // The page has to be modified first, since Save does nothing on an unmodified page and no
    // message would appear.
    page.slotSwitch(Tavrotray1Widget::PenRed)->setChecked(false);
    // The result is checked because a misspelt slot name from the data rows would otherwise show
    // only as a timeout below.
    QVERIFY(QMetaObject::invokeMethod(&page, button.toLatin1().constData()));
    // Waits for the message, then compares the whole list, so a second message would fail the test
    // too.
    QTRY_COMPARE_WITH_TIMEOUT(world.boxes.texts, QStringList{"The pen-tray settings could not be saved."}, 10000);
    // Still unsaved, and Save can be tried again.
    QVERIFY(page.isModified());
    for (QPushButton* b : page.findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Save"))
            QVERIFY(b->isEnabled());
}

void TestPentrayPages::secondTrayPage()
{
    const ServerWindowWorld world;
    Halda2HardwareWidget page;
    auto* version = page.findChild<QLineEdit*>(QStringLiteral("txtVersion"));
    QCOMPARE(version->text(), QStringLiteral("Disconnected"));
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lblGoToTest"))->text(),
             QStringLiteral("To Test the Buttons, Click <a href='#'>here</a>."));
    QSignalSpy channelLink(&page, &Halda2HardwareWidget::gotoTavroChannelSet);
    QSignalSpy testLink(&page, &Halda2HardwareWidget::gotoTavroTestPage);
    QSignalSpy refresh(&page, &Halda2HardwareWidget::refreshNeeded);
    auto* link = page.findChild<QLabel*>(QStringLiteral("lblGoToSetChannel"));
    emit link->linkActivated(QStringLiteral("#"));
    // Before any record has arrived the link passes channel 1. takeFirst() also empties the spy,
    // so the later check sees only the next click.
    QCOMPARE(channelLink.takeFirst().at(0).toInt(), 1);

    // Channel index 9 is expected as "10" in the channel field and again from the link further
    // down.
    const QByteArray record = trayRecord(1, 9);
    page.setReceiverInfo(&record);
    QStringList shown;
    for (const char* name : {"txtChannel", "txtVersion", "txtDongleID", "txtPenAID", "txtPenABattery", "txtPenAState",
                             "txtPenBID", "txtPenBBattery", "txtPenBState"})
        shown << page.findChild<QLineEdit*>(QLatin1String(name))->text();
    QCOMPARE(shown, (QStringList{"10", "07", "a1 a2 a3 a4 a5", "0a 1b 2c 3d 4e", "2.24V", "", "11 12 13 14 15", "0.00V",
                                 "Charging"}));
    // Connected: Refresh asks and leaves the fields.
    connect(&page, &Halda2HardwareWidget::isConnectedNeeded, this, [](bool* c) { *c = true; });
    // The page asks whether it is connected through a signal carrying a bool pointer, and the
    // lambda above writes the answer. That works only because the connection is direct: the answer
    // must be in place before the emit returns.
    page.findChild<QPushButton*>(QStringLiteral("btnRefresh"))->click();
    QCOMPARE(refresh.size(), 1);
    QCOMPARE(version->text(), QStringLiteral("07"));

    // A null record means disconnected: the version says so and the identifiers are emptied. The
    // channel of the last record is kept, though, so the link still passes 10 and not the initial
    // 1.
    page.setReceiverInfo(nullptr);
    QCOMPARE(version->text(), QStringLiteral("Disconnected"));
    QCOMPARE(page.findChild<QLineEdit*>(QStringLiteral("txtPenAID"))->text(), QString());
    emit link->linkActivated(QStringLiteral("#"));
    QCOMPARE(channelLink.takeFirst().at(0).toInt(), 10);
    emit page.findChild<QLabel*>(QStringLiteral("lblGoToTest"))->linkActivated(QStringLiteral("#"));
    QCOMPARE(testLink.size(), 1);

    qApp->setProperty(Server::kDirectionProperty, 1);
    page.retranslateUI();
    QCOMPARE(page.layoutDirection(), Qt::RightToLeft);
    QCOMPARE(link->text(), QStringLiteral("<a href='#'>Change</a>"));
}

void TestPentrayPages::trayTableRows()
{
    const ServerWindowWorld world;
    // Declared before the table, so it is destroyed after it; the table is given only a pointer to
    // the dongle.
    RecordingDongle dongle;
    PentrayInfoWidget table(&dongle);
    QCOMPARE(table.windowTitle(), QStringLiteral("Pentray Information"));
    const PentrayInfoModel* model = table.model();
    QCOMPARE(model->rowCount(), 10);
    // Joining to an empty string shows that every value is empty, and the size check after it
    // shows that the ten rows are still there.
    QCOMPARE(valueColumn(model).join(QString()), QString());
    QCOMPARE(valueColumn(model).size(), 10);

    const QByteArray record = trayRecord(2, 4);
    table.setReceiverInfo(reinterpret_cast<const uchar*>(record.constData()));
    // Mode 2 reads "Burn-in". Channel index 4 is shown as " 5", with a leading space that belongs
    // to the expected text.
    QCOMPARE(valueColumn(model), (QStringList{"Burn-in", " 5", "07", "a1 a2 a3 a4 a5", "0a 1b 2c 3d 4e", "2.24V", "",
                                              "11 12 13 14 15", "0.00V", "Charging"}));
    // Besides the text, each of the two editable cells keeps the raw number in role Qt::UserRole +
    // 1: mode 2, and channel index 4 rather than the displayed 5.
    QCOMPARE(model->index(0, 1).data(Qt::UserRole + 1).toInt(), 2);
    QCOMPARE(model->index(1, 1).data(Qt::UserRole + 1).toInt(), 4);
    table.setReceiverInfo(nullptr);
    QCOMPARE(valueColumn(model).join(QString()), QString());
    QCOMPARE(valueColumn(model).size(), 10);
    // Without a record the raw value is absent, not 0, so "no mode" stays distinct from mode 0.
    QVERIFY(!model->index(0, 1).data(Qt::UserRole + 1).isValid());
    // Rewriting the values sends nothing.
    QCOMPARE(dongle.sent, QStringList{});

    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < 2; ++column) {
            // Only the values of rows 0 (mode) and 1 (channel) can be edited; the label column and
            // the other eight rows are read-only.
            const bool editable = column == 1 && row < 2;
            QCOMPARE(bool(model->flags(model->index(row, column)) & Qt::ItemIsEditable), editable);
        }
    }
}

void TestPentrayPages::trayTableEditing()
{
    const ServerWindowWorld world;
    RecordingDongle dongle;
    PentrayInfoWidget table(&dongle);
    auto* view = table.findChild<QTableView*>(QStringLiteral("tableView"));
    // No record: the channel commit sends mode 0.
    commitCell(view, 1, [](QWidget* editor) { static_cast<QSpinBox*>(editor)->setValue(3); });
    // A command is BA F0, the mode, then the channel index. Channel 3 is sent as index 02, with
    // mode 00 because no record has supplied one.
    QCOMPARE(dongle.sent, QStringList{"baf00002"});

    dongle.sent.clear();
    const QByteArray record = trayRecord(1, 4);
    table.setReceiverInfo(reinterpret_cast<const uchar*>(record.constData()));
    // The mode editor opens on the shown mode; each commit sends once, changed or not.
    for (int commit = 0; commit < 2; ++commit) {
        // Item 1 is the mode already shown, so nothing changes in either round and both must still
        // send baf00104: mode 1, channel index 4. A failing QCOMPARE inside the lambda leaves only
        // the lambda, so the commit goes on.
        commitCell(view, 0, [](QWidget* editor) {
            auto* combo = static_cast<QComboBox*>(editor);
            QCOMPARE(combo->currentText(), QStringLiteral("Test"));
            combo->setCurrentIndex(1);
        });
    }
    QCOMPARE(dongle.sent, (QStringList{"baf00104", "baf00104"}));
    QCOMPARE(table.model()->index(0, 1).data().toString(), QStringLiteral("Test"));

    dongle.sent.clear();
    commitCell(view, 0, [](QWidget* editor) { static_cast<QComboBox*>(editor)->setCurrentIndex(2); });
    commitCell(view, 1, [](QWidget* editor) {
        auto* spin = static_cast<QSpinBox*>(editor);
        QCOMPARE(spin->value(), 5);
        QCOMPARE(spin->minimum(), 1);
        QCOMPARE(spin->maximum(), 16);
        spin->setValue(16);
    });
    // The second command carries mode 2 from the commit just before it, not mode 1 from the
    // record, so an edit must update the stored mode. Channel 16, the top of the range, goes out
    // as index 0f.
    QCOMPARE(dongle.sent, (QStringList{"baf00204", "baf0020f"}));
}

KT_TEST(TestPentrayPages)
#include "TestPentrayPages.moc"
