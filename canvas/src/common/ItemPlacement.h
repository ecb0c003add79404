#pragma once
// Moving items between parents without moving them on the page.

class QGraphicsItem;
class QTransform;

// Makes item top-level while keeping its scene transform (a group's bounds follow).
void detachKeepingScenePlace(QGraphicsItem* item);
// Gives item the scene transform `scene`, whatever its parent: its pos takes the translation and
// its transform the rest; its rotation and scale properties are left as they are (the engine uses
// neither).
void setSceneTransform(QGraphicsItem* item, const QTransform& scene);
// True for an item that sits on the page itself: no parent, or only the selection frame's
// internal group, which holds a multi-selection without taking it off the page.
bool isPageLevel(const QGraphicsItem* item);
// The z value just above every top-level element of the item's scene except item itself
// (1 on an empty page).
double zValueOnTop(const QGraphicsItem* item);
