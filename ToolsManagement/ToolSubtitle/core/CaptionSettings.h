#pragma once
// The values behind a caption settings dialog and its steps: the current record and the copy
// taken at opening, a chosen colour, OK (the size scaled for the desktop's DPI and the screen),
// Cancel (everything but the transparency back as it was at opening), and the texts the dialog
// and the caption window derive from a record (colour-button and label style sheets, the band's
// alpha, the timer interval of a speed). No widget. GUI thread only.

#include "S_Setting.h"
#include "ScreenRule.h"

#include <QColor>
#include <QString>

class CaptionSettings
{
public:
    // `defaultText` is the caption's text before the teacher gives one.
    CaptionSettings(const Vorin::Common::ScreenRule& rule, const QString& defaultText);

    const S_Setting& current() const { return m_setting; }
    // Keeps the values for a later cancel.
    void open() { m_saved = m_setting; }
    void takeTextColor(const QColor& colour) { m_setting.strColor = colour; }
    void takeBandColor(const QColor& colour) { m_setting.backColor = colour; }
    // OK: the record with the dialog's text, size and speed list texts and slider value. The size
    // is n x 96 / DPI x the single factor, truncated, for the caption window's style sheet.
    S_Setting accept(const QString& content, const QString& sizeText, const QString& speedText, int transparency);
    // Cancel: the record as it was at opening.
    const S_Setting& cancel();

    // A colour button's sheet: the colour on a rounded square of 8 px.
    static QString colorButtonStyle(const QColor& colour);
    // The sheet before any choice: black, the radius 8 design pixels, for buttons of `selector`.
    QString initialColorButtonStyle(const QString& selector = QStringLiteral("QToolButton")) const;
    // "rgb(r,g,b)" in decimal.
    static QString rgbText(const QColor& colour);
    // A caption label's sheet: the text colour and size in points.
    static QString labelStyle(const S_Setting& setting);
    // The band's alpha for a transparency: 255 - transparency x 2.55, truncated.
    static int alphaFor(int transparency);
    // The scroll interval of a speed (1, 2, 3: 30, 20, 10 ms); any other keeps `current`.
    static int intervalForSpeed(int speed, int current);

private:
    Vorin::Common::ScreenRule m_rule;
    S_Setting m_setting;
    S_Setting m_saved;
};
