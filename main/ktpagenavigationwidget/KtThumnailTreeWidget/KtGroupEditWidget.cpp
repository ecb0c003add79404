/*
 * Runs one group row around two switches: name editing, whose only state is the edit's read-only
 * flag, and check mode. Buttons, mouse events and the event filter on the name edit work the row,
 * and what happened goes out as signals. Every way of ending an edit passes through
 * setNameEditing(false), but only Return, Enter or a focus-out also reports the name.
 */
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtGroupEditWidget.h"

#include "core/ProgramFlags.h"
#include "utils/ScreenScale.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeConstants.h"

#include "KtGuiWidget/KtCheckBox.h"
#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtToolButton.h"
#include "CommonUtils.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

constexpr int kButtonIconSide = 22;   // single-scaled
constexpr int kCheckIndicatorSide = 20;   // single-scaled, not truncated

KtToolButton* iconButton(const char* svg, QWidget* parent)
{
    auto* button = new KtToolButton(parent);
    button->setIcon(QIcon(QLatin1String(svg)));
    button->set4KRectIconSize(kButtonIconSide, kButtonIconSide);
    button->setTransparentAndNoBorder();
    return button;
}

} // namespace

KtGroupEditWidget::KtGroupEditWidget(QPixmap expandedPixmap, QPixmap collapsedPixmap, QWidget* parent)
    : QWidget(parent)
    , m_expandedPixmap(std::move(expandedPixmap))
    , m_collapsedPixmap(std::move(collapsedPixmap))
{
    setObjectName(QLatin1String(PageTree::kGroupRowName));
    setLayoutDirection(rightToLeftFlag ? Qt::RightToLeft : Qt::LeftToRight);

    m_pCheckBox = new KtCheckBox(this);
    // Kept as a floating-point number so that the style sheet gets fractions too: a factor of 1.25
    // gives 25, and 1.33 gives 26.6.
    const double indicator = kCheckIndicatorSide * static_cast<double>(getScreenScaleFactor());
    m_pCheckBox->setStyleSheet(QString::fromLatin1(PageTree::kGroupCheckBoxStyle).arg(QString::number(indicator, 'g', 6)));

    m_pArrowLabel = new KtLabel(this);
    m_pArrowLabel->setPixmap(m_expandedPixmap);

    m_pNameEdit = new KtLineEdit(this);
    m_pNameEdit->installEventFilter(this);
    m_pNameEdit->setReadOnly(true);
    m_pNameEdit->setObjectName(QLatin1String(PageTree::kGroupNameEditName));
    // Clicks on the name reach the row, which toggles the group.
    m_pNameEdit->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Focus only through name editing: a focus-out reports the name, and a read-only name that
    // took the focus by itself (window activation, Tab) would report it at every dialog.
    m_pNameEdit->setFocusPolicy(Qt::NoFocus);

    m_pEditBtn = iconButton(PageTree::kEditGroupSvg, this);
    m_pDeleteBtn = iconButton(PageTree::kDeleteGroupSvg, this);

    auto* frame = new QFrame(this);
    frame->setObjectName(QLatin1String(PageTree::kGroupFrameName));
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* child : {static_cast<QWidget*>(m_pCheckBox), static_cast<QWidget*>(m_pArrowLabel),
                           static_cast<QWidget*>(m_pNameEdit), static_cast<QWidget*>(m_pEditBtn),
                           static_cast<QWidget*>(m_pDeleteBtn)})
        frameLayout->addWidget(child);
    m_pCheckBox->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 12, 0, 0);
    layout->addWidget(frame);

    connect(m_pEditBtn, &QToolButton::clicked, this, &KtGroupEditWidget::onEditBtnClicked);
    connect(m_pDeleteBtn, &QToolButton::clicked, this, &KtGroupEditWidget::onDeleteBtnClicked);
    // Signal to signal: a change made by setChecked or setCheckMode is reported just like a click.
    connect(m_pCheckBox, &QCheckBox::toggled, this, &KtGroupEditWidget::changeCheckedState);
}

void KtGroupEditWidget::showExpanded()
{
    m_pArrowLabel->setPixmap(m_expandedPixmap);
    m_bExpanded = true;
    setNameEditing(false);
}

void KtGroupEditWidget::showCollapsed()
{
    m_pArrowLabel->setPixmap(m_collapsedPixmap);
    m_bExpanded = false;
    setNameEditing(false);
}

void KtGroupEditWidget::setNameEditing(bool editing)
{
    if (editing) {
        m_pNameEdit->setReadOnly(false);
        m_pNameEdit->setStyleSheet(QLatin1String(PageTree::kNameEditingStyle));
        m_pNameEdit->selectAll();
        // The NoFocus policy bars only Tab and mouse focus, so this explicit call still works. The
        // focus-out that it makes possible later ends the edit.
        m_pNameEdit->setFocus(Qt::OtherFocusReason);
        Vorin::Common::CommonUtils::showTabTip();
    } else {
        // The focus is not cleared here, so a later focus-out still reaches eventFilter and
        // reports the name.
        m_pNameEdit->deselect();
        m_pNameEdit->setReadOnly(true);
        m_pNameEdit->setStyleSheet(QLatin1String(PageTree::kNameReadOnlyStyle));
        Vorin::Common::CommonUtils::closeTabTip();
    }
}

bool KtGroupEditWidget::isNameEditing() const
{
    return !m_pNameEdit->isReadOnly();
}

QString KtGroupEditWidget::groupName() const
{
    return m_pNameEdit->text();
}

void KtGroupEditWidget::setGroupName(const QString& name)
{
    m_pNameEdit->setText(name);
}

void KtGroupEditWidget::setCheckMode(bool checkMode, bool state)
{
    // Set before the check box changes, so a slot on changeCheckedState already sees the new mode.
    // That signal comes only when state differs from the box's current one.
    m_bCheckMode = checkMode;
    m_pCheckBox->setVisible(checkMode);
    m_pCheckBox->setChecked(state);
    m_pArrowLabel->setVisible(!checkMode);
    m_pEditBtn->setVisible(!checkMode);
    m_pDeleteBtn->setVisible(!checkMode);
}

bool KtGroupEditWidget::isChecked() const
{
    return m_pCheckBox->isChecked();
}

void KtGroupEditWidget::setChecked(bool checked)
{
    m_pCheckBox->setChecked(checked);
}

void KtGroupEditWidget::setDeleteEnabled(bool enabled)
{
    m_pDeleteBtn->setEnabled(enabled);
}

void KtGroupEditWidget::onEditBtnClicked()
{
    // The read-only flag is the opposite of editing, so passing it on flips the mode.
    setNameEditing(m_pNameEdit->isReadOnly());
}

void KtGroupEditWidget::onDeleteBtnClicked()
{
    // Editing ends first, so the touch keyboard is told to close before a receiver acts; no member
    // is used after the emit.
    setNameEditing(false);
    emit deleteGroup();
}

void KtGroupEditWidget::onGroupNameChanged()
{
    emit changeGroupName(m_pNameEdit->text());
}

bool KtGroupEditWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (qobject_cast<KtLineEdit*>(watched)) {
        const bool ends = event->type() == QEvent::FocusOut
            || (event->type() == QEvent::KeyPress
                && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return
                    || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter));
        if (ends) {
            // Read-only comes first, so isNameEditing is already false for receivers. Return
            // leaves the focus in the edit, so the same name can be reported again at the
            // focus-out, and receivers must accept repeats.
            setNameEditing(false);
            onGroupNameChanged();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void KtGroupEditWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_bCheckMode) {
        // The mouse button is not tested here, and the name edit lets its clicks through, so a
        // press on the name toggles the box as well.
        m_pCheckBox->toggle();
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton)
        m_bPressed = true;
    QWidget::mousePressEvent(event);
}

void KtGroupEditWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bCheckMode) {
        event->accept();
        return;
    }
    // Only a release after a left press counts. A double-click event does not set the flag, so a
    // double click emits clicked once, at its first release.
    if (event->button() == Qt::LeftButton && m_bPressed) {
        m_bPressed = false;
        // The base handler below still runs on this object, so a slot must not delete the row
        // directly.
        emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}

void KtGroupEditWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_bCheckMode) {
        // Qt sends the second of two quick presses as a double-click event; toggling here too
        // makes two quick clicks count as two.
        m_pCheckBox->toggle();
        event->accept();
        return;
    }
    event->ignore();
}
