/*
 * Lets the user set the background of the current slide on three stacked pages, for color, grid
 * and picture, and shows the background the slide already has. A click or slider move updates
 * m_gridData or m_strImagePath and then calls SlideService. onRefreshInfo works the other way: it
 * reads the slide and sets the controls while m_bRefreshing is true, which keeps the handlers it
 * triggers from writing back to the slide. The picture page can also show a second list of
 * draggable role pictures, which is refilled for a background that has them.
 */
#include "ktpagepropertywidget/KtPagePropertyWidget.h"

#include "ktpagepropertywidget/KtPageBackgroundListWidget.h"
#include "ktpagepropertywidget/KtPagePropertyLog.h"

#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "service/SlideService.h"
#include "core/IToolManager.h"
#include "utils/KtFont.h"
#include "widget/KtStyleSheets.h"
#include "utils/ScreenScale.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtColorsDialog.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"
#include "widget/KtTimeMsgBox.h"

#include "KtGuiWidget/KtFileDialog.h"
#include "KtGuiWidget/KtGridLayout.h"
#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtListWidget.h"
#include "KtGuiWidget/KtRadioButton.h"
#include "KtGuiWidget/KtSlider.h"
#include "KtGuiWidget/KtToolButton.h"

#include "canvas/Q_CANVAS_ENUM.h"

#include <QBoxLayout>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QListWidgetItem>
#include <QScreen>
#include <QScrollBar>
#include <QToolTip>
#include <QLabel>
#include <QStackedWidget>

namespace {

const QString kChosenCaption = QStringLiteral("rgb(123,185,255)");
const QString kCaption = QStringLiteral("rgb(255, 255, 255)");
const QString kColorIcon = QStringLiteral(":/svg/images/svg/theme/color.svg");
const QString kColorIconChosen = QStringLiteral(":/svg/images/svg/theme/color1.svg");
const QString kGridIcon = QStringLiteral(":/svg/images/svg/theme/grid.svg");
const QString kGridIconChosen = QStringLiteral(":/svg/images/svg/theme/grid1.svg");
const QString kImageIcon = QStringLiteral(":/svg/images/svg/theme/image.svg");
const QString kImageIconChosen = QStringLiteral(":/svg/images/svg/theme/image1.svg");
const QString kSwatch = QStringLiteral(":/svg/images/svg/color.svg");
const QString kSwatchSelected = QStringLiteral(":/svg/images/svg/select2.svg");
const QString kStraw = QStringLiteral(":/svg/images/svg/straw.svg");
const QString kPageStyle = QStringLiteral("background: transparent; border-radius: 5px; border: outset;");
constexpr int kPropertyColumns = 4;
// These values are the indexes of the pages in m_pStackedWidget, so they must follow the order of
// the addWidget calls in the constructor.
enum StackPage { ColorPage = 0, GridPage = 1, ImagePage = 2 };

QLabel* separator(const QString& objectName)
{
    auto* line = new QLabel;
    line->setObjectName(objectName);
    line->setFixedSize(scaledWidth(340), scaledHeight(5));
    return line;
}

// Stretches on both sides keep the widget in the middle. The row has no parent until the caller
// adds it to a layout, which then owns it.
QBoxLayout* propertyCentred(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

KtLabel* gridPageLabel(const QString& text, const QString& objectName)
{
    auto* label = new KtLabel(text);
    label->setFont(KtFont("Arial", 9, QFont::Normal, false));
    label->setObjectName(objectName);
    return label;
}

} // namespace

KtPagePropertyWidget::KtPagePropertyWidget(IApplication* app, QWidget* parent)
    : KtListBaseWidget(parent)
    , m_pApp(app)
    , m_nWidth(scaledWidth(340))
{
    setWidgetPosition(DockRight);
    initRoleData();

    QBoxLayout* title = getTitleLayout(QString(), scaledHeight(50), TitleCentre, 3);
    QFont titleFont("Arial", 20);
    titleFont.setBold(true);
    setTitle(tr("Theme"), scaledHeight(50), titleFont, TitleCentre);

    // Color gets the chosen icon and caption from the start because the stack opens on ColorPage.
    m_pColorTypeBtn = createSvgTextButton(tr("Color"), kColorIconChosen, 64, 64);
    m_pColorTypeBtn->setTextColor(kChosenCaption);
    m_pImageTypeBtn = createSvgTextButton(tr("Image"), kImageIcon, QString(), 64, 64);
    m_pImageTypeBtn->setTextColor(kCaption);
    m_pGridTypeBtn = createSvgTextButton(tr("Grid"), kGridIcon, QString(), 64, 64);
    m_pGridTypeBtn->setTextColor(kCaption);
    // The three buttons share one slot, which tells them apart by sender().
    for (KtSvgTextButtonWidget* kind : {m_pColorTypeBtn, m_pImageTypeBtn, m_pGridTypeBtn})
        connect(kind->getToolButton(), &QToolButton::clicked, this, &KtPagePropertyWidget::onBtnBackTypeClicked);

    m_pClearBtn = new KtToolButton;
    m_pClearBtn->setFocusPolicy(Qt::NoFocus);
    m_pClearBtn->setTransparentAndNoBorder();
    m_pClearBtn->set4KIconSize(112, 51);
    m_pClearBtn->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_pClearBtn->setIcon(QIcon(QStringLiteral(":/svg/images/svg/page/dustbin.svg")));
    m_pClearBtn->setFont(KtFont("Arial", 9, QFont::Bold, false));
    m_pClearBtn->setText(tr("Delete Background"));
    m_pClearBtn->setObjectName(QStringLiteral("KtPagePropertyWidget_BtnNone"));
    connect(m_pClearBtn, &QToolButton::clicked, this, &KtPagePropertyWidget::onClearBtnlicked);

    // The color page has to come first: it fills m_colors, which the grid page copies for its own
    // swatches.
    initColorPage();
    initGridPage();
    initImagePage();
    m_pImagePage->hide();
    m_pGridPage->hide();

    auto* kinds = new QHBoxLayout;
    kinds->addWidget(m_pColorTypeBtn);
    kinds->addWidget(m_pGridTypeBtn);
    kinds->addWidget(m_pImageTypeBtn);

    m_pStackedWidget = new QStackedWidget;
    // Color, grid, image: this order gives the indexes 0, 1 and 2 that StackPage names.
    m_pStackedWidget->addWidget(m_pColorPage);
    m_pStackedWidget->addWidget(m_pGridPage);
    m_pStackedWidget->addWidget(m_pImagePage);
    m_pStackedWidget->setCurrentIndex(ColorPage);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(title);
    layout->addLayout(kinds);
    layout->addLayout(propertyCentred(separator(QStringLiteral("KtPagePropertyWidget_Line"))));
    layout->addWidget(m_pStackedWidget);
    layout->addStretch();
    layout->addLayout(propertyCentred(m_pClearBtn));
    layout->addLayout(propertyCentred(separator(QStringLiteral("KtPageNavigationWidget_Line"))));
}

KtSvgToolButton* KtPagePropertyWidget::createSwatch(const QColor& color)
{
    KtSvgToolButton* swatch = createSvgToolButton(kSwatch, kSwatchSelected, 54, 54);
    swatch->setColorType(KtSvgToolButton::Color);
    swatch->setIconOffset(3);
    swatch->setIconInset(6);
    // name() gives the color as "#rrggbb" without alpha, so QColor(0, 170, 255) is passed as
    // "#00aaff".
    swatch->setIconColor(color.name());
    return swatch;
}

void KtPagePropertyWidget::initColorPage()
{
    m_colorBtns.clear();
    // The position in this list ties a color to its button: m_colorBtns.at(i) shows
    // m_colors.at(i). Add or remove a color here and the grid cells and the grid page follow.
    m_colors = {QColor(148, 52, 80),   QColor(149, 197, 88),  QColor(0, 170, 255),   QColor(64, 0, 0),
                QColor(208, 198, 113), QColor(170, 255, 255), QColor(255, 128, 0),   QColor(128, 0, 128),
                QColor(85, 85, 255),   QColor(128, 128, 255), QColor(255, 128, 255), QColor(0, 0, 128),
                QColor(64, 0, 128),    QColor(255, 255, 255), QColor(51, 51, 51)};
    auto* grid = new KtGridLayout;
    grid->set4KContentsMargins(16, 6, 16, 6);
    grid->set4KSpacing(5);
    for (int i = 0; i < m_colors.size(); ++i) {
        KtSvgToolButton* swatch = createSwatch(m_colors.at(i));
        connect(swatch, &QToolButton::clicked, this, &KtPagePropertyWidget::onColorBtnClicked);
        m_colorBtns.append(swatch);
        // Swatches fill rows of four: index 6 goes to row 1, column 2, and the last preset, index
        // 14, to row 3, column 2.
        grid->addWidget(swatch, i / kPropertyColumns, i % kPropertyColumns);
    }
    KtSvgToolButton* straw = createSvgToolButton(kStraw, 50, 50);
    connect(straw, &QToolButton::clicked, this, &KtPagePropertyWidget::onColorBtnClicked);
    // The straw is appended after the presets, so its index equals m_colors.size(). chooseColor
    // relies on that to tell it from a preset, and the loops that mark presets leave it out.
    m_colorBtns.append(straw);
    // With 15 presets this is row 3, column 3, the next free cell.
    grid->addWidget(straw, m_colors.size() / kPropertyColumns, m_colors.size() % kPropertyColumns);

    auto* layout = new QVBoxLayout;
    layout->addLayout(grid);
    layout->addStretch(1);
    m_pColorPage = new QWidget;
    m_pColorPage->setLayout(layout);
    m_pColorPage->setStyleSheet(kPageStyle);
}

// Builds a button that carries its own data: whatsThis holds the value as a number in text form,
// and statusTip holds the normal and the selected icon path joined by a semicolon. markChoice
// reads both back, so the paths must not contain a semicolon.
KtToolButton* KtPagePropertyWidget::createChoiceButton(const QString& icon, const QString& selectedIcon,
                                                       const QString& value, int w, int h)
{
    auto* button = new KtToolButton;
    button->set4KIconSize(w, h);
    button->setIcon(QIcon(icon));
    button->setWhatsThis(value);
    button->setStatusTip(QStringLiteral("%1;%2").arg(icon, selectedIcon));
    button->setTransparentAndNoBorder();
    return button;
}

KtToolButton* KtPagePropertyWidget::createGridTypeButton(const QString& icon, const QString& selectedIcon,
                                                         const QString& value)
{
    KtToolButton* button = createChoiceButton(icon, selectedIcon, value, 36, 36);
    connect(button, &QToolButton::clicked, this, &KtPagePropertyWidget::onGridTypeBtnClicked);
    // The list lets markChoice redraw the whole group when one of its buttons is chosen.
    m_gridTypeBtns.append(button);
    return button;
}

KtToolButton* KtPagePropertyWidget::createLineStyleButton(const QString& icon, const QString& selectedIcon,
                                                          const QString& value)
{
    KtToolButton* button = createChoiceButton(icon, selectedIcon, value, 79, 20);
    connect(button, &QToolButton::clicked, this, &KtPagePropertyWidget::onGridLineStyleBtnClicked);
    m_lineStyleBtns.append(button);
    return button;
}

void KtPagePropertyWidget::initGridPage()
{
    const QString gridStyle = QStringLiteral(":/svg/images/svg/page/gridstyle/%1.svg");
    auto* types = new QHBoxLayout;
    // The position is the value stored in nGridType: 0 for hor, 1 for ver, 2 for cross. The
    // selected icon has the same file name with a 1 added, as in hor1.svg.
    const QStringList typeNames{"hor", "ver", "cross"};
    for (int i = 0; i < typeNames.size(); ++i)
        types->addWidget(createGridTypeButton(gridStyle.arg(typeNames.at(i)), gridStyle.arg(typeNames.at(i) + "1"),
                                              QString::number(i)));

    const QString lineStyle = QStringLiteral(":/svg/images/svg/page/linestyle/%1.svg");
    auto* styles = new QGridLayout;
    // The position is the value stored in nLineStyle: 0 solid, 1 dot, 2 dash. Two buttons fit in a
    // row, so dashline, at index 2, goes to row 1, column 0.
    const QStringList styleNames{"solidline", "dotline", "dashline"};
    for (int i = 0; i < styleNames.size(); ++i)
        styles->addWidget(createLineStyleButton(lineStyle.arg(styleNames.at(i)),
                                                lineStyle.arg(styleNames.at(i) + "1"), QString::number(i)),
                          i / 2, i % 2);
    auto* styleColumn = new QVBoxLayout;
    styleColumn->addLayout(styles);

    m_pSpaceSlider = new KtSlider(Qt::Horizontal);
    m_pSpaceSlider->set4KFixedSize(251, 30);
    // Setting this range moves the slider from its initial 0 to 20, which already counts as a
    // value change.
    m_pSpaceSlider->setRange(20, 100);
    m_pSpaceSlider->setCustomStyle(rightToLeftFlag);
    // Connected after the range is set, so that building the page applies no grid.
    connect(m_pSpaceSlider, &QSlider::valueChanged, this, &KtPagePropertyWidget::onGridSpaceValueChanged);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(scaledWidth(15), scaledHeight(10), 0, 0);
    layout->addWidget(gridPageLabel(tr("Grid Type"), QStringLiteral("KtPagePropertyWidget_GridTypeLabel")));
    layout->addLayout(types);
    layout->addWidget(gridPageLabel(tr("Line Style"), QStringLiteral("KtPagePropertyWidget_LineStyleLabel")));
    layout->addLayout(styleColumn);
    layout->addWidget(gridPageLabel(tr("Space"), QStringLiteral("KtPagePropertyWidget_SpaceLabel")));
    layout->addLayout(propertyCentred(m_pSpaceSlider));
    layout->addSpacing(scaledHeight(3));
    layout->addWidget(initGridColorWidget());
    m_pGridPage = new QWidget;
    m_pGridPage->setLayout(layout);
}

QWidget* KtPagePropertyWidget::initGridColorWidget()
{
    // Starts from the same presets as the color page. As there, swatches and colors share their
    // index and the straw comes last, so markPresets and chooseColor work on both sets.
    m_gridColors = m_colors;
    auto* grid = new KtGridLayout;
    grid->set4KContentsMargins(0, 6, 6, 6);
    grid->set4KSpacing(5);
    for (int i = 0; i < m_gridColors.size(); ++i) {
        KtSvgToolButton* swatch = createSwatch(m_gridColors.at(i));
        connect(swatch, &QToolButton::clicked, this, &KtPagePropertyWidget::onGridColorBtnClicked);
        m_gridColorBtns.append(swatch);
        grid->addWidget(swatch, i / kPropertyColumns, i % kPropertyColumns);
    }
    KtSvgToolButton* straw = createSvgToolButton(kStraw, 54, 54);
    connect(straw, &QToolButton::clicked, this, &KtPagePropertyWidget::onGridColorBtnClicked);
    m_gridColorBtns.append(straw);
    grid->addWidget(straw, m_gridColors.size() / kPropertyColumns, m_gridColors.size() % kPropertyColumns);
    auto* widget = new QWidget;
    widget->setLayout(grid);
    widget->setStyleSheet(kPageStyle);
    return widget;
}

// Switches the visible page and the highlighted button without touching the slide. It runs for
// user clicks and also for the click() calls in onRefreshInfo.
void KtPagePropertyWidget::onBtnBackTypeClicked()
{
    auto* sender = qobject_cast<QToolButton*>(this->sender());
    if (!sender)
        return;
    int page = -1;
    if (sender == m_pColorTypeBtn->getToolButton())
        page = ColorPage;
    else if (sender == m_pGridTypeBtn->getToolButton())
        page = GridPage;
    else if (sender == m_pImageTypeBtn->getToolButton())
        page = ImagePage;
    else
        return;
    // All three buttons are set each time, so the one chosen before loses its highlight without
    // being remembered.
    m_pColorTypeBtn->setTextColor(page == ColorPage ? kChosenCaption : kCaption);
    m_pGridTypeBtn->setTextColor(page == GridPage ? kChosenCaption : kCaption);
    m_pImageTypeBtn->setTextColor(page == ImagePage ? kChosenCaption : kCaption);
    m_pColorTypeBtn->setSvgPath(page == ColorPage ? kColorIconChosen : kColorIcon);
    m_pGridTypeBtn->setSvgPath(page == GridPage ? kGridIconChosen : kGridIcon);
    m_pImageTypeBtn->setSvgPath(page == ImagePage ? kImageIconChosen : kImageIcon);
    m_pStackedWidget->setCurrentIndex(page);
    // Without a path applyImageBackground does nothing, so after a switch to the color page the
    // size buttons and the transparency slider have no effect until a picture is chosen again.
    // Switching to the grid page keeps the path.
    if (page == ColorPage)
        m_strImagePath.clear();
}

// Reads the background of the current slide and brings the controls in line with it. The flag has
// to stay set until the last control is updated, because setting the space slider or a simulated
// click runs the normal handlers. Each way out must reset it, or later user edits would be
// dropped.
void KtPagePropertyWidget::onRefreshInfo()
{
    m_bRefreshing = true;
    SlideService* slides = m_pApp ? m_pApp->getSlideService() : nullptr;
    if (!slides) {
        m_bRefreshing = false;
        return;
    }
    int kind = 0;
    QColor color;
    QString path;
    bool scaled = false;
    int alpha = 255;
    QSize size(-1, -1);
    BackgroundGridData grid;
    slides->getCurrentSlideBackground(kind, color, path, scaled, alpha, size, grid);
    // Kinds 1 and 5 are shown as a picture, 2 and 4 as a color, 3 as a grid. Other values, such as
    // the initial 0, leave the controls as they are.
    switch (kind) {
    case 1:
    case 5:
        showImageInfo(path, scaled, alpha);
        showGridInfo(grid);
        // click() runs onBtnBackTypeClicked before it returns, so the page switch still happens
        // under m_bRefreshing.
        m_pImageTypeBtn->getToolButton()->click();
        // showImageInfo checks the scale button only for a scaled picture, so the unscaled case is
        // handled here.
        m_pKeepSizeRadioBtn->setChecked(!scaled);
        m_pAlphaSlider->setValue(alpha);
        break;
    case 2:
    case 4:
        m_strImagePath.clear();
        showColorInfo(color);
        showGridInfo(grid);
        m_pColorTypeBtn->getToolButton()->click();
        // A slide without a picture goes back to keeping the size, so the choice shown for an
        // earlier slide does not linger.
        m_pKeepSizeRadioBtn->setChecked(true);
        m_pAlphaSlider->setValue(alpha);
        break;
    case 3:
        m_strImagePath.clear();
        showGridInfo(grid);
        m_pGridTypeBtn->getToolButton()->click();
        m_pKeepSizeRadioBtn->setChecked(true);
        m_pAlphaSlider->setValue(alpha);
        break;
    default:
        break;
    }
    m_bRefreshing = false;
}

// Selects the swatch whose color equals the given one and deselects the other presets. A color
// that is not among them leaves no preset selected. The button list is one longer than the color
// list, and the double bound keeps the loop off the straw at its end.
void KtPagePropertyWidget::markPresets(QList<KtSvgToolButton*>& buttons, const QList<QColor>& colors,
                                       const QColor& color)
{
    for (int i = 0; i < colors.size() && i < buttons.size(); ++i) {
        const bool same = colors.at(i) == color;
        buttons.at(i)->setSelectedState(same);
        // The status tip repeats the selection as "1" or "0".
        buttons.at(i)->setStatusTip(same ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

void KtPagePropertyWidget::showColorInfo(const QColor& color)
{
    m_strImagePath.clear();
    markPresets(m_colorBtns, m_colors, color);
}

// Gives the button whose stored value matches its selected icon and the rest their normal one, so
// a value that no button has leaves none marked.
void KtPagePropertyWidget::markChoice(const QList<KtToolButton*>& buttons, int value)
{
    for (KtToolButton* button : buttons) {
        const QStringList icons = button->statusTip().split(';');
        // A button whose status tip is not exactly two paths keeps the icon it has.
        if (icons.size() != 2)
            continue;
        button->setIcon(QIcon(button->whatsThis().toInt() == value ? icons.at(1) : icons.at(0)));
    }
}

// Copies the slide's grid into m_gridData and the controls. Later edits change one field and send
// the whole struct, so the other fields must come from here. Call it with m_bRefreshing set,
// because a moving slider would otherwise apply a half-copied grid.
void KtPagePropertyWidget::showGridInfo(const BackgroundGridData& grid)
{
    m_gridData.lineColor = grid.lineColor;
    markPresets(m_gridColorBtns, m_gridColors, grid.lineColor);
    // The slider's valueChanged writes both spacings; set them here too for a value it already has.
    m_pSpaceSlider->setValue(static_cast<int>(grid.dHorSpacing));
    // Reading the slider back yields the limited value: a horizontal spacing of 12.7 is cut to 12
    // and raised to 20, and both spacings become 20. The grid's own vertical spacing is not used.
    m_gridData.dHorSpacing = m_gridData.dVerSpacing = m_pSpaceSlider->value();
    m_gridData.nLineStyle = grid.nLineStyle;
    markChoice(m_lineStyleBtns, grid.nLineStyle);
    m_gridData.nGridType = grid.nGridType;
    markChoice(m_gridTypeBtns, grid.nGridType);
}

// Turns a click on a swatch or the straw into a color and updates the selection. The result is
// invalid when the sender is not in the list or the color dialog is not accepted, so callers test
// isValid() before using it.
QColor KtPagePropertyWidget::chooseColor(QList<KtSvgToolButton*>& buttons, const QList<QColor>& colors,
                                         QToolButton* sender)
{
    // The cast pointer is only compared here. A null sender is not in the list and gives -1.
    const int index = buttons.indexOf(static_cast<KtSvgToolButton*>(sender));
    if (index < 0)
        return QColor();
    // This runs before the dialog opens, so a click on the straw clears the preset marks even if
    // the dialog is then cancelled.
    for (int i = 0; i < colors.size() && i < buttons.size(); ++i)
        if (i != index)
            buttons.at(i)->setSelectedState(false);
    // An index below the number of colors is a preset; the straw's index equals that number and
    // goes on to the dialog.
    if (index < colors.size()) {
        buttons.at(index)->setSelectedState(true);
        return colors.at(index);
    }
    IToolManager::setToolWindowsVisible(false);
    QColor picked;
    {
        // The inner block ends the dialog and the modal scope before the tool windows are shown
        // again.
        ModalDialogScope modal;
        KtColorsDialog dialog;
        dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
        if (dialog.exec() == 1)
            picked = dialog.selectedColor();
    }
    IToolManager::setToolWindowsVisible(true);
    return picked;
}

void KtPagePropertyWidget::onColorBtnClicked()
{
    const QColor color = chooseColor(m_colorBtns, m_colors, qobject_cast<QToolButton*>(sender()));
    // An invalid color leaves slide and toolbar unchanged, yet the role list is hidden in either
    // case.
    if (color.isValid()) {
        if (SlideService* slides = m_pApp ? m_pApp->getSlideService() : nullptr)
            slides->setBackgroundColor(color, false);
        updateToolbarColors(color);
    }
    hideRoleList();
}

void KtPagePropertyWidget::onGridColorBtnClicked()
{
    const QColor color = chooseColor(m_gridColorBtns, m_gridColors, qobject_cast<QToolButton*>(sender()));
    if (!color.isValid())
        return;
    m_gridData.lineColor = color;
    applyGridBackground();
}

void KtPagePropertyWidget::onGridTypeBtnClicked()
{
    auto* button = qobject_cast<QToolButton*>(sender());
    if (!button)
        return;
    // Only this field changes; the color, spacing and line style sent along are those already in
    // m_gridData.
    m_gridData.nGridType = button->whatsThis().toInt();
    markChoice(m_gridTypeBtns, m_gridData.nGridType);
    if (!m_bRefreshing)
        applyGridBackground();
}

void KtPagePropertyWidget::onGridLineStyleBtnClicked()
{
    auto* button = qobject_cast<QToolButton*>(sender());
    if (!button)
        return;
    m_gridData.nLineStyle = button->whatsThis().toInt();
    markChoice(m_lineStyleBtns, m_gridData.nLineStyle);
    if (!m_bRefreshing)
        applyGridBackground();
}

void KtPagePropertyWidget::onGridSpaceValueChanged(int value)
{
    // One slider drives both directions, so the cells stay square.
    m_gridData.dHorSpacing = m_gridData.dVerSpacing = value;
    if (!m_bRefreshing)
        applyGridBackground();
}

// Passes the complete m_gridData to the slide. Without an application or slide service just the
// role list is hidden.
void KtPagePropertyWidget::applyGridBackground()
{
    if (SlideService* slides = m_pApp ? m_pApp->getSlideService() : nullptr)
        slides->setBackgroundGrid(m_gridData);
    hideRoleList();
}

void KtPagePropertyWidget::onClearBtnlicked()
{
    // Emptied first, so that a later move of the transparency slider cannot bring the removed
    // picture back.
    m_strImagePath.clear();
    if (isVisible()) {
        // Only the page in view has its marks reset. The loops count colors, not buttons, and so
        // pass over the straw.
        if (m_pStackedWidget->currentIndex() == ColorPage)
            for (int i = 0; i < m_colors.size(); ++i)
                m_colorBtns.at(i)->setSelectedState(false);
        else if (m_pStackedWidget->currentIndex() == ImagePage)
            showImageInfo(QString(), false, 255);
        else if (m_pStackedWidget->currentIndex() == GridPage)
            for (int i = 0; i < m_gridColors.size(); ++i)
                m_gridColorBtns.at(i)->setSelectedState(false);
    }
    // The slide is left alone during a refresh, but the toolbar is still told white below.
    if (!m_bRefreshing)
        if (SlideService* slides = m_pApp ? m_pApp->getSlideService() : nullptr)
            slides->clearBackground();
    updateToolbarColors(Qt::white);
}

// Marks the preset that matches a color given from outside, without changing the slide.
void KtPagePropertyWidget::on_refreshcolor_slot(QColor color)
{
    // The last button is the straw, which has no entry in m_colors: with 16 buttons the loop runs
    // from 0 to 14.
    for (int i = 0; i < m_colorBtns.size() - 1; ++i) {
        const bool same = m_colors.at(i) == color;
        m_colorBtns.at(i)->setSelectedState(same);
        m_colorBtns.at(i)->setStatusTip(same ? QStringLiteral("1") : QStringLiteral("0"));
        if (same)
            qCDebug(lcPageProperty) << "color====================================111" << color;
    }
}

void KtPagePropertyWidget::updateToolbarColors(const QColor& color)
{
    emit toolbarColorChanged(color);
}

// Hiding keeps the items, so code that shows the list again clears it before filling it.
void KtPagePropertyWidget::hideRoleList()
{
    m_pRoleList->hide();
}

namespace {

// File names are relative: the picture lies directly in kBackgrounds, the thumbnail in its
// "thumbnail/" folder.
struct BuiltInPicture
{
    const char* picture;
    const char* thumbnail;
    bool hasRoles;
};

// The order here is the order in the list. An entry with hasRoles set also needs its own case in
// fillRoleList, otherwise a click on it shows an empty role list.
const BuiltInPicture kPictures[] = {
    {"15.jpg", "15_s.jpg", false},           {"1.png", "1_s.png", false},   {"14.png", "14_s.png", false},
    {"2.png", "2_s.png", false},             {"18.png", "18_s.png", false}, {"19.png", "19_s.png", false},
    {"16.jpg", "16_s.jpg", false},           {"20.png", "20_s.png", false}, {"21.png", "21_s.png", false},
    {"football.png", "football_s.png", true}, {"baseketball.png", "baseketball_s.png", true},
    {"chess.png", "chess_s.png", true},
};

const QString kBackgrounds = QStringLiteral(":/svg/images/svg/page/background/");

} // namespace

void KtPagePropertyWidget::initImagePage()
{
    auto* browse = new KtToolButton;
    browse->setText(tr("Browse..."));
    browse->setFont(KtFont("Arial", 9, QFont::Normal, false));
    browse->setFixedSize(scaledWidth(91), scaledHeight(34));
    connect(browse, &QToolButton::clicked, this, &KtPagePropertyWidget::onBrowseBtnClicked);

    setStyleSheet(QStringLiteral("QListWidget{background:transparent;border: 0px;}QListWidget::item "
                                 "{background-color: white;margin: %1px;border-radius:%1px;}")
                      .arg(QString::number(5 * getScreenScaleFactor(), 'g')));

    const QSize iconSize(scaledWidth(138), scaledHeight(120));
    m_pPictureList = new KtListWidget;
    m_pPictureList->setViewMode(QListView::IconMode);
    m_pPictureList->setMovement(QListView::Static);
    m_pPictureList->setIconSize(iconSize);
    m_pPictureList->setSpacing(0);
    m_pPictureList->setFocusPolicy(Qt::NoFocus);
    m_pPictureList->verticalScrollBar()->setStyleSheet(verticalScrollBarStyle(1));
    // Short screens get fixed small lists so that the size controls stay on screen.
    const bool shortScreen = QGuiApplication::primaryScreen()->geometry().height() < 900;
    m_pPictureList->setFixedHeight(shortScreen ? 180 : scaledWidth(300));
    m_pRoleList = new KtPageBackgroundListWidget;
    m_pRoleList->setViewMode(QListView::IconMode);
    m_pRoleList->setFocusPolicy(Qt::NoFocus);
    m_pRoleList->verticalScrollBar()->setStyleSheet(verticalScrollBarStyle(1));
    m_pRoleList->setFixedHeight(shortScreen ? 80 : scaledHeight(125));
    connect(m_pPictureList, &QListWidget::itemClicked, this, &KtPagePropertyWidget::onItemClicked);
    // The extra 10 units leave room for the style sheet's margin of 5 on either side of the icon.
    const QSize itemSize(iconSize.width() + scaledSingle(10), iconSize.height() + scaledSingle(10));
    for (const BuiltInPicture& entry : kPictures) {
        const QPixmap thumbnail = QPixmap(kBackgrounds + "thumbnail/" + entry.thumbnail)
                                      .scaled(iconSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        auto* item = new QListWidgetItem(QIcon(thumbnail), QString());
        // Items that cannot be selected still report clicks, and clicks are what the page works
        // with.
        item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
        // The bar is written even without roles, so the path is always the part after it: 15.jpg
        // is stored as "|" followed by its full path.
        item->setData(Qt::UserRole, (entry.hasRoles ? m_strHasRoles : QString()) + "|" + kBackgrounds + entry.picture);
        item->setData(Qt::SizeHintRole, itemSize);
        m_pPictureList->addItem(item);
    }

    m_pKeepSizeRadioBtn = new KtRadioButton(tr("Keep image size"));
    m_pKeepSizeRadioBtn->setObjectName(QStringLiteral("KtPagePropertyWidget_KeepSizeRadioBtn"));
    m_pScaleSizeRadioBtn = new KtRadioButton(tr("Scale image size"));
    m_pScaleSizeRadioBtn->setObjectName(QStringLiteral("KtPagePropertyWidget_ScaleSizeRadioBtn"));
    for (KtRadioButton* radio : {m_pKeepSizeRadioBtn, m_pScaleSizeRadioBtn})
        radio->setFont(KtFont("Arial", 9, QFont::Normal, false));
    // clicked is sent for user clicks but not for setChecked, so code can set either button
    // without applying a background.
    connect(m_pKeepSizeRadioBtn, &QAbstractButton::clicked, this, &KtPagePropertyWidget::onKeepSizeRadioBtnClicked);
    connect(m_pScaleSizeRadioBtn, &QAbstractButton::clicked, this, &KtPagePropertyWidget::onScaleSizeRadioBtnClicked);

    m_pAlphaSlider = new KtSlider(Qt::Horizontal);
    m_pAlphaSlider->set4KFixedSize(251, 30);
    // Values outside the range are limited, so a slide with an alpha of 30 shows 47 here, and that
    // is what the next change applies.
    m_pAlphaSlider->setRange(47, 255);
    m_pAlphaSlider->setSingleStep(10);
    m_pAlphaSlider->setPageStep(20);
    m_pAlphaSlider->setCustomStyle(rightToLeftFlag);
    // Press, move and release are handled separately so that the first move of a drag can be told
    // from the ones after it.
    connect(m_pAlphaSlider, &QSlider::sliderPressed, this, &KtPagePropertyWidget::onImageAlphaSlidePressed);
    connect(m_pAlphaSlider, &QSlider::sliderMoved, this, &KtPagePropertyWidget::onImageAlphaSlideMoved);
    connect(m_pAlphaSlider, &QSlider::sliderReleased, this, &KtPagePropertyWidget::onImageAlphaSlideReleased);

    auto* column = new QVBoxLayout;
    column->addWidget(m_pPictureList);
    column->addWidget(gridPageLabel(tr("Transparency"), QStringLiteral("KtPagePropertyWidget_GridTypeLabel")));
    column->addWidget(m_pAlphaSlider);
    column->addWidget(browse);
    column->addWidget(m_pKeepSizeRadioBtn);
    column->addWidget(m_pScaleSizeRadioBtn);
    column->addWidget(m_pRoleList);
    column->addStretch();
    auto* row = new QHBoxLayout;
    // The margin of 10 goes on the side where reading starts: right when rightToLeftFlag is set,
    // otherwise left.
    row->setContentsMargins(rightToLeftFlag ? 0 : scaledWidth(10), 0, rightToLeftFlag ? scaledWidth(10) : 0, 0);
    row->addLayout(column);
    m_pImagePage = new QWidget;
    m_pImagePage->setLayout(row);
    m_pRoleList->hide();
    m_pKeepSizeRadioBtn->setChecked(true);
}

// Applies a built-in picture. The item's data decides whether the role list is refilled or hidden,
// and the path must be stored before applying, because applyImageBackground returns on an empty
// one.
void KtPagePropertyWidget::onItemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString data = item->data(Qt::UserRole).toString();
    if (data.section('|', 0, 0) == m_strHasRoles) {
        // fillRoleList only appends, so the roles of the previous picture have to go first.
        m_pRoleList->clear();
        m_pRoleList->show();
        fillRoleList(data.section('|', 1));
    } else {
        hideRoleList();
    }
    m_strImagePath = data.section('|', 1);
    // The program's own backgrounds are drawn for the page: they fill it, unless the page shows a
    // picture already, laid as the teacher chose.
    if (!pageShowsPicture())
        m_pScaleSizeRadioBtn->setChecked(true);
    applyImageBackground(true);
}

// Asks the slide itself, because m_strImagePath can be empty while a picture is shown, for
// instance after a switch to the color page. onItemClicked has to call it before applying the new
// picture, since afterwards the slide would have one. Without a slide service the answer is false.
bool KtPagePropertyWidget::pageShowsPicture() const
{
    SlideService* slides = m_pApp ? m_pApp->getSlideService() : nullptr;
    if (!slides)
        return false;
    int kind = 0;
    QColor color;
    QString path;
    bool scaled = false;
    int alpha = 255;
    QSize size(-1, -1);
    BackgroundGridData grid;
    slides->getCurrentSlideBackground(kind, color, path, scaled, alpha, size, grid);
    return kind == Q_CANVAS_ENUM::Background_Picture || kind == Q_CANVAS_ENUM::Background_PictureGrid;
}

void KtPagePropertyWidget::onBrowseBtnClicked()
{
    IToolManager::setToolWindowsVisible(false);
    QString path;
    {
        ModalDialogScope modal;
        KtFileDialog dialog(nullptr, tr("Open"), QString(), tr("Images (*.bmp *.gif  *.png *.jpg)"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        // Sent before exec(), which blocks until the dialog closes. The matching exitBrowseDialog
        // follows whether or not a file was chosen.
        emit showBrowseDialog();
        // The path is copied out because the dialog is destroyed at the end of the block.
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().first();
    }
    emit exitBrowseDialog();
    IToolManager::setToolWindowsVisible(true);
    if (!path.isEmpty())
        applyImageFile(path);
}

void KtPagePropertyWidget::applyImageFile(const QString& path)
{
    // Handed on, an unreadable file would leave the page an empty background with an undo step.
    QImageReader reader(path);
    // canRead checks for a known image format without decoding the whole picture. On failure the
    // current path and the slide's background stay as they are.
    if (!reader.canRead()) {
        KtTimeMsgBox::instance()->showMessage(tr("The file '%1' is not a picture that can be opened.")
                                                  .arg(QDir::toNativeSeparators(path)),
                                              -1000, -1000);
        return;
    }
    // The roles belong to built-in pictures, so a picture from a file hides them.
    hideRoleList();
    m_strImagePath = path;
    applyImageBackground(true);
    m_pPictureList->clearSelection();
}

// Both size handlers make the same call; applyImageBackground reads the choice from the scale
// button, which is already up to date when clicked arrives.
void KtPagePropertyWidget::onKeepSizeRadioBtnClicked(bool)
{
    if (!m_bRefreshing)
        applyImageBackground(true);
}

void KtPagePropertyWidget::onScaleSizeRadioBtnClicked(bool)
{
    if (!m_bRefreshing)
        applyImageBackground(true);
}

void KtPagePropertyWidget::onImageAlphaSlidePressed()
{
    // Set on press and cleared on release, so moves count only within a drag.
    m_bAlphaPressed = true;
    m_bAlphaFirstMove = true;
}

void KtPagePropertyWidget::onImageAlphaSlideMoved(int)
{
    if (!m_bAlphaPressed || m_bRefreshing)
        return;
    // The first move of a drag passes true and the later ones false: four moves give true, false,
    // false, false. The next press starts again with true.
    applyImageBackground(m_bAlphaFirstMove);
    m_bAlphaFirstMove = false;
}

void KtPagePropertyWidget::onImageAlphaSlideReleased()
{
    m_bAlphaPressed = false;
}

void KtPagePropertyWidget::onImageAlphaValueChanged(int value)
{
    const QPoint topLeft = m_pAlphaSlider->mapToGlobal(QPoint(0, 0));
    const int offset = static_cast<int>(m_pAlphaSlider->width() / 208.0 * value);
    const int x = rightToLeftFlag ? topLeft.x() + 261 - offset : topLeft.x() + offset;
    QToolTip::showText(QPoint(x, topLeft.y() + m_pAlphaSlider->height()), QString::number(value));
    if (!m_bRefreshing)
        applyImageBackground(true);
}

// Applies the stored picture with the scale choice and transparency the controls show at that
// moment. The flag is handed on unchanged to changeSlideBackground. With no path stored, the size
// buttons and the slider do nothing, which protects color and grid backgrounds from them.
void KtPagePropertyWidget::applyImageBackground(bool flag)
{
    if (m_strImagePath.isEmpty() || m_bRefreshing)
        return;
    if (SlideService* slides = m_pApp ? m_pApp->getSlideService() : nullptr)
        slides->changeSlideBackground(m_strImagePath, m_pScaleSizeRadioBtn->isChecked(), m_pAlphaSlider->value(),
                                      false, nullptr, flag);
    // A picture has no single color to report, so the toolbar gets white, as it does after
    // clearing.
    updateToolbarColors(Qt::white);
}

// Shows a picture background in the controls without applying it. An empty path works too:
// onClearBtnlicked uses it to hide the roles and set the slider to 255.
void KtPagePropertyWidget::showImageInfo(const QString& path, bool scaled, int alpha)
{
    m_strImagePath = path;
    if (path == m_strFootball || path == m_strBasketball || path == m_strChess) {
        m_pRoleList->clear();
        fillRoleList(path);
        m_pRoleList->show();
    } else {
        hideRoleList();
    }
    m_pPictureList->clearSelection();
    if (scaled)
        m_pScaleSizeRadioBtn->setChecked(true);
    // Setting the value outside a drag sends no sliderMoved, so it does not apply the picture
    // again.
    m_pAlphaSlider->setValue(alpha);
}

// Builds the paths of the role pictures once: three for football, three for basketball and twelve
// for chess. They are only strings here; the pictures are loaded when fillRoleList runs.
void KtPagePropertyWidget::initRoleData()
{
    const QString roles = kBackgrounds + QStringLiteral("%1/%2");
    for (const char* name : {"player1.svg", "player2.svg", "ball.png"}) {
        m_footballRoles << roles.arg("football", name);
        m_basketballRoles << roles.arg("baseketball", name);
    }
    for (const char* side : {"white", "black"})
        for (int i = 1; i <= 6; ++i)
            m_chessRoles << roles.arg("chess", QStringLiteral("%1%2.png").arg(side).arg(i));
}

// Appends the roles that belong to a background picture. It neither clears nor shows the list, so
// callers do both.
void KtPagePropertyWidget::fillRoleList(const QString& picturePath)
{
    const bool chess = picturePath == m_strChess;
    const QStringList* roles = picturePath == m_strFootball ? &m_footballRoles
                               : picturePath == m_strBasketball ? &m_basketballRoles
                               : chess                           ? &m_chessRoles
                                                                 : nullptr;
    // A picture without roles adds nothing and leaves the icon size alone.
    if (!roles)
        return;
    const QSize iconSize = chess ? QSize(scaledWidth(65), scaledHeight(115)) : QSize(scaledWidth(60), scaledHeight(80));
    m_pRoleList->setIconSize(iconSize);
    for (const QString& role : *roles) {
        // Chess pieces are stretched to fill the icon size exactly, whatever their proportions.
        // The other roles are left to QIcon, which fits them into the size with their proportions
        // kept.
        const QIcon icon = chess ? QIcon(QPixmap(role).scaled(iconSize, Qt::IgnoreAspectRatio, Qt::FastTransformation))
                                 : QIcon(role);
        auto* item = new QListWidgetItem(icon, QString());
        // Dragging does not depend on selection, because the list finds the item by the press
        // position.
        item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
        // KtPageBackgroundListWidget::createMimeData splits this text at the bar into kind and
        // path, so the form must stay the same in both places.
        item->setData(Qt::UserRole, QStringLiteral("Roles|") + role);
        item->setData(Qt::SizeHintRole,
                      QSize(iconSize.width() + scaledSingle(10), iconSize.height() + scaledSingle(10)));
        m_pRoleList->addItem(item);
    }
}
