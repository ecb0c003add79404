#pragma once
// Page play of the main board as the centre toolbar drives it: whether it runs, its settings, the
// page switch bars at the edges, and its end. The main window is its one implementation. GUI
// thread only.

class IPagePlay
{
public:
    virtual ~IPagePlay() = default;

    virtual bool isPagePlayActive() const = 0;
    // The pages from firstPage to lastPage (1-based), turned every intervalSeconds while autoPlay,
    // from the first again after the last while loop.
    virtual void setPagePlayState(bool autoPlay, bool loop, int intervalSeconds, int firstPage, int lastPage) = 0;
    virtual void showPageSwitchWidgets() = 0;
    virtual void exitPagePlay() = 0;
};
