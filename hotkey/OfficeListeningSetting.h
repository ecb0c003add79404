#pragma once
// The listening setting that lets the suite reach the LibreOffice the teacher opens: written into
// the user's LibreOffice profile when the server starts, and said in the server's log when it was
// written. A LibreOffice running at that moment drops the setting when it closes (it writes its
// own settings back), so the server watches the profile's lock then and writes the setting again
// once that LibreOffice has closed; it takes effect at the office's next start. GUI thread.

#include <QObject>
#include <QString>

#include <memory>

class QFileSystemWatcher;

class OfficeListeningSetting : public QObject
{
    Q_OBJECT

public:
    // profile: the LibreOffice profile folder (the user's own unless a test gives one).
    explicit OfficeListeningSetting(const QString& profile, QObject* parent = nullptr);
    ~OfficeListeningSetting() override;

    // Writes the setting unless it is there; true when it is there now.
    bool ensure();
    // Waiting for the LibreOffice that holds the profile to close.
    bool waitingForTheOffice() const { return m_watcher != nullptr; }

private:
    void profileChanged();
    void stopWatching();

    QString m_profile;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
};
