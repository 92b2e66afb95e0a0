/*
 * Keeps one process-wide set of callbacks that starts out unset and is swapped whole; callers read
 * it through a const reference.
 */
#include "document/documenthost.h"

namespace {

DocumentHost &host()
{
    static DocumentHost instance;
    return instance;
}

} // namespace

DocumentHost setDocumentHost(const DocumentHost &next)
{
    DocumentHost previous = host();
    host() = next;
    return previous;
}

const DocumentHost &documentHost()
{
    return host();
}

CString hostText(const std::function<CString()> &setting)
{
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    return setting ? setting() : CString();
}

DocumentBusyScope::DocumentBusyScope()
{
    if (host().setBusy)
        host().setBusy(true);
}

DocumentBusyScope::~DocumentBusyScope()
{
    if (host().setBusy)
        host().setBusy(false);
}
