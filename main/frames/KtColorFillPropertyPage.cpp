/*
 * Lets the user pick a solid colour or a two-colour gradient and passes the choice on as signals.
 * Two radio buttons switch a stack of two pages, and the colour panels hold the colours
 * themselves, so a report reads them from there. Both gradient panels and the style box lead to
 * reportGradient, which stays silent until the two chosen flags are set. Choosing one kind of fill
 * clears the panels of the other. The setters load values without showing a page, except
 * setGradient, which ends with refreshPage.
 */
#include "frames/KtColorFillPropertyPage.h"

#include "frames/KtColorSelectionPanel.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtComboBox.h"

#include <QBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

// onRadioButtonClicked tells the two buttons apart by these object names, so the constructor must
// set the same ones.
constexpr char kSolidRadio[] = "btnSolidFill";
constexpr char kGradientRadio[] = "btnGradientFill";

QLabel* caption(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

} // namespace

KtColorFillPropertyPage::KtColorFillPropertyPage(QWidget* parent)
    : QWidget(parent)
    , m_stack(new QStackedWidget(this))
    , m_solidRadio(new QRadioButton(tr("Solid Fill"), this))
    , m_gradientRadio(new QRadioButton(tr("Gradient Fill"), this))
    , m_solidPanel(new KtColorSelectionPanel(this))
    , m_gradient1(new KtColorSelectionPanel(this))
    , m_gradient2(new KtColorSelectionPanel(this))
    , m_styleCombo(new KtComboBox(this))
{
    m_solidRadio->setObjectName(QLatin1String(kSolidRadio));
    m_gradientRadio->setObjectName(QLatin1String(kGradientRadio));
    auto* radios = new QHBoxLayout;
    radios->setContentsMargins(0, 0, 0, 0);
    radios->setSpacing(0);
    radios->addStretch();
    radios->addWidget(m_solidRadio);
    radios->addStretch();
    radios->addWidget(m_gradientRadio);
    radios->addStretch();
    // clicked, unlike toggled, is not emitted by setChecked, so setFillMode can check a radio
    // without running the slot.
    connect(m_solidRadio, &QRadioButton::clicked, this, &KtColorFillPropertyPage::onRadioButtonClicked);
    connect(m_gradientRadio, &QRadioButton::clicked, this, &KtColorFillPropertyPage::onRadioButtonClicked);

    auto* solidPage = new QWidget(m_stack);
    auto* solidBox = new QHBoxLayout(solidPage);
    solidBox->addWidget(m_solidPanel);
    m_solidPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_solidPanel->setGridSpacing(scaledSingle(14));
    connect(m_solidPanel, &KtColorSelectionPanel::colorSelectionChange, this,
            &KtColorFillPropertyPage::onColorSelectionChanged);

    auto* gradientPage = new QWidget(m_stack);
    auto* gradientBox = new QVBoxLayout(gradientPage);
    auto* panels = new QHBoxLayout;
    auto* column1 = new QVBoxLayout;
    column1->addWidget(caption(tr("Color 1"), gradientPage));
    // The panels were created as children of this widget; once their layouts are joined to the
    // page's layout, Qt makes them children of the page, and they hide and show with it.
    column1->addWidget(m_gradient1);
    auto* column2 = new QVBoxLayout;
    column2->addWidget(caption(tr("Color 2"), gradientPage));
    column2->addWidget(m_gradient2);
    panels->addStretch();
    panels->addLayout(column1);
    panels->addStretch();
    panels->addLayout(column2);
    panels->addStretch();
    auto* styleRow = new QHBoxLayout;
    styleRow->addWidget(caption(tr("Style"), gradientPage));
    styleRow->addWidget(m_styleCombo);
    styleRow->addStretch();
    gradientBox->addLayout(panels);
    gradientBox->addLayout(styleRow);
    connect(m_gradient1, &KtColorSelectionPanel::colorSelectionChange, this,
            &KtColorFillPropertyPage::onColorGrad01SelctionChange);
    connect(m_gradient2, &KtColorSelectionPanel::colorSelectionChange, this,
            &KtColorFillPropertyPage::onColorGrad02SelctionChange);

    m_styleCombo->setStyleSheet(QStringLiteral("color:black;"));
    m_styleCombo->addItem(tr("Horizontal"), int(Qt::HorPattern));
    m_styleCombo->addItem(tr("Vertical"), int(Qt::VerPattern));
    m_styleCombo->addItem(tr("Backward Diagonal"), int(Qt::BDiagPattern));
    m_styleCombo->addItem(tr("Forward Diagonal"), int(Qt::FDiagPattern));
    m_styleCombo->setCurrentIndex(0);
    // Connected only after filling: adding the first item moves the index from -1 to 0, which
    // would otherwise call the slot during construction. Index 0 agrees with the initial m_style.
    connect(m_styleCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KtColorFillPropertyPage::onFillStyleComboBoxSelChanged);

    // The order matters, since the fill mode serves directly as the stack index: 0 is the solid
    // page, 1 the gradient page.
    m_stack->addWidget(solidPage);
    m_stack->addWidget(gradientPage);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(radios);
    outer->addWidget(m_stack);
    setFillMode(m_fillMode);
    m_stack->setCurrentIndex(m_fillMode);
}

// Any mode but 0 checks the gradient radio. The radios share a parent, so checking one unchecks
// the other.
void KtColorFillPropertyPage::setFillMode(int mode)
{
    m_fillMode = mode;
    (mode == 0 ? m_solidRadio : m_gradientRadio)->setChecked(true);
}

void KtColorFillPropertyPage::refreshPage()
{
    if (m_fillMode == 0) {
        m_stack->setCurrentIndex(0);
        m_solidPanel->selectMatchingButton();
    } else {
        m_stack->setCurrentIndex(1);
        m_gradient1->selectMatchingButton();
        m_gradient2->selectMatchingButton();
    }
}

// Also resets the chosen flags, so a gradient is reported again only after both panels have a new
// colour.
void KtColorFillPropertyPage::clearGradientSelection()
{
    m_color1Chosen = false;
    m_color2Chosen = false;
    m_gradient1->clearSelection();
    m_gradient2->clearSelection();
}

// Emits nothing and leaves the fill mode alone; the matching button is marked at the next
// refreshPage.
void KtColorFillPropertyPage::setSolidColor(const QColor& color)
{
    m_lastKind = Solid;
    m_solidPanel->setColor(color);
    clearGradientSelection();
}

// A fully transparent colour counts as not given: its panel and its flag stay as they were. The
// colours go in before the style, because changing the combo index can run reportGradient, which
// then sends the new colours.
void KtColorFillPropertyPage::setGradient(const QColor& color1, const QColor& color2, int style)
{
    if (color1.alpha() != 0) {
        m_gradient1->setColor(color1);
        m_color1Chosen = true;
    }
    if (color2.alpha() != 0) {
        m_gradient2->setColor(color2);
        m_color2Chosen = true;
    }
    m_style = style;
    // A style that is not in the list, such as Qt::CrossPattern, gives -1: m_style takes it, but
    // the combo box and m_lastKind keep their values.
    const int index = m_styleCombo->findData(style);
    if (index >= 0) {
        // Through onFillStyleComboBoxSelChanged when the index changes.
        m_styleCombo->setCurrentIndex(index);
        m_lastKind = Gradient;
    }
    m_solidPanel->clearSelection();
    refreshPage();
}

void KtColorFillPropertyPage::onColorSelectionChanged(QColor color)
{
    m_lastKind = Solid;
    clearGradientSelection();
    emit colorSelectionChange(color);
}

// The colour argument is not needed, because reportGradient reads both colours from the panels.
void KtColorFillPropertyPage::onColorGrad01SelctionChange(QColor)
{
    m_color1Chosen = true;
    reportGradient();
}

void KtColorFillPropertyPage::onColorGrad02SelctionChange(QColor)
{
    m_color2Chosen = true;
    reportGradient();
}

// After a first pick in panel 1 only one flag is set and nothing is sent; a pick in panel 2 sends
// both colours. From then on each further pick or style change reports at once, until the flags
// are reset.
void KtColorFillPropertyPage::reportGradient()
{
    if (!m_color1Chosen || !m_color2Chosen)
        return;
    m_lastKind = Gradient;
    m_solidPanel->clearSelection();
    emit colorGradientChange(m_gradient1->color(), m_gradient2->color(), static_cast<Qt::BrushStyle>(m_style));
}

void KtColorFillPropertyPage::onFillStyleComboBoxSelChanged(int index)
{
    // sender() is null in a direct call, so the slot acts only when a signal invokes it.
    if (!sender())
        return;
    m_style = m_styleCombo->itemData(index).toInt();
    reportGradient();
}

void KtColorFillPropertyPage::onRadioButtonClicked()
{
    QObject* radio = sender();
    if (!radio)
        return;
    if (radio->objectName() == QLatin1String(kSolidRadio)) {
        m_fillMode = 0;
        refreshPage();
    } else if (radio->objectName() == QLatin1String(kGradientRadio)) {
        m_fillMode = 1;
        // Clicking this radio starts a new round in which both colours must be picked again. If
        // the last report was a gradient, its colours stay in the panels and are marked by
        // refreshPage.
        m_color1Chosen = false;
        m_color2Chosen = false;
        if (m_lastKind != Gradient) {
            m_gradient1->clearSelection();
            m_gradient2->clearSelection();
        }
        refreshPage();
    }
}
