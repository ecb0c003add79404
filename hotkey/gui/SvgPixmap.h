#pragma once
// The server's compiled-in pictures. A picture of them drawn at the size asked for, sharp on every
// screen factor; transparent when the file cannot be read. GUI thread only.

#include <QPixmap>
#include <QSize>
#include <QString>

QPixmap svgPixmap(const QString& path, const QSize& size);

// Registers the server's compiled-in resources (pictures of the tray, the tree and the boxes);
// once is enough, more calls do no harm.
void initServerResources();
