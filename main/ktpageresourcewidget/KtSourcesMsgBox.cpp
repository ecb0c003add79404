#include "ktpageresourcewidget/KtSourcesMsgBox.h"

#include "KtGuiWidget/KtLineEdit.h"

#include <QPushButton>
#include <QVBoxLayout>

KtSourcesMsgBox::KtSourcesMsgBox(const QString& title, QWidget* parent)
    : QDialog(parent)
    , m_title(title)
    , m_nameEdit(new KtLineEdit(this))
    , m_okButton(new QPushButton(tr("OK"), this))
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_nameEdit);
    layout->addWidget(m_okButton);
    connect(m_okButton, &QPushButton::clicked, this, &KtSourcesMsgBox::on_btnOk_slot);
}

void KtSourcesMsgBox::on_btnOk_slot()
{
    const QString name = m_nameEdit->text();
    if (!name.isEmpty())
        emit signalCreateFile(name);
}
