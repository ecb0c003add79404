/*
 * Hands a caller outside this module the running office's service manager wrapped as an
 * IOfficeObject, or null with the reason copied into the caller's buffer.
 */
#include "LibreOfficeEntry.h"

#include "UnoConnection.h"
#include "UnoOfficeObject.h"

#include <QByteArray>

#include <cstring>

extern "C" __attribute__((visibility("default"))) Platform::IOfficeObject* ktLibreOfficeConnect(const char* pipeName, char* problem,
                                                                                                 int problemSize)
{
    QString why;
    const css::uno::Reference<css::uno::XInterface> manager =
        UnoConnection::instance().serviceManager(QString::fromUtf8(pipeName), why);
    if (manager.is())
        return new UnoOfficeObject(manager);
    if (problem && problemSize > 0) {
        // One byte stays free for the ending zero: with problemSize 8, at most 7 bytes of text are
        // copied.
        const QByteArray text = why.toUtf8().left(problemSize - 1);
        std::memcpy(problem, text.constData(), size_t(text.size()));
        problem[text.size()] = '\0';
    }
    return nullptr;
}
