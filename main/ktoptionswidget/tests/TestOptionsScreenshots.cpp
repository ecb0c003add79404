// Pictures for a person to look at, taken from the screen of a real X server
// (test_optionswidget_screens_xvfb): the settings dialog with each palette open, and the restart
// question of a new language.
#include "ktoptionswidget/tests/OptionsWorld.h"
#include "testsupport/ScreenShots.h"

#include "KtTestDialogs.h"
#include "KtTestRegistry.h"
#include "core/Startup.h"
#include "ktoptionswidget/KtSelectColorWidget.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtSToolButton.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

class TestOptionsScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void settingsAndRestartQuestion();
};

// Opens one palette after the other and takes a picture of each, then lets OK raise the restart
// question and answers it from a callback.
void TestOptionsScreenshots::settingsAndRestartQuestion()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: test_optionswidget_screens_xvfb takes these pictures.");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Startup::applyStyleSheet();
    // The style sheet belongs to the whole application; the guard removes it on every way out, a
    // failed check included.
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    // Red is the first swatch of the drawing palette.
    const QByteArray ini("[Language]\nSelectLanguage=1033\n[Colors]\nDrawingColor=#ff0000\n");
    OptionsWorld w(&ini, screen);
    KtOptionsWidget* options = w.create();
    options->move(screen.center() - options->rect().center());
    options->show();
    QVERIFY(QTest::qWaitForWindowExposed(options, KtTests::kWaitMs));

    // The area reaches 260 pixels below the dialog, where the palettes open, and is cut to the
    // screen.
    const QRect around = options->frameGeometry().adjusted(-20, -20, 20, 260) & screen;
    options->drawingColorButton()->click();
    QVERIFY(QTest::qWaitForWindowExposed(options->drawingPalette(), KtTests::kWaitMs));
    shootScreenArea(around, QStringLiteral("settings_drawing_palette.png"));
    options->drawingPalette()->hide();
    options->fillColorButton()->click();
    QVERIFY(QTest::qWaitForWindowExposed(options->fillPalette(), KtTests::kWaitMs));
    shootScreenArea(around, QStringLiteral("settings_fill_palette.png"));
    options->fillPalette()->hide();

    chooseLanguage(options->languageCombo(), QStringLiteral("1031"));
    bool asked = false;
    // The callback has to be registered before OK is clicked, because the question is put and
    // answered inside that click. It takes the picture first, since onNo() ends the question.
    KtTests::whenShown(KtTests::isA<KtMsgBox>(), [&asked](QWidget& window) {
        auto& box = static_cast<KtMsgBox&>(window);
        asked = true;
        shootScreenArea(box.frameGeometry(), QStringLiteral("settings_restart_question.png"));
        box.onNo();
    });
    options->okButton()->click();
    // Without this check a question that never came would only leave a picture out.
    QVERIFY(asked);
}

KT_TEST(TestOptionsScreenshots)
#include "TestOptionsScreenshots.moc"
