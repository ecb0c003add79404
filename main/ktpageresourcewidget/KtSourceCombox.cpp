#include "ktpageresourcewidget/KtSourceCombox.h"

#include "KtGuiWidget/KtListWidget.h"

#include <QHBoxLayout>
#include <QToolButton>

KtSourceCombox::KtSourceCombox(const QStringList& items, QWidget* parent)
    : KtLineEdit(parent)
    , m_dropButton(new QToolButton(this))
    , m_popupList(new KtListWidget(nullptr))
{
    setReadOnly(true);
    m_popupList->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    addItems(items);
    setText(items.isEmpty() ? QStringLiteral("NULL") : items.first());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(m_dropButton);
    connect(m_dropButton, &QToolButton::clicked, this, &KtSourceCombox::onfindBtnClicked);
    connect(m_popupList, &QListWidget::itemClicked, this, &KtSourceCombox::onItemClicked);
}

KtSourceCombox::~KtSourceCombox()
{
    delete m_popupList;
}

void KtSourceCombox::addItems(const QStringList& items)
{
    for (const QString& text : items) {
        auto* row = new QListWidgetItem(text, m_popupList);
        row->setTextAlignment(Qt::AlignCenter);
    }
}

void KtSourceCombox::onfindBtnClicked()
{
    m_popupList->move(mapToGlobal(QPoint(0, height())));
    m_popupList->setVisible(!m_popupList->isVisible());
}

void KtSourceCombox::onItemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    setText(item->text());
    m_currentIndex = m_popupList->currentRow();
    m_popupList->hide();
    emit switchItem_signal();
}
