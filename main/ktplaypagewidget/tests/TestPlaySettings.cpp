/*
 * Drives the popup without a user: each test writes into its edits and boxes, calls the OK or
 * Cancel slot directly, then reads back the fields, the visibility, the emitted signal and the
 * navigator's page. The init and cleanup slots run around each test function and each data row, so
 * no accepted value leaks from one case into the next. The popup works on the application object
 * of a NavigatorWorld, so that world has to exist first and go last.
 */
#include "KtTestRegistry.h"

#include "../../ktpagenavigationwidget/tests/NavigatorWorld.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktplaypagewidget/KtPagePlaySettingsFormsWidget.h"

#include "KtGuiWidget/KtCheckBox.h"
#include "KtGuiWidget/KtComboBox.h"
#include "KtGuiWidget/KtLineEdit.h"

#include <QSignalSpy>
#include <QtTest>

// The "Play Setting" popup on a twelve-page document: the range it offers, what OK clamps and
// sends, and what Cancel brings back.
class TestPlaySettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstOpeningShowsTheWholeDocument();
    void okClampsTheRange_data();
    void okClampsTheRange();
    void wrongTextKeepsThePopupOpen_data();
    void wrongTextKeepsThePopupOpen();
    void cancelRestoresTheAcceptedValues();

private:
    // Declared before the popup so that, even without cleanup, the popup is destroyed first:
    // members go in reverse order.
    std::unique_ptr<NavigatorWorld> m_world;
    std::unique_ptr<KtPagePlaySettingsFormsWidget> m_popup;
};

void TestPlaySettings::init()
{
    m_world = std::make_unique<NavigatorWorld>();
    m_world->addPagesUpTo(12);
    // There is no parent widget, so the unique_ptr is the only owner.
    m_popup = std::make_unique<KtPagePlaySettingsFormsWidget>(&m_world->world.app, nullptr);
    // Called after the pages were added; the tests rely on the range then reading 1 to 12.
    m_popup->refreshPageRange();
    m_popup->show();
}

void TestPlaySettings::cleanup()
{
    // The popup was given a pointer into the world, so it goes before the world does.
    m_popup.reset();
    m_world.reset();
}

void TestPlaySettings::firstOpeningShowsTheWholeDocument()
{
    QCOMPARE(m_popup->fromPageEdit()->text(), QStringLiteral("1"));
    QCOMPARE(m_popup->toPageEdit()->text(), QStringLiteral("12"));
    QCOMPARE(m_popup->intervalBox()->count(), 9);
    QCOMPARE(m_popup->intervalBox()->currentText(), QStringLiteral("3"));
    // Pages added later do not move an accepted range.
    m_popup->on_ok_slot();
    // With fourteen pages and a fresh refresh, the upper end still reads 12, because the OK above
    // made it an accepted value.
    m_world->addPagesUpTo(14);
    m_popup->refreshPageRange();
    QCOMPARE(m_popup->toPageEdit()->text(), QStringLiteral("12"));
}

void TestPlaySettings::okClampsTheRange_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("sentFrom");
    QTest::addColumn<int>("sentTo");
    QTest::addColumn<int>("shownPage");
    // Page numbers count from 1 and shownPage from 0. Here 0 is raised to 1 and 20 lowered to 12,
    // the last page, and the navigator ends at index 0.
    QTest::newRow("outside the document") << "0" << "20" << 1 << 12 << 0;
    QTest::newRow("backwards passes") << "5" << "3" << 5 << 3 << 4;
    // The lower limit holds for the from page alone: a to page of 0 is sent as it is, and a range
    // that runs backwards is not swapped.
    QTest::newRow("to page zero passes") << "2" << "0" << 2 << 0 << 1;
}

void TestPlaySettings::okClampsTheRange()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, sentFrom);
    QFETCH(int, sentTo);
    QFETCH(int, shownPage);
    // The spy has to be connected before OK is pressed, as it records only later emissions.
    QSignalSpy sent(m_popup.get(), &KtPagePlaySettingsFormsWidget::on_changeparams_signal);
    m_popup->loopBox()->setChecked(true);
    // Index 4 is the entry for 5, which is the second value expected in the signal.
    m_popup->intervalBox()->setCurrentIndex(4);
    m_popup->fromPageEdit()->setText(from);
    m_popup->toPageEdit()->setText(to);
    m_popup->on_ok_slot();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first(), (QList<QVariant>{true, 5, sentFrom, sentTo}));
    QCOMPARE(m_popup->fromPageEdit()->text(), QString::number(sentFrom));
    QCOMPARE(m_popup->toPageEdit()->text(), QString::number(sentTo));
    // OK also turns the navigator to the from page: from 5 gives index 4.
    QCOMPARE(m_world->navigator()->currentPageIndex(), shownPage);
    QVERIFY(!m_popup->isVisible());
}

void TestPlaySettings::wrongTextKeepsThePopupOpen_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("interval");
    QTest::newRow("letters") << "ab" << "12" << "3";
    QTest::newRow("empty to page") << "1" << "" << "3";
    // A proper number is refused too when it is not among the nine entries.
    QTest::newRow("interval not offered") << "1" << "12" << "15";
    QTest::newRow("interval letters") << "1" << "12" << "x";
}

void TestPlaySettings::wrongTextKeepsThePopupOpen()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, interval);
    QSignalSpy sent(m_popup.get(), &KtPagePlaySettingsFormsWidget::on_changeparams_signal);
    m_popup->fromPageEdit()->setText(from);
    m_popup->toPageEdit()->setText(to);
    // Set as text, since an index could select only an offered entry.
    m_popup->intervalBox()->setCurrentText(interval);
    m_popup->on_ok_slot();
    QVERIFY(sent.isEmpty());
    QVERIFY(m_popup->isVisible());
}

void TestPlaySettings::cancelRestoresTheAcceptedValues()
{
    m_popup->loopBox()->setChecked(true);
    m_popup->intervalBox()->setCurrentIndex(6);
    m_popup->toPageEdit()->setText("7");
    // No OK has been pressed yet, so Cancel goes back to the values of the first opening: loop
    // off, interval 3, to page 12.
    m_popup->on_cancel_slot();
    QVERIFY(!m_popup->loopBox()->isChecked());
    QCOMPARE(m_popup->intervalBox()->currentText(), QStringLiteral("3"));
    QCOMPARE(m_popup->toPageEdit()->text(), QStringLiteral("12"));
    // After an OK the new values are the accepted ones.
    m_popup->show();
    m_popup->loopBox()->setChecked(true);
    m_popup->intervalBox()->setCurrentIndex(0);
    m_popup->on_ok_slot();
    m_popup->show();
    // Only the loop box is changed after the OK; Cancel has to tick it again and leave the
    // interval at the accepted 1.
    m_popup->loopBox()->setChecked(false);
    m_popup->on_cancel_slot();
    QVERIFY(m_popup->loopBox()->isChecked());
    QCOMPARE(m_popup->intervalBox()->currentText(), QStringLiteral("1"));
}

KT_TEST(TestPlaySettings)
#include "TestPlaySettings.moc"
