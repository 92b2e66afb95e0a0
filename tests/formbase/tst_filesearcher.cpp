/*
 * Runs a recursive file count over a temporary tree and reads the result from two recorded
 * signals, one for progress and one for the final total. The spies are attached before search()
 * and read right after it returns, with no event loop between, so the signals must be emitted
 * during the call.
 */
#include "util/filesearcher.h"
#include "spyargs.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void touch(const QString &path)
{
    QFile f(path);
    // Ends the whole run, because QVERIFY here would only leave this helper and the count would
    // then fail for an unclear reason.
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot create %s", qPrintable(path));
}

} // namespace

class TestFileSearcher : public QObject
{
    Q_OBJECT
private slots:
    void countsMatchingFilesInTheTree();
    void missingOrEmptyFolder_data();
    void missingOrEmptyFolder();
};

void TestFileSearcher::countsMatchingFilesInTheTree()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir root(dir.path());
    // folder.r21 has the wanted suffix but is a folder, so it must not be counted itself, only the
    // file inside it.
    QVERIFY(root.mkpath("a/b/c") && root.mkpath("d") && root.mkpath("folder.r21") && root.mkpath("outside"));
    for (int i = 0; i < 100; ++i)
        touch(root.filePath(QString("ret%1.r21").arg(i)));
    for (int i = 0; i < 100; ++i)
        touch(root.filePath(QString("a/b/c/ret%1.r21").arg(i)));
    for (int i = 0; i < 47; ++i)
        touch(root.filePath(QString("d/ret%1.r21").arg(i)));
    touch(root.filePath("d/UPPER.R21"));
    // Not counted: other suffixes, a folder named like a return, links.
    touch(root.filePath("d/return.t26"));
    touch(root.filePath("d/ret.r210"));
    touch(root.filePath("outside/linked.r21"));
    QVERIFY(QFile::link(root.filePath("outside/linked.r21"), root.filePath("d/link.r21")));
    QVERIFY(QFile::link(root.filePath("outside"), root.filePath("a/linkdir")));
    touch(root.filePath("folder.r21/inside.r21"));

    FileSearcher searcher;
    QSignalSpy progress(&searcher, &FileSearcher::progressUpdated);
    QSignalSpy finished(&searcher, &FileSearcher::searchFinished);
    // The path goes through a/.. and still has to lead to the root of the tree.
    searcher.search(root.filePath("a/.."));
    // Progress comes at each full hundred, so the last 50 files bring no further signal.
    QCOMPARE(firstIntArgs(progress), (QList<int>{100, 200}));
    // 247 + UPPER.R21 + outside/linked.r21 and folder.r21/inside.r21 as
    // ordinary files, not through the links.
    QCOMPARE(firstIntArgs(finished), QList<int>{250});
}

void TestFileSearcher::missingOrEmptyFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << QDir::temp().filePath("quorvin-no-such-folder-7f3a");
    QTest::newRow("empty path") << QString();
}

void TestFileSearcher::missingOrEmptyFolder()
{
    QFETCH(QString, path);
    FileSearcher searcher;
    QSignalSpy progress(&searcher, &FileSearcher::progressUpdated);
    QSignalSpy finished(&searcher, &FileSearcher::searchFinished);
    searcher.search(path);
    QCOMPARE(progress.count(), 0);
    // The final signal is still sent once, with 0, so a listener waiting for the end is not left
    // hanging.
    QCOMPARE(firstIntArgs(finished), QList<int>{0});
}

QTEST_GUILESS_MAIN(TestFileSearcher)
#include "tst_filesearcher.moc"
