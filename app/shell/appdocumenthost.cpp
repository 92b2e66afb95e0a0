/*
 * Builds a DocumentHost of callbacks on the application's settings and the wait cursor, then
 * passes it to setDocumentHost in one go.
 */
#include "shell/appdocumenthost.h"

#include "document/documenthost.h"
#include "shell/tabwndapp.h"
#include "shell/waitcursor.h"

#include <QGuiApplication>

namespace {

// The callback holds a reference to app and returns a copy of the setting, so app has to outlive
// the installed host.
std::function<CString()> setting(TabWndApp &app, CString CT2AppConfig::*member)
{
    return [&app, member] { return app.config.*member; };
}

} // namespace

void installDocumentHost(TabWndApp &app)
{
    DocumentHost host;
    host.efileNumber = setting(app, &CT2AppConfig::BusinessEFileNum);
    host.preparerName = setting(app, &CT2AppConfig::BusinessName);
    host.representativeId = setting(app, &CT2AppConfig::RepID);
    host.softwareCode = setting(app, &CT2AppConfig::T2SoftwareCode);
    host.businessPhone = setting(app, &CT2AppConfig::BusinessPhone);
    host.businessAddr = setting(app, &CT2AppConfig::BusinessAddr);
    host.businessCity = setting(app, &CT2AppConfig::BusinessCity);
    host.businessProv = setting(app, &CT2AppConfig::BusinessProv);
    host.businessPostcode = setting(app, &CT2AppConfig::BusinessPostcode);
    // restoreOverrideCursor takes one entry off Qt's cursor stack, so calls with true and false
    // should come in pairs.
    host.setBusy = [](bool busy) {
        if (busy)
            SetWaitCursor();
        else
            QGuiApplication::restoreOverrideCursor();
    };
    setDocumentHost(host);
}
