#pragma once
// The border style sheets shared by the library's tool buttons. Internal to the library.

class QToolButton;

namespace KtToolButtonLook {

void applyNoBorder(QToolButton* button);
void applyTransparentAndNoBorder(QToolButton* button);

} // namespace KtToolButtonLook
