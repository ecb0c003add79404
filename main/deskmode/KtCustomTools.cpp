/*
 * Shows a grid of tools that can be picked up to a limit, and signals each change. A refresh
 * discards the buttons and the choice, reads the catalogue again and rebuilds the grid, while the
 * title and outer column are made once and kept. All three parts of a tool's button lead to one
 * slot, which finds the tool by comparing the sender with the buttons in the map. The list of
 * chosen ids decides whether a click adds or removes.
 */
#include "deskmode/KtCustomTools.h"

#include "core/IApplication.h"
#include "utils/ScreenScale.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"
#include "widget/KtWidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The tools offered, in grid order: six to a row.
constexpr QUIControls kOfferedTools[] = {
    QUIControls::Calculator, QUIControls::Curtain,   QUIControls::Browser, QUIControls::Clock,     QUIControls::Magnifier,
    QUIControls::Broadcast,  QUIControls::Timer,     QUIControls::Pickout, QUIControls::ScoreBoard,
};
constexpr int kColumns = 6;

} // namespace

KtCustomTools::KtCustomTools(IApplication* app, QWidget* parent)
    : KtFadesWidget(parent)
    , m_pApp(app)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Must be set before the refresh below, which installs the layout on this widget.
    m_pContent = getMainWidget();
    setTitle(QCoreApplication::translate("KtCustomTools", "Add Custom Tools"));
    setTitleAlignment(Qt::AlignCenter);
    refresh();
}

void KtCustomTools::refresh()
{
    // The buttons of an earlier grid go with it.
    qDeleteAll(m_buttons);
    // The map holds dangling pointers after the deletion, so it is emptied before the grid is
    // built again.
    m_buttons.clear();
    // The choice is dropped without a signal, so listeners do not hear of these removals.
    m_chosen.clear();
    m_catalogue = m_pApp ? m_pApp->getButtonInfos() : QMap<int, ButtonInfo>();
    buildGrid();
}

void KtCustomTools::buildGrid()
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    int i = 0;
    for (QUIControls tool : kOfferedTools) {
        const int id = static_cast<int>(tool);
        // A tool missing from the catalogue yields a default entry; its button is still created
        // and keeps its place in the grid.
        const ButtonInfo entry = m_catalogue.value(id);
        KtSvgTextButtonWidget* button = createSvgTextButton(entry.caption, entry.iconPath, 64, 64);
        connect(button->getToolButton(), &QToolButton::clicked, this, &KtCustomTools::on_tools_slot);
        connect(button->getAddButton(), &QToolButton::clicked, this, &KtCustomTools::on_tools_slot);
        connect(button->getDeleteButton(), &QToolButton::clicked, this, &KtCustomTools::on_tools_slot);
        button->setBadgeType(1);
        // Filled row by row: the eighth tool has i = 7 and lands in row 1, column 1.
        grid->addWidget(button, i / kColumns, i % kColumns, Qt::AlignLeft | Qt::AlignTop);
        m_buttons.insert(id, button);
        ++i;
    }
    if (!m_pColumn) {
        const float fw = qMax(1.0f, getScreenWidthFactor());
        const float fh = qMax(1.0f, getScreenHeightFactor());
        m_pColumn = new QVBoxLayout;
        m_pColumn->setContentsMargins(int(5 * fw), int(6 * fh), int(5 * fw), 0);
        m_pColumn->addLayout(getTitleLayout());
        m_pColumn->addSpacing(6);
        m_pContent->setLayout(m_pColumn);
    }
    // Taking the old grid out of the column does not delete it, so that is done separately. Its
    // buttons are already gone by then.
    if (m_pGrid) {
        m_pColumn->removeItem(m_pGrid);
        delete m_pGrid;
    }
    m_pGrid = grid;
    m_pColumn->addLayout(grid);
}

void KtCustomTools::on_tools_slot()
{
    // There is no sender when the slot is called directly and not through a signal.
    auto* source = qobject_cast<QToolButton*>(sender());
    if (!source)
        return;
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        KtSvgTextButtonWidget* button = it.value();
        if (source != button->getToolButton() && source != button->getAddButton() && source != button->getDeleteButton())
            continue;
        const int id = it.key();
        // A second click takes the tool back. Adding and removing emit the same signal with the
        // same id, so a listener has to know which of the two it was. Once the limit is reached, a
        // click on an unchosen tool changes neither list nor badge and emits nothing.
        if (m_chosen.contains(id)) {
            m_chosen.removeAll(id);
            button->setBadgeType(1);
            emit on_toolstype_signal(static_cast<QUIControls>(id));
        } else if (m_chosen.size() < kMaxChosen) {
            m_chosen.append(id);
            button->setBadgeType(2);
            emit on_toolstype_signal(static_cast<QUIControls>(id));
        }
        return;
    }
}
