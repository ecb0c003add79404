/*
 * Builds a frameless dialog of fixed size in two passes. setupForm() creates the layout and its
 * widgets with unscaled numbers; the constructor then scales them to the screen, gives the logo
 * its final size and only afterwards adds the title bar, which computes its own scaled sizes and
 * so must not pass through the scaling as well. Mouse events go first to the inherited drag
 * handlers and then to QDialog, and the frame is drawn by paintFrame().
 */
#include "hotkey/gui/AboutWidget.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/UIBase/MySubClassButtonsHelper.h"
#include "hotkey/UIBase/PageScaling.h"
#include "hotkey/gui/SvgPixmap.h"

#include "ScaleRule.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

using Vorin::Common::ScaleRule::scaled;

namespace {

constexpr char kLogo[] = ":/res/Logo_Vorin.svg";
constexpr char kAboutCloseIcon[] = ":/res/UIBase/close.svg";

} // namespace

AboutWidget::AboutWidget(QWidget* parent)
    : QDialog(parent)
{
    const ServerScreenFactors f = screenScaleFactors();
    setupForm();
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Overrides the 619 x 268 that setupForm() asks for: the nominal width of the dialog is 600.
    setFixedSize(scaled(600, f.width), scaled(268, f.height));
    m_version->setText(QStringLiteral("Sprel Pro Server V") + QLatin1String(kServerVersion));
    // On Windows Qt gives a dialog a help button by default. Changing the flags hides a visible
    // window, so both changes are made here, before the dialog is first shown.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The form's geometry was written for 1920 x 1080; the OK button keeps its own.
    PageScaling::scaleInside(this, f.width, f.height,
                             [](const QWidget* child) { return !qobject_cast<const QPushButton*>(child); });
    // Comes after scaleInside() and replaces the form's 307 x 86, so the logo's size is scaled
    // once, from 160 x 32, and the pixmap is requested at exactly that size.
    const QSize logoSize(scaled(160, f.width), scaled(32, f.height));
    m_logo->setFixedSize(logoSize);
    m_logo->setPixmap(svgPixmap(QLatin1String(kLogo), logoSize));

    MySubClassButtonsHelper::instance()->subclassButtons(this);
    createTitleBar();
    // The cast relies on setupForm() having installed a QVBoxLayout. Inserting at 0 puts the title
    // bar above the logo and hands its layout to the dialog's, which then owns it.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->insertLayout(0, m_titleLayout);
    layout->setContentsMargins(scaled(38, f.single), 0, scaled(38, f.single), scaled(38, f.single));
}

AboutWidget::~AboutWidget() = default;

// Has to run before the rest of the constructor, which uses the layout, m_logo and m_version made
// here, and before createTitleBar(), which takes its text from the window title.
void AboutWidget::setupForm()
{
    setObjectName(QStringLiteral("AboutWidget"));
    resize(619, 268);
    setFont(QFont(QStringLiteral("Arial"), 10));
    setWindowIcon(QIcon(QStringLiteral(":/res/Settings.ico")));
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    setWindowTitle(tr("About"));

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    auto* logoRow = new QHBoxLayout;
    logoRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("lblLogo"));
    m_logo->setFixedSize(307, 86);
    logoRow->addWidget(m_logo);
    logoRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(logoRow);

    auto* versionRow = new QHBoxLayout;
    versionRow->setObjectName(QStringLiteral("horizontalLayout"));
    versionRow->addStretch();
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    m_version = new QLabel(tr("Sprel Pro Server"), splitter);
    m_version->setObjectName(QStringLiteral("lblVersion"));
    QFont bold(QStringLiteral("Arial"), 10);
    bold.setBold(true);
    m_version->setFont(bold);
    versionRow->addWidget(splitter);
    versionRow->addStretch();
    layout->addLayout(versionRow);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttonRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("pushButton"));
    // OK ends the dialog as accepted; the title bar's close button goes through close(), which
    // QDialog turns into a rejection.
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    buttonRow->addWidget(m_okButton);
    layout->addLayout(buttonRow);
    layout->addSpacerItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void AboutWidget::createTitleBar()
{
    const ServerScreenFactors f = screenScaleFactors();
    m_titleLayout = new QHBoxLayout;
    m_titleLayout->setContentsMargins(0, scaled(10, f.width), 0, scaled(10, f.width));
    m_titleLayout->setSpacing(0);
    m_titleLabel = new QLabel(windowTitle(), this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setStyleSheet(QStringLiteral("QLabel { color:white; }"));
    m_titleLabel->setFont(QFont(QStringLiteral("Arial"), 12));
    m_closeButton = new QToolButton(this);
    m_closeButton->setObjectName(QStringLiteral("titleCloseButton"));
    m_closeButton->setStyleSheet(QStringLiteral("QToolButton{background-color: transparent; border: none;}"));
    const QSize iconSize(scaled(20, f.single), scaled(20, f.single));
    m_closeButton->setIcon(QIcon(svgPixmap(QLatin1String(kAboutCloseIcon), iconSize)));
    m_closeButton->setIconSize(iconSize);
    connect(m_closeButton, &QToolButton::clicked, this, &QDialog::close);
    m_titleLayout->addWidget(m_titleLabel);
    m_titleLayout->addStretch();
    m_titleLayout->addSpacing(scaled(10, f.single));
    m_titleLayout->addWidget(m_closeButton);
}

void AboutWidget::mousePressEvent(QMouseEvent* event)
{
    onMousePress(event);
    QDialog::mousePressEvent(event);
}

void AboutWidget::mouseReleaseEvent(QMouseEvent* event)
{
    onMouseRelease();
    QDialog::mouseReleaseEvent(event);
}

void AboutWidget::mouseMoveEvent(QMouseEvent* event)
{
    onMouseMove(event, this);
    QDialog::mouseMoveEvent(event);
}

// The window background is translucent, so apart from the child widgets only what paintFrame()
// draws is visible.
void AboutWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    paintFrame(this);
}
