/*
 * Creates the single options object on first use and passes MIME look-ups to CommonUtils.
 */
#include "AppGlobal.h"

#include "CommonUtils.h"

AppGlobal* AppGlobal::instance()
{
    static AppGlobal s_instance;
    return &s_instance;
}

QString AppGlobal::mimeTypeFromFileName(const QString& fileName)
{
    return Vorin::Common::CommonUtils::mimeTypeFromFileName(fileName);
}
