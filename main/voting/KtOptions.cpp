/*
 * Builds one choice row and turns each reported change of its box into a single signal. The box's
 * stateChanged reaches checkStateChanged, which reads the letter at that moment; setCheckedQuietly
 * cuts this link for the length of its own change.
 */
#include "voting/KtOptions.h"

#include "KtGuiWidget/KtCheckBox.h"
#include "KtGuiWidget/KtComboBox.h"
#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtTextEdit.h"

#include <QBoxLayout>

KtOptions::KtOptions(QWidget* parent) : QWidget(parent)
{
    m_pLetter = new KtLabel(this);
    m_pLetter->setFont(QFont(QStringLiteral("Arial"), 16, 75));
    m_pCheck = new KtCheckBox(this);
    m_pPoints = new KtComboBox(this);
    m_pPoints->addItems({QStringLiteral("-250"), QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("10"),
                         QStringLiteral("20"), QStringLiteral("250")});
    m_pPoints->setEditable(true);
    m_pText = new KtTextEdit(this);
    m_pText->setFixedHeight(40);
    m_pText->setCurrentFont(QFont(QStringLiteral("Arial"), 12));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 3, 0, 3);
    layout->addWidget(m_pCheck);
    layout->addWidget(m_pLetter);
    layout->addWidget(m_pText);
    layout->addWidget(m_pPoints);
    connect(m_pCheck, &QCheckBox::stateChanged, this, &KtOptions::checkStateChanged);
}

QString KtOptions::letter() const
{
    return m_pLetter->text();
}

void KtOptions::setLetter(const QString& letter)
{
    m_pLetter->setText(letter);
}

void KtOptions::setVoteMode(bool vote)
{
    // A box that is already clear does not change state, so it reports nothing here.
    if (vote)
        m_pCheck->setChecked(false);
    m_pCheck->setVisible(!vote);
    m_pPoints->setVisible(vote);
}

void KtOptions::setCheckedQuietly(bool checked)
{
    // Just the row's own link is cut; other receivers of the box's signal still hear the change.
    // It must be restored below, or later clicks would go unreported.
    disconnect(m_pCheck, &QCheckBox::stateChanged, this, &KtOptions::checkStateChanged);
    m_pCheck->setChecked(checked);
    connect(m_pCheck, &QCheckBox::stateChanged, this, &KtOptions::checkStateChanged);
}

void KtOptions::checkStateChanged(int state)
{
    emit sendCheck(state == Qt::Checked ? letter() : QStringLiteral("false"));
}
