#pragma once
// The suite's icons for its windows: the desktop theme's where the suite is installed, else our own
// compiled-in drawing (resources/suite-icons.qrc). Names: "sprel-pro", "sprel-pro-server".

#include <QIcon>
#include <QString>

namespace Vorin::Common {

inline QIcon suiteIcon(const QString& name)
{
    return QIcon::fromTheme(name, QIcon(QStringLiteral(":/suite-icons/%1.svg").arg(name)));
}

} // namespace Vorin::Common
