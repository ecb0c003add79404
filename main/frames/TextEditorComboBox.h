#pragma once
// The font family and size combo boxes of the text editor toolbar: they report the pointer
// entering and leaving, so that the toolbar keeps the text in editing while the list is used.

#include <QComboBox>

class TextEditorComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TextEditorComboBox(QWidget* parent = nullptr);

signals:
    void mouseEntered();
    void mouseLeaved();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
