#pragma once
// Answers as the test says and records the calls; installs itself for its lifetime. The files that
// open are the ones the test lists, each with its slides and the pictures SaveAs writes of them
// (plain coloured pictures that show the slide's number). The objects of createObject are the
// trees the test gives by ProgID (FakeOfficeObject), and so are the running applications that
// activeObject gives, each object given counted as one reference until it is destroyed. The import
// calls it from its worker thread: the record is kept under a lock.

#include "platform/FakeOfficeObject.h"
#include "platform/OfficeAutomation.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <memory>

namespace Platform {

class FakeOfficeAutomation : public IOfficeAutomation
{
public:
    // What a file that opens is.
    struct Presentation
    {
        int slides = 0;
        QSize pictureSize{1280, 720};
        // The pictures SaveAs writes: -1 one for each slide asked for, else this many.
        int pictures = -1;
        // Their names, %1 the slide's number.
        QString pictureName = QStringLiteral("Slide%1.PNG");
        // The copy SaveCopyAs writes opens again.
        bool copyOpens = true;
    };

    FakeOfficeAutomation() { setOfficeAutomation(this); }
    ~FakeOfficeAutomation() override { setOfficeAutomation(nullptr); }

    bool hasPresentationProgram() const override { return presentationProgram; }

    std::unique_ptr<IPresentationProgram> startPresentationProgram(const PresentationProgramOptions& options) override
    {
        record(QStringLiteral("start"));
        {
            QMutexLocker lock(&m_mutex);
            m_options = options;
        }
        if (!presentationProgram)
            return nullptr;
        return std::make_unique<Program>(this);
    }

    std::unique_ptr<IOfficeObject> createObject(const QString& progId, const OfficeObjectOptions& options) override
    {
        record(QStringLiteral("create ") + progId);
        QMutexLocker lock(&m_mutex);
        m_objectOptions = options;
        const FakeOfficeObject::Node root = m_objects.value(progId);
        return root ? root->object(options.pictureSlot) : nullptr;
    }
    // Before the import starts: the tree that createObject gives for progId.
    void addObject(const QString& progId, const FakeOfficeObject::Node& root)
    {
        QMutexLocker lock(&m_mutex);
        m_objects.insert(progId, root);
    }
    // The running application for progId: what activeObject gives until it is removed (null: the
    // application has quit).
    void setRunning(const QString& progId, const FakeOfficeObject::Node& application)
    {
        QMutexLocker lock(&m_mutex);
        if (application)
            m_running.insert(progId, application);
        else
            m_running.remove(progId);
    }
    std::unique_ptr<IOfficeObject> activeObject(const QString& progId) override
    {
        record(QStringLiteral("active ") + progId);
        QMutexLocker lock(&m_mutex);
        const FakeOfficeObject::Node application = m_running.value(progId);
        if (!application)
            return nullptr;
        std::shared_ptr<std::atomic_int>& count = m_references[progId];
        if (!count)
            count = std::make_shared<std::atomic_int>(0);
        return std::make_unique<Reference>(application->object(), count);
    }
    // The objects activeObject gave for progId that are not destroyed yet.
    int references(const QString& progId) const
    {
        QMutexLocker lock(&m_mutex);
        const auto count = m_references.value(progId);
        return count ? count->load() : 0;
    }

    OfficeObjectOptions objectOptions() const
    {
        QMutexLocker lock(&m_mutex);
        return m_objectOptions;
    }

    // Before the import starts: the files that open, by path.
    void addFile(const QString& path, const Presentation& presentation)
    {
        QMutexLocker lock(&m_mutex);
        m_files.insert(QFileInfo(path).absoluteFilePath(), presentation);
    }
    // "create <ProgID>", "active <ProgID>", "start", "open <path>", "count", "saveCopyAs <path>", "saveAs <path>
    // <slides>", "slide <number>", "convert <path> <format>", "close", "end" (the program
    // destroyed), in order.
    QStringList calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }
    PresentationProgramOptions options() const
    {
        QMutexLocker lock(&m_mutex);
        return m_options;
    }

    // Before the import starts: what convert makes of the file at path, a copy of converted.
    void addConversion(const QString& path, const QString& converted)
    {
        QMutexLocker lock(&m_mutex);
        m_conversions.insert(QFileInfo(path).absoluteFilePath(), converted);
    }

    bool presentationProgram = true;

private:
    class Document : public IOfficePresentation
    {
    public:
        Document(FakeOfficeAutomation* fake, Presentation presentation)
            : m_fake(fake)
            , m_presentation(std::move(presentation))
        {
        }
        int slideCount() override
        {
            m_fake->record(QStringLiteral("count"));
            return m_presentation.slides;
        }
        bool saveCopyAs(const QString& path) override
        {
            m_fake->record(QStringLiteral("saveCopyAs ") + path);
            QFile copy(path);
            if (!copy.open(QIODevice::WriteOnly) || copy.write("PK fake copy") < 0)
                return false;
            if (m_presentation.copyOpens)
                m_fake->addFile(path, m_presentation);
            return true;
        }
        bool saveAsPictures(const QString& pngPath, int slides) override
        {
            m_fake->record(QStringLiteral("saveAs %1 %2").arg(pngPath).arg(slides));
            QString folder = pngPath;
            folder.chop(4);
            QDir().mkpath(folder);
            const int count = m_presentation.pictures < 0 ? std::min(slides, m_presentation.slides)
                                                          : m_presentation.pictures;
            for (int slide = 1; slide <= count; ++slide) {
                QImage picture(m_presentation.pictureSize, QImage::Format_RGB32);
                picture.fill(QColor::fromHsv((slide * 47) % 360, 90, 235));
                QPainter painter(&picture);
                QFont font(QStringLiteral("Liberation Sans"));
                font.setPixelSize(std::max(8, picture.height() / 5));
                painter.setFont(font);
                painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Slide %1").arg(slide));
                painter.end();
                picture.save(QDir(folder).filePath(m_presentation.pictureName.arg(slide)), "PNG");
            }
            return true;
        }
        bool saveSlideAsPicture(int slide, const QString& pngFile) override
        {
            m_fake->record(QStringLiteral("slide %1").arg(slide));
            if (slide < 1 || slide > m_presentation.slides)
                return false;
            QImage picture(m_presentation.pictureSize, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv((slide * 47) % 360, 90, 235));
            return picture.save(pngFile, "PNG");
        }
        void close() override { m_fake->record(QStringLiteral("close")); }

    private:
        FakeOfficeAutomation* m_fake;
        Presentation m_presentation;
    };

    class Program : public IPresentationProgram
    {
    public:
        explicit Program(FakeOfficeAutomation* fake) : m_fake(fake) {}
        ~Program() override { m_fake->record(QStringLiteral("end")); }
        std::unique_ptr<IOfficePresentation> open(const QString& path) override
        {
            m_fake->record(QStringLiteral("open ") + path);
            QMutexLocker lock(&m_fake->m_mutex);
            const auto found = m_fake->m_files.constFind(QFileInfo(path).absoluteFilePath());
            if (found == m_fake->m_files.constEnd()) {
                lock.unlock();
                if (m_handler)
                    m_handler(OfficeException{-2147352567, QStringLiteral("Presentations.Open"),
                                              QStringLiteral("'%1' cannot be opened.").arg(path), QString()});
                return nullptr;
            }
            return std::make_unique<Document>(m_fake, *found);
        }
        void setExceptionHandler(OfficeExceptionHandler handler) override { m_handler = std::move(handler); }
        bool convert(const QString& path, const QString& format, const QString& target) override
        {
            m_fake->record(QStringLiteral("convert %1 %2").arg(path, format));
            QMutexLocker lock(&m_fake->m_mutex);
            const QString converted = m_fake->m_conversions.value(QFileInfo(path).absoluteFilePath());
            lock.unlock();
            QFile::remove(target);
            return !converted.isEmpty() && QFile::copy(converted, target);
        }

    private:
        FakeOfficeAutomation* m_fake;
        OfficeExceptionHandler m_handler;
    };

    // One reference on a running application: the application's object, counted while it lives.
    class Reference : public IOfficeObject
    {
    public:
        Reference(std::unique_ptr<IOfficeObject> object, std::shared_ptr<std::atomic_int> count)
            : m_object(std::move(object))
            , m_count(std::move(count))
        {
            ++*m_count;
        }
        ~Reference() override { --*m_count; }
        QVariant property(const char* name) override { return m_object->property(name); }
        QVariant dynamicCall(const char* member, const QVariantList& arguments) override
        {
            return m_object->dynamicCall(member, arguments);
        }
        QVariant callWithOutArguments(const char* member, QVariantList& arguments) override
        {
            return m_object->callWithOutArguments(member, arguments);
        }
        bool setProperty(const char* name, const QVariant& value) override { return m_object->setProperty(name, value); }
        std::unique_ptr<IOfficeObject> querySubObject(const char* member, const QVariantList& arguments) override
        {
            return m_object->querySubObject(member, arguments);
        }
        quintptr identity() const override { return m_object->identity(); }

    private:
        std::unique_ptr<IOfficeObject> m_object;
        std::shared_ptr<std::atomic_int> m_count;
    };

    void record(const QString& call)
    {
        QMutexLocker lock(&m_mutex);
        m_calls.append(call);
    }

    mutable QMutex m_mutex;
    QMap<QString, Presentation> m_files;
    QMap<QString, QString> m_conversions;
    QMap<QString, FakeOfficeObject::Node> m_objects;
    QMap<QString, FakeOfficeObject::Node> m_running;
    QMap<QString, std::shared_ptr<std::atomic_int>> m_references;
    OfficeObjectOptions m_objectOptions;
    QStringList m_calls;
    PresentationProgramOptions m_options;
};

// Puts an automation (a test's fake, not owned) in place while it lives, the Linux one back after.
class OfficeAutomationOverride
{
public:
    explicit OfficeAutomationOverride(IOfficeAutomation* automation) { setOfficeAutomation(automation); }
    ~OfficeAutomationOverride() { setOfficeAutomation(nullptr); }
    OfficeAutomationOverride(const OfficeAutomationOverride&) = delete;
    OfficeAutomationOverride& operator=(const OfficeAutomationOverride&) = delete;
};

} // namespace Platform
