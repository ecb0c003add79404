#include "service/KtVideoInfo.h"

#include "core/SprelProNotBuiltYet.h"

KtVideoInfo* KtVideoInfo::instance()
{
    static KtVideoInfo* s_instance = new KtVideoInfo;
    return s_instance;
}

KtVideoInfo::VideoInfo KtVideoInfo::getVideoInfo(const QString&)
{
    logNotBuiltYet("KtVideoInfo::getVideoInfo (the ffmpeg probe)");
    return {};
}
