/*
 * Relays a graph from the page's script to the program by emitting the slot's arguments as a
 * signal.
 */
#include "TSWebKitObject.h"

TSWebKitObject::TSWebKitObject(QObject* parent)
    : QObject(parent)
{
}

void TSWebKitObject::insetGrapBySvgForamt(const QString& name, const QString& svg)
{
    emit onInsetGrapSignal(name, svg);
}
