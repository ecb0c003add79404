/*
 * Shows an SVG file over the whole area of a label. set4KPixmap only stores the path and asks for
 * a repaint; the file is opened in paintEvent, so a bad path shows up there and not in the setter.
 */
#include "KtSLabel.h"

#include "KtLabelLook.h"
#include "KtMeasuredScreen.h"
#include "KtScaledSize.h"

#include <QPainter>
#include <QSvgRenderer>

struct KtSLabel::Private
{
    QString picturePath;
};

KtSLabel::KtSLabel(QWidget* parent, Qt::WindowFlags f)
    : QLabel(parent, f)
    , d(std::make_unique<Private>())
{
    KtLabelLook::applyDefault(this);
}

KtSLabel::KtSLabel(const QString& text, QWidget* parent, Qt::WindowFlags f)
    : QLabel(text, parent, f)
    , d(std::make_unique<Private>())
{
}

KtSLabel::~KtSLabel() = default;

void KtSLabel::setColor(QString color, QString background)
{
    KtLabelLook::applyColors(this, color, background);
}

void KtSLabel::set4KFixedSize(int w, int h)
{
    KtScaledSize::setFixedSize(this, KtMeasuredScreen::factors(KtScreenGroup::SLabel), w, h);
}

void KtSLabel::set4KPixmap(QString path)
{
    d->picturePath = path;
    update();
}

void KtSLabel::paintEvent(QPaintEvent*)
{
    // Without a path nothing is painted, not even the label's text, because QLabel's own
    // paintEvent is not called.
    if (d->picturePath.isEmpty())
        return;
    // Loaded at every paint, so that a changed file shows at the next repaint.
    QSvgRenderer renderer(d->picturePath);
    // A missing or unreadable file leaves the label blank.
    if (!renderer.isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, width(), height()));
}
