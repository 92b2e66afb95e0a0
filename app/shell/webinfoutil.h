#ifndef WEBINFOUTIL_H
#define WEBINFOUTIL_H

#include "core/cstring.h"

#include <QString>
#include <QUrl>

// The page at path on the maker's web server (https on the host, and
// optional port, of the setting QuorvinWebServer); an empty URL when the
// setting is no plain host.
QUrl makerServerUrl(const QString &path);

// Asks the information page of the maker's web server (the host of the
// setting QuorvinWebServer) for one word.
class CWebInfoUtil
{
public:
    virtual ~CWebInfoUtil();

    enum { STATUS_NOT_A_NUMBER = -1, STATUS_FAILED = -100 };

    // Posts kw1 and kw2 (UTF-8) and returns the status the page answers
    // with; for a status of 199 to 201 out takes the word that follows it
    // (at most 255 characters), otherwise out is left as it was. A request
    // that cannot be made or gets no answer gives STATUS_FAILED.
    int queryInfo(const char *keyword1, const char *keyword2, CString &out);

    // The status and word of a reply text.
    static int parseReply(const QString &reply, QString &word);
};

#endif
