#pragma once
// The touch-frame kit test window's world: the stub kit loaded from its folder (the test holds a
// handle of its own, so that the stub's record outlives a window), the window channel replaced or
// not, and autorun values under a root folder of the test's own.

#include "StubHotKeyKit.h"

#include "hotkey/mainwindow.h"

#include "platform/AutorunValues.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

struct KitWorld
{
    KitWorld()
    {
        Platform::setAutorunRoot(root.path());
        MainWindow::setKitFolder(stubFolder());
        stub.setFileName(stubFolder() + QLatin1Char('/') + QLatin1String(HotKeyKit::kLibraryName));
        if (!stub.load())
            qWarning() << "The stub kit was not loaded:" << stub.errorString();
        reset = reinterpret_cast<StubKitResetFunc>(stub.resolve("StubKitReset"));
        setDeviceInfo = reinterpret_cast<StubKitSetDeviceInfoFunc>(stub.resolve("StubKitSetDeviceInfo"));
        fireHotKey = reinterpret_cast<StubKitFireHotKeyFunc>(stub.resolve("StubKitFireHotKey"));
        fireCalPoint = reinterpret_cast<StubKitFireCalPointFunc>(stub.resolve("StubKitFireCalPoint"));
        m_log = reinterpret_cast<StubKitLogFunc>(stub.resolve("StubKitLog"));
        if (reset)
            reset();
    }
    ~KitWorld()
    {
        MainWindow::setKitFolder(QString());
        Platform::setAutorunRoot(QString());
    }
    static QString stubFolder() { return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(StubHotKeyKit::kFolderName); }
    bool ready() const { return reset && setDeviceInfo && fireHotKey && fireCalPoint && m_log; }
    // The stub's calls so far, one per line.
    QStringList calls() const
    {
        QByteArray text(m_log(nullptr, 0) + 1, '\0');
        m_log(text.data(), text.size());
        return QString::fromLatin1(text.constData()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir root;
    QLibrary stub;
    StubKitResetFunc reset = nullptr;
    StubKitSetDeviceInfoFunc setDeviceInfo = nullptr;
    StubKitFireHotKeyFunc fireHotKey = nullptr;
    StubKitFireCalPointFunc fireCalPoint = nullptr;

private:
    StubKitLogFunc m_log = nullptr;
};
