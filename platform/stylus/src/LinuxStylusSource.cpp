/*
 * Connects each packet sink to one window through an input filter, and gives the process a single
 * source that can be replaced.
 */
#include "LinuxStylusSource.h"

#include "StylusInputFilter.h"
#include "StylusLog.h"

#include "platform/ProcessWide.h"

#include <QWidget>

Q_LOGGING_CATEGORY(lcStylus, "kt.platform.stylus", QtInfoMsg)

namespace Platform::Stylus {
namespace {
using Sources = ProcessWide<IStylusSource, LinuxStylusSource>;
} // namespace

IStylusSource& stylusSource()
{
    return Sources::get();
}

void setStylusSource(IStylusSource* source)
{
    Sources::replace(source);
}

Status LinuxStylusSource::attach(WindowHandle window, IStylusPacketSink* sink)
{
    // A sink has one filter at most, so the old one goes first, even when the new window turns out
    // not to exist.
    detach(sink);
    QWidget* widget = window ? QWidget::find(WId(window)) : nullptr;
    if (!widget)
        return Status::fail(QStringLiteral("Could not take pen and touch input from window %1: this program has no such window.")
                                .arg(window));
    // Every filter is given the same stylus id counter.
    m_filters.insert(sink, new StylusInputFilter(widget, sink, &m_nextStylusId));
    return Status::ok();
}

void LinuxStylusSource::detach(IStylusPacketSink* sink)
{
    // Null for an unknown sink or a filter already destroyed; neither needs disarming.
    const QPointer<StylusInputFilter> filter = m_filters.take(sink);
    if (filter)
        filter->disarm();
}

} // namespace Platform::Stylus
