/*
 * Reads a settings file line by line and writes each value through the pointer registered under
 * its key. A derived class fills the two maps before readConfigFile, which applies the lines,
 * derives the platform code and then calls the afterReadConfigFile hook. Keys that are not in the
 * file keep their current values.
 */
#include "util/appconfig.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

// Lines are taken in pieces of this many characters; each piece is a line.
constexpr int kMaxLine = 511;

template <typename T>
T *findNoCase(const std::map<std::string, T *> &settings, const QString &key)
{
    // The map is ordered with regard to case, so its own find() cannot serve here; the scan
    // returns the first match in map order.
    for (const auto &entry : settings) {
        if (QString::fromUtf8(entry.first.c_str()).compare(key, Qt::CaseInsensitive) == 0)
            return entry.second;
    }
    return nullptr;
}

int platformCode(const QString &name)
{
    if (name.compare(QLatin1String("mac"), Qt::CaseInsensitive) == 0)
        return 2;
    if (name.compare(QLatin1String("linux"), Qt::CaseInsensitive) == 0)
        return 1;
    return 0;
}

} // namespace

CAppConfig::CAppConfig()
    : m_platform(0)
{
    m_strSettings["Platform"] = &m_strPlatform;
}

CAppConfig::~CAppConfig() = default;

bool CAppConfig::readConfigFile(const char *latin1Path)
{
    return readConfigFile(latin1Path ? QString::fromLatin1(latin1Path) : QString());
}

bool CAppConfig::readConfigFile(const QString &path)
{
    bool read = false;
    QFile file(path);
    if (!file.fileName().isEmpty() && file.open(QIODevice::ReadOnly)) {
        QTextStream in(&file);
        in.setAutoDetectUnicode(true);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            // The at == 0 test passes an empty line through once. A line of 600 characters gives
            // pieces of 511 and 89, and the second is dropped unless it holds its own '='.
            for (int at = 0; at == 0 || at < line.length(); at += kMaxLine)
                applyLine(line.mid(at, kMaxLine));
        }
        read = in.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
        file.close();
    }
    // Must follow the lines, since one of them may set Platform; an unknown or empty name gives 0.
    m_platform = platformCode(m_strPlatform.m_str);
    afterReadConfigFile();
    return read;
}

void CAppConfig::applyLine(const QString &line)
{
    // Only the first '=' splits, so "a = b=c" gives the value "b=c".
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return;
    const QString key = line.left(eq).trimmed();
    const QString value = line.mid(eq + 1).trimmed();
    if (CString *text = findNoCase(m_strSettings, key)) {
        text->m_str = value;
        return;
    }
    if (bool *flag = findNoCase(m_boolSettings, key)) {
        // A value outside both word lists leaves the flag as it was.
        for (const char *yes : {"true", "yes", "1"}) {
            if (value.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0)
                *flag = true;
        }
        for (const char *no : {"false", "no", "0"}) {
            if (value.compare(QLatin1String(no), Qt::CaseInsensitive) == 0)
                *flag = false;
        }
    }
}

void CAppConfig::afterReadConfigFile() {}

void CAppConfig::privAutoCheckOSType() { m_platform = 0; }

void CAppConfig::setStringValIfNotSet(CString &value, const char *latin1Default)
{
    if (value.IsEmpty())
        value = latin1Default;
}

void formatWinDocPathToMacPath(CString &out, const CString &, const char *, int)
{
    out.m_str += QDir::homePath() + QLatin1String("/Documents");
}
