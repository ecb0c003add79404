#pragma once
// What a test needs of the logging: the tests run with the logging defaults a user has (our debug
// and info lines off), so a test that reads the lines of a category turns that category on itself,
// for its own duration only.

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

namespace KtTests {

// Every level of one logging category is on while the object lives, as
// QT_LOGGING_RULES="<category>.debug=true" would turn it on; after, the category has the levels
// the rules give it again. Guards may nest and overlap, from one thread.
class CategoryOn
{
public:
    explicit CategoryOn(const char* category) : m_category(category)
    {
        bool first = false;
        {
            const QMutexLocker lock(&s_mutex);
            first = s_categories.isEmpty();
            s_categories << m_category;
        }
        // Installing the filter applies it to every category there is; outside our lock, since
        // Qt calls the filter under a lock of its own.
        const QLoggingCategory::CategoryFilter previous = QLoggingCategory::installFilter(&CategoryOn::filter);
        if (first)
            s_previous = previous;
    }
    ~CategoryOn()
    {
        bool last = false;
        {
            const QMutexLocker lock(&s_mutex);
            s_categories.removeOne(m_category);
            last = s_categories.isEmpty();
        }
        // The previous filter (Qt's own for none) sets the levels from the rules again.
        QLoggingCategory::installFilter(last ? s_previous : &CategoryOn::filter);
    }
    CategoryOn(const CategoryOn&) = delete;
    CategoryOn& operator=(const CategoryOn&) = delete;

private:
    static void filter(QLoggingCategory* category)
    {
        if (s_previous)
            s_previous(category);
        const QMutexLocker lock(&s_mutex);
        if (!s_categories.contains(QByteArray(category->categoryName())))
            return;
        for (const QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg})
            category->setEnabled(type, true);
    }
    static inline QMutex s_mutex;
    static inline QList<QByteArray> s_categories;
    static inline QLoggingCategory::CategoryFilter s_previous = nullptr;
    QByteArray m_category;
};

// The lines logged under one logging category, of any level and from any thread, while the
// object lives; one at a time. The category is on meanwhile.
class CategoryLines
{
public:
    explicit CategoryLines(const char* category) : m_on(category)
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
    CategoryOn m_on;
    QtMessageHandler m_previous;
};

} // namespace KtTests
