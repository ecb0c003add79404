#include "app/KtApplication.h"

#include "core/ProgramFlags.h"
#include "app/SprelApplication.h"

#include "canvas/Board.h"

#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>

KtApplication::KtApplication(const QString& id, int& argc, char** argv)
    : QtSingleApplication(id, argc, argv)
{
    // The bytes of the file name as the shell passed them, decoded as the file system names files,
    // made absolute here: a second start hands it to a program running in another folder.
    if (argc > 1 && argv[1][0] != '\0')
        m_strDocumentPath = QFileInfo(QFile::decodeName(argv[1])).absoluteFilePath();
}

KtApplication::~KtApplication() = default;

int KtApplication::run()
{
    m_pApplication = SprelApplication::create(true, m_strDocumentPath, nullptr);
    // Only now: presses during start-up are not forwarded.
    connect(this, &KtApplication::mousepress_signal, m_pApplication, &IApplication::mousepress_signal);
    connect(this, &QGuiApplication::applicationStateChanged, this, &KtApplication::onAppStateChangedSignal);
    return exec();
}

bool KtApplication::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->buttons() == Qt::LeftButton)
        emit mousepress_signal(event);
    return QtSingleApplication::notify(receiver, event);
}

void KtApplication::setDocumentPath(const QString& path)
{
    m_strDocumentPath = path;
    if (m_pApplication)
        m_pApplication->openDocument(path);
}

void KtApplication::raiseMainWindow()
{
    if (m_pApplication)
        m_pApplication->raiseMainWindow();
}

void KtApplication::onAppStateChangedSignal(Qt::ApplicationState state)
{
    if (boardWindowMode != 1 || !m_pApplication)
        return;
    Board* board = m_pApplication->getBoard();
    if (!board)
        return;
    if (state == Qt::ApplicationActive)
        board->showFlashPlayers();
    else if (state == Qt::ApplicationInactive)
        board->hideFlashPlayers();
}
