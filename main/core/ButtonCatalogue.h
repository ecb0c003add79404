#pragma once
// The command catalogue: for every QUIControls id its record (untranslated name, caption in the
// language installed at start-up, pictures), and the map from name to id. The application object
// builds it once at start-up, after the translators are installed, and hands it out read-only.

#include "core/ButtonInfo.h"

#include <QMap>
#include <QString>

class ButtonCatalogue
{
public:
    // Empties both maps and fills them with the 119 records. Two names occur twice ("PDF": 64 and
    // 68, "Pen": 85 and 8); the name map keeps the id inserted last, 68 and 8.
    static void build(QMap<int, ButtonInfo>& infos, QMap<QString, int>& ids);
};
