#pragma once
// The line edit of the tool programs: every press toggles the touch keyboard, then places the
// cursor; the press stays ignored, so the parent widget receives it too.

#include <QLineEdit>

class KtLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit KtLineEdit(QWidget* parent = nullptr);
    KtLineEdit(const QString& text, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
