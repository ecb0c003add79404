#pragma once
// The first pen-tray model's page, "Halda1" under "Pentray": a drawing of the tray with one on/off
// switch per slot, saying which slots take part in pen-tray handling. The switches are the six
// "Pentray1" keys of Option.ini, which this page alone writes (on Save or Reset) and the server's
// pen-status forwarding and the board program read at every tray event. Nothing goes to a device.
// Created on the node's first press and kept by the settings window. GUI thread.

#include "hotkey/UIBase/ConfigPage.h"

#include <QGroupBox>
#include <QPixmap>

class QPushButton;
class SwitchControl;

class Tavrotray1Widget : public QGroupBox, public ConfigPage
{
    Q_OBJECT

public:
    // The slots in the order of the keys (and of the members).
    enum Slot { PenBlack, PenRed, PenGreen, PenBlue, Pointer, Eraser, SlotCount };

    explicit Tavrotray1Widget(QWidget* parent = nullptr);
    ~Tavrotray1Widget() override;

    // Sets the switches from Option.ini (a missing key is on). Each set marks the page modified.
    void loadSettings();
    SwitchControl* slotSwitch(Slot slot) const { return m_switches[slot]; }

    // Writes the six switches. A file that cannot be written is said in a message box, and the
    // page stays modified (Save enabled).
    void save() override;
    void retranslateUI() override;
    // Enables Save exactly while modified.
    void setModified(bool modified) override;

signals:
    // Kept for the settings window's connection; never emitted: Save follows setModified.
    void modificationChanged();

public slots:
    void scStateChanged(bool on);
    // All six on, then saved at once.
    void on_btnReset_clicked();
    void on_btnSave_clicked();
    // The tray drawing, shown from the next paint.
    void setImage(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeSwitches();

    SwitchControl* m_switches[SlotCount] = {};
    QPushButton* btnReset = nullptr;
    QPushButton* btnSave = nullptr;
    QPixmap m_picture;
};
