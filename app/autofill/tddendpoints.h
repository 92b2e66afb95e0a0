#ifndef TDDENDPOINTS_H
#define TDDENDPOINTS_H

#include <QString>

// Where the auto-fill requests go. The hosts are the settings of the current
// mode; a test may redirect them to loopback stand-ins, but only while the
// program is in test mode (MODEDEBUG), so a production run always talks to
// the CRA and the maker.
namespace TddEndpoints {

// Empty texts restore the settings; takes effect only in test mode.
void setTestHosts(const QString &serviceHost, const QString &signInHost, const QString &noaHost);

QString serviceHost();
QString signInHost();
// "https://" host path release name.
QString serviceUrl(const QString &release);
QString noaConversionUrl();

} // namespace TddEndpoints

#endif
