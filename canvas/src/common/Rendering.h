#pragma once
// Rendering rules shared by the engine's items.

class QWidget;

// Decoration items (frames, handles, previews) paint only on a board's viewport, never into
// QGraphicsScene::render (thumbnails, exports, print), which passes no widget.
bool isBoardViewport(const QWidget* widget);
