#pragma once
// One choice row of the page-question panel: the right-answer box, the letter, the choice's text
// and its points (shown in vote mode). Ticking the box reports the row's letter, clearing it
// reports "false".

#include <QWidget>

class KtCheckBox;
class KtComboBox;
class KtLabel;
class KtTextEdit;

class KtOptions : public QWidget
{
    Q_OBJECT

public:
    explicit KtOptions(QWidget* parent = nullptr);

    QString letter() const;
    void setLetter(const QString& letter);
    KtCheckBox* checkBox() const { return m_pCheck; }
    KtComboBox* pointsList() const { return m_pPoints; }
    KtTextEdit* textEdit() const { return m_pText; }
    // Vote mode: the box cleared (reported as any clearing is) and hidden, the points list shown;
    // otherwise the box shown and the points list hidden.
    void setVoteMode(bool vote);
    // Ticks or clears the box without the row reporting it.
    void setCheckedQuietly(bool checked);

signals:
    // The row's letter when its box was ticked, "false" when it was cleared.
    void sendCheck(QString letterOrFalse);

private slots:
    void checkStateChanged(int state);

private:
    KtLabel* m_pLetter = nullptr;
    KtCheckBox* m_pCheck = nullptr;
    KtComboBox* m_pPoints = nullptr;
    KtTextEdit* m_pText = nullptr;
};
