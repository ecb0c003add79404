/*
 * Counts nested operations in m_depth and keeps at most one path in m_deferred; the Scope that
 * brings the count back to zero passes that path to a zero-delay timer.
 */
#include "mainwindow/DocumentOperations.h"

#include "document/KtDocumentConstants.h"
#include "mainwindow/MainWindowLog.h"

#include <QFileInfo>
#include <QTimer>

DocumentOperations::DocumentOperations(QObject* context, std::function<void(const QString&)> runHandOver)
    : m_context(context)
    , m_runHandOver(std::move(runHandOver))
{
}

bool DocumentOperations::isLessonFile(const QString& path)
{
    const QFileInfo file(path);
    // QFileInfo::suffix() returns the part after the last dot without the dot itself, so the
    // constant's first character is dropped before comparing.
    const QLatin1String suffix = QLatin1String(KtDocument::kPackageSuffix).mid(1);
    return file.isFile() && file.suffix().compare(suffix, Qt::CaseInsensitive) == 0;
}

void DocumentOperations::deferHandOver(const QString& path)
{
    if (m_deferred)
        qCInfo(lcMainWindow) << "A document hand-over replaces the one that waited:" << *m_deferred;
    m_deferred = path;
}

void DocumentOperations::ended()
{
    // Inner scopes end here too; the depth is then still above zero and the path goes on waiting.
    if (m_depth > 0 || !m_deferred || !m_context)
        return;
    // Run from the event loop, not from the end of the operation's own stack frame.
    const QString path = *std::exchange(m_deferred, std::nullopt);
    QTimer::singleShot(0, m_context, [run = m_runHandOver, path] { run(path); });
}

DocumentOperations::Scope::Scope(DocumentOperations& operations)
    : m_operations(operations)
{
    ++m_operations.m_depth;
}

DocumentOperations::Scope::~Scope()
{
    // The count drops first, since ended() does nothing while it is above zero.
    --m_operations.m_depth;
    m_operations.ended();
}
