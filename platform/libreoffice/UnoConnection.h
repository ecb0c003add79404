#pragma once
// The process's one UNO runtime and its bridge to the running LibreOffice. The runtime is started on
// first use with LibreOffice's own type libraries (the office's interfaces must be known here for
// calls by name); the bridge is kept while the office answers and made again when it has gone
// (closed, or closed and started again). Never destroyed: the runtime's own objects are gone by
// the time static objects die at exit, and a bridge torn down then crashes. Any thread, one call
// at a time.

#include <com/sun/star/lang/XSingleServiceFactory.hpp>
#include <com/sun/star/reflection/XIdlReflection.hpp>
#include <com/sun/star/script/XTypeConverter.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include <QMutex>
#include <QString>

class UnoConnection
{
public:
    static UnoConnection& instance();

    // The remote service manager of the office on the pipe; null with a sentence in problem.
    css::uno::Reference<css::uno::XInterface> serviceManager(const QString& pipeName, QString& problem);

    // The local helpers that calls by name need; null before a successful serviceManager().
    css::uno::Reference<css::lang::XSingleServiceFactory> invocationFactory() const { return m_invocation; }
    css::uno::Reference<css::script::XTypeConverter> converter() const { return m_converter; }
    css::uno::Reference<css::reflection::XIdlReflection> reflection() const { return m_reflection; }

private:
    UnoConnection() = default;
    bool startRuntime(QString& problem);

    QMutex m_mutex;
    css::uno::Reference<css::uno::XComponentContext> m_local;
    css::uno::Reference<css::lang::XSingleServiceFactory> m_invocation;
    css::uno::Reference<css::script::XTypeConverter> m_converter;
    css::uno::Reference<css::reflection::XIdlReflection> m_reflection;
    css::uno::Reference<css::uno::XComponentContext> m_remote;
    QString m_pipe;
};
