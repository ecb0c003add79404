#pragma once
// One answer choice of a classroom-response question: its 1-based place (its letter is the
// character Id + 64, "A" for 1), its text, whether it is the right answer and its points (edited
// in vote mode). A property record like KtQuestion.

#include <QObject>
#include <QString>

class KtOption : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Id READ Id WRITE setId)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(bool Check READ Check WRITE setCheck)
    Q_PROPERTY(double Point READ Point WRITE setPoint)

public:
    explicit KtOption(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE int Id() const { return m_id; }
    Q_INVOKABLE QString Text() const { return m_text; }
    Q_INVOKABLE bool Check() const { return m_check; }
    Q_INVOKABLE double Point() const { return m_point; }

    Q_INVOKABLE void setId(int id) { m_id = id; }
    Q_INVOKABLE void setText(const QString& text) { m_text = text; }
    Q_INVOKABLE void setCheck(bool check) { m_check = check; }
    Q_INVOKABLE void setPoint(double point) { m_point = point; }

private:
    int m_id = 0;
    QString m_text;
    bool m_check = false;
    double m_point = 0;
};
