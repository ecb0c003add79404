// A tool program on the framework, for the tests: the common start-up, a window with its link and
// the packet skeleton. It writes one line to standard output for what a test looks at: "started"
// with the start-up's values (the language last), then "shown", "hidden", "pen <width>", "colour <name>", "cleared" for
// the board's commands. With TOOLPROBE_EXIT set it ends right after "started"; TOOLPROBE_DRAWS
// makes it a drawing tool that takes the pen.

#include "ToolCommands.h"
#include "KtTcpSocket.h"
#include "ToolPacketHandler.h"
#include "ToolProcess.h"
#include "ToolStartup.h"

#include <QApplication>
#include <QColor>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

void report(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

class ProbeWindow : public QWidget, public ToolCommands
{
public:
    ProbeWindow()
        : m_link(new KtTcpSocket)
        , m_packets(*this, *m_link)
    {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        resize(200, 100);
        connect(m_link, &KtTcpSocket::onReceivePacket_Signal, this,
                [this](const QByteArray& payload) { m_packets.handle(payload); });
        m_link->start();
    }
    ~ProbeWindow() override { delete m_link; }

    void showTool() override
    {
        show();
        report(QStringLiteral("shown"));
    }
    void hideTool() override
    {
        hide();
        report(QStringLiteral("hidden"));
    }
    bool takesPen() const override { return qEnvironmentVariableIsSet("TOOLPROBE_DRAWS"); }
    void setPenWidth(int width) override { report(QStringLiteral("pen %1").arg(width)); }
    void setPenColor(const QColor& colour) override { report(QStringLiteral("colour %1").arg(colour.name())); }
    void clearDrawn() override { report(QStringLiteral("cleared")); }

private:
    KtTcpSocket* m_link;
    ToolPacketHandler m_packets;
};

} // namespace

int main(int argc, char** argv)
{
    return ToolStartup::run(argc, argv, "//Lang//ToolProbe%1.qm", [] {
        auto window = std::make_unique<ProbeWindow>();
        window->show();
        report(QStringLiteral("started name=%1 board=%2 folder=%3 direction=%4 rtl=%5 port=%6 text=%8 title=%7"
                              " language=%9")
                   .arg(ToolProcess::programName(), ToolProcess::boardApplicationName(),
                        ToolProcess::boardConfigFolder())
                   .arg(qApp->property(ToolStartup::kDirectionProperty).toInt())
                   .arg(qApp->layoutDirection() == Qt::RightToLeft ? 1 : 0)
                   .arg(ToolProcess::linkPort())
                   .arg(QGuiApplication::applicationDisplayName(), QCoreApplication::translate("ToolProbe", "Probe"),
                        ToolProcess::language()));
        if (qEnvironmentVariableIsSet("TOOLPROBE_EXIT"))
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return window;
    });
}
