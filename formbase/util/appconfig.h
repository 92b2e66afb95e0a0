#ifndef APPCONFIG_H
#define APPCONFIG_H

#include "formbase_global.h"
#include "core/cstring.h"

#include <QString>

#include <map>
#include <string>

// Reads "key = value" lines into settings that a subclass registers by
// pointing a key at one of its members. Keys match without regard to case.
class FORMBASE_EXPORT CAppConfig
{
public:
    CAppConfig();
    virtual ~CAppConfig();

    // The maps point into this object, so a copy would write into the original.
    CAppConfig(const CAppConfig &) = delete;
    CAppConfig &operator=(const CAppConfig &) = delete;

    // Applies the file's lines over the current values, then sets the
    // platform code and calls afterReadConfigFile, also when the file
    // cannot be read. Returns whether the file was read.
    bool readConfigFile(const char *latin1Path);
    // The same for a path of any characters (a home folder's name need not
    // be Latin-1).
    bool readConfigFile(const QString &path);
    virtual void afterReadConfigFile();

    bool isPlatformWindows() const { return m_platform == 0; }
    void privAutoCheckOSType();

    // Fills value with the default only when it is empty.
    static void setStringValIfNotSet(CString &value, const char *latin1Default);

    std::map<std::string, CString *> m_strSettings;
    std::map<std::string, bool *> m_boolSettings;
    int m_platform; // 0 Windows, 1 Linux, 2 Mac
    CString m_strPlatform;

private:
    void applyLine(const QString &line);
};

// Appends the user's home folder and "/Documents" to out.
FORMBASE_EXPORT void formatWinDocPathToMacPath(CString &out, const CString &unused, const char *unused2, int unused3);

#endif
