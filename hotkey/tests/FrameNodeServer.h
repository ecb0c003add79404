#pragma once
// A scripted touch frame on a HID tree of a test's own (the server's KT_HID_ROOT), by default the
// four-point frame's node: its hidraw node is a Unix socket served on a thread of its own, which
// answers each report written to it by the report's first bytes and sends the reports the test
// hands it; what was written is kept. plug() writes the node's entries, which announces the frame
// to a server watching the tree. Reports go to the connections that never wrote: the server's
// reading ones.

#include "HidTestPaths.h"
#include "KtTestHidTree.h"
#include "KtTestPaths.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>

#include <atomic>
#include <memory>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

#include <signal.h>

// The entries of one hidraw node (see KtTests::addNode).
struct FrameNode
{
    QString node;
    QByteArray hidId;
    QByteArray version;
    int interfaces = 1;
    int interfaceNumber = 0;
    QByteArray descriptor;
    QString usbDevice;

    static FrameNode fourPoint()
    {
        return {QStringLiteral("hidraw0"), "1101:0010", "4200", 1, 0, HidTestPaths::kFourPointDescriptor, QString()};
    }
    // Interface 0 of the FCT frame (its interface 1 beside it is the test's to add).
    static FrameNode fctInterface0()
    {
        return {QStringLiteral("hidraw1"), "28E1:B006", "0105", 2, 0, HidTestPaths::kFctInterface0Descriptor,
                QStringLiteral("fct")};
    }
};

// The FCT frame's interface 1 beside its interface 0 (FrameNode::fctInterface0): a node of no
// collection the server talks to, only there for the frame to be whole.
inline void addFctInterface1(const QString& root)
{
    KtTests::addNode(root, "hidraw2", "28E1:B006", "0105", 2, 1, HidTestPaths::kFctInterface1Descriptor, "fct");
}

// A process's output, kept while it is echoed to the test's.
class ServerOutput : public QObject
{
public:
    explicit ServerOutput(QProcess& process)
    {
        connect(&process, &QProcess::readyReadStandardOutput, this, [this, &process] {
            const QByteArray chunk = process.readAllStandardOutput();
            fwrite(chunk.constData(), 1, size_t(chunk.size()), stderr);
            text += QString::fromUtf8(chunk);
        });
    }
    QString text;
};

// The real server on the HID tree below `root` ($KT_HID_ROOT), its output forwarded, or with
// KeepOutput kept as well (output()); killed when the guard goes.
class ServerOnHidTree
{
public:
    enum Output { ForwardOutput, KeepOutput };

    explicit ServerOnHidTree(const QString& root, Output kept = ForwardOutput)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KT_HID_ROOT"), root);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(kept == KeepOutput ? QProcess::MergedChannels : QProcess::ForwardedChannels);
        if (kept == KeepOutput)
            m_output = std::make_unique<ServerOutput>(process);
        process.start(KtTests::programDir() + QStringLiteral("/Sprel Pro Server"), QStringList{});
    }
    ~ServerOnHidTree()
    {
        process.kill();
        process.waitForFinished();
    }
    ServerOnHidTree(const ServerOnHidTree&) = delete;
    ServerOnHidTree& operator=(const ServerOnHidTree&) = delete;

    // What the server wrote so far; empty unless kept.
    QString output() const { return m_output ? m_output->text : QString(); }

    QProcess process;

private:
    std::unique_ptr<ServerOutput> m_output;
};

class FrameNodeServer
{
public:
    explicit FrameNodeServer(const QString& root, FrameNode node = FrameNode::fourPoint())
        : m_root(root), m_entries(std::move(node)), m_node(root + QStringLiteral("/dev/") + m_entries.node)
    {
        // A connection the server closed must not end the test with SIGPIPE.
        ::signal(SIGPIPE, SIG_IGN);
        m_thread = std::thread([this] { serve(); });
    }
    ~FrameNodeServer() { stopServing(); }
    FrameNodeServer(const FrameNodeServer&) = delete;
    FrameNodeServer& operator=(const FrameNodeServer&) = delete;

    bool bound() const { return m_node.bound; }
    void plug()
    {
        KtTests::addNode(m_root, m_entries.node, m_entries.hidId, m_entries.version, m_entries.interfaces,
                         m_entries.interfaceNumber, m_entries.descriptor, m_entries.usbDevice);
    }
    // The frame answers a report beginning with `commandHex` with `replies`.
    void on(const QByteArray& commandHex, const QList<QByteArray>& replies)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers.insert(QByteArray::fromHex(commandHex), replies);
    }
    // Sent by the serving thread on its next turn; once it has stopped, at once.
    void send(const QByteArray& report)
    {
        if (!m_thread.joinable()) {
            m_node.sendToReaders(report);
            return;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_outbox.append(report);
    }
    // How many reports beginning with `commandHex` were written to the node.
    int receivedCount(const QByteArray& commandHex) const
    {
        const QByteArray prefix = QByteArray::fromHex(commandHex);
        std::lock_guard<std::mutex> lock(m_mutex);
        int count = 0;
        for (const QByteArray& report : m_received)
            count += report.startsWith(prefix);
        return count;
    }
    QList<QByteArray> received() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }
    // Ends the serving thread: from then on the test sends on its own thread, nothing is answered
    // and no new connection is taken.
    void stopServing()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    void serve()
    {
        while (!m_stop) {
            QList<QByteArray> outbox;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                outbox.swap(m_outbox);
            }
            for (const QByteArray& report : outbox)
                m_node.sendToReaders(report);
            const QByteArray written = m_node.receivedAny(kTurnMs);
            if (written.isEmpty())
                continue;
            QList<QByteArray> replies;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_received.append(written);
                QByteArray best;
                for (auto it = m_answers.constBegin(); it != m_answers.constEnd(); ++it)
                    if (written.startsWith(it.key()) && it.key().size() > best.size())
                        best = it.key();
                if (!best.isEmpty())
                    replies = m_answers.value(best);
            }
            for (const QByteArray& reply : replies)
                m_node.sendToReaders(reply);
        }
    }

    static constexpr int kTurnMs = 10;

    QString m_root;
    FrameNode m_entries;
    KtTests::SocketNode m_node;
    mutable std::mutex m_mutex;
    QMap<QByteArray, QList<QByteArray>> m_answers;
    QList<QByteArray> m_outbox;
    QList<QByteArray> m_received;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
