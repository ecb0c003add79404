/*
 * Gives the slider its own style; setStyle takes no ownership, hence setParent.
 */
#include "PlayerSlider.h"

#include "MyStyle.h"

PlayerSlider::PlayerSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
    , m_style(new MyStyle)
{
    m_style->setParent(this);
    setStyle(m_style);
}
