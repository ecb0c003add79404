#include "testsupport/CoreFixtures.h"

#include "core/CoreConstants.h"
#include "service/FileService.h"

#include "platform/Folders.h"
#include "platform/messages/BoardLinkMessages.h"
#include "platform/messages/CopyDataEvent.h"
#include "platform/messages/ToolLinkPort.h"

#include "KtTestSockets.h"

#include <QSettings>

void RecordingNavigator::removePageItem(const KtPageRecord& page)
{
    KtPageNavigationWidget::removePageItem(page);
    m_log.append(QString("removePageItem %1").arg(page.slideId));
}

void RecordingNavigator::restorePageItem(const KtPageRecord& page, const QImage& thumbnail)
{
    KtPageNavigationWidget::restorePageItem(page, thumbnail);
    thumbnailSizes.append(thumbnail.size());
    thumbnails.append(thumbnail);
    // Group G, slide p2, note n and index 1 are logged as "restorePageItem G p2 n 1".
    m_log.append(QString("restorePageItem %1 %2 %3 %4").arg(page.groupId, page.slideId, page.note).arg(page.index));
}

void RecordingNavigator::selectPageById(QString slideId)
{
    m_log.append(QString("selectPageById %1").arg(slideId));
}

void RecordingNavigator::undoMovePage(const KtPageRecord& target)
{
    m_log.append(QString("undoMovePage %1 %2 %3").arg(target.groupId, target.slideId).arg(target.index));
}

void RecordingNavigator::undoMoveGroup(const KtGroupRecord& target)
{
    m_log.append(QString("undoMoveGroup %1 %2").arg(target.groupId).arg(target.index));
}

void RecordingNavigator::addGroup(QString groupId, QString groupName, int index)
{
    KtPageNavigationWidget::addGroup(groupId, groupName, index);
    m_log.append(QString("addGroup %1 %2 %3").arg(groupId, groupName).arg(index));
}

void RecordingNavigator::deleteGroup(QString groupId)
{
    KtPageNavigationWidget::deleteGroup(groupId);
    m_log.append(QString("deleteGroup %1").arg(groupId));
}

void RecordingNavigator::redoFirstAddGroup(QStringList ids, QStringList names)
{
    m_log.append(QString("redoFirstAddGroup %1 %2").arg(ids.join(','), names.join(',')));
}

void RecordingNavigator::undoFirstAddGroup()
{
    m_log.append("undoFirstAddGroup");
}

// The comma operator sets the port before the base constructor runs, then passes app on. While the
// base is being built, its virtual calls do not reach this class's overrides, so m_navigator and
// m_log are not used before they are set.
RecordingMainWindow::RecordingMainWindow(IApplication* app, QStringList& log)
    // The window starts the process's tool link: on a port of its own (see SlideWorld).
    : MainWindow((useFreeToolLinkPort(), app), nullptr)
    , m_log(log)
    , m_navigator(new RecordingNavigator(app, log, this))
{
}

void recordBoardFileRequests(FileService& fileService, QStringList& log)
{
    // The service is also the context object, so the connection ends with it; the lambda refers to
    // the caller's log and does not copy it.
    QObject::connect(&fileService, &FileService::signal_addPage, &fileService,
                     [&log](QString ids, QString group, int index, QString slideId) {
                         log.append(QString("addPage %1 %2 %3 %4").arg(ids, group).arg(index).arg(slideId));
                     });
    QObject::connect(&fileService, &FileService::signal_deletePage, &fileService,
                     [&log](QString ids, QString group, QString slideId) {
                         log.append(QString("deletePage %1 %2 %3").arg(ids, group, slideId));
                     });
}

bool StandInServer::event(QEvent* event)
{
    // Only copy-data messages are collected and reported as handled; other events take the normal
    // QObject route.
    if (event->type() != Platform::CopyDataEvent::eventType())
        return QObject::event(event);
    received.append(static_cast<Platform::CopyDataEvent*>(event)->message());
    return true;
}

QList<qint32> StandInServer::commands() const
{
    QList<qint32> numbers;
    for (const Platform::CopyDataMessage& message : received)
        numbers.append(Platform::BoardLink::commandNumber(message).valueOr(0));
    return numbers;
}

void useFreeToolLinkPort()
{
    QSettings advance(Platform::configLocation() + QLatin1String(Core::kAdvanceFile), QSettings::IniFormat);
    advance.setValue(QLatin1String(Platform::ToolLink::kPortKey), KtTests::freeTcpPort());
    // Writes the port out now, so that it is in the file before a window reads it.
    advance.sync();
}
