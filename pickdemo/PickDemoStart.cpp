/*
 * Prepares the demo in two steps: installLanguage sets the translation and layout direction, and
 * makeWindow calls installPickDemo before it builds the window.
 */
#include "PickDemoStart.h"

#include "ToolPickoutProgram.h"
#include "ToolStartup.h"

#include <QApplication>

namespace PickDemo {

QString installLanguage(QTranslator& translator)
{
    const QString language = ToolStartup::boardLanguage();
    (void)ToolStartup::installTranslation(translator, kToolPickoutTranslation, language);
    // The direction follows the language id alone, even if the translation could not be installed.
    if (language == QLatin1String(ToolStartup::kRightToLeftLanguage))
        QApplication::setLayoutDirection(Qt::RightToLeft);
    return language;
}

std::unique_ptr<KtChosePeople> makeWindow()
{
    installPickDemo();
    return std::make_unique<KtChosePeople>(PickVariant::Demo);
}

} // namespace PickDemo
