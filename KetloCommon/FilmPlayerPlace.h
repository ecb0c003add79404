#pragma once
// Where the media player's window goes: over a point of a screen (the film's place on the board's
// page) at a size a class sees from its seats, kept on that screen; and how the board names that
// place on the player's command line ("-place x,y,w,h").

#include "KetloCommonExport.h"

#include <QPoint>
#include <QRect>
#include <QString>

namespace FilmPlayerPlace {

// The window's rectangle centred on `centre` (moved onto `screen` as far as it goes): two fifths
// of the screen's width, its picture 16 : 9, with room for the control bar below it.
KETLOCOMMON_EXPORT QRect around(const QPoint& centre, const QRect& screen);
// "x,y,w,h"; and back, an invalid rectangle for text of any other form or an empty size.
KETLOCOMMON_EXPORT QString toArgument(const QRect& place);
KETLOCOMMON_EXPORT QRect fromArgument(const QString& argument);

} // namespace FilmPlayerPlace
