/*
 * Gives the shared caption part a new KtLabel and lays it out under the button. The label starts
 * at size zero and takes up room once setTextFixedSize gives it some.
 */
#include "widget/KtSvgCaptionWidget.h"

#include "KtGuiWidget/KtLabel.h"

KtSvgCaptionWidget::KtSvgCaptionWidget(QWidget* button, QWidget* parent)
    : Kt4KWidget(parent)
    , Vorin::Common::ButtonCaption(new KtLabel)
{
    setAttribute(Qt::WA_TranslucentBackground);
    getTextLabel()->set4KFixedSize(0, 0);
    layOutUnder(this, button);
}

KtLabel* KtSvgCaptionWidget::getTextLabel() const
{
    // The cast relies on the constructor having passed a KtLabel.
    return static_cast<KtLabel*>(label());
}

void KtSvgCaptionWidget::setTextFixedSize(const int& w, const int& h)
{
    getTextLabel()->set4KFixedSize(w, h);
    getTextLabel()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}
