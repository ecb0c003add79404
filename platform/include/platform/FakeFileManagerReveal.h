#pragma once
// Records what was to be shown instead of showing anything; installs itself for its lifetime.

#include "platform/FileManagerReveal.h"

#include <QList>

namespace Platform {

class FakeFileManagerReveal : public IFileManagerReveal
{
public:
    struct Call
    {
        QString folder;
        QStringList files;
    };

    FakeFileManagerReveal() { setFileManagerReveal(this); }
    ~FakeFileManagerReveal() override { setFileManagerReveal(nullptr); }

    Status showItems(const QString& folder, const QStringList& files) override
    {
        calls.append({folder, files});
        return failWith.isEmpty() ? Status::ok() : Status::fail(failWith);
    }

    QList<Call> calls;
    // When set, every call fails with this message (after being recorded).
    QString failWith;
};

} // namespace Platform
