#pragma once
// An older frameless dialog base of the kit: an inner background widget and a title label styled
// by the application style sheet through their object names ("KtSaveRecordingWidget",
// "KtSaveRecordingWidget_Title"). Part of the kit's interface; no screen of the board program
// builds one. GUI thread only.

#include <QDialog>

class QBoxLayout;

class KtBaseDialog : public QDialog
{
    Q_OBJECT

public:
    // 400 x 200 (not scaled), in the middle of the primary screen's available area.
    explicit KtBaseDialog(QWidget* parent = nullptr);
    ~KtBaseDialog() override;

    // Makes the title label (at the inner widget's top-left, its width by `height`) and a close
    // button that rejects the dialog, and returns a row that holds the close button at its right
    // end; the caller puts the row in a layout, which then owns it.
    QBoxLayout* getTitleLayout(const QString& title, int height);

    QWidget* innerWidget() const { return m_pInnerWidget; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_pInnerWidget;
};
