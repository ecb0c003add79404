/*
 * Stacks a caller-supplied tool button over a caption and adds two hidden corner badges. The
 * setters pass straight to the button or the caption, with the caption's text and colour going
 * through m_captionText. Several of them write the same button property, so the last call wins.
 */
#include "widget/KtTextButtonBase.h"

#include "widget/UiKitConstants.h"
#include "widget/KtStyleSheets.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Made after the laid-out children, so that a shown badge stacks above the inner button.
QToolButton* createTextBadge(QWidget* parent)
{
    auto* badge = new QToolButton(parent);
    badge->setWindowFlag(Qt::WindowStaysOnTopHint);
    // A badge starts both hidden and without size, so it needs a size as well as show() to be
    // seen.
    badge->setFixedSize(0, 0);
    badge->move(43, 0);
    badge->hide();
    return badge;
}

} // namespace

KtTextButtonBase::KtTextButtonBase(QToolButton* button, QWidget* parent)
    : QWidget(parent)
    , m_button(button)
    , m_caption(new QLabel)
    , m_layout(new QVBoxLayout)
    , m_addBadge(nullptr)
    , m_deleteBadge(nullptr)
    , m_captionText(m_caption)
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_button->setContentsMargins(0, 0, 0, 0);
    m_caption->setFixedSize(0, 0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // Equal stretch factors share spare height evenly, as far as the fixed sizes allow.
    m_layout->addWidget(m_button, 32);
    m_layout->addWidget(m_caption, 32);
    setLayout(m_layout);
    m_addBadge = createTextBadge(this);
    m_deleteBadge = createTextBadge(this);
}

void KtTextButtonBase::setTextVisible(bool visible)
{
    m_caption->setVisible(visible);
}

void KtTextButtonBase::setButtonStyleSheet(const QString& styleSheet)
{
    m_button->setStyleSheet(styleSheet);
}

void KtTextButtonBase::setIcon(const QIcon& icon)
{
    m_button->setIcon(icon);
}

void KtTextButtonBase::setIconSize(const QSize& size)
{
    m_button->setIconSize(size);
    // Also overrides an earlier setButtonFixedSize; call that one afterwards for a button larger
    // than its icon.
    m_button->setFixedSize(size);
}

void KtTextButtonBase::setButtonFixedSize(const QSize& size)
{
    m_button->setFixedSize(size);
}

void KtTextButtonBase::setText(const QString& text)
{
    m_captionText.setText(text);
}

void KtTextButtonBase::setTextFont(const QFont& font)
{
    m_caption->setFont(font);
}

void KtTextButtonBase::setTextColor(const QString& colour)
{
    m_captionText.setTextColor(colour);
}

void KtTextButtonBase::setEnabledImage(bool enabled, const QString& imagePath)
{
    // Replaces the button's whole style sheet, including one set through setButtonStyleSheet. When
    // disabling, imagePath is ignored, so the caller has to pass the picture again to enable the
    // button.
    m_button->setStyleSheet(enabled ? backgroundPictureStyle(imagePath)
                                    : backgroundPictureStyle(QLatin1String(UiKit::kDisabledBackgroundPng)));
    m_button->setEnabled(enabled);
}
