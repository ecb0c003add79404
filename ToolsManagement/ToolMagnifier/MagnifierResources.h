#pragma once
// The magnifier program's pictures, compiled in as ":/images/<name>" (resources/, drawn by
// resources/make_pictures.py).

#include "MagnifierControls.h"

namespace MagnifierResources {

inline MagnifierPictures pictures()
{
    return MagnifierPictures{QStringLiteral(":/images/magnifyClose.svg"),  QStringLiteral(":/images/magnifyRect.svg"),
                             QStringLiteral(":/images/magnifyEllipse.svg"), QStringLiteral(":/images/magnifyBlack.svg"),
                             QStringLiteral(":/images/magnifyLight.svg"),   QStringLiteral(":/images/magnifySetting.svg"),
                             QStringLiteral(":/images/prohibit.svg")};
}

} // namespace MagnifierResources
