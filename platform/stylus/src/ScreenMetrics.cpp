/*
 * Converts between window pixels and himetric units, with a pixels-per-inch value that comes from
 * a process-wide override when one is set, else from the primary screen, else 96 by 96. Each
 * override object puts back the value it found, so nested ones must end in reverse order of
 * creation.
 */
#include "platform/stylus/ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>
#include <limits>
#include <utility>

namespace Platform::Stylus {
namespace {
QSize s_forced;   // empty: the screen's own
} // namespace

PixelsPerInchOverride::PixelsPerInchOverride(QSize pixelsPerInch)
    : m_previous(std::exchange(s_forced, pixelsPerInch))
{
}

PixelsPerInchOverride::~PixelsPerInchOverride()
{
    s_forced = m_previous;
}

QSize screenPixelsPerInch()
{
    if (!s_forced.isEmpty())
        return s_forced;
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return QSize(96, 96);
    return QSize(qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY()));
}

int mulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    const qint64 product = qint64(number) * numerator;
    qint64 quotient = product / denominator;
    const qint64 remainder = product % denominator;
    // Rounds to the nearest whole number, halves away from zero: 2540 * 8 / 96 is 211 with
    // remainder 64, and since 128 >= 96 the result is 212.
    if (2 * std::llabs(remainder) >= std::llabs(qint64(denominator)))
        quotient += ((product < 0) != (denominator < 0)) ? -1 : 1;
    if (quotient > std::numeric_limits<int>::max() || quotient < std::numeric_limits<int>::min())
        return -1;
    return int(quotient);
}

int pixelsToHimetric(double pixels, int pixelsPerInch)
{
    return pixelsPerInch > 0 ? qRound(pixels * kHimetricPerInch / pixelsPerInch) : 0;
}

double himetricToPixels(double himetric, int pixelsPerInch)
{
    return himetric * pixelsPerInch / kHimetricPerInch;
}

} // namespace Platform::Stylus
