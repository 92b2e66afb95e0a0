/*
 * Turns a password into a text that can be stored, and back. protect tries the keyring first and
 * stores only a reference to the entry; if that fails, it seals the password with a key read from,
 * or newly written to, the key file. The prefix of the stored text tells unprotect which way to go
 * back, and a text without a prefix is taken as the password itself. The keyring is opened once,
 * on first need, and then kept.
 */
#include "shell/passwordvault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// These prefixes are part of the stored data: if one changes, unprotect takes older protected
// texts for plain passwords.
const char kKeyringPrefix[] = "qvk1:";
const char kSealedPrefix[] = "qva1:";
const char kKeyFileName[] = "._pwkey";
constexpr int kKeySize = 32;
// Nonce and tag sizes fix the layout of sealed data, 28 bytes in front of the ciphertext; changing
// either makes existing data unreadable.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

// Frees the context on every early return of seal and unseal; OpenSSL accepts a null pointer
// there.
struct CipherCtx
{
    CipherCtx() : ctx(EVP_CIPHER_CTX_new()) {}
    ~CipherCtx() { EVP_CIPHER_CTX_free(ctx); }
    EVP_CIPHER_CTX *ctx;
};

// nonce | tag | ciphertext; the setting name is bound as associated data.
bool seal(const QByteArray &key, const QByteArray &aad, const QByteArray &plain, QByteArray &out)
{
    // A fresh nonce for each call, because GCM loses its protection when a nonce is used twice
    // with the same key.
    QByteArray nonce(kNonceSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce.data()), kNonceSize) != 1)
        return false;
    CipherCtx c;
    if (!c.ctx)
        return false;
    QByteArray cipher(plain.size() + kTagSize, '\0');
    int len = 0;
    int total = 0;
    auto *uc = reinterpret_cast<unsigned char *>(cipher.data());
    // The order matters: choose the cipher, set the nonce length, then give key and nonce. The
    // update with a null output feeds the associated data, which must come before the plaintext.
    if (EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                              reinterpret_cast<const unsigned char *>(nonce.constData()))
               != 1
        || EVP_EncryptUpdate(c.ctx, nullptr, &len, reinterpret_cast<const unsigned char *>(aad.constData()),
                             aad.size())
               != 1
        || EVP_EncryptUpdate(c.ctx, uc, &len, reinterpret_cast<const unsigned char *>(plain.constData()),
                             plain.size())
               != 1)
        return false;
    total = len;
    if (EVP_EncryptFinal_ex(c.ctx, uc + total, &len) != 1)
        return false;
    total += len;
    QByteArray tag(kTagSize, '\0');
    // The tag exists only after the final step.
    if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) != 1)
        return false;
    cipher.truncate(total);
    // A password of 3 bytes gives 12 + 16 + 3 = 31 bytes, which protect then turns into 44 Base64
    // characters.
    out = nonce + tag + cipher;
    return true;
}

bool unseal(const QByteArray &key, const QByteArray &aad, const QByteArray &sealed, QByteArray &plain)
{
    // Exactly 28 bytes is allowed and means an empty ciphertext.
    if (sealed.size() < kNonceSize + kTagSize)
        return false;
    const QByteArray nonce = sealed.left(kNonceSize);
    QByteArray tag = sealed.mid(kNonceSize, kTagSize);
    const QByteArray cipher = sealed.mid(kNonceSize + kTagSize);
    CipherCtx c;
    if (!c.ctx)
        return false;
    QByteArray out(cipher.size() + kTagSize, '\0');
    auto *uc = reinterpret_cast<unsigned char *>(out.data());
    int len = 0;
    int total = 0;
    if (EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                              reinterpret_cast<const unsigned char *>(nonce.constData()))
               != 1
        || EVP_DecryptUpdate(c.ctx, nullptr, &len, reinterpret_cast<const unsigned char *>(aad.constData()),
                             aad.size())
               != 1
        || EVP_DecryptUpdate(c.ctx, uc, &len, reinterpret_cast<const unsigned char *>(cipher.constData()),
                             cipher.size())
               != 1)
        return false;
    total = len;
    // The final step compares the tag, so it must be set before. A wrong key, a changed byte or
    // another setting name makes it fail, and plain is assigned only after it has passed.
    if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1
        || EVP_DecryptFinal_ex(c.ctx, uc + total, &len) != 1)
        return false;
    total += len;
    out.truncate(total);
    plain = out;
    return true;
}

#ifdef Q_OS_UNIX
bool readKeyFile(const QString &path, QByteArray &key)
{
    const QByteArray native = QFile::encodeName(path);
    // O_NOFOLLOW refuses a symbolic link as the last part of the path. The checks below use the
    // open descriptor, so they concern the very file that is read.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
              && st.st_size == kKeySize;
    // Narrows a file that group or others can access: 0644 & 077 is 044, so the mode becomes 0600.
    // If that fails, the key is not used.
    if (ok && (st.st_mode & 077))
        ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    char buf[kKeySize];
    if (ok)
        ok = ::read(fd, buf, kKeySize) == kKeySize;
    ::close(fd);
    if (ok)
        key = QByteArray(buf, kKeySize);
    // A plain memset on a buffer that is not read again could be optimised away.
    OPENSSL_cleanse(buf, sizeof buf);
    return ok;
}

// Written beside the target and renamed over it, mode 0600 from the start.
bool writeKeyFile(const QString &path, const QByteArray &key)
{
    const QByteArray target = QFile::encodeName(path);
    // A temporary file left by an interrupted run is removed first, as O_EXCL would refuse the
    // existing name.
    const QByteArray temp = target + ".new";
    ::unlink(temp.constData());
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    // fsync comes before the rename, so that a crash cannot leave the target name on a file whose
    // bytes never reached the disk.
    bool ok = ::write(fd, key.constData(), key.size()) == key.size() && ::fsync(fd) == 0;
    // close stands first in the expression, so the descriptor is closed even when the write
    // failed.
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = ::rename(temp.constData(), target.constData()) == 0;
    if (!ok)
        ::unlink(temp.constData());
    return ok;
}
#else
bool readKeyFile(const QString &path, QByteArray &key)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() != kKeySize)
        return false;
    key = f.read(kKeySize);
    return key.size() == kKeySize;
}

bool writeKeyFile(const QString &path, const QByteArray &key)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const bool ok = f.write(key) == key.size();
    f.close();
    // Buffered data may be written only by close, so the error is checked once more after it.
    return ok && f.error() == QFileDevice::NoError;
}
#endif

} // namespace

CSecretStore::~CSecretStore() = default;

CPasswordVault::CPasswordVault(const QString &keyFolder)
    : m_keyFolder(keyFolder)
{
}

CPasswordVault::~CPasswordVault() = default;

void CPasswordVault::setKeyring(std::unique_ptr<CSecretStore> keyring)
{
    m_keyring = std::move(keyring);
    // Set for a null keyring too; otherwise keyring() would open the desktop's one after all.
    m_keyringChosen = true;
}

CSecretStore *CPasswordVault::keyring()
{
    if (!m_keyringChosen) {
        // The key folder serves as the keyring's profile and is read only here, so setKeyFolder
        // must come before the first use to affect it.
        m_keyring = createDesktopKeyring(m_keyFolder);
        m_keyringChosen = true;
    }
    return m_keyring.get();
}

// Looks at the prefix only; it does not tell whether the text can still be unsealed.
bool CPasswordVault::isProtectedForm(const QString &stored)
{
    return stored.startsWith(QLatin1String(kKeyringPrefix)) || stored.startsWith(QLatin1String(kSealedPrefix));
}

QString CPasswordVault::keyFilePath() const
{
    return QDir(m_keyFolder).filePath(QString::fromLatin1(kKeyFileName));
}

bool CPasswordVault::loadOrCreateKey(QByteArray &key, bool create)
{
    const QString path = keyFilePath();
    if (readKeyFile(path, key))
        return true;
    // unprotect passes false, so that reading a password never replaces the key file; only protect
    // may create a key.
    if (!create)
        return false;
    // A missing or damaged key file: what it sealed cannot be read any more.
    QByteArray fresh(kKeySize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(fresh.data()), kKeySize) != 1)
        return false;
    if (!QDir().mkpath(m_keyFolder) || !writeKeyFile(path, fresh))
        return false;
    key = fresh;
    return true;
}

bool CPasswordVault::protect(const QString &setting, const QString &clear, QString &stored)
{
    stored.clear();
    if (clear.isEmpty())
        return true;
    // No keyring and a failed store are treated alike: both go on to the key file.
    if (CSecretStore *store = keyring(); store && store->store(setting, clear)) {
        // Only the name is kept, so the setting "mail" gives "qvk1:mail" and the password stays in
        // the keyring.
        stored = QLatin1String(kKeyringPrefix) + setting;
        return true;
    }
    QByteArray key;
    QByteArray sealed;
    if (!loadOrCreateKey(key, true) || !seal(key, setting.toUtf8(), clear.toUtf8(), sealed))
        return false;
    stored = QLatin1String(kSealedPrefix) + QString::fromLatin1(sealed.toBase64());
    return true;
}

CPasswordVault::ReadResult CPasswordVault::unprotect(const QString &setting, const QString &stored, QString &clear)
{
    clear.clear();
    if (stored.startsWith(QLatin1String(kKeyringPrefix))) {
        // sizeof counts the closing null character: 6 - 1 = 5 characters to skip. The name comes
        // from the stored text, not from setting.
        const QString name = stored.mid(int(sizeof(kKeyringPrefix)) - 1);
        if (CSecretStore *store = keyring(); store && store->lookup(name, clear))
            return ReadProtected;
        // Drops anything a failed lookup may have written.
        clear.clear();
        return ReadFailed;
    }
    if (stored.startsWith(QLatin1String(kSealedPrefix))) {
        const QByteArray sealed = QByteArray::fromBase64(stored.mid(int(sizeof(kSealedPrefix)) - 1).toLatin1());
        QByteArray key;
        QByteArray plain;
        // The setting name must equal the one given to protect, as it is part of what the tag
        // covers; a sealed text moved to another setting gives ReadFailed.
        if (!loadOrCreateKey(key, false) || !unseal(key, setting.toUtf8(), sealed, plain))
            return ReadFailed;
        clear = QString::fromUtf8(plain);
        return ReadProtected;
    }
    // An empty stored text ends here too and gives an empty password with ReadPlain.
    clear = stored;
    return ReadPlain;
}
