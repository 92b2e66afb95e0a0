/*
 * Checks how a password is turned into storable text and back, either through a keyring or sealed
 * with a key file in a folder. Each test protects a value, looks at the stored text (prefix
 * `qva1:` for sealed, `qvk1:` for kept in the keyring) and reads it back with unprotect, whose
 * result tells protected, plain and failed apart. Reads mostly go through a second vault on the
 * same folder, so what they need must have reached the disk. The folder is made anew around each
 * test, so no key file carries over.
 */
#include "shell/passwordvault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Stands in for the desktop keyring; it may refuse to answer.
class FakeKeyring : public CSecretStore
{
public:
    // With `answers` false every call is refused. The map belongs to the test and must outlive the
    // vault that holds this object, so tests declare it first.
    explicit FakeKeyring(bool answers, QMap<QString, QString> *items) : m_answers(answers), m_items(items) {}
    bool store(const QString &setting, const QString &secret) override
    {
        if (!m_answers)
            return false;
        (*m_items)[setting] = secret;
        return true;
    }
    // A silent keyring and a missing entry both give false, and `secret` is then left untouched.
    bool lookup(const QString &setting, QString &secret) override
    {
        if (!m_answers || !m_items->contains(setting))
            return false;
        secret = m_items->value(setting);
        return true;
    }

private:
    bool m_answers;
    QMap<QString, QString> *m_items;
};

} // namespace

class TestPasswordVault : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sealedRoundTrip_data();
    void sealedRoundTrip();
    void keyFileIsPrivate();
    void damagedOrForeign_data();
    void damagedOrForeign();
    void plainTextIsTakenAsIs();
    void keyringChosenWhenItAnswers();
    void keyringEntryGone();
    void damagedKeyFileReplaced();
    void noSecretServiceFallsBackToKeyFile();

private:
    // Every call gives a new vault on the current test's folder, with no keyring set, so that it
    // has to use the key file.
    std::unique_ptr<CPasswordVault> aesVault();
    QTemporaryDir *m_dir = nullptr;
};

// Qt Test runs this before each test function and each data row, and cleanup() after it even when
// a check failed.
void TestPasswordVault::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
}

void TestPasswordVault::cleanup()
{
    delete m_dir;
}

std::unique_ptr<CPasswordVault> TestPasswordVault::aesVault()
{
    auto v = std::make_unique<CPasswordVault>(m_dir->path());
    v->setKeyring(nullptr);
    return v;
}

void TestPasswordVault::sealedRoundTrip_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("ascii") << "Pa55word!";
    QTest::newRow("blanks kept") << "  spaced  ";
    // Characters and bytes differ in number here: 7 characters make 9 bytes in UTF-8. The escapes
    // keep the text independent of the source file's encoding.
    QTest::newRow("accents") << QString::fromUtf8("d\xc3\xa9j\xc3\xa0-vu");
    QTest::newRow("long") << QString(300, 'x');
    QTest::newRow("empty") << "";
}

void TestPasswordVault::sealedRoundTrip()
{
    QFETCH(QString, password);
    auto vault = aesVault();
    QString stored;
    QVERIFY(vault->protect("BusinessEFilePassword", password, stored));
    // An empty password stays an empty string with no prefix, and protect still reports success.
    // The row must end here: every string contains the empty string, so the `contains` check below
    // would fail.
    if (password.isEmpty()) {
        QVERIFY(stored.isEmpty());
        return;
    }
    QVERIFY(stored.startsWith("qva1:"));
    QVERIFY(CPasswordVault::isProtectedForm(stored));
    QVERIFY(!stored.contains(password));
    QString again;
    vault->protect("BusinessEFilePassword", password, again);
    QVERIFY2(again != stored, "a fresh nonce each time");

    // A different vault object does the reading, so the key has to come from the file.
    QString clear;
    QCOMPARE(aesVault()->unprotect("BusinessEFilePassword", stored, clear), CPasswordVault::ReadProtected);
    QCOMPARE(clear, password);
}

void TestPasswordVault::keyFileIsPrivate()
{
    auto vault = aesVault();
    QString stored;
    QVERIFY(vault->protect("SigvaultPswd", "secret", stored));
    const QFileInfo key(vault->keyFilePath());
    QVERIFY(key.isFile());
    QCOMPARE(key.size(), qint64(32));
    // Masks out read and write for the owner; whatever bit remains, such as ReadOther, fails the
    // comparison.
    QCOMPARE(key.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
             QFile::Permissions());

    // Opened up by someone else: tightened again before use.
    QFile::setPermissions(key.filePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    QString clear;
    QCOMPARE(aesVault()->unprotect("SigvaultPswd", stored, clear), CPasswordVault::ReadProtected);
    // A new QFileInfo is needed, because `key` may still hold the permissions it cached earlier.
    QVERIFY(!(QFileInfo(key.filePath()).permissions() & QFile::ReadOther));
}

void TestPasswordVault::damagedOrForeign_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("other setting name") << "name";
    QTest::newRow("flipped byte") << "flip";
    QTest::newRow("cut short") << "cut";
    QTest::newRow("key file gone") << "nokey";
    QTest::newRow("another key") << "otherkey";
}

void TestPasswordVault::damagedOrForeign()
{
    QFETCH(QString, change);
    auto vault = aesVault();
    QString stored;
    QVERIFY(vault->protect("SigvaultPswd", "top-secret", stored));
    QString setting = "SigvaultPswd";
    if (change == "name") {
        // The text itself is intact, but it was sealed under another setting, so swapping two
        // stored values must not work.
        setting = "BusinessEFilePassword";
    } else if (change == "flip" || change == "cut") {
        // Skips the 5 characters of `qva1:` to reach the raw bytes. The prefix is put back
        // afterwards, so the value is still taken for a sealed one and fails on its content.
        QByteArray raw = QByteArray::fromBase64(stored.mid(5).toLatin1());
        if (change == "flip")
            raw[raw.size() - 1] = char(raw[raw.size() - 1] ^ 1);
        else
            raw.truncate(20);
        stored = "qva1:" + QString::fromLatin1(raw.toBase64());
    } else if (change == "nokey") {
        QVERIFY(QFile::remove(vault->keyFilePath()));
    } else {
        // With the old key file gone, protecting an unrelated value makes the vault write a new
        // key, one that did not seal `stored`.
        QVERIFY(QFile::remove(vault->keyFilePath()));
        QString other;
        QVERIFY(vault->protect("X", "y", other));
    }
    // Starts non-empty so that the last check proves a failed read clears the output.
    QString clear = "before";
    QCOMPARE(aesVault()->unprotect(setting, stored, clear), CPasswordVault::ReadFailed);
    QVERIFY(clear.isEmpty());
}

void TestPasswordVault::plainTextIsTakenAsIs()
{
    // Text without a known prefix comes back unchanged as ReadPlain, and reading it must not
    // create a key file.
    QString clear;
    QCOMPARE(aesVault()->unprotect("SigvaultPswd", "legacy-clear", clear), CPasswordVault::ReadPlain);
    QCOMPARE(clear, QStringLiteral("legacy-clear"));
    QVERIFY(!CPasswordVault::isProtectedForm("legacy-clear"));
    QVERIFY(!QFile::exists(aesVault()->keyFilePath()));
}

void TestPasswordVault::keyringChosenWhenItAnswers()
{
    QMap<QString, QString> items;
    CPasswordVault vault(m_dir->path());
    vault.setKeyring(std::make_unique<FakeKeyring>(true, &items));
    QString stored;
    QVERIFY(vault.protect("SigvaultPswd", "in-keyring", stored));
    // The stored text only names the setting; the password itself is in the map.
    QCOMPARE(stored, QStringLiteral("qvk1:SigvaultPswd"));
    QCOMPARE(items.value("SigvaultPswd"), QStringLiteral("in-keyring"));
    QVERIFY(!QFile::exists(vault.keyFilePath()));
    QString clear;
    QCOMPARE(vault.unprotect("SigvaultPswd", stored, clear), CPasswordVault::ReadProtected);
    QCOMPARE(clear, QStringLiteral("in-keyring"));

    // A keyring that does not answer: sealed with the key file instead.
    CPasswordVault silent(m_dir->path());
    silent.setKeyring(std::make_unique<FakeKeyring>(false, &items));
    QVERIFY(silent.protect("BusinessEFilePassword", "sealed", stored));
    QVERIFY(stored.startsWith("qva1:"));
    // Both vaults share one map, so this shows that the refused password did not end up there.
    QVERIFY(!items.contains("BusinessEFilePassword"));
    QCOMPARE(silent.unprotect("BusinessEFilePassword", stored, clear), CPasswordVault::ReadProtected);
    QCOMPARE(clear, QStringLiteral("sealed"));
}

void TestPasswordVault::keyringEntryGone()
{
    QMap<QString, QString> items;
    CPasswordVault vault(m_dir->path());
    vault.setKeyring(std::make_unique<FakeKeyring>(true, &items));
    QString clear;
    // The keyring answers but has no such entry; the next check has no keyring at all. Both must
    // report a failure rather than hand back the reference as if it were plain text.
    QCOMPARE(vault.unprotect("SigvaultPswd", "qvk1:SigvaultPswd", clear), CPasswordVault::ReadFailed);
    QCOMPARE(aesVault()->unprotect("SigvaultPswd", "qvk1:SigvaultPswd", clear), CPasswordVault::ReadFailed);
}

void TestPasswordVault::damagedKeyFileReplaced()
{
    auto vault = aesVault();
    // Leaves a 5-byte file where a 32-byte key belongs. It is closed before protect runs so that
    // the bytes are on disk by then.
    QFile f(vault->keyFilePath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("short");
    f.close();
    QString stored;
    QVERIFY(vault->protect("SigvaultPswd", "fresh", stored));
    QCOMPARE(QFileInfo(vault->keyFilePath()).size(), qint64(32));
    QString clear;
    QCOMPARE(aesVault()->unprotect("SigvaultPswd", stored, clear), CPasswordVault::ReadProtected);
    QCOMPARE(clear, QStringLiteral("fresh"));
}

// Stays the last test, since the environment changes it makes are not undone and hold for the rest
// of the process.
void TestPasswordVault::noSecretServiceFallsBackToKeyFile()
{
    // A session bus that is not there: the real keyring must refuse, not
    // hang or take the password. Set before the first bus use of the process.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(m_dir->filePath("no-bus")));
    qunsetenv("SECRET_BACKEND");
    // Getting no keyring object is accepted too; if there is one, it must refuse both calls.
    if (std::unique_ptr<CSecretStore> keyring = createDesktopKeyring(m_dir->path())) {
        QVERIFY(!keyring->store("SigvaultPswd", "probe"));
        QString found;
        QVERIFY(!keyring->lookup("SigvaultPswd", found));
    }

    const QString keyFolder = m_dir->filePath("appdata");
    // No setKeyring call here: the vault is left to its own choice of keyring, which the other
    // tests override. The test does not create the folder either.
    CPasswordVault vault(keyFolder);
    QString stored;
    QVERIFY(vault.protect("BusinessEFilePassword", "no-keyring-here", stored));
    QVERIFY(stored.startsWith("qva1:"));
    QVERIFY(!stored.contains("no-keyring-here"));
    // Looks beneath the base64 as well, so a password that was merely encoded would be caught.
    QVERIFY(!QByteArray::fromBase64(stored.mid(5).toLatin1()).contains("no-keyring-here"));
    const QFileInfo key(vault.keyFilePath());
    QCOMPARE(key.absolutePath(), QDir(keyFolder).absolutePath());
    QVERIFY(key.isFile());
    QCOMPARE(key.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
             QFile::Permissions());

    QString clear;
    CPasswordVault reader(keyFolder);
    QCOMPARE(reader.unprotect("BusinessEFilePassword", stored, clear), CPasswordVault::ReadProtected);
    QCOMPARE(clear, QStringLiteral("no-keyring-here"));
    // An entry once kept in the keyring cannot be read now: failed, not empty.
    QCOMPARE(reader.unprotect("SigvaultPswd", "qvk1:SigvaultPswd", clear), CPasswordVault::ReadFailed);
    QVERIFY(clear.isEmpty());
}

// No display is needed. The .moc include below is required because the Q_OBJECT class is declared
// in a .cpp file.
QTEST_GUILESS_MAIN(TestPasswordVault)
#include "tst_passwordvault.moc"
