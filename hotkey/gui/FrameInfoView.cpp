/*
 * Builds the widgets of an information page and fills them on request. The constructor lays the
 * disconnected panel, the connected heading and the table one below the other in the page's
 * layout, and showConnected() decides which of them are seen. Captions and values are matched to
 * rows by index, so the order of the lists given to setTexts() and setValues() is the order on
 * screen.
 */
#include "hotkey/gui/FrameInfoView.h"

#include "hotkey/UIBase/DeviceNotice.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kInfoRowIndent = 60;
constexpr int kInfoCaptionWidth = 140;

// The selector with a leading dot matches QFrame itself and not classes derived from it, such as
// QLabel.
void addInfoSeparator(QVBoxLayout* layout, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral(".QFrame{color:rgb(100,100,100);}"));
    layout->addWidget(line);
}

} // namespace

// The page must not have a layout yet, as this one installs its own. The widgets belong to the
// page and the view keeps plain pointers, so it must not be used after the page has deleted them.
// Nothing is hidden here: the page has to call showConnected() before it is first seen.
FrameInfoView::FrameInfoView(QDialog* page, int rowCount, const Look& look)
{
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* main = new QVBoxLayout(page);
    if (look.zeroMargins)
        main->setContentsMargins(0, 0, 0, 0);

    disconnectedWidget = new QWidget(page);
    if (look.expandingPanels)
        disconnectedWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* disconnectedColumn = new QVBoxLayout(disconnectedWidget);
    auto* disconnectedRow = new QHBoxLayout;
    disconnectedLabel = new QLabel(disconnectedWidget);
    disconnectedRow->addStretch();
    disconnectedRow->addWidget(disconnectedLabel);
    disconnectedRow->addStretch();
    disconnectedColumn->addLayout(disconnectedRow);
    notice = new DeviceNotice(DeviceNotice::Device::TouchFrame, disconnectedWidget);
    disconnectedColumn->addWidget(notice);
    disconnectedColumn->addStretch();
    main->addWidget(disconnectedWidget);

    auto* connectedRow = new QHBoxLayout;
    connectedLabel = new QLabel(page);
    connectedRow->addStretch();
    connectedRow->addWidget(connectedLabel);
    connectedRow->addStretch();
    main->addLayout(connectedRow);

    infoWidget = new QWidget(page);
    if (look.expandingPanels)
        infoWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    infoWidget->resize(look.infoSize);
    auto* info = new QVBoxLayout(infoWidget);
    addInfoSeparator(info, infoWidget);
    auto* headingRow = new QHBoxLayout;
    headingRow->addSpacing(kInfoRowIndent);
    titleLabel = new QLabel(infoWidget);
    headingRow->addWidget(titleLabel);
    info->addLayout(headingRow);
    addInfoSeparator(info, infoWidget);
    // One separator follows each row, after the two around the heading: two rows give four lines.
    for (int row = 0; row < rowCount; ++row) {
        auto* line = new QHBoxLayout;
        line->addSpacing(kInfoRowIndent);
        auto* caption = new QLabel(infoWidget);
        caption->setFixedWidth(kInfoCaptionWidth);
        auto* value = new QLineEdit(infoWidget);
        // Read-only rather than disabled, so a value can still be selected and copied.
        value->setReadOnly(true);
        value->setStyleSheet(QStringLiteral(".QLineEdit{background-color:transparent;border:none;}"));
        line->addWidget(caption);
        line->addWidget(value);
        info->addLayout(line);
        addInfoSeparator(info, infoWidget);
        // Both lists grow together, which keeps a caption and its value at the same index.
        captions << caption;
        valueFields << value;
    }
    info->addStretch();
    main->addWidget(infoWidget);
}

// The notice is told the state as well as being hidden with its panel.
void FrameInfoView::showConnected(bool connected)
{
    disconnectedWidget->setVisible(!connected);
    notice->setDevicePresent(connected);
    connectedLabel->setVisible(connected);
    infoWidget->setVisible(connected);
}

// Stops at the shorter list: surplus texts are ignored, and rows without one keep their caption.
void FrameInfoView::setTexts(const QString& disconnected, const QString& connected, const QString& heading,
                             const QStringList& captionTexts)
{
    disconnectedLabel->setText(disconnected);
    connectedLabel->setText(connected);
    titleLabel->setText(heading);
    for (int row = 0; row < captions.size() && row < captionTexts.size(); ++row)
        captions[row]->setText(captionTexts.at(row));
}

// Goes through all rows, and value() gives an empty text past the end of the list. Two values for
// seven rows therefore blank the last five instead of leaving old ones there.
void FrameInfoView::setValues(const QStringList& values)
{
    for (int row = 0; row < valueFields.size(); ++row)
        valueFields[row]->setText(values.value(row));
}

// Read back from the fields, so it returns what the page holds now, one text per row.
QStringList FrameInfoView::values() const
{
    QStringList texts;
    for (const QLineEdit* field : valueFields)
        texts << field->text();
    return texts;
}
