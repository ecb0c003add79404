#pragma once
// The lines logged under one logging category, of any level and from any thread, while the
// object lives; one at a time.

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

namespace KtTests {

class CategoryLines
{
public:
    explicit CategoryLines(const char* category)
    {
        const QMutexLocker lock(&s_mutex);
        s_category = category;
        s_lines.clear();
        m_previous = qInstallMessageHandler(&CategoryLines::handle);
    }
    ~CategoryLines() { qInstallMessageHandler(m_previous); }
    CategoryLines(const CategoryLines&) = delete;
    CategoryLines& operator=(const CategoryLines&) = delete;

    QStringList lines() const
    {
        const QMutexLocker lock(&s_mutex);
        return s_lines;
    }
    void clear()
    {
        const QMutexLocker lock(&s_mutex);
        s_lines.clear();
    }

private:
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        const QMutexLocker lock(&s_mutex);
        if (context.category && s_category == context.category)
            s_lines << message;
    }
    static inline QMutex s_mutex;
    static inline QByteArray s_category;
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

} // namespace KtTests
