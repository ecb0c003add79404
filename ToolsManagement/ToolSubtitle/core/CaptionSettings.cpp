/*
 * Keeps two copies of the caption's record, the current one and the one a cancel goes back to. The
 * setters and accept() change only the current copy; open() in the header makes it the saved one.
 * The static helpers turn values into style sheets, an alpha or a timer interval and touch neither
 * copy.
 */
#include "CaptionSettings.h"

CaptionSettings::CaptionSettings(const Vorin::Common::ScreenRule& rule, const QString& defaultText)
    : m_rule(rule)
{
    m_setting.content = defaultText;
    m_saved = m_setting;
}

S_Setting CaptionSettings::accept(const QString& content, const QString& sizeText, const QString& speedText,
                                  int transparency)
{
    m_setting.content = content;
    // For example 20 at 144 DPI with a factor of 1 gives 20 x 96 / 144 = 13.33, cut to 13. A text
    // that is no number counts as 0.
    m_setting.size = int(sizeText.toInt() * double(m_rule.dpiScale()) * double(m_rule.factors().single));
    m_setting.speed = speedText.toInt();
    m_setting.transparency = transparency;
    return m_setting;
}

const S_Setting& CaptionSettings::cancel()
{
    m_setting = m_saved;
    return m_setting;
}

QString CaptionSettings::colorButtonStyle(const QColor& colour)
{
    return QStringLiteral("QToolButton{background-color:%1;border-radius:8px;border-style:solid;}")
        .arg(rgbText(colour));
}

QString CaptionSettings::initialColorButtonStyle(const QString& selector) const
{
    return QStringLiteral("%1{background-color:rgb(0, 0, 0);border-radius:%2px;border-style:solid;}")
        .arg(selector, QString::number(m_rule.singleF(8)));
}

QString CaptionSettings::rgbText(const QColor& colour)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QString CaptionSettings::labelStyle(const S_Setting& setting)
{
    return QStringLiteral("color:%1;font: %2pt;").arg(rgbText(setting.strColor)).arg(setting.size);
}

int CaptionSettings::alphaFor(int transparency)
{
    // 80 gives 255 - 204 = 51.
    return int(255 - transparency * 2.55);
}

int CaptionSettings::intervalForSpeed(int speed, int current)
{
    switch (speed) {
    case 1:
        return 30;
    case 2:
        return 20;
    case 3:
        return 10;
    default:
        return current;
    }
}
