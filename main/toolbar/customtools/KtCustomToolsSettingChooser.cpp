// The custom toolbar editor's tool chooser (22 tools, each with an add or delete badge) and its
// preview strip, which shows the toolbar's tools in order on the toolbar's band.

#include "toolbar/customtools/KtCustomToolsSetting.h"

#include "toolbar/customtools/KtColorWidget.h"
#include "toolbar/customtools/KtMainWidget.h"
#include "toolbar/ToolbarSet.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtHBoxLayout.h"
#include "KtGuiWidget/KtLabel.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The chooser in its three rows: six general tools, then twelve and four teaching tools.
const QUIControls kChooserTools[] = {
    QUIControls::Shapes,     QUIControls::Roaming,  QUIControls::Editor,   QUIControls::Capture,
    QUIControls::Undo,       QUIControls::Redo,     QUIControls::Protractor, QUIControls::Ruler,
    QUIControls::Triangle,   QUIControls::Compass,  QUIControls::Calculator, QUIControls::Curtain,
    QUIControls::Keyboard,   QUIControls::Browser,  QUIControls::Clock,    QUIControls::Multiscreen,
    QUIControls::Magnifier,  QUIControls::Broadcast, QUIControls::Timer,   QUIControls::ScoreBoard,
    QUIControls::Pickout,    QUIControls::Application,
};
// Counts, not indexes: positions 0 to 5 of the table fill the first row, 6 to 17 the second and
// the rest the third. A tool inserted early in the table shifts the later ones across rows.
constexpr int kFirstRow = 6;
constexpr int kSecondRow = 12;
constexpr int kToolSide = 64;
// The strip's spacers at both ends, in screen pixels.
constexpr int kEndSpace = 30;
// Alpha 50 of 255, so the panel behind shows through the band.
const QColor kBandColour(224, 224, 224, 50);

// Passed to setBadgeType: a tool in m_tools carries DeleteBadge, one that is not carries AddBadge.
enum Badge { NoBadge = 0, AddBadge = 1, DeleteBadge = 2 };

} // namespace

// Chooser and preview both build their buttons here, so a tool has the same caption and icon in
// each. Badge and click connections are left to the caller.
KtSvgTextButtonWidget* KtCustomToolsSetting::createToolButton(QUIControls id)
{
    const ButtonInfo entry = m_catalogue.value(static_cast<int>(id));
    return createSvgTextButton(entry.caption, entry.iconPath, kToolSide, kToolSide);
}

// Nests the preview row in the band and the band in the panel, which is returned without a parent
// for the caller to place. The row and the band must exist before refreshPreview runs, as it fills
// one and sizes the other.
QWidget* KtCustomToolsSetting::buildPreview()
{
    m_pPreviewRow = new KtHBoxLayout;
    m_pPreviewRow->setContentsMargins(0, 0, 0, 0);
    m_pPreviewRow->setSpacing(0);

    m_pBand = new KtColorWidget;
    m_pBand->set4KFixedHeight(97);
    m_pBand->setContentsMargins(0, 0, 0, 0);
    auto* bandRow = new QHBoxLayout(m_pBand);
    bandRow->setContentsMargins(0, 0, 0, 0);
    // Equal stretches before and after the row keep the tools centred on the band.
    bandRow->addStretch();
    bandRow->addLayout(m_pPreviewRow);
    bandRow->addStretch();

    m_pPanel = new KtMainWidget;
    // The negative bottom margin extends the contents rectangle below the panel's edge, which lets
    // the column reach lower.
    m_pPanel->setContentsMargins(scaledWidth(10), 0, 0, -scaledHeight(7));
    m_pPanel->set4KFixedSize(880, 120);
    auto* column = new QVBoxLayout(m_pPanel);
    column->setSpacing(0);
    column->addStretch(1);
    column->addWidget(m_pBand, 68);

    // None of these three is in kChooserTools, so no chooser click can take them out.
    m_tools = {QUIControls::Select, QUIControls::Pens, QUIControls::Eraser};
    refreshPreview();
    return m_pPanel;
}

// Fills m_chooserButtons and m_chooserIds in step: the same index means the same tool in both,
// which setChooserBadges and on_tools_slot rely on.
QWidget* KtCustomToolsSetting::buildChooser()
{
    auto* general = new KtLabel(tr("General"));
    general->setFont(KtFont(QStringLiteral("Arial"), 9, 75));
    auto* tools = new KtLabel(tr("Tools"));
    tools->setFont(KtFont(QStringLiteral("Arial"), 9, 75));

    QHBoxLayout* rows[3];
    // Taken by reference so that the new layout is stored in the array.
    for (QHBoxLayout*& row : rows) {
        row = new QHBoxLayout;
        row->setContentsMargins(30, 0, 0, 0);
    }
    int index = 0;
    for (QUIControls id : kChooserTools) {
        KtSvgTextButtonWidget* button = createToolButton(id);
        // The picture and both badges share one slot, so a click on whichever part toggles the
        // tool.
        for (QToolButton* part : {static_cast<QToolButton*>(button->getToolButton()),
                                  static_cast<QToolButton*>(button->getAddButton()),
                                  static_cast<QToolButton*>(button->getDeleteButton())})
            connect(part, &QToolButton::clicked, this, &KtCustomToolsSetting::on_tools_slot);
        button->setBadgeType(AddBadge);
        m_chooserButtons.append(button);
        m_chooserIds.append(id);
        // The first row's buttons share the width by stretch; the others keep their size and are
        // pushed left by the stretch added last.
        if (index < kFirstRow)
            rows[0]->addWidget(button, 1);
        else if (index < kFirstRow + kSecondRow)
            rows[1]->addWidget(button, 0);
        else
            rows[2]->addWidget(button, 0);
        ++index;
    }
    for (QHBoxLayout* row : rows)
        row->addStretch(1);

    auto* chooser = new QWidget;
    auto* column = new QVBoxLayout(chooser);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(general);
    column->addLayout(rows[0]);
    column->addWidget(tools);
    column->addLayout(rows[1]);
    column->addLayout(rows[2]);
    return chooser;
}

// Derives the badges from m_tools, for when the list was replaced as a whole instead of by a
// click.
void KtCustomToolsSetting::setChooserBadges()
{
    for (int i = 0; i < m_chooserButtons.size(); ++i)
        m_chooserButtons.at(i)->setBadgeType(m_tools.contains(m_chooserIds.at(i)) ? DeleteBadge : AddBadge);
}

// Rebuilds the row from m_tools in list order, reusing one button per tool. Buttons are hidden,
// not deleted, because this also runs inside the click signal of a preview button.
void KtCustomToolsSetting::refreshPreview()
{
    // Deleting a layout item leaves its widget alive.
    while (QLayoutItem* item = m_pPreviewRow->takeAt(0))
        delete item;
    // A button out of the layout is still a child of the band and would stay on screen at its old
    // place.
    for (KtSvgTextButtonWidget* button : qAsConst(m_previewButtons))
        button->hide();
    m_pPreviewRow->setSpacing(0);
    m_pPreviewRow->addSpacing(kEndSpace);
    for (QUIControls id : qAsConst(m_tools)) {
        KtSvgTextButtonWidget* button = m_previewButtons.value(static_cast<int>(id));
        if (!button) {
            button = createToolButton(id);
            // A click on a preview button changes nothing: it matches no chooser button.
            connect(button->getToolButton(), &QToolButton::clicked, this, &KtCustomToolsSetting::on_tools_slot);
            m_previewButtons.insert(static_cast<int>(id), button);
        }
        m_pPreviewRow->addWidget(button);
        button->show();
    }
    m_pPreviewRow->addSpacing(kEndSpace);
    // The count includes the two end spacers: three tools give 5.
    m_pBand->setBand(m_pPreviewRow->count(), kBandColour);
}

// Finds the clicked tool by comparing the sender with the chooser buttons' parts, then toggles it
// in m_tools.
void KtCustomToolsSetting::on_tools_slot()
{
    auto* sender = qobject_cast<QToolButton*>(QObject::sender());
    for (int i = 0; i < m_chooserButtons.size(); ++i) {
        KtSvgTextButtonWidget* button = m_chooserButtons.at(i);
        if (sender != button->getToolButton() && sender != button->getAddButton() && sender != button->getDeleteButton())
            continue;
        const QUIControls id = m_chooserIds.at(i);
        // A listed tool is removed; another is appended at the end while there is room. At
        // kMaxTools neither list nor badge changes.
        if (m_tools.lastIndexOf(id) >= 0) {
            button->setBadgeType(AddBadge);
            m_tools.removeOne(id);
        } else if (m_tools.size() < ToolbarSet::kMaxTools) {
            button->setBadgeType(DeleteBadge);
            m_tools.append(id);
        }
        break;
    }
    refreshPreview();
}
