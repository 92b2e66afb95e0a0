#ifndef PASSWORDVAULT_H
#define PASSWORDVAULT_H

#include <QByteArray>
#include <QString>

#include <memory>

// A per-user credential store that keeps a secret under a setting name.
class CSecretStore
{
public:
    virtual ~CSecretStore();
    virtual bool store(const QString &setting, const QString &secret) = 0;
    virtual bool lookup(const QString &setting, QString &secret) = 0;
};

// The desktop keyring through the Secret Service; null when the program is
// built without it.
std::unique_ptr<CSecretStore> createDesktopKeyring(const QString &profile);

// Turns passwords into the text kept in the settings table and back. The
// keyring is used when it answers; otherwise the password is sealed with
// AES-256-GCM under a random per-user key in a 0600 file of the key folder.
class CPasswordVault
{
public:
    enum ReadResult {
        ReadPlain,     // not in protected form: the stored text is the password
        ReadProtected, // unsealed
        ReadFailed     // protected, but the key or keyring entry is gone
    };

    explicit CPasswordVault(const QString &keyFolder = QString());
    ~CPasswordVault();

    void setKeyFolder(const QString &keyFolder) { m_keyFolder = keyFolder; }
    // Replaces the desktop keyring, which is otherwise opened on first use;
    // null leaves only the key file.
    void setKeyring(std::unique_ptr<CSecretStore> keyring);

    static bool isProtectedForm(const QString &stored);

    // stored gets the protected text; false (stored empty) when neither the
    // keyring nor the key file can be used. An empty password stays empty.
    bool protect(const QString &setting, const QString &clear, QString &stored);
    ReadResult unprotect(const QString &setting, const QString &stored, QString &clear);

    QString keyFilePath() const;

private:
    bool loadOrCreateKey(QByteArray &key, bool create);
    CSecretStore *keyring();

    QString m_keyFolder;
    std::unique_ptr<CSecretStore> m_keyring;
    bool m_keyringChosen = false;
};

#endif
