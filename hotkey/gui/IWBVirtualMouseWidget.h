#pragma once
// The hidden "Virtual Mouse" page, the coordinate monitor of the touch frames: a live log of the
// touch points the settings window writes to it, the choice of which kinds of lines it writes,
// and the coordinate receiver's mouse function (on, off) and mode (mouse, multi-touch). It saves
// nothing.

#include "hotkey/UIBase/ConfigPage.h"

#include <QMap>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <memory>

class VrIWBCoordReceiver;
namespace Ui {
class IWBVirtualMouseWidget;
}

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
    // Sets the three boxes at once; each one that changes tells onShowOptionChanged().
    void setShowOptions(bool coordinates, bool moves, bool cover);
    bool isDeviceConnected() const { return m_connected; }
    // The coordinate log's lines, oldest first.
    const QStringList& logLines() const { return m_lines; }
    Ui::IWBVirtualMouseWidget* form() const { return m_ui.get(); }

signals:
    void onShowOptionChanged();

private slots:
    void on_btnClear_clicked();
    void on_btnClose_clicked();
    void on_btnOpen_clicked();
    void on_ckbCoord_toggled(bool checked);
    void on_ckbCover_toggled(bool checked);
    void on_ckbMove_toggled(bool checked);
    void on_btnSwitchMouse_clicked();
    void on_btnSwitchMultiTouch_clicked();

public slots:
    // Shows the frame's state and, when it went away, forgets the page's live touch points.
    void handleMyDeviceConnectionChanged(bool bConnected);
    // A touch report of the coordinate receiver, `length` bytes: its point records logged as
    // Down and Up lines. Nothing past `length` (nor past byte 61) is read.
    void handleMyDeviceReceiveData(uchar* data, uint length);
    // A new line of the coordinate log; an empty text appends nothing.
    void appendText(const QString& msgText);

private:
    std::unique_ptr<Ui::IWBVirtualMouseWidget> m_ui;
    VrIWBCoordReceiver* m_receiver = nullptr;
    // Touch ids down, with whether their first report after the press is still to come.
    QMap<int, bool> m_contacts;
    QMap<int, QPoint> m_positions;
    int m_lineNumber = 1;
    bool m_showCoordinates = true;
    bool m_showMoves = false;
    bool m_showCover = true;
    bool m_connected = false;
    QStringList m_lines;
};
