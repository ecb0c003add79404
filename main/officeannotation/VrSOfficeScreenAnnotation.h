#pragma once
// Carries an annotation drawn over the desktop into the Office document that lies under it, as a
// picture. It attaches to the Word, Excel and PowerPoint that the user has started (it never starts
// one), checks every 400 ms whether the Office application nearest the top of the window stack
// could take an annotation now (the Office toolbar state, reported on every change), and inserts a
// picture into the document window under a screen rectangle: on an Excel sheet, a PowerPoint
// slide (normal view or slide show) or the Word page it covers most. On Linux the Office partner is
// LibreOffice: its Writer, Calc and Impress windows stand for Word's, Excel's and PowerPoint's in
// the window stack, and the document they show takes the ink through LibreOffice's interface
// (LibreOfficeInk.h): at the text position in Writer, anchored to the cell in Calc, on the current
// slide in Impress. Created by the first desktop mode's centre panel on the first click of its
// Office window. GUI thread only.
//
// An automation call into another program may let events in while it waits, a timer event among
// them: `busy`, set for a check and for an insertion, makes such a check return at once.

#include "platform/ProgramWindows.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>

namespace Platform {
class IOfficeObject;
}

class VrSOfficeScreenAnnotation : public QObject
{
    Q_OBJECT

public:
    // The Office applications as the annotation numbers them.
    enum OfficeApplication { NoOffice = 0, Word = 1, Excel = 2, PowerPoint = 3 };

    // application: the board program's application object (an IApplication; any other object
    // keeps the toolbar state false). Attaches to the running Office applications, runs the
    // check once and starts the 400 ms watch.
    VrSOfficeScreenAnnotation(QObject* application, QObject* parent);
    ~VrSOfficeScreenAnnotation() override;

    // Inserts pictureFile at the global screen rectangle (x, y, width, height, pixels) into the
    // Office document window under it; true when the picture was handed to the application,
    // false when no document window lies under it or the insertion failed (nothing inserted).
    virtual bool insertPictureAt(int x, int y, int width, int height, const QString& pictureFile);

    // The application whose document window lies under the screen rectangle (right and bottom
    // just outside it): the topmost one, else one of the others by their places in the stack.
    int officeOwnerAt(const QRect& rect);
    // The document area of each application as a native window; an entry of window 0 when the
    // application is not attached, lacks the active objects or the window is not there.
    Platform::WindowEntry findWordDocumentWindow();
    Platform::WindowEntry findExcelDocumentWindow();
    Platform::WindowEntry findPowerPointSlideWindow();

    // The state last reported by officeToolbarStateChanged; false at the start.
    bool toolbarState() const { return m_toolbarState; }
    bool isBusy() const { return m_busy; }
    // 1 when the last PowerPoint check found a slide show of the active presentation, else 0.
    int slideShowRunning() const { return m_slideShowRunning; }
    // The 400 ms check runs.
    bool isWatching() const { return m_timerId != -1; }

signals:
    void officeToolbarStateChanged(bool state);

public slots:
    // Does nothing; nothing is connected to it.
    void onException(int code, QString source, QString desc, QString help);

protected:
    // The check; the event and its timer are not looked at.
    void timerEvent(QTimerEvent* event) override;

private:
    using Object = std::shared_ptr<Platform::IOfficeObject>;

    // The places of the applications' first frame windows in one scan of the window stack, the
    // uppermost 0; kNoWindowPosition where none was found.
    struct ZOrder
    {
        int word;
        int excel;
        int powerPoint;
        // The applications' first frame windows; 0 where none was found.
        Platform::ProgramWindow wordWindow;
        Platform::ProgramWindow excelWindow;
        Platform::ProgramWindow powerPointWindow;
        // The application strictly above both others; NoOffice when none is.
        int topmost() const;
    };

    void attachWord();
    void attachExcel();
    void attachPowerPoint();
    void releaseAll();
    void quitExcel();
    ZOrder scanOfficeZOrder();
    void startWatch();

    bool check();
    // The application's first frame window when it is LibreOffice's; window 0 otherwise.
    Platform::WindowEntry libreOfficeWindow(int application, const ZOrder& z) const;
    // The document area of the application: LibreOffice's window, else the Office finder's.
    Platform::WindowEntry documentWindow(int application, const ZOrder& z);
    int ownerAt(const QRect& rect, Platform::WindowEntry* libreOffice);
    // The running LibreOffice's root, looked up again when it no longer answers; null when none.
    Platform::IOfficeObject* libreOffice();
    bool checkLibreOffice(int application, const Platform::WindowEntry& window);
    bool insertLibreOffice(int application, const Platform::WindowEntry& window, const QRect& ink, const QString& pictureFile);
    // Looks the topmost application up again in the running objects; false when it is not there.
    bool refresh(int application);
    bool penCondition() const;

    bool insertExcel(int x, int y, int width, int height, const QString& pictureFile);
    bool insertPowerPointNormalView(int x, int y, int width, int height, const QString& pictureFile);
    bool insertPowerPointSlideShow(int x, int y, int width, int height, const QString& pictureFile);
    bool insertWord(int x, int y, int width, int height, const QString& pictureFile);
    bool insertWordSteps(int x, int y, int width, int height, const QString& pictureFile);
    bool wordPageScreenRect(int page, bool first, int& left, int& top, int& offsetX, int& offsetY, int& pageWidth,
                            int& pageHeight);

    // The wrapper of each application in use (none when not found or given up) and the
    // reference held on its running object; an operation keeps its own copy while it calls.
    Object m_wordApp;
    Object m_excelApp;
    Object m_powerPointApp;
    int m_timerId = -1;
    bool m_busy = false;
    int m_slideShowRunning = 0;
    bool m_toolbarState = false;
    Object m_wordObject;
    Object m_excelObject;
    Object m_powerPointObject;
    QPointer<QObject> m_application;
    Object m_libreOffice;   // the running LibreOffice's root; none until found
};
