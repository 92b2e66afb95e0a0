#ifndef FILINGDIALOGHELPERS_H
#define FILINGDIALOGHELPERS_H

#include "core/cstring.h"

#include <QString>

class CT2AppConfig;
class QTextBrowser;
class QWidget;

// The maker's page that explains how to get a Web Access Code.
extern const char kMakerWacPage[];

// The endpoints the program uses when no setting names others, production
// mode.
const CT2AppConfig &productionEndpoints();

// Whether a result dialog's title names the service's host: when it is
// not the production one (case ignored).
bool namesTestHost(const QString &host, const CString &productionHost);

// "CIFlog.txt" or, for the result file, "CIFresult.txt" in the run folder.
QString cifLogFile(bool resultFile);

// A browser for the program's own texts: links open outside, selectable.
void prepareLinkBrowser(QTextBrowser *browser);

// The settings' EFILER number and password when both are set; otherwise
// tells the user where to enter them and returns false.
bool efilerCredentials(QWidget *parent, QString &user, QString &password);

// The typed Web Access Code without surrounding blanks; when none is left,
// tells the user and returns false.
bool typedWebAccessCode(QWidget *parent, const QString &typed, QString &code);

#endif
