/*
 * Sets up a frameless tool window that holds a single label without margins, and renders the SVG
 * logo into it at the size the screen factor gives.
 */
#include "hotkey/gui/DesktopLogoWidget.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/gui/SvgPixmap.h"

#include "ScaleRule.h"

#include <QLabel>
#include <QVBoxLayout>

DesktopLogoWidget::DesktopLogoWidget(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DesktopLogoWidget"));
    resize(183, 79);
    setWindowTitle(QStringLiteral("Dialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("lblLogo"));
    layout->addWidget(m_logo);

    setAttribute(Qt::WA_TranslucentBackground);
    // Replaces the dialog's default flags as a whole, so all three are named together.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // close() also deletes the object, so it must live on the heap and its owner must not use a
    // plain pointer after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    refresh();
}

DesktopLogoWidget::~DesktopLogoWidget() = default;

void DesktopLogoWidget::refresh()
{
    using Vorin::Common::ScaleRule::scaled;
    // Read afresh on each call, so calling again after a screen change is enough to resize the
    // logo.
    const float f = getScreenScaleFactor();
    m_logo->setPixmap(svgPixmap(QStringLiteral(":/res/Logo_Vorin.svg"),
                                QSize(scaled(kBaseLogoWidth, f), scaled(kBaseLogoHeight, f))));
}
