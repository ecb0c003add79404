#pragma once
// The office programs the presentation imports drive, as much of their automation objects as the
// imports use: the presentation program ("PowerPoint.Application") with its presentations. On
// Linux LibreOffice stands in for it: run headless, with a user profile of its own for each
// import, it converts a presentation to PDF when the presentation is opened; the slides are the
// PDF's pages (pdfinfo), and pdftoppm renders them into pictures. Every program is run through
// ProgramRunner with an argument list and a time limit, stopped by the import's stop flag. Tests
// put FakeOfficeAutomation in its place. The program and its presentations are made, used and
// destroyed on one import's worker thread.

#include <QSize>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace Platform {

// A failed automation call as the automation reports it (the "exception" signal).
struct OfficeException
{
    int code = 0;
    QString source;
    QString description;
    QString help;
};
using OfficeExceptionHandler = std::function<void(const OfficeException&)>;

// One open presentation ("Presentation"). Its files go with the program that opened it.
class IOfficePresentation
{
public:
    virtual ~IOfficePresentation() = default;

    // Slides.Count.
    virtual int slideCount() = 0;
    // SaveCopyAs(path, ppSaveAsDefault): a copy of the presentation's file at path, which the
    // program can open again. False when it could not be written.
    virtual bool saveCopyAs(const QString& path) = 0;
    // SaveAs(pngPath, ppSaveAsPNG): the folder named pngPath without its ".png" gets one PNG
    // picture of each of the first `slides` slides, named with the slide's number. False when
    // the pictures could not be made (some may be there).
    virtual bool saveAsPictures(const QString& pngPath, int slides) = 0;
    // Close().
    virtual void close() = 0;
};

struct PresentationProgramOptions
{
    // Read while a conversion runs: once raised, the conversion is stopped and its call fails.
    const std::atomic_bool* cancel = nullptr;
    // The largest a slide's picture becomes, its proportions kept.
    QSize pictureBox{1920, 1080};
};

// The presentation program of one import, "PowerPoint.Application" with its Presentations.
// Destroying it ends the program and deletes its working files (profile, converted files).
class IPresentationProgram
{
public:
    virtual ~IPresentationProgram() = default;

    // Presentations.Open(path, msoFalse, msoFalse, msoFalse): writable, titled, without a
    // window. Null when the file cannot be opened (the exception handler has been told why).
    virtual std::unique_ptr<IOfficePresentation> open(const QString& path) = 0;
    // The Presentations object's exception signal: called on this thread for each failed call.
    virtual void setExceptionHandler(OfficeExceptionHandler handler) = 0;
};

class IOfficeAutomation
{
public:
    virtual ~IOfficeAutomation() = default;

    // A presentation program that the imports can open presentations with is installed (on
    // Linux: soffice on the PATH).
    virtual bool hasPresentationProgram() const = 0;
    // Creates "PowerPoint.Application" for one import, on the calling worker thread; null when
    // no presentation program is installed.
    virtual std::unique_ptr<IPresentationProgram> startPresentationProgram(const PresentationProgramOptions& options) = 0;
};

// The automation of this process: the Linux one unless a test has set another.
IOfficeAutomation& officeAutomation();
// Replaces the automation (not owned); null restores the Linux one.
void setOfficeAutomation(IOfficeAutomation* automation);

} // namespace Platform
