/*
 * Keeps one local UNO runtime and one bridge to an office, and gives out the office's service
 * manager through that bridge. A call to serviceManager() takes the mutex, starts the runtime if
 * need be, tries the kept bridge and otherwise resolves a new one. The runtime must come first,
 * since the resolver and the helpers for calls by name are made in its context. UNO exceptions on
 * the way become a sentence in `problem`, and the next call tries again.
 */
#include "UnoConnection.h"

#include "UnoValues.h"

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/reflection/theCoreReflection.hpp>
#include <com/sun/star/script/Converter.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include <QMutexLocker>

using namespace css;

UnoConnection& UnoConnection::instance()
{
    static UnoConnection* s_connection = new UnoConnection;
    return *s_connection;
}

bool UnoConnection::startRuntime(QString& problem)
{
    // m_local doubles as the mark of a finished start: the failure path below clears it, so a
    // failed start is tried again at the next call.
    if (m_local.is())
        return true;
    try {
        // The runtime's own settings name only its basic types; the office's interfaces come from
        // the office's type library beside them.
        rtl::Bootstrap::set(rtl::OUString("URE_MORE_TYPES"), rtl::OUString("file://" KT_LIBREOFFICE_PROGRAM_DIR "/types/offapi.rdb"));
        m_local = cppu::defaultBootstrap_InitialComponentContext(rtl::OUString("file://" KT_LIBREOFFICE_PROGRAM_DIR "/unorc"));
        const uno::Reference<lang::XMultiComponentFactory> factory = m_local->getServiceManager();
        m_invocation.set(factory->createInstanceWithContext(rtl::OUString("com.sun.star.script.Invocation"), m_local),
                         uno::UNO_QUERY_THROW);
        m_converter = script::Converter::create(m_local);
        m_reflection = reflection::theCoreReflection::get(m_local);
        return true;
    } catch (const uno::Exception& e) {
        m_local.clear();
        m_invocation.clear();
        problem = QStringLiteral("LibreOffice's programming interface could not be started: %1").arg(UnoValues::text(e.Message));
        return false;
    }
}

uno::Reference<uno::XInterface> UnoConnection::serviceManager(const QString& pipeName, QString& problem)
{
    QMutexLocker lock(&m_mutex);
    if (!startRuntime(problem))
        return {};
    // A kept bridge counts only for the pipe it was made for. Asking it for the manager also shows
    // whether the office still answers.
    if (m_remote.is() && m_pipe == pipeName) {
        try {
            const uno::Reference<uno::XInterface> manager(m_remote->getServiceManager());
            if (manager.is())
                return manager;
        } catch (const uno::RuntimeException&) {
            // The office has gone since: the bridge is dead, a new one is made below.
        }
    }
    m_remote.clear();
    try {
        const uno::Reference<bridge::XUnoUrlResolver> resolver = bridge::UnoUrlResolver::create(m_local);
        const rtl::OUString url = UnoValues::string(QStringLiteral("uno:pipe,name=%1;urp;StarOffice.ComponentContext").arg(pipeName));
        // UNO_QUERY_THROW makes an answer that is no component context an exception, so m_pipe is
        // set only beside a valid m_remote.
        m_remote.set(resolver->resolve(url), uno::UNO_QUERY_THROW);
        m_pipe = pipeName;
        const uno::Reference<uno::XInterface> manager(m_remote->getServiceManager());
        if (!manager.is())
            problem = QStringLiteral("LibreOffice on the pipe '%1' gave no service manager.").arg(pipeName);
        return manager;
    } catch (const connection::NoConnectException&) {
        problem = QStringLiteral("No LibreOffice listens on the pipe '%1'.").arg(pipeName);
    } catch (const uno::Exception& e) {
        problem = QStringLiteral("LibreOffice on the pipe '%1' did not answer: %2").arg(pipeName, UnoValues::text(e.Message));
    }
    m_remote.clear();
    return {};
}
