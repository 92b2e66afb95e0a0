#ifndef SIGVAULTACCOUNTCHECK_H
#define SIGVAULTACCOUNTCHECK_H

#include <QString>

// The preferences' "Check points": asks the document-signing service whether
// the typed e-mail and password are an account and shows its points and
// subscription. One per preferences dialog, which may send three checks.
class SigvaultAccountCheck
{
public:
    static constexpr int kMaxChecks = 3;

    void check(const QString &email, const QString &password);
    int checksSent() const { return m_sent; }

private:
    int m_sent = 0;
};

#endif
