// The seed returns of the .t26 fuzz target. Each committed seed must load;
// with QUORVIN_WRITE_T26_CORPUS=1 in the environment the seeds are written
// anew from the returns below (after a change of the forms or the layout).
#include "returnfixture.h"

#include "document/individualtaxdata.h"
#include "msgrecorder.h"
#include "t2/taxdata_t2new.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

QString corpusFolder()
{
    return QStringLiteral(TEST_DATA_DIR "/../../../fuzz/corpus/t26");
}

QMap<QString, QByteArray> seeds()
{
    QMap<QString, QByteArray> files;
    {
        IndividualTaxData doc;
        doc.InitNewReturn();
        files.insert(QStringLiteral("new_return.t26"), storeReturn(doc));
    }
    {
        IndividualTaxData doc;
        doc.InitNewReturn();
        doc.m_reservedText = "note in slot one";
        doc.AddSlip(SLIP_PLAINTEXT, 3);
        doc.AddSlip(SLIP_T4NR, 4);
        doc.AddTaxNote(0);
        for (int type = 1; type <= 9; ++type)
            doc.AddGIFISchedule(ENUMTYPE_GIFI(type), 0);
        doc.FindForm(ENUMTYPE_FORM(172), 0, true);
        doc.FindForm(ENUMTYPE_FORM(172), 0, true);
        files.insert(QStringLiteral("every_list.t26"), storeReturn(doc));
    }
    {
        // An old layout: no slot word, no ids, records without their block.
        CTaxData_Form record;
        ArchiveBuilder b(65700);
        b.header(9).count(3).form(1, 0, record).form(2, 0, record).form(20, 0, record);
        files.insert(QStringLiteral("version_65700.t26"), b.count(0).count(0).count(0).trailer().bytes());
    }
    {
        // Items the program drops: an expired form, an unknown slip and GIFI type.
        CTaxData_Form record;
        TaxData_T2New t2Record;
        ArchiveBuilder b(66041);
        b.header(30).count(3).form(1, 1, t2Record).form(20, 2, record).form(140, 3, record);
        b.count(1).item(7, 4, record).count(0).count(1).item(42, 5, record);
        files.insert(QStringLiteral("dropped_items.t26"), b.trailer().bytes());
    }
    return files;
}

} // namespace

class TestT26Corpus : public QObject
{
    Q_OBJECT

private slots:
    void seedsLoad();
};

void TestT26Corpus::seedsLoad()
{
    MsgRecorder messages;
    const QDir folder(corpusFolder());
    const QMap<QString, QByteArray> files = seeds();
    if (qEnvironmentVariableIntValue("QUORVIN_WRITE_T26_CORPUS") == 1) {
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QFile file(folder.filePath(it.key()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(it.value()), qint64(it.value().size()));
            QVERIFY(file.flush());
            file.close();
        }
    }
    for (const QString &name : files.keys()) {
        QFile file(folder.filePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        int result = -7;
        std::unique_ptr<IndividualTaxData> doc = loadReturn(file.readAll(), result);
        QVERIFY2(result == 0, qPrintable(name));
        QVERIFY(!doc->m_formList.isEmpty());
    }
    QVERIFY(messages.entries.isEmpty());
}

QTEST_MAIN(TestT26Corpus)
#include "tst_t26corpus.moc"
