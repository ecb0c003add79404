#pragma once
// The board a presentation import builds its pages on: the board, the application with its
// services, and the object on the GUI thread that the import's blocking requests run on. The main
// window is the one in the program; it outlives every import. GUI thread only, apart from
// guiContext, which the import's thread posts its requests to.

class Board;
class IApplication;
class QObject;

class IImportBoard
{
public:
    virtual ~IImportBoard() = default;

    virtual Board* getBoard() const = 0;
    virtual IApplication* application() const = 0;
    // The object whose thread, the GUI thread, runs the import's requests.
    virtual QObject* guiContext() = 0;
    // A white page after the current one for the next slide; the import waits for it.
    virtual void onNewWhiteSlideOnImport() = 0;
};
