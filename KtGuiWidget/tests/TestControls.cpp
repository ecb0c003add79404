// The basic styled controls and the shared captions.
#include "KtTestRegistry.h"

#include "KtGuiWidget/KtColorToolButton.h"
#include "KtGuiWidget/KtComboBox.h"
#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtMultiGuiLanguage.h"
#include "KtGuiWidget/KtProgressBar.h"
#include "KtGuiWidget/KtToolButton.h"
#include "platform/FakeTouchKeyboard.h"

#include <QTranslator>
#include <QtTest>

namespace {

// Answers German captions for the context "QObject", as an installed translation file would.
class GermanCaptions : public QTranslator
{
public:
    // A null string tells Qt that this translator has no answer, and the source text is used in
    // the end if no other translator has one.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        if (qstrcmp(sourceText, "Yes") == 0)
            return QStringLiteral("Ja");
        if (qstrcmp(sourceText, "No") == 0)
            return QStringLiteral("Nein");
        return QString();
    }
    // A translator that has loaded no file counts as empty by default, and installTranslator
    // refuses an empty one and returns false.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void labelLooks();
    void colorToolButton();
    void toolButtonBorders();
    void comboBoxAndProgressBarStyles();
    void lineEditTogglesTouchKeyboard();
    void captionsHoldSourceTexts();
    void captionsFollowTranslator();
};

void TestControls::labelLooks()
{
    KtLabel plain;
    QCOMPARE(plain.styleSheet(), QStringLiteral("QLabel{color:rgb(0, 0, 0); background-color:transparent;}"));
    QCOMPARE(plain.font().family(), QStringLiteral("Arial"));
    QCOMPARE(plain.font().pointSize(), 8);

    // Built with a text it keeps the application's label look.
    KtLabel withText(QStringLiteral("Page"));
    QCOMPARE(withText.styleSheet(), QString());
    // Asking for this widget's font returns the application default for its class, so a font set
    // by the constructor would show up here.
    QCOMPARE(withText.font(), QApplication::font(&withText));

    plain.setColor(QStringLiteral("red"), QStringLiteral("blue"));
    QCOMPARE(plain.styleSheet(), QStringLiteral("QLabel{color:red; background-color:blue;}"));
    plain.resize(40, 20);
    QImage image(plain.size(), QImage::Format_ARGB32);
    plain.render(&image);
    // The label has no text, so any pixel shows the background; this proves that the sheet takes
    // effect and is not merely stored.
    QCOMPARE(image.pixelColor(1, 1), QColor(Qt::blue));
}

void TestControls::colorToolButton()
{
    KtColorToolButton button(QColor(255, 0, 0), QSize(20, 20));
    // The icon's 20 pixels plus 4 give 24 each way, and an equal minimum and maximum fix the size.
    QCOMPARE(button.minimumSize(), QSize(24, 24));
    QCOMPARE(button.maximumSize(), QSize(24, 24));
    QCOMPARE(button.iconSize(), QSize(20, 20));
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    // The border colour #ff0000 is the constructor's QColor(255, 0, 0) in hexadecimal.
    QCOMPARE(button.styleSheet(),
             QStringLiteral("QToolButton{border:solid; border-width: 3px; border-radius: 5px; border-color:#ff0000; }"));
    QCOMPARE(button.icon().pixmap(20, 20).toImage().pixelColor(10, 10), QColor(255, 0, 0));
}

void TestControls::toolButtonBorders()
{
    KtToolButton button;
    button.setNoBorder();
    QCOMPARE(button.styleSheet(), QStringLiteral("QToolButton{border:none;}"));
    button.setTransparentAndNoBorder();
    // The exact match shows that the second call replaces the first sheet and does not add to it.
    QCOMPARE(button.styleSheet(), QStringLiteral("QToolButton{background-color: transparent; border: none;}"));
}

void TestControls::comboBoxAndProgressBarStyles()
{
    KtComboBox combo;
    QCOMPARE(combo.styleSheet(), QString());  // construction alone keeps the application's style
    combo.setCustomStyle();
    const QString comboStyle = combo.styleSheet();
    QVERIFY(comboStyle.contains(QLatin1String("width: 20px;")));
    QVERIFY(comboStyle.contains(QLatin1String("height: 48px;")));
    QVERIFY(comboStyle.contains(QLatin1String("image: url(:/resources/images/down_arrow.png);")));
    // A style sheet that names a missing image gives no failure a test would notice, so the
    // resource is loaded directly.
    QVERIFY(!QPixmap(QStringLiteral(":/resources/images/down_arrow.png")).isNull());

    KtProgressBar bar;
    // A sheet is already set, so the custom rules have to arrive in spite of it.
    bar.setStyleSheet(QStringLiteral("QProgressBar{border: none;}"));
    bar.setCustomStyle();
    QVERIFY(bar.styleSheet().contains(QLatin1String("border: 2px solid black;")));
    QVERIFY(bar.styleSheet().contains(QLatin1String("QProgressBar::chunk")));
}

void TestControls::lineEditTogglesTouchKeyboard()
{
    // Declared before the edit, so it outlives it; its fields show what each click did.
    Platform::FakeTouchKeyboard keyboard;
    KtLineEdit edit(QStringLiteral("Fractions"));
    edit.resize(200, 30);
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 15));
    QVERIFY(keyboard.shown);
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 15));
    QCOMPARE(keyboard.toggles, 2);  // on and off again
    QVERIFY(!keyboard.shown);
    // Text set by the program leaves the cursor at its end, 9 for "Fractions", so 0 comes from the
    // press near the left edge.
    QCOMPARE(edit.cursorPosition(), 0);  // the press still places the cursor
}

void TestControls::captionsHoldSourceTexts()
{
    QCOMPARE(KtMultiGuiLanguage::m_Yes, QStringLiteral("Yes"));
    QCOMPARE(KtMultiGuiLanguage::m_OK, QStringLiteral("Ok"));
    QCOMPARE(KtMultiGuiLanguage::m_Cancel, QStringLiteral("Cancel"));
    QCOMPARE(KtMultiGuiLanguage::m_No, QStringLiteral("No"));
    QCOMPARE(KtMultiGuiLanguage::m_SaveAs, QStringLiteral("Save As"));
    QCOMPARE(KtMultiGuiLanguage::m_PrintPreView, QStringLiteral("Print PreView"));
}

void TestControls::captionsFollowTranslator()
{
    GermanCaptions german;
    QVERIFY(QCoreApplication::installTranslator(&german));
    QCOMPARE(KtMultiGuiLanguage::m_Yes, QStringLiteral("Yes"));  // nothing changes until reassigned
    // The captions are stored strings, so the installed translator is only asked when they are
    // assigned again.
    KtMultiGuiLanguage::retranslate();
    QCOMPARE(KtMultiGuiLanguage::m_Yes, QStringLiteral("Ja"));
    QCOMPARE(KtMultiGuiLanguage::m_No, QStringLiteral("Nein"));
    QCOMPARE(KtMultiGuiLanguage::m_OK, QStringLiteral("Ok"));  // untranslated texts stay

    // The captions are shared by the whole test program and have to be English again for the tests
    // that follow. The translator is removed first, since retranslate would otherwise fetch the
    // German texts once more.
    QCoreApplication::removeTranslator(&german);
    KtMultiGuiLanguage::retranslate();
    QCOMPARE(KtMultiGuiLanguage::m_Yes, QStringLiteral("Yes"));
}

// As Q_OBJECT is used in this source file, its moc code has to be included after the class.
KT_TEST(TestControls)
#include "TestControls.moc"
