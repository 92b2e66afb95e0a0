/*
 * Keeps one JSON object in memory, filled either by parse from a text or key by key with
 * setString, and read back through typed getters or as compact text. The getters report a missing
 * key by their result and leave the output alone.
 */
#include "shell/jsonobjectwrapper.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <climits>

int JsonObjectWrapper::parse(const QString &text)
{
    // Emptied first, so that a failed parse leaves no keys of the previous text.
    m_object = QJsonObject();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return 99;
    m_object = doc.object();
    return 0;
}

bool JsonObjectWrapper::contains(const char *key) const
{
    return m_object.contains(QLatin1String(key));
}

int JsonObjectWrapper::getString(const char *key, QString &out) const
{
    const auto it = m_object.constFind(QLatin1String(key));
    if (it == m_object.constEnd())
        return 99;
    out = it->isString() ? it->toString() : QString();
    return 0;
}

int JsonObjectWrapper::getInt(const char *key, int &out) const
{
    const auto it = m_object.constFind(QLatin1String(key));
    if (it == m_object.constEnd() || !it->isDouble())
        return 99;
    const double v = it->toDouble();
    // The range is checked before the cast, which is undefined for a double that int cannot hold.
    // 3.0 passes; 3.5 and 2147483648 give 99.
    if (!std::isfinite(v) || v != std::floor(v) || v < double(INT_MIN) || v > double(INT_MAX))
        return 99;
    out = int(v);
    return 0;
}

void JsonObjectWrapper::setString(const char *key, const QString &value)
{
    m_object.insert(QLatin1String(key), value);
}

void JsonObjectWrapper::toJsonString(QString &out) const
{
    out = QString::fromUtf8(QJsonDocument(m_object).toJson(QJsonDocument::Compact));
}
