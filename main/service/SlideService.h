#pragma once
// Turns the board's page and element changes into file records and back. One of the four
// services; built by the application object with no parent, then given the application and
// initialised. GUI thread only.
//
// Only what the board program core uses is here yet: the service's life, the page request of the
// main window, the rebuilt page of the file service, and the replay of a background change. The
// element records, the backgrounds and reading a page back come with the slide service.

#include "IManager.h"
#include "IService.h"

#include <QString>

class IElement;
struct BackgroundState;

class SlideService : public IManager, public IService
{
    Q_OBJECT
    Q_INTERFACES(IService)

public:
    explicit SlideService(QObject* parent = nullptr);
    ~SlideService() override;

    void initialize() override;

    // Puts the recorded background back on the record's page (before a change) or re-applies it
    // (after a change), without recording a new undo step. kind: 0 colour, 1 picture, 2 grid,
    // 3 background cleared; element: the picture turned into the background, or null.
    virtual void undoBackgroundChange(const BackgroundState& before, int kind, IElement* element);
    virtual void redoBackgroundChange(const BackgroundState& after, int kind, IElement* element);

signals:
    // Asks the main window to show a page (1-based).
    void sgGotoSlide(int);

public slots:
    // The file service has read a page file: the file's slide id and the id of the new page.
    virtual void onReadSlideFinished(QString slideId, QString newSlideId);
};
