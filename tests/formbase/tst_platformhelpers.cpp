/*
 * Checks the helpers that form a library file name, build a file dialog filter and show an entry
 * in its folder. The last is observed without a file manager: a QDesktopServices handler passes
 * file URLs to a UrlRecorder, whose list is then compared.
 */
#include "platform/platformhelpers.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // The handler is invoked by its name, "open", so it must remain a slot under that name.
    void open(const QUrl &url) { opened << url; }
};
}

class TestPlatformHelpers : public QObject
{
    Q_OBJECT
private slots:
    void libraryFileName_data();
    void libraryFileName();
    void fileDialogFilters();
    void showInFolder_data();
    void showInFolder();
};

void TestPlatformHelpers::libraryFileName_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << "" << "abc" << "libabc.so";
    QTest::newRow("underscore, folder ignored") << "/opt/build/Q515" << "abc_nonresi" << "libabc_nonresi.so";
}

void TestPlatformHelpers::libraryFileName()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, file);
    // The name is rewritten in place; the folder has no effect on it.
    getOSLibFilename(folder, name);
    QCOMPARE(name, file);
    QCOMPARE(getQTBuildFolderNameVerStr(), QStringLiteral("Q515"));
}

void TestPlatformHelpers::fileDialogFilters()
{
    QCOMPARE(fileDialogFilter(QStringLiteral("CSV/TXT files"), {QStringLiteral("*.csv"), QStringLiteral("*.txt")}),
             QStringLiteral("CSV/TXT files (*.csv *.txt)"));
    QCOMPARE(allFilesDialogFilter(), QStringLiteral("All files (*)"));
}

void TestPlatformHelpers::showInFolder_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("isFolder");
    QTest::newRow("file") << "Acme_20251231.t26" << false;
    QTest::newRow("folder") << "returns" << true;
    // The name must be treated as plain data and give the same result as an ordinary file.
    QTest::newRow("shell characters in the name") << "a;b $(touch pwned) `x`.t26" << false;
}

void TestPlatformHelpers::showInFolder()
{
    QFETCH(QString, entry);
    QFETCH(bool, isFolder);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(entry);
    if (isFolder) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    UrlRecorder rec;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &rec, "open");
    ::showInFolder(path);
    // The handler refers to a local object, so it is removed before the comparisons, which leave
    // the function at once when they fail.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QCOMPARE(rec.opened.size(), 1);
    // A folder is opened itself; for a file its parent folder is opened.
    QCOMPARE(rec.opened.first(), QUrl::fromLocalFile(isFolder ? path : dir.path()));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pwned"))));
}

QTEST_MAIN(TestPlatformHelpers)
#include "tst_platformhelpers.moc"
