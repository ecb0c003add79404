#pragma once
// The view of the touch frames' information pages: a "disconnected" panel with the sentence of what
// to plug in, or a "connected" heading above a table of caption and value rows between separator
// lines. The pages give it their texts (each in its own translation context), fonts and sizes. Its
// widgets are children of the page.

#include <QFont>
#include <QSize>
#include <QStringList>
#include <QVector>

class DeviceNotice;
class QDialog;
class QLabel;
class QLineEdit;
class QWidget;

class FrameInfoView
{
public:
    struct Look
    {
        bool expandingPanels = false;   // the two panels' size policies Expanding
        bool zeroMargins = false;       // the page's layout without margins
        QSize infoSize{460, 260};       // the information panel's first size
    };

    FrameInfoView(QDialog* page, int rowCount, const Look& look);

    // The connected view (the heading and the rows) or the disconnected one.
    void showConnected(bool connected);
    void setTexts(const QString& disconnected, const QString& connected, const QString& heading,
                  const QStringList& captions);
    // One value per row, in row order.
    void setValues(const QStringList& values);
    QStringList values() const;

    QWidget* disconnectedWidget = nullptr;
    QLabel* disconnectedLabel = nullptr;
    DeviceNotice* notice = nullptr;   // retranslated by the page
    QLabel* connectedLabel = nullptr;
    QWidget* infoWidget = nullptr;
    QLabel* titleLabel = nullptr;
    QVector<QLabel*> captions;
    QVector<QLineEdit*> valueFields;
};
