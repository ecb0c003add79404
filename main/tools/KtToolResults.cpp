#include "tools/KtToolResults.h"

#include "core/SprelProNotBuiltYet.h"

#include <utility>

KtToolResults::KtToolResults(IApplication* app, Reply reply)
    : m_app(app)
    , m_reply(std::move(reply))
{
}

void KtToolResults::handle(int, const QStringList&)
{
    logNotBuiltYet("KtToolResults::handle (the tool programs' results on the board)");
}
