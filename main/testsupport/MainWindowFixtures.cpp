/*
 * Sets up the surroundings a main window runs in, starts it there, and puts the program-wide
 * drawing and dialog state back afterwards. Construction writes Advance.ini and fills the
 * application's settings and button tables. start() then needs this order: window first, then the
 * window and services hung on the application, then the services initialised, and the window's
 * connections last. Message boxes are handled apart from that by a filter on the whole
 * application, which notes a box being shown and presses its button one turn of the loop later.
 */
#include "testsupport/MainWindowFixtures.h"

#include "pen/DrawingStateMgr.h"
#include "core/ButtonCatalogue.h"
#include "core/CoreConstants.h"
#include "core/ProgramFlags.h"
#include "core/SettingsFiles.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include "KtGuiWidget/KtMsgBox.h"

#include "KtTestWaits.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

MainWindowWorld::MainWindowWorld(const QRect& screen, const QByteArray& advanceIni)
    : design(screen)
{
    const QString advancePath = dir.filePath(QStringLiteral("Advance.ini"));
    QFile file(advancePath);
    if (file.open(QIODevice::WriteOnly))
        file.write(advanceIni);
    // Closing flushes the text to disk, which must happen before the QSettings below reads the
    // same path.
    file.close();
    advance = std::make_unique<QSettings>(advancePath, QSettings::IniFormat);
    // The tool manager makes the board's tool link when the window first asks for it.
    useFreeToolLinkPort();
    // The settings table gets bare pointers; the world keeps ownership through its unique_ptr
    // members.
    app.getSettings().insert(Core::kAdvanceSettings, advance.get());
    toolConfig = std::make_unique<QSettings>(Platform::configLocation() + QLatin1String(Core::kToolConfigFile),
                                             QSettings::IniFormat);
    app.getSettings().insert(Core::kToolConfigSettings, toolConfig.get());
    ButtonCatalogue::build(app.getButtonInfos(), app.getButtonIds());
    files.setErrorPresenter([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
}

MainWindowWorld::~MainWindowWorld()
{
    // The window goes while the services and the application are still alive, and before the
    // restores below, so that nothing it does on closing can overwrite them.
    window.reset();
    DrawingStateMgr::instance()->normal() = savedNormalState;
    DrawingStateMgr::instance()->desktop() = savedDesktopState;
    modalDialogOpen = savedModalDialogOpen;
}

void MainWindowWorld::start(bool newDocument)
{
    window = makeWindow ? makeWindow(&app) : std::make_unique<FixtureMainWindow>(&app);
    app.mainWindow = window.get();
    app.fileService = &files;
    app.modeService = &modes;
    app.slideService = &slides;
    app.undoService = &undo;
    // All four services know the application before the first initialize() runs, so one may reach
    // another through it whatever the order below.
    for (IManager* service : {static_cast<IManager*>(&modes), static_cast<IManager*>(&slides),
                              static_cast<IManager*>(&undo), static_cast<IManager*>(&files)})
        service->setApplication(&app);
    modes.initialize();
    slides.initialize();
    undo.initialize();
    files.initialize();
    window->initConnections();
    if (!shownAt.isEmpty())
        showAt(shownAt);
    if (newDocument)
        window->getPageNavigationWidget()->addDefaultPage();
}

void MainWindowWorld::showAt(const QRect& geometry)
{
    window->setGeometry(geometry);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), KtTests::kWaitMs));
}

MessageBoxAnswers::MessageBoxAnswers(QList<int> answers)
    : m_answers(std::move(answers))
{
    qApp->installEventFilter(this);
    // A box already open is answered too.
    answerLater();
}

MessageBoxAnswers::~MessageBoxAnswers()
{
    qApp->removeEventFilter(this);
}

bool MessageBoxAnswers::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && qobject_cast<KtMsgBox*>(watched))
        answerLater();
    // False lets the event travel on, so the box still gets its own show event.
    return false;
}

void MessageBoxAnswers::answerLater()
{
    // Not in the show itself: the box's own loop runs the answer, as a user's click would come.
    if (m_answerScheduled || m_answers.isEmpty())
        return;
    // Several shows before the timer fires share one pass. The flag is cleared before that pass,
    // so a box opened by a button press can schedule the next.
    m_answerScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_answerScheduled = false;
        answerShownBoxes();
    });
}

void MessageBoxAnswers::answerShownBoxes()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<KtMsgBox*>(window);
        if (!box || !box->isVisible() || m_answers.isEmpty())
            continue;
        QStringList shown;
        for (QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                shown.append(label->text());
        // Text and flag are recorded before the press, which may close the box and change both.
        texts.append(shown.join(QLatin1Char('|')));
        modalFlags.append(modalDialogOpen);
        // Answers are used up in order, one per box: with {Yes, Cancel} the first box gets onYes()
        // and the second falls to the default, onCancel().
        switch (m_answers.takeFirst()) {
        case QMessageBox::Yes: box->onYes(); break;
        case QMessageBox::No: box->onNo(); break;
        case QMessageBox::Ok: box->onOK(); break;
        default: box->onCancel(); break;
        }
    }
}

void writeOptionIni(const QByteArray& text)
{
    const QString path = SettingsFiles::optionSettingsPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}
