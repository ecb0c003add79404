#pragma once
// The settings dialog on its own: a design screen, the folders in a temporary folder, an
// application without main window whose Advance.ini lies in the data location, and Language.ini in
// the program folder when a test writes one.

#include "testsupport/CoreFixtures.h"

#include "core/CoreConstants.h"
#include "ktoptionswidget/KtOptionsWidget.h"
#include "pen/DrawingStateMgr.h"
#include "utils/tests/DesignScreen.h"

#include "KtGuiWidget/KtComboBox.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The dialog with its quit counted: a real quit would end every later modal run of the test.
class CountingOptions : public KtOptionsWidget
{
public:
    using KtOptionsWidget::KtOptionsWidget;
    int quits = 0;

protected:
    void quitProgram(IBoardWindow*) override { ++quits; }
};

struct OptionsWorld
{
    // advanceIni: the text of Advance.ini; none: no file yet (the first start).
    explicit OptionsWorld(const QByteArray* advanceIni = nullptr, const QRect& screen = QRect(0, 0, 1920, 1080))
        : design(screen)
    {
        QDir().mkpath(Platform::dataLocation());
        QDir().mkpath(Platform::programFolder());
        if (advanceIni)
            writeFile(advancePath(), *advanceIni);
        advance = std::make_unique<QSettings>(advancePath(), QSettings::IniFormat);
        app.getSettings().insert(Core::kAdvanceSettings, advance.get());
    }
    // OK changes the program-wide drawing records: the next test finds them as they were.
    ~OptionsWorld()
    {
        options.reset();
        DrawingStateMgr::instance()->normal() = savedNormal;
        DrawingStateMgr::instance()->desktop() = savedDesktop;
    }

    static QString advancePath() { return Platform::configLocation() + QLatin1String(Core::kAdvanceFile); }
    static void writeLanguageIni(const QByteArray& text)
    {
        writeFile(Platform::programFolder() + QLatin1String(Core::kLanguageFile), text);
    }
    static void writeFile(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // Advance.ini as another reader sees it now.
    static QVariant stored(const QString& key)
    {
        QSettings file(advancePath(), QSettings::IniFormat);
        return file.value(key);
    }

    CountingOptions* create()
    {
        options = std::make_unique<CountingOptions>(&app, QStringLiteral("Advance"));
        return options.get();
    }

    DrawingState savedNormal = DrawingStateMgr::instance()->normal();
    DrawingState savedDesktop = DrawingStateMgr::instance()->desktop();
    DesignScreen design;
    QTemporaryDir dir;
    Platform::FoldersOverride folders{dir.path()};
    FakeApplication app;
    std::unique_ptr<QSettings> advance;
    std::unique_ptr<CountingOptions> options;
};

// Chooses the item whose data is `id` (a language id).
inline void chooseLanguage(QComboBox* combo, const QString& id)
{
    const int index = combo->findData(id);
    QVERIFY2(index >= 0, qPrintable(id));
    combo->setCurrentIndex(index);
}
