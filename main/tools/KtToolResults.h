#pragma once
#include <QByteArray>
#include <QStringList>
#include <functional>
class IApplication;
// What the board does with a tool program's results: commands 1 to 5 of the tool link.
class KtToolResults
{
public:
    using Reply = std::function<void(int clientId, const QByteArray& payload)>;
    KtToolResults(IApplication* app, Reply reply);
    // fields: the payload's text split at ";" keeping empty fields; field 0 is the command (1 to 5).
    void handle(int clientId, const QStringList& fields);
private:
    IApplication* m_app;
    Reply m_reply;
};
