#pragma once
// The camera window's eraser popup: the pixel eraser or clearing every mark. Made in the pixel
// eraser's state. A child of the camera window, which places and shows it.

#include "widget/KtFadesWidget.h"

#include <QString>

class KtSvgToolButton;

class KtClearPanel : public KtFadesWidget
{
    Q_OBJECT

public:
    static constexpr int kDesignWidth = 150;
    static constexpr int kDesignHeight = 135;

    explicit KtClearPanel(QWidget* parent);

    KtSvgToolButton* pixelEraserButton() const { return m_pPixelButton; }
    KtSvgToolButton* clearButton() const { return m_pClearButton; }
    QString title() const { return m_title; }

signals:
    void pixelEraser();
    void clearEraser();

public slots:
    void onPixelBtn();
    void onClearBtn();

private:
    void setTitleText(const QString& title);

    KtSvgToolButton* m_pPixelButton = nullptr;
    KtSvgToolButton* m_pClearButton = nullptr;
    QString m_title;
};
