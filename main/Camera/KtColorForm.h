#pragma once
// The camera window's pen colour popup: four colour buttons (black, red, green, blue) in one
// row; the chosen one wears a white frame and its colour becomes the annotation pen's. Black is
// chosen when it is made. A child of the camera window, which places and shows it.

#include "widget/KtFadesWidget.h"

#include <QColor>
#include <QIcon>
#include <QList>

class QToolButton;

class KtColorForm : public KtFadesWidget
{
    Q_OBJECT

public:
    // The design size the camera window opens it at.
    static constexpr int kDesignWidth = 180;
    static constexpr int kDesignHeight = 114;

    explicit KtColorForm(QWidget* parent);

    // Frames the button of color (its alpha ignored) as chosen, emitting nothing; a colour that is
    // not offered leaves every button unchosen.
    void setCurrentColor(const QColor& color);
    QToolButton* createColorButton(QIcon icon, QString toolTip, QString colorName);

    const QList<QColor>& colors() const { return m_colors; }
    const QList<QToolButton*>& buttons() const { return m_buttons; }

signals:
    void changePenColor(QColor color);

public slots:
    void onColorBtnClicked();

private:
    QList<QColor> m_colors;
    QList<QToolButton*> m_buttons;
    QWidget* m_pGridPanel = nullptr;
};
