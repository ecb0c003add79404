#pragma once
// The image handle of the tool programs' drawing instruments: the shared instrument handle on a
// transparent square, its pictures sized by the primary screen of the moment.

#include "InstrumentHandle.h"

class KtControlButton : public Vorin::Common::InstrumentHandle
{
    Q_OBJECT

public:
    explicit KtControlButton(QWidget* parent = nullptr);

    using InstrumentHandle::setImage;
    // The file at its natural size, times the single factor on screens above the design size.
    void setImage(const QString& path);
};
