#pragma once
// One student of a class roster: an ID, first and last name, group and response-unit (device)
// number. A property record for meta-object clients: each field is a property with an invokable
// getter of its name and a setter "set" plus the name, no change signals. Made without a parent;
// whoever makes it deletes it (a class room only points to its students).

#include <QDateTime>
#include <QObject>
#include <QString>

class KtStudent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Id READ Id WRITE setId)
    Q_PROPERTY(QString FirstName READ FirstName WRITE setFirstName)
    Q_PROPERTY(QString LastName READ LastName WRITE setLastName)
    Q_PROPERTY(int GroupNo READ GroupNo WRITE setGroupNo)
    Q_PROPERTY(int DeviceNo READ DeviceNo WRITE setDeviceNo)
    Q_PROPERTY(QDateTime LoginTime READ LoginTime WRITE setLoginTime)
    Q_PROPERTY(QString Misc READ Misc WRITE setMisc)

public:
    KtStudent() = default;

    Q_INVOKABLE QString Id() const { return m_id; }
    Q_INVOKABLE QString FirstName() const { return m_firstName; }
    Q_INVOKABLE QString LastName() const { return m_lastName; }
    Q_INVOKABLE int GroupNo() const { return m_groupNo; }
    Q_INVOKABLE int DeviceNo() const { return m_deviceNo; }
    // Not stored in the roster file; the roster editor never sets it.
    Q_INVOKABLE QDateTime LoginTime() const { return m_loginTime; }
    // Not stored in the roster file; the roster editor never sets it.
    Q_INVOKABLE QString Misc() const { return m_misc; }

    Q_INVOKABLE void setId(const QString& id) { m_id = id; }
    Q_INVOKABLE void setFirstName(const QString& txt) { m_firstName = txt; }
    Q_INVOKABLE void setLastName(const QString& txt) { m_lastName = txt; }
    Q_INVOKABLE void setGroupNo(int g) { m_groupNo = g; }
    Q_INVOKABLE void setDeviceNo(int d) { m_deviceNo = d; }
    Q_INVOKABLE void setLoginTime(const QDateTime& t) { m_loginTime = t; }
    Q_INVOKABLE void setMisc(const QString& misc) { m_misc = misc; }

private:
    QString m_id;
    QString m_firstName;
    QString m_lastName;
    int m_groupNo = 1;
    int m_deviceNo = 1;
    QDateTime m_loginTime;
    QString m_misc;
};
