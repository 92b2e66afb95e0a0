#include "pluginstandins.h"

#include "document/t2allprovtaxmgr.h"
#include "forms/formregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

namespace {

typedef void (*Observer)(const char *call, const void *const *forms, int count);
typedef void (*SetObserver)(Observer);
typedef void (*SetMessage)(const char *);

// The observer is a plain function without a context argument, so the log is reached through this
// global; only the latest log created receives calls.
ProvincialCallLog *g_log = nullptr;

void observe(const char *call, const void *const *forms, int count)
{
    if (!g_log)
        return;
    ProvincialCall c;
    c.name = QString::fromLatin1(call);
    for (int i = 0; i < count; ++i)
        c.forms << forms[i];
    // Stored before onCall runs, so the callback already finds this call in calls.
    g_log->calls << c;
    if (g_log->onCall)
        g_log->onCall(c);
}

QFunctionPointer standInEntry(const char *name)
{
    // The library stays loaded when this QLibrary object goes, so the returned pointer remains
    // usable. It is null if the plug-in lacks the entry, which callers test.
    QLibrary library(T2AllProvTaxMgr::pluginPath(PROVINCE_ON));
    return library.resolve(name);
}

} // namespace

bool installPluginsWithStandIns(const QString &folder, const QString &standIns)
{
    const QDir bin(QCoreApplication::applicationDirPath());
    const QDir fakes(standIns);
    const QDir target(folder);
    for (const QString &name : bin.entryList({QStringLiteral("libRegionpack*.so")}, QDir::Files)) {
        const bool fake = fakes.exists(name);
        // QFile::copy does not overwrite, so a plug-in already present in the target makes this
        // fail.
        if (!QFile::copy((fake ? fakes : bin).filePath(name), target.filePath(name)))
            return false;
    }
    T2AllProvTaxMgr::setPluginFolder(folder);
    return true;
}

ProvincialCallLog::ProvincialCallLog()
{
    g_log = this;
    if (auto set = reinterpret_cast<SetObserver>(standInEntry("RecordingProvinceSetObserver")))
        set(observe);
}

ProvincialCallLog::~ProvincialCallLog()
{
    if (auto set = reinterpret_cast<SetObserver>(standInEntry("RecordingProvinceSetObserver")))
        set(nullptr);
    // Clears the text so that it does not carry over to the next log.
    setMessage(QString());
    g_log = nullptr;
}

void ProvincialCallLog::setMessage(const QString &text)
{
    if (auto set = reinterpret_cast<SetMessage>(standInEntry("RecordingProvinceSetMessage")))
        set(text.toLatin1().constData());
}

QStringList ProvincialCallLog::names() const
{
    QStringList list;
    for (const ProvincialCall &c : calls)
        list << c.name;
    return list;
}
