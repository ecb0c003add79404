#pragma once
// The font family and size combo boxes of the text format bars (the board's text editor toolbar,
// the tables tool's toolbar): they report the pointer entering and leaving, so that a bar can keep
// the text in editing while the list is used. Nothing else happens on entering and leaving.

#include "KetloCommonExport.h"

#include <QComboBox>

class KETLOCOMMON_EXPORT TextEditorComboBox : public QComboBox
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
