#pragma once
// A classroom-response question: its text, type (single choice or true/false), mode (normal, with
// one right answer, or vote), its choices, the right answer's letter, the time limit and the
// points. A property record for meta-object clients: every field is a property with an invokable
// getter of its name and a setter "set" plus the name, no change signals. Whoever makes a question
// owns it; the choices the page-question panel adds are the question's children, so they go with
// it, also those dropped from its list later.

#include "voting/KtOption.h"

#include <QList>
#include <QObject>
#include <QString>

enum KtQuestionType : int { SingleChoice = 1, TrueFalse = 3 };
enum KtQuestionMode : int { Normal = 0, Vote = 3 };

class KtQuestion : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Id READ Id WRITE setId)
    Q_PROPERTY(int No READ No WRITE setNo)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(KtQuestionType Type READ Type WRITE setType)
    Q_PROPERTY(KtQuestionMode Mode READ Mode WRITE setMode)
    Q_PROPERTY(QList<KtOption*> LstOptions READ LstOptions WRITE setLstOptions)
    Q_PROPERTY(QString Answer READ Answer WRITE setAnswer)
    Q_PROPERTY(int Timer READ Timer WRITE setTimer)
    Q_PROPERTY(double Point READ Point WRITE setPoint)
    Q_PROPERTY(int FOption READ FOption WRITE setFOption)
    Q_PROPERTY(QString SCode READ SCode WRITE setSCode)
    Q_PROPERTY(QString SName READ SName WRITE setSName)

public:
    // Single choice, normal mode, no choices, no time limit and no points.
    explicit KtQuestion(QObject* parent = nullptr);

    Q_INVOKABLE QString Id() const { return m_id; }
    Q_INVOKABLE int No() const { return m_no; }
    Q_INVOKABLE QString Text() const { return m_text; }
    Q_INVOKABLE KtQuestionType Type() const { return m_type; }
    Q_INVOKABLE KtQuestionMode Mode() const { return m_mode; }
    Q_INVOKABLE QList<KtOption*> LstOptions() const { return m_options; }
    Q_INVOKABLE QString Answer() const { return m_answer; }
    Q_INVOKABLE int Timer() const { return m_timer; }
    Q_INVOKABLE double Point() const { return m_point; }
    Q_INVOKABLE int FOption() const { return m_fOption; }
    Q_INVOKABLE QString SCode() const { return m_sCode; }
    Q_INVOKABLE QString SName() const { return m_sName; }

    Q_INVOKABLE void setId(const QString& id) { m_id = id; }
    Q_INVOKABLE void setNo(int no) { m_no = no; }
    Q_INVOKABLE void setText(const QString& text) { m_text = text; }
    Q_INVOKABLE void setType(KtQuestionType type) { m_type = type; }
    Q_INVOKABLE void setMode(KtQuestionMode mode) { m_mode = mode; }
    Q_INVOKABLE void setLstOptions(const QList<KtOption*>& options) { m_options = options; }
    Q_INVOKABLE void setAnswer(const QString& answer) { m_answer = answer; }
    Q_INVOKABLE void setTimer(int timer) { m_timer = timer; }
    Q_INVOKABLE void setPoint(double point) { m_point = point; }
    Q_INVOKABLE void setFOption(int option) { m_fOption = option; }
    Q_INVOKABLE void setSCode(const QString& code) { m_sCode = code; }
    Q_INVOKABLE void setSName(const QString& name) { m_sName = name; }

private:
    QString m_id;
    int m_no = 0;
    QString m_text;
    KtQuestionType m_type = SingleChoice;
    KtQuestionMode m_mode = Normal;
    QList<KtOption*> m_options;
    QString m_answer;
    int m_timer = 0;
    double m_point = 0;
    int m_fOption = 0;
    QString m_sCode;
    QString m_sName;
};
