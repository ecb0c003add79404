#include "toolbar/KtToolWidgetLeft.h"

#include "mainwindow/MainWindow.h"

#include <QHBoxLayout>

KtToolWidgetLeft::KtToolWidgetLeft(IApplication* app, QWidget* parent)
    : KtSideToolBar(app, parent)
{
    addButton(SideArrow, QString(), QStringLiteral(":/svg/images/svg/left.svg"), 25, 64,
              [this] { emit on_changetoolsbar_signal(); });
    addButton(Menu, tr("Menu"), QStringLiteral(":/svg/images/svg/menu.svg"), 64, 64, [this] { on_homepage_slot(); });
    addButton(Tools, tr("Tools"), QStringLiteral(":/svg/images/svg/tool.svg"), 64, 64, [this] { on_tools_slot(); });
    addButton(Resource, tr("Resource"), QStringLiteral(":/svg/images/svg/resource.svg"), 64, 64,
              [this] { on_resources_slot(); });
    addButton(Desktop, tr("Desktop"), QStringLiteral(":/svg/images/svg/desktop.svg"), 64, 64,
              [this] { on_desktop_slot(); });
    row()->addStretch();
}

void KtToolWidgetLeft::resetButtons()
{
    setShapeColor(QColor(224, 224, 224, 50));
}

void KtToolWidgetLeft::on_homepage_slot()
{
    openPopup(MainWindow::PopupMenuPanel);
}

void KtToolWidgetLeft::on_tools_slot()
{
    openPopup(MainWindow::PopupToolsPanel);
}

void KtToolWidgetLeft::on_resources_slot()
{
    openPopup(MainWindow::PopupResourcePanel);
}

void KtToolWidgetLeft::on_desktop_slot()
{
    emit btnClicked();
    if (MainWindow* window = mainWindow())
        window->enterDesktopMode();
}
