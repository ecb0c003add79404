#pragma once
// The hidden "Virtual Mouse" page, the coordinate monitor of the coordinate-receiver frame. Least
// form: an empty page that keeps what the controller gives it (its log's lines among it); the rest
// is logged as not built yet.
// TODO(#75): the page.

#include "hotkey/UIBase/ConfigPage.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class IWBVirtualMouseWidget : public QWidget, public ConfigPage
{
    Q_OBJECT

public:
    explicit IWBVirtualMouseWidget(QWidget* parent = nullptr);
    ~IWBVirtualMouseWidget() override;

    // The three check boxes: show coordinates, show moves, show cover.
    bool showCoordinates() const { return m_showCoordinates; }
    bool showMoves() const { return m_showMoves; }
    bool showCover() const { return m_showCover; }
    // Sets the three at once and tells onShowOptionChanged() when one changed.
    void setShowOptions(bool coordinates, bool moves, bool cover);
    bool isDeviceConnected() const { return m_connected; }
    // The coordinate log's lines, oldest first.
    const QStringList& logLines() const { return m_lines; }

public slots:
    // Shows the frame's state and forgets the page's live touch points.
    void handleMyDeviceConnectionChanged(bool connected);
    // A new line of the coordinate log; an empty text appends nothing.
    void appendText(const QString& text);

signals:
    void onShowOptionChanged();

private:
    bool m_showCoordinates = true;
    bool m_showMoves = false;
    bool m_showCover = true;
    bool m_connected = false;
    QStringList m_lines;
};
