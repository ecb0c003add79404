#pragma once
// The window of a web-page tool program (chart, chemistry, function plot): one local page from the
// program folder's "Data" in a TSWebView, zoomed and sized for the screen as the program's kind
// says, told the user's language, with the tool link. A chart tool hands the page's SVG charts to
// the board as PNG files. Without a page to show it opens at the design size of 800 x 600 with a
// page that names the folder lacking it. It draws its own frame (the framework's title bar with
// the tool's name and a close icon, dragged by the bar), so that it can be closed and moved
// without a window manager too, and closes by Escape or Alt+F4; it opens centred on the screen
// under the pointer. Its window title stays the program's name, by which the board finds it.
// GUI thread.

#include "KtWebkitsTool.h"
#include "KtWidgetBase.h"
#include "ToolCommands.h"
#include "ToolProcess.h"
#include "ToolStartup.h"

#include "platform/Result.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <memory>

class TSWebView;

// What sets the three programs apart.
struct WebToolKind
{
    unsigned webToolType;  // the type of its pages (KtWebkitsTool::WebToolType)
    // Zoomed by the single factor, the view fixed to the window's size, which grows above factor 1
    // by extraHeight design pixels; otherwise the page at its design size, unzoomed.
    bool zoomed;
    int extraHeight;
    bool insertsCharts;  // the page's charts go to the board
    bool logsLoads;      // writes "onLoadedFinished" and the result of each load
    const char* title;   // the name on its title bar, translated in the context "WebToolWindow"
};

class WebToolWindow : public KtWidgetBase, public ToolCommands
{
    Q_OBJECT

public:
    // The page's size when there is no widget file to give it.
    static constexpr int kMissingPageWidth = 800;
    static constexpr int kMissingPageHeight = 600;

    WebToolWindow(const WebToolKind& kind, const WebToolConfig& config, const QString& languageId,
                  QWidget* parent = nullptr);
    ~WebToolWindow() override;

    // The page view's size for a page of `page` design pixels at the single factor `factor` (1 or
    // more): whole pixels, truncated. The window is the title bar's height taller.
    static QSize windowSize(const WebToolKind& kind, const QSizeF& page, qreal factor);
    // The name on the title bar, as the teacher reads it.
    QString toolTitle() const { return title; }

    TSWebView* view() const;
    // Puts the chart `svg` (the text of one SVG document) on the board's current page: written as
    // "<name>.svg" and drawn as "<name>.png" at its own size times the single factor in the board's
    // exchange folder, then "1;<name>.png" on the link. Refused, with nothing written or sent, for a
    // name the board could not find from the packet or text that is no picture. The PNG's name, or
    // why nothing was sent.
    Result<QString> insertChart(const QString& name, const QString& svg);

    void showTool() override { setVisible(true); }
    void hideTool() override { setVisible(false); }

public slots:
    void onInsetGrapSlot(const QString& name, const QString& svg);
    void onLoadedFinished(bool ok);
    void onReceivePacket_Slot(const QByteArray& payload);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void init();

    struct Private;
    std::unique_ptr<Private> d;
};

// The main of a web-page tool program: the common start-up, then `Window` (a WebToolWindow with
// a constructor (config, languageId) and a static kind()) on the program's page, shown.
template <typename Window>
int runWebTool(int argc, char** argv, const char* translationName)
{
    return ToolStartup::run(argc, argv, translationName, [] {
        auto window = std::make_unique<Window>(
            KtWebkitsTool::instance()->readWidgetConfig(Window::kind().webToolType), ToolProcess::language());
        window->show();
        return std::unique_ptr<QWidget>(std::move(window));
    });
}
