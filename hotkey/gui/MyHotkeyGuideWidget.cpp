/*
 * Shows a board picture with an instruction text, a close button and a red arrow painted on top.
 * The picture decides the size: fitting it to the screen also yields the two scale factors that
 * painting hands to the strip geometry, so picture, size and scales have to change together. The
 * constructor loads and fits the first picture before it builds the children, whose limits are
 * fractions of the fitted size. The arrow step and the strip choice are read at paint time, so a
 * change of either shows only after a repaint.
 */
#include "hotkey/gui/MyHotkeyGuideWidget.h"

#include "hotkey/UIBase/MySubClassButtonsHelper.h"
#include "hotkey/gui/HotkeyGuideGeometry.h"
#include "hotkey/gui/SvgPixmap.h"

#include "ToolScreen.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr char kNormalPicture[] = ":/res/HotkeyCalGuideBkg.jpg";
constexpr char kThreeSidesPicture[] = ":/res/HotkeyCalGuideBkg3.jpg";
constexpr char kTwoSidesPicture[] = ":/res/HotkeyCalGuideBkg2.jpg";

} // namespace

MyHotkeyGuideWidget::MyHotkeyGuideWidget(int step, int zoneIndex, int sideZoneCount, int bottomZoneCount,
                                         QWidget* parent)
    : QWidget(parent)
    , arrowStep(step)
    , m_zoneIndex(zoneIndex)
    , m_sideZoneCount(sideZoneCount)
    , m_bottomZoneCount(bottomZoneCount)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    initServerResources();
    m_picture.load(QLatin1String(kNormalPicture));
    // Must come before the children: at a fitted size of 1000 by 800 the text box becomes at least
    // 500 wide and at most 160 high, below a gap of 160. These limits are taken once, and a later
    // fit leaves them alone.
    fitToScreen();

    m_textBox = new QTextEdit(this);
    m_textBox->setReadOnly(true);
    m_textBox->setMinimumWidth(int(0.5 * width()));
    m_textBox->setMaximumHeight(int(0.2 * height()));
    m_textBox->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont font = m_textBox->font();
    font.setPointSize(16);
    m_textBox->setFont(font);
    m_textBox->setStyleSheet(QStringLiteral(".QTextEdit{background-color:transparent;border:none;}"));

    m_closeButton = new QPushButton(tr("Close"), this);
    connect(m_closeButton, &QPushButton::clicked, this, &MyHotkeyGuideWidget::onClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(int(0.2 * height()));
    auto* textRow = new QHBoxLayout;
    textRow->addStretch();
    textRow->addWidget(m_textBox);
    textRow->addStretch();
    layout->addLayout(textRow);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_closeButton);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
    layout->addStretch();

    MySubClassButtonsHelper::instance()->subclassButtons(this);
}

void MyHotkeyGuideWidget::setGuideText(const QString& text)
{
    m_textBox->setText(text);
}

QString MyHotkeyGuideWidget::guideText() const
{
    return m_textBox->toPlainText();
}

void MyHotkeyGuideWidget::setBoardVersion(int version)
{
    // The version starts at 0, matching the picture the constructor loaded, so a first call with 0
    // loads nothing. Only a real change goes back to the side strip; repeating the current version
    // keeps the strip chosen.
    if (version != m_boardVersion) {
        m_boardVersion = version;
        bottomStrip = false;
        if (version == 0)
            m_picture.load(QLatin1String(kNormalPicture));
        else if (version == 1)
            m_picture.load(QLatin1String(kThreeSidesPicture));
        else if (version == 2)
            m_picture.load(QLatin1String(kTwoSidesPicture));
    }
    // Runs for an unchanged version too, so a repeated call adapts the guide to a screen whose
    // size has changed.
    fitToScreen();
}

void MyHotkeyGuideWidget::retranslateUI()
{
    m_closeButton->setText(tr("Close"));
}

void MyHotkeyGuideWidget::onClose()
{
    emit closeButtonClicked();
}

void MyHotkeyGuideWidget::fitToScreen()
{
    if (m_picture.isNull())
        return;   // nothing to fit; the guide keeps its place
    const HotkeyGuideGeometry::Fit fit = HotkeyGuideGeometry::fitToScreen(
        m_picture.size(), ToolScreen::primaryGeometry(), ToolScreen::primaryAvailableGeometry().width(),
        ToolScreen::desktopGeometry().height());
    resize(fit.rect.size());
    // Kept for paintEvent, which needs the factors of this same fit to place the strip on the
    // stretched picture.
    m_scaleX = fit.scaleX;
    m_scaleY = fit.scaleY;
    move(fit.rect.topLeft());
}

void MyHotkeyGuideWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Stretched over the whole widget, so the scaled strip coordinates below land on the matching
    // part of the picture.
    painter.drawPixmap(QRect(0, 0, width(), height()), m_picture);
    QPen pen = painter.pen();
    pen.setWidth(3);
    pen.setColor(Qt::red);
    painter.setPen(pen);
    painter.setBrush(QBrush(Qt::red, Qt::SolidPattern));
    const QRectF strip = HotkeyGuideGeometry::strip(m_boardVersion, bottomStrip, m_scaleX, m_scaleY, m_sideZoneCount,
                                                    m_bottomZoneCount);
    const HotkeyGuideGeometry::Arrow arrow = HotkeyGuideGeometry::arrow(arrowStep, bottomStrip, strip);
    if (!arrow.shown)
        return;
    painter.drawLine(arrow.line);
    painter.drawPolygon(arrow.head);
}
