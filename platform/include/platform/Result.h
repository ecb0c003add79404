#pragma once
// The value of an operation on outside input (a file, a packet, a setting, a peer), or the
// sentence that says why there is none. Crosses module boundaries in place of a bare bool.

#include <QString>

#include <optional>
#include <utility>

template <typename T>
class Result
{
public:
    static Result ok(T value) { Result r; r.m_value = std::move(value); return r; }
    static Result fail(QString message) { Result r; r.m_error = std::move(message); return r; }

    bool isOk() const { return m_value.has_value(); }
    explicit operator bool() const { return isOk(); }

    const T& value() const& { return *m_value; }
    T&& value() && { return std::move(*m_value); }
    T valueOr(T fallback) const { return m_value ? *m_value : std::move(fallback); }
    // Empty when the operation succeeded.
    const QString& error() const { return m_error; }

private:
    Result() = default;
    std::optional<T> m_value;
    QString m_error;
};

template <>
class Result<void>
{
public:
    static Result ok() { return Result(true, QString()); }
    static Result fail(QString message) { return Result(false, std::move(message)); }

    bool isOk() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const QString& error() const { return m_error; }

private:
    Result(bool ok, QString error) : m_ok(ok), m_error(std::move(error)) {}
    bool m_ok;
    QString m_error;
};

using Status = Result<void>;
