/*
 * Lays out the play settings in a frameless dialog and holds them twice: in the fields being
 * edited and in a copy of the values accepted last. OK checks the fields, corrects the range
 * against the page count, moves the navigator to the first page of the range, updates the copy,
 * emits the signal and closes. Closing copies the accepted loop, interval and end page back into
 * the fields. The stored page range is written to the fields by refreshPageRange().
 */
#include "ktplaypagewidget/KtPagePlaySettingsFormsWidget.h"

#include "core/IApplication.h"
#include "core/IPages.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtWidget.h"

#include "KtGuiWidget/KtCheckBox.h"
#include "KtGuiWidget/KtComboBox.h"
#include "KtGuiWidget/KtGridLayout.h"
#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QBoxLayout>
#include <QCloseEvent>

namespace {

KtLabel* settingLabel(const QString& text)
{
    auto* label = new KtLabel(text);
    label->setFont(KtFont("Arial", 9, 50, false));
    label->setColor(QStringLiteral("white"), QStringLiteral("transparent"));
    return label;
}

IPages* navigatorOf(IApplication* app)
{
    return app ? app->getPages() : nullptr;
}

} // namespace

KtPagePlaySettingsFormsWidget::KtPagePlaySettingsFormsWidget(IApplication* app, QWidget* parent)
    : KtFadesWidget(parent)
    , m_pApp(app)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::WindowModal);

    m_pLoopBox = new KtCheckBox;
    m_pLoopBox->setFixedSize(scaledWidth(30), scaledHeight(30));
    m_pIntervalBox = new KtComboBox;
    m_pIntervalBox->setFocusPolicy(Qt::NoFocus);
    m_pIntervalBox->setFont(KtFont("Arial", 9, 50, false));
    for (int i = 1; i <= 9; ++i)
        m_pIntervalBox->addItem(QString::number(i));
    m_pIntervalBox->setFixedWidth(scaledWidth(45));
    m_pIntervalBox->setEditable(true);
    // Index 2 is the entry "3", the value m_strAcceptedInterval starts with. The two must agree,
    // or closing without OK would change the interval shown.
    m_pIntervalBox->setCurrentIndex(2);
    m_pFromEdit = new KtLineEdit;
    m_pToEdit = new KtLineEdit;
    for (KtLineEdit* edit : {m_pFromEdit, m_pToEdit}) {
        edit->setFixedSize(scaledWidth(35), scaledHeight(25));
        edit->setMaxLength(2);
    }
    KtToolButton* ok = createToolButton(QStringLiteral(":/svg/images/svg/pageplay/yes.png"), 60, 15);
    KtToolButton* cancel = createToolButton(QStringLiteral(":/svg/images/svg/pageplay/no.png"), 60, 15);
    connect(ok, &QToolButton::clicked, this, &KtPagePlaySettingsFormsWidget::on_ok_slot);
    connect(cancel, &QToolButton::clicked, this, &KtPagePlaySettingsFormsWidget::on_cancel_slot);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addStretch(1);

    auto* grid = new KtGridLayout;
    grid->setSpacing(0);
    grid->set4KContentsMargins(50, 0, 60, 0);
    grid->setAlignment(Qt::AlignCenter);
    // The even rows are empty and share the free height in the parts 1, 1, 1, 2 and 1, so the gap
    // above the buttons is twice as large as the others.
    grid->setRowStretch(0, 1);
    grid->addWidget(settingLabel(tr("Loop")), 1, 0);
    grid->addWidget(m_pLoopBox, 1, 1);
    grid->setRowStretch(2, 1);
    grid->addWidget(settingLabel(tr("Interval")), 3, 0);
    grid->addWidget(m_pIntervalBox, 3, 1);
    grid->setRowStretch(4, 1);
    grid->addWidget(settingLabel(tr("Page")), 5, 0);
    grid->addWidget(m_pFromEdit, 5, 1);
    grid->addWidget(settingLabel(QStringLiteral("       ~")), 5, 2);
    grid->addWidget(m_pToEdit, 5, 3);
    grid->setRowStretch(6, 2);
    grid->addLayout(buttons, 7, 0, 1, 4);
    grid->setRowStretch(8, 1);

    auto* column = new QVBoxLayout;
    column->addLayout(getTitleLayout());
    column->addSpacing(scaledSingle(10));
    column->addLayout(grid);
    // The controls were created without a parent; installing the layout makes the main widget
    // their parent and owner.
    getMainWidget()->setLayout(column);
    setTitle(tr("Play Setting"));
    setTitleAlignment(Qt::AlignCenter);
}

bool KtPagePlaySettingsFormsWidget::isPageNumber(const QString& text)
{
    // The whole text has to match: "7" and "12" pass, while an empty field, "123" and "-1" fail.
    // "0" passes too, so the from page is compared with the page count separately in on_ok_slot().
    m_pageNumber.setPattern(QStringLiteral("[0-9]{1,2}"));
    return m_pageNumber.exactMatch(text);
}

void KtPagePlaySettingsFormsWidget::refreshPageRange()
{
    // Zero means that no end page is known yet. Without a navigator it stays zero, and the next
    // call tries again.
    if (m_nToPage != 0) {
        m_pFromEdit->setText(QString::number(m_nFromPage));
        m_pToEdit->setText(QString::number(m_nToPage));
    } else if (IPages* navigator = navigatorOf(m_pApp)) {
        m_nToPage = navigator->pageCount();
        m_pFromEdit->setText(QString::number(m_nFromPage));
        m_pToEdit->setText(QString::number(m_nToPage));
    }
    // A close without OK then brings back the end page filled in here, not an earlier one.
    m_strAcceptedToPage = m_pToEdit->text();
}

void KtPagePlaySettingsFormsWidget::on_ok_slot()
{
    if (!isPageNumber(m_pFromEdit->text()))
        return;
    m_nFromPage = m_pFromEdit->text().toInt();
    if (!isPageNumber(m_pToEdit->text()))
        return;
    // The interval box is editable: only the offered intervals, 1 to 9 seconds, are taken.
    bool isNumber = false;
    const int interval = m_pIntervalBox->currentText().toInt(&isNumber, 10);
    if (!isNumber || interval < 1 || interval > 9)
        return;
    m_nToPage = m_pToEdit->text().toInt();
    if (IPages* navigator = navigatorOf(m_pApp)) {
        const int count = navigator->pageCount();
        // A from page outside the document goes back to 1, not to the nearest page, while a to
        // page that is too high becomes the last one. With 10 pages, 12 to 15 turns into 1 to 10.
        if (m_nFromPage > count || m_nFromPage < 1) {
            m_nFromPage = 1;
            m_pFromEdit->setText(QStringLiteral("1"));
        }
        // The fields count pages from 1, the navigator from 0: page 3 is index 2.
        navigator->setCurrentPage(m_nFromPage - 1);
        if (m_nToPage > count) {
            m_nToPage = count;
            m_pToEdit->setText(QString::number(count));
        }
    }
    // The copy has to be updated before close(), because closeEvent() writes it back into the
    // fields; otherwise the older settings would reappear there.
    m_bAcceptedLoop = m_pLoopBox->isChecked();
    m_strAcceptedInterval = m_pIntervalBox->currentText();
    m_strAcceptedToPage = m_pToEdit->text();
    // The page fields are read again because the correction above may have rewritten them.
    emit on_changeparams_signal(m_pLoopBox->isChecked(), interval, m_pFromEdit->text().toInt(nullptr, 10),
                                m_pToEdit->text().toInt(nullptr, 10));
    close();
}

void KtPagePlaySettingsFormsWidget::on_cancel_slot()
{
    close();
    restoreAccepted();
}

void KtPagePlaySettingsFormsWidget::closeEvent(QCloseEvent* event)
{
    restoreAccepted();
    KtFadesWidget::closeEvent(event);
}

void KtPagePlaySettingsFormsWidget::restoreAccepted()
{
    m_pLoopBox->setChecked(m_bAcceptedLoop);
    m_pIntervalBox->setCurrentText(m_strAcceptedInterval);
    m_pToEdit->setText(m_strAcceptedToPage);
}
