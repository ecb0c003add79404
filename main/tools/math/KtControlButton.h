#pragma once
// The picture handle of the board's instrument windows: the shared instrument handle with its
// square filled almost invisibly, so that a translucent window takes the pointer over all of it,
// and its pictures sized by the board's design screen.

#include "InstrumentHandle.h"

class KtControlButton : public Vorin::Common::InstrumentHandle
{
    Q_OBJECT

public:
    explicit KtControlButton(QWidget* parent = nullptr);

    // The file at its natural size, times the board's single factor above the design screen.
    void loadImage(const QString& path);
    // A shown handle of `parent` with the picture rendered at 25 design pixels square (single
    // factor): the set square's and the protractor's handles.
    static KtControlButton* handle(QWidget* parent, const char* picture);
};
