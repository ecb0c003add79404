/*
 * Turns COM names into device nodes: the name is parsed to a number, then a table of named nodes
 * is asked before the numbering rule applies. The table is shared by all threads under one mutex.
 */
#include "platform/serial/SerialPortNames.h"

#include <QMap>
#include <QMutex>
#include <QMutexLocker>

namespace Platform {
namespace {

QMutex s_mutex;
QMap<int, QString>& namedNodes()
{
    static QMap<int, QString> s_nodes;
    return s_nodes;
}

} // namespace

int comNumberOfName(const QByteArray& name)
{
    QByteArray rest = name;
    if (rest.startsWith("\\\\.\\"))
        rest = rest.mid(4);
    if (!rest.startsWith("COM"))
        return -1;
    bool ok = false;
    // The whole rest must be a number, so "COM9x" and a bare "COM" both give -1.
    const int number = rest.mid(3).toInt(&ok);
    return ok && number >= 0 ? number : -1;
}

QString serialNodeForCom(int number)
{
    {
        QMutexLocker lock(&s_mutex);
        const auto named = namedNodes().constFind(number);
        if (named != namedNodes().constEnd())
            return *named;
    }
    // Without a named node, COM10 becomes "/dev/ttyUSB9".
    return QStringLiteral("/dev/ttyUSB%1").arg(number - 1);
}

QString serialNodeForName(const QByteArray& name)
{
    const int number = comNumberOfName(name);
    return number < 0 ? QString::fromLocal8Bit(name) : serialNodeForCom(number);
}

void setSerialNodeForCom(int number, const QString& node)
{
    QMutexLocker lock(&s_mutex);
    if (node.isEmpty())
        namedNodes().remove(number);
    else
        namedNodes().insert(number, node);
}

} // namespace Platform
