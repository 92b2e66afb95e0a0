#ifndef PLUGINSTANDINS_H
#define PLUGINSTANDINS_H

#include <QString>
#include <QStringList>

#include <functional>

// Fills folder with the build's provincial plug-ins, each one found in
// standIns taking the place of the real one, and makes every return of the
// process load its plug-ins from there. False when a copy fails.
bool installPluginsWithStandIns(const QString &folder, const QString &standIns);

// What the recording stand-in for Ontario's plug-in tells: the name of each
// pass or check asked of it and the forms it was handed, in order.
struct ProvincialCall {
    QString name;
    QList<const void *> forms;
};

// Connects to the recording stand-in (loaded from the plug-in folder) for
// its lifetime; each call is appended to calls and passed to onCall.
class ProvincialCallLog
{
public:
    ProvincialCallLog();
    ~ProvincialCallLog();
    ProvincialCallLog(const ProvincialCallLog &) = delete;
    ProvincialCallLog &operator=(const ProvincialCallLog &) = delete;

    // The message the stand-in's checks append after their call name.
    void setMessage(const QString &text);
    QStringList names() const;

    QList<ProvincialCall> calls;
    std::function<void(const ProvincialCall &)> onCall;
};

#endif
