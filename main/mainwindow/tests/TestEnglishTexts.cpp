// Under English the board shows the right words where its own texts are misspelt or Chinese: the
// translation that the program folder's Lang/1033.qm holds, through the widgets that show them.
#include "testsupport/MainWindowFixtures.h"

#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "core/ButtonCatalogue.h"
#include "core/QUIControls.h"
#include "ktpageresourcewidget/KtAdvancedSearch.h"
#include "ktpageresourcewidget/KtSourcesMsgBox.h"
#include "ktpageresourcewidget/KtSubjectResources.h"
#include "tools/KtToolAddAplication.h"
#include "toolbar/KtMultiScreenWidget.h"
#include "mainwindow/KtRecoverDocumentWidget.h"

#include "KtGuiWidget/KtCheckBox.h"
#include "KtGuiWidget/KtComboBox.h"
#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtToolButton.h"
#include "platform/ScreenshotFolder.h"

#include <QAbstractButton>
#include <QLabel>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Every text the widget and its children show, labels and buttons.
QStringList textsOf(const QWidget& widget)
{
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>())
        texts << button->text();
    return texts;
}

} // namespace

class TestEnglishTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wordsTheTeacherReads();

private:
    QTranslator m_english;
};

void TestEnglishTexts::initTestCase()
{
    QVERIFY(m_english.load(KtTests::programDir() + QStringLiteral("/Lang/1033.qm")));
    QCoreApplication::installTranslator(&m_english);
}

void TestEnglishTexts::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_english);
}

void TestEnglishTexts::wordsTheTeacherReads()
{
    MainWindowWorld world;
    world.start();

    // The tool panel's magnifier and the split-screen chooser's title.
    QMap<int, ButtonInfo> infos;
    QMap<QString, int> ids;
    ButtonCatalogue::build(infos, ids);
    QCOMPARE(infos.value(int(QUIControls::Magnifier)).caption, QStringLiteral("Magnifier"));
    QVERIFY2(textsOf(*world.window->getMultiScreenWidget()).contains(QStringLiteral("Split Screen")),
             qPrintable(textsOf(*world.window->getMultiScreenWidget()).join('|')));

    // The recovery prompt.
    KtRecoverDocumentWidget recovery(&world.app, {});
    const QStringList asked = textsOf(recovery);
    QVERIFY2(asked.contains(QStringLiteral("These documents were not closed correctly last time.")), qPrintable(asked.join('|')));
    QVERIFY2(asked.contains(QStringLiteral("Ask Me Next Time")), qPrintable(asked.join('|')));

    // The search tab's kinds.
    KtAdvancedSearch search(&world.app);
    QStringList kinds;
    for (const KtCheckBox* box : search.typeBoxes())
        kinds << box->text();
    QVERIFY2(kinds.contains(QStringLiteral("Movie")), qPrintable(kinds.join('|')));

    // The Subject tab: its editions in English, and without a library server a sentence that
    // says so where its lists stay empty.
    KtSubjectResources subject(&world.app);
    QCOMPARE(subject.editionBox()->itemText(0), QStringLiteral("Renjiao"));
    QVERIFY(!subject.unavailableNotice()->isHidden());
    QVERIFY2(subject.unavailableNotice()->text().contains(QStringLiteral("no library server is set")),
             qPrintable(subject.unavailableNotice()->text()));
    subject.resize(420, 600);
    Platform::saveScreenshot(subject.grab().toImage(), QStringLiteral("resource_panel_subject_unavailable.png"));
    subject.editionBox()->setCurrentIndex(1);
    QCOMPARE(subject.editionNumber(), 29);

    // The application launcher's edit button.
    KtToolAddAplication launcher;
    QCOMPARE(launcher.editButton()->text(), QStringLiteral("Edit"));

    // The name box of a new folder cancels with its Cancel button.
    KtSourcesMsgBox box(QStringLiteral("New folder"));
    QCOMPARE(box.resetButton()->text(), QStringLiteral("Cancel"));
    box.nameEdit()->setText(QStringLiteral("Fractions"));
    box.show();
    box.resetButton()->click();
    QVERIFY(!box.isVisible());
    QVERIFY(box.nameEdit()->text().isEmpty());

    // The board's own compasses' units.
    QCOMPARE(QCoreApplication::translate("KtCompasses", "厘米"), QStringLiteral("cm"));
    QCOMPARE(QCoreApplication::translate("KtCompasses", "英寸"), QStringLiteral("in"));
}

KT_TEST(TestEnglishTexts)
#include "TestEnglishTexts.moc"
