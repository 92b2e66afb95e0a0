#ifndef JSONOBJECTWRAPPER_H
#define JSONOBJECTWRAPPER_H

#include <QJsonObject>
#include <QString>

// One JSON object of a web service's reply or request. Results: 0, or 99 for
// a text that is not JSON or a key that is not there.
class JsonObjectWrapper
{
public:
    // A JSON value that is not an object leaves the object empty (result 0).
    int parse(const QString &text);

    bool contains(const char *key) const;
    // A value that is not a string gives an empty text (result 0).
    int getString(const char *key, QString &out) const;
    // Only a whole number in the int range counts; anything else is 99 and
    // leaves out as it was.
    int getInt(const char *key, int &out) const;

    void setString(const char *key, const QString &value);
    // Compact JSON text.
    void toJsonString(QString &out) const;

private:
    QJsonObject m_object;
};

#endif
