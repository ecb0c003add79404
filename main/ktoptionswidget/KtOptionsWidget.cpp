#include "ktoptionswidget/KtOptionsWidget.h"

#include "core/CoreConstants.h"
#include "core/IApplication.h"

#include <QSettings>

namespace {

constexpr char kDrawingColorKey[] = "Colors/DrawingColor";

struct ConfigEntry
{
    int key;
    const char* settingsKey;
};

const ConfigEntry kEntries[] = {
    {KtOptionsWidget::SelectLanguage, "Language/SelectLanguage"},
    {KtOptionsWidget::ToolBarTips, "ToolBar/ToolBar"},
    {KtOptionsWidget::HWLanguage, "HWRRecognize/HWLanguage"},
    {KtOptionsWidget::HWFontSize, "HWRRecognize/HWFontSize"},
    {KtOptionsWidget::HWTime, "HWRRecognize/HWTime"},
    {KtOptionsWidget::DragPixSize, "ExPort/DragPixSize"},
    {KtOptionsWidget::DrawingColor, kDrawingColorKey},
    {KtOptionsWidget::FillColor, "Colors/FillColor"},
};

} // namespace

KtOptionsWidget::KtOptionsWidget(IApplication* app, const QString& title, QWidget* parent)
    : KtDialog(title, parent)
    , m_pApp(app)
{
}

void KtOptionsWidget::readAdvanceConfig()
{
    m_configs.clear();
    if (!m_pApp)
        return;
    const QMap<int, QSettings*> settings = m_pApp->getSettings();
    QSettings* advance = settings.value(Core::kAdvanceSettings);
    QSettings* language = settings.value(Core::kLanguageSettings);
    for (const ConfigEntry& entry : kEntries) {
        const QString key = QLatin1String(entry.settingsKey);
        if (advance && advance->contains(key))
            m_configs.insert(entry.key, advance->value(key).toString());
        else if (entry.key == SelectLanguage && language && language->contains(key))
            m_configs.insert(entry.key, language->value(key).toString());
    }
}

QColor KtOptionsWidget::getDrawingColor() const
{
    QSettings* advance = m_pApp ? m_pApp->getSettings().value(Core::kAdvanceSettings) : nullptr;
    if (!advance)
        return QColor(0, 0, 0);
    return advance->value(QLatin1String(kDrawingColorKey), QColor(0, 0, 0)).value<QColor>();
}

void KtOptionsWidget::on_changetoolbartext_slot(bool on)
{
    m_configs.insert(ToolBarTips, on ? QStringLiteral("1") : QStringLiteral("0"));
}
