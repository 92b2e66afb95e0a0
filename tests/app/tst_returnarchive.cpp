/*
 * Checks how a return is written to bytes and read back, and which damaged or foreign files are
 * refused. Most tests store a return, change or cut the bytes, and load the result; those for old
 * versions or odd items put the file together with ArchiveBuilder. Forms, slips, notes and GIFI
 * schedules follow each other in that order, each list led by its count, and the trailer comes
 * last. A load gives 0 on success and 99 with one message on refusal. Loading also adds a missing
 * summary, and storing moves it to the front, so byte equality is checked from the second store
 * on.
 */
#include "returnfixture.h"

#include "document/individualtaxdata.h"
#include "document/t2allprovtaxmgr.h"
#include "forms/taxdataform.h"
#include "msgrecorder.h"
#include "t2/taxdata_t2new.h"
#include "taxnote/taxdata_taxnote.h"

#include <QTemporaryDir>

#include <climits>
#include <QtTest>

namespace {

// Shown for a version outside the family, and also for cut files and impossible counts.
const char kNotAReturn[] = "The file you are trying to open is NOT a valid tax return file.";
// Shown only when the version belongs to the family but lies past the current one.
const char kLaterVersion[] = "The tax return file is prepared by a much later version of Quorvin. "
                             "Please use the right version of Quorvin to open the tax return file.";

// Keeps the list order, because the tests compare positions too. Entry i here and entry i of idsOf
// describe the same form.
QList<int> typesOf(const IndividualTaxData &doc)
{
    QList<int> types;
    for (const STRUCT_TAXFORM_ENTRY *e : doc.m_formList)
        types << e->formType;
    return types;
}

QList<int> idsOf(const IndividualTaxData &doc)
{
    QList<int> ids;
    for (const STRUCT_TAXFORM_ENTRY *e : doc.m_formList)
        ids << e->id;
    return ids;
}

// A return with one of everything: forms, an attached document, a note and
// two GIFI schedules.
void fillReturn(IndividualTaxData &doc)
{
    doc.InitNewReturn();
    // The slip gets the fixed id 41 so that the round trip can look for that very number. The ids
    // of the notes and GIFI schedules are read back from the return instead.
    doc.AddSlip(SLIP_PLAINTEXT, 41);
    doc.AddTaxNote(0);
    doc.AddGIFISchedule(GIFI_NONFARM_INCOME, 0);
    doc.AddGIFISchedule(GIFI_BALANCE, 0);
}

// A current-version file with a T2, then the item under test in the chosen
// list, then a Schedule 1 so that reading on is checked too.
QByteArray fileWithOddItem(const QString &list, int type)
{
    // A plain form serves as the record of the odd item and of its neighbours. The reader has to
    // get past the odd record by its stored content, as no class need exist for its type.
    CTaxData_Form record;
    // A T2 record carries its amendment text after the field block.
    TaxData_T2New t2Record;
    ArchiveBuilder b(66041);
    // The next id is 20, well above the ids 1 to 7 given to the items below, so the ids drawn on
    // loading can't meet a stored one.
    b.header(20);
    const bool inForms = list == QLatin1String("form");
    // The count has to include the odd item: T2, odd form and Schedule 1 make 3. With a count of 2
    // the reader would take the last form for the start of the slip list.
    b.count(inForms ? 3 : 2).form(1, 1, t2Record);
    if (inForms)
        b.form(type, 2, record);
    b.form(2, 3, record);
    b.count(list == QLatin1String("slip") ? 2 : 0);
    if (list == QLatin1String("slip"))
        b.item(type, 4, record).item(SLIP_PLAINTEXT, 5, record);
    // The note list is empty but its count must still be written, since the reader expects all
    // four lists.
    b.count(0);
    b.count(list == QLatin1String("gifi") ? 2 : 0);
    if (list == QLatin1String("gifi"))
        b.item(type, 6, record).item(GIFI_BALANCE, 7, record);
    return b.trailer().bytes();
}

// A device that takes the first bytes and then refuses, like a full disk.
class FullDevice : public QIODevice
{
public:
    explicit FullDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }
    qint64 readData(char *, qint64) override { return -1; }
    // Takes a block whole or not at all. After a refusal the room stays as it was, so a smaller
    // block may still fit afterwards, and a caller that looked only at its last write could miss
    // the failure.
    qint64 writeData(const char *, qint64 n) override
    {
        if (n > m_room)
            return -1;
        m_room -= n;
        return n;
    }

private:
    qint64 m_room;
};

} // namespace

class TestReturnArchive : public QObject
{
    Q_OBJECT

private slots:
    void newReturnHeaderAndTrailerBytes();
    void reloadKeepsFormsAndIdsAndRestoresByteIdentical();
    void everyListRoundTrips();
    void refusedVersions_data();
    void refusedVersions();
    void missingFileAndFileOnDisk();
    void olderVersions_data();
    void olderVersions();
    void truncatedFilesAreNotReturns();
    void hostileCountsAreNotReturns_data();
    void hostileCountsAreNotReturns();
    void unknownItemsAreDropped_data();
    void unknownItemsAreDropped();
    void failedWriteIsReported();
    void tooManyItemsAreNotReturns();
    void idsStayUniqueWhateverTheNextId_data();
    void idsStayUniqueWhateverTheNextId();
};

void TestReturnArchive::newReturnHeaderAndTrailerBytes()
{
    IndividualTaxData doc;
    doc.InitNewReturn();
    // -7 is a result no test expects, so a call that forgets to set it is noticed.
    int result = -7;
    const QByteArray bytes = storeReturn(doc, &result);
    QCOMPARE(result, 0);

    QCOMPARE(bytes.mid(0, 4), le32(66041));
    QCOMPARE(bytes.mid(4, 4), le32(2026));
    QCOMPARE(bytes.mid(8, 4), le32(0));        // reserved-slot word
    // The block's length word stands at 12 and counts the 44 bytes after it, its version included.
    // 16 + 44 = 60 is therefore where the next id starts.
    QCOMPARE(bytes.mid(12, 4), le32(44));      // reserved area block
    QCOMPARE(bytes.mid(16, 4), le32(2));       // its version
    QCOMPARE(bytes.mid(60, 4), le32(doc.m_nextId));
    QCOMPARE(bytes.mid(64, 4), le32(0));
    QCOMPARE(bytes.mid(formCountOffset(), 4), le32(doc.m_formList.size()));
    // Each form record opens with its type and then its id, directly after the count.
    QCOMPARE(bytes.mid(formCountOffset() + 4, 4), le32(doc.m_formList.first()->formType));
    QCOMPARE(bytes.mid(formCountOffset() + 8, 4), le32(doc.m_formList.first()->id));

    // No slips, notes or GIFI schedules: three zero counts, then the trailer.
    const QByteArray trailer = QByteArray(8, 0x62) + le32(0) + QByteArray(8, 0x62);
    QVERIFY(bytes.endsWith(le32(0) + le32(0) + le32(0) + trailer));

    // The slot texts are stored scrambled: the key is not in the file as text.
    QVERIFY(!bytes.contains(FormArchiveKey().m_str.toLatin1()));
}

void TestReturnArchive::reloadKeepsFormsAndIdsAndRestoresByteIdentical()
{
    IndividualTaxData doc;
    doc.InitNewReturn();
    const QList<int> types = typesOf(doc);
    const QList<int> ids = idsOf(doc);
    QVERIFY(types.contains(1) && types.contains(2) && types.contains(6));

    int result = -7;
    std::unique_ptr<IndividualTaxData> loaded = loadReturn(storeReturn(doc), result);
    QCOMPARE(result, 0);
    QCOMPARE(loaded->m_version, 66041u);
    QCOMPARE(loaded->m_taxYear, 2026);
    QCOMPARE(loaded->m_reservedSlot, 0);
    // The stored forms with their ids, and the summary the load adds with
    // the next id.
    QCOMPARE(typesOf(*loaded).mid(0, types.size()), types);
    QCOMPARE(idsOf(*loaded).mid(0, ids.size()), ids);
    // Only the stored forms can be compared one to one; what follows them was added by the load.
    QCOMPARE(typesOf(*loaded).mid(types.size()), QList<int>{11});
    QCOMPARE(loaded->m_formList.last()->id, doc.m_nextId);
    QCOMPARE(loaded->m_nextId, doc.m_nextId + 1);

    const QByteArray second = storeReturn(*loaded);
    // Storing reorders the list of the return in memory, not just the bytes. This is why the first
    // store and this one differ.
    QCOMPARE(typesOf(*loaded).first(), 11); // the summary goes first when stored
    std::unique_ptr<IndividualTaxData> again = loadReturn(second, result);
    QCOMPARE(result, 0);
    // From here on nothing moves any more: the summary exists and is already in front, so another
    // load and store must give the same bytes.
    QCOMPARE(storeReturn(*again), second);
    QVERIFY(again->isSameAs(*loaded));
}

void TestReturnArchive::everyListRoundTrips()
{
    IndividualTaxData doc;
    fillReturn(doc);
    const QByteArray first = storeReturn(doc);
    int result = -7;
    std::unique_ptr<IndividualTaxData> loaded = loadReturn(first, result);
    QCOMPARE(result, 0);
    QCOMPARE(loaded->m_slipList.size(), 1);
    QCOMPARE(loaded->m_slipList.first()->slipType, SLIP_PLAINTEXT);
    QCOMPARE(loaded->m_slipList.first()->id, 41);
    QCOMPARE(loaded->m_noteList.size(), 1);
    QCOMPARE(loaded->m_noteList.first().id, doc.m_noteList.first().id);
    QCOMPARE(loaded->m_gifiList.size(), 2);
    QCOMPARE(loaded->m_gifiList.at(0)->gifiType, GIFI_NONFARM_INCOME);
    QCOMPARE(loaded->m_gifiList.at(1)->id, doc.m_gifiList.at(1)->id);
    // The flag must come back as the value the GIFI table gives a new schedule of this type.
    QCOMPARE(loaded->m_gifiList.at(1)->defaultFlag, quint8(getGIFIInfo(GIFI_BALANCE).firstFlag));

    const QByteArray second = storeReturn(*loaded);
    std::unique_ptr<IndividualTaxData> again = loadReturn(second, result);
    // Compared with the second store, as the first was written before the summary existed.
    QCOMPARE(storeReturn(*again), second);
}

void TestReturnArchive::refusedVersions_data()
{
    QTest::addColumn<quint32>("version");
    QTest::addColumn<QString>("message");
    // 66041 is the current version, so 66042 is the first one refused as later. 131071 is the last
    // such number; 65535 and 131072 lie just outside the family and are no returns at all.
    QTest::newRow("one past the current") << 66042u << QString::fromLatin1(kLaterVersion);
    QTest::newRow("top of the family") << 131071u << QString::fromLatin1(kLaterVersion);
    QTest::newRow("below the family") << 65535u << QString::fromLatin1(kNotAReturn);
    QTest::newRow("above the family") << 131072u << QString::fromLatin1(kNotAReturn);
    QTest::newRow("zero") << 0u << QString::fromLatin1(kNotAReturn);
    QTest::newRow("all ones") << 0xFFFFFFFFu << QString::fromLatin1(kNotAReturn);
}

void TestReturnArchive::refusedVersions()
{
    QFETCH(quint32, version);
    QFETCH(QString, message);
    IndividualTaxData doc;
    doc.InitNewReturn();
    QByteArray bytes = storeReturn(doc);
    // Only the version word changes. The rest is a valid return, so the refusal can have no other
    // cause.
    bytes.replace(0, 4, le32(qint32(version)));

    // Must exist before the load, or the message wouldn't be recorded.
    MsgRecorder messages;
    int result = -7;
    std::unique_ptr<IndividualTaxData> loaded = loadReturn(bytes, result);
    QCOMPARE(result, 99);
    QCOMPARE(messages.entries.size(), 1);
    QCOMPARE(messages.entries.first().title, QStringLiteral("Quorvin 2026.2"));
    QCOMPARE(messages.entries.first().text, message);
    QCOMPARE(messages.entries.first().icon, QMessageBox::Information);
    // A refused load still leaves a return object, but one without forms.
    QVERIFY(loaded->m_formList.isEmpty());
}

void TestReturnArchive::missingFileAndFileOnDisk()
{
    MsgRecorder messages;
    QTemporaryDir dir;
    int result = -7;
    QVERIFY(!OpenReturnFile(dir.filePath(QStringLiteral("missing.t26")), &result));
    // A missing file has a result of its own, gives no return object and shows no message, unlike
    // a file that is refused for its content.
    QCOMPARE(result, 107);
    QVERIFY(messages.entries.isEmpty());

    IndividualTaxData doc;
    doc.InitNewReturn();
    QFile file(dir.filePath(QStringLiteral("return.t26")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(storeReturn(doc));
    // Closing writes out what is still buffered, so that the load finds the complete file.
    file.close();
    // The caller owns the return that OpenReturnFile hands back.
    std::unique_ptr<IndividualTaxData> loaded(OpenReturnFile(file.fileName(), &result));
    QCOMPARE(result, 0);
    QVERIFY(loaded);
    // Only as many forms as were stored are compared, because the load appends the summary.
    QCOMPARE(typesOf(*loaded).mid(0, doc.m_formList.size()), typesOf(doc));
}

void TestReturnArchive::olderVersions_data()
{
    QTest::addColumn<quint32>("version");
    QTest::addColumn<int>("reservedSlot");
    QTest::addColumn<QString>("reservedText");
    QTest::addColumn<QList<int>>("ids");
    // Without ids in the file every form draws one from the stored next id (20).
    QTest::newRow("65700: no slot word, no ids") << 65700u << -100 << QString() << QList<int>{20, 21, 22};
    QTest::newRow("65857: slot word") << 65857u << 0 << QString() << QList<int>{20, 21, 22};
    // This row and the next lie on either side of the change: 66031 loses the text, 66032 keeps
    // it.
    QTest::newRow("66031: slot 1 text dropped") << 66031u << 0 << QString() << QList<int>{20, 21, 22};
    QTest::newRow("66032: slot 1 text kept") << 66032u << 0 << QStringLiteral("kept text")
                                              << QList<int>{20, 21, 22};
    // The stored id 5 is kept, so the next id 20 goes to the summary and 21 to Schedule 5.
    QTest::newRow("66041: ids") << 66041u << 0 << QStringLiteral("kept text") << QList<int>{5, 20, 21};
}

void TestReturnArchive::olderVersions()
{
    QFETCH(quint32, version);
    QFETCH(int, reservedSlot);
    QFETCH(QString, reservedText);
    QFETCH(QList<int>, ids);
    TaxData_T2New record;
    ArchiveBuilder b(version);
    // The same calls are made for each version, with text and id 5 always handed over. What the
    // load gives back then depends on the version alone.
    b.header(20, CString(QStringLiteral("kept text"))).count(1).form(1, 5, record);
    b.count(0).count(0).count(0).trailer();

    int result = -7;
    std::unique_ptr<IndividualTaxData> loaded = loadReturn(b.bytes(), result);
    QCOMPARE(result, 0);
    // Loading keeps the version found in the file and doesn't raise it to the current one.
    QCOMPARE(loaded->m_version, version);
    QCOMPARE(loaded->m_reservedSlot, reservedSlot);
    QCOMPARE(loaded->m_reservedText.m_str, reservedText);
    // The T2, then the summary and Schedule 5 the load makes sure of.
    QCOMPARE(typesOf(*loaded), (QList<int>{1, 11, 6}));
    QCOMPARE(idsOf(*loaded), ids);
}

void TestReturnArchive::truncatedFilesAreNotReturns()
{
    IndividualTaxData doc;
    fillReturn(doc);
    const QByteArray bytes = storeReturn(doc);
    MsgRecorder messages;
    // Tries each cut from 0 bytes to one byte short, so the end of the data falls inside every
    // field once, the trailer included.
    for (int length = 0; length < bytes.size(); ++length) {
        int result = -7;
        std::unique_ptr<IndividualTaxData> loaded = loadReturn(bytes.left(length), result);
        // A plain comparison wouldn't tell at which length the load went through, so the failure
        // text is made by hand.
        if (result != 99)
            QFAIL(qPrintable(QStringLiteral("a file cut at %1 of %2 bytes loaded").arg(length).arg(bytes.size())));
    }
    // One message per refused cut: lengths 0 to size - 1 are as many as the file has bytes.
    QCOMPARE(messages.entries.size(), bytes.size());
    QCOMPARE(messages.entries.last().text, QString::fromLatin1(kNotAReturn));
}

void TestReturnArchive::hostileCountsAreNotReturns_data()
{
    QTest::addColumn<int>("offsetFromEnd"); // 0: the form count
    QTest::addColumn<qint32>("value");
    // Offsets from the end: the trailer is 20 bytes; before it the GIFI,
    // note and slip counts of an empty list.
    QTest::newRow("form count far beyond the file") << 0 << qint32(0x7FFFFFFF);
    QTest::newRow("form count negative") << 0 << qint32(-1);
    // 1000 isn't absurd as a number, so the refusal has to come from the file not holding that
    // many forms.
    QTest::newRow("form count a little beyond") << 0 << qint32(1000);
    // 20 bytes of trailer and three counts of 4 bytes put the slip count 32 bytes from the end,
    // the note count 28 and the GIFI count 24.
    QTest::newRow("slip count beyond") << 32 << qint32(100000);
    QTest::newRow("note count negative") << 28 << qint32(-5);
    QTest::newRow("GIFI count beyond") << 24 << qint32(0x10000000);
    QTest::newRow("extension block beyond") << 12 << qint32(0x7FFFFFF0);
    // Only the 8 closing bytes follow the length word. A block of 4 takes half of them and leaves
    // 4 where 8 are needed.
    QTest::newRow("extension block of 4 with nothing after") << 12 << qint32(4);
}

void TestReturnArchive::hostileCountsAreNotReturns()
{
    QFETCH(int, offsetFromEnd);
    QFETCH(qint32, value);
    IndividualTaxData doc;
    doc.InitNewReturn();
    QByteArray bytes = storeReturn(doc);
    // The form count lies near the start and has forms after it, so it is found from the front; 0
    // marks that case.
    const int at = offsetFromEnd == 0 ? formCountOffset() : bytes.size() - offsetFromEnd;
    bytes.replace(at, 4, le32(value));

    MsgRecorder messages;
    int result = -7;
    std::unique_ptr<IndividualTaxData> loaded = loadReturn(bytes, result);
    QCOMPARE(result, 99);
    QCOMPARE(messages.entries.size(), 1);
    QCOMPARE(messages.entries.first().text, QString::fromLatin1(kNotAReturn));
}

// Many tiny note records fit in a small file but would each become a form
// object; a list beyond any real return's size is refused.
void TestReturnArchive::tooManyItemsAreNotReturns()
{
    // Builds a file with no forms or slips and the given number of notes. The records are all
    // present and the count is true, so only the size of the list can cause a refusal.
    auto build = [](int notes) {
        ArchiveBuilder b(66041);
        b.header(1).count(0).count(0).count(notes);
        TaxData_TaxNote note;
        for (int i = 0; i < notes; ++i)
            b.item(1, i + 1, note);
        return b.count(0).trailer().bytes();
    };
    MsgRecorder messages;
    int result = -7;
    // 4096 notes are the most that load; one more is refused. The single message at the end
    // therefore belongs to the second load.
    std::unique_ptr<IndividualTaxData> loaded = loadReturn(build(4096), result);
    QCOMPARE(result, 0);
    QCOMPARE(loaded->m_noteList.size(), 4096);
    loaded = loadReturn(build(4097), result);
    QCOMPARE(result, 99);
    QCOMPARE(messages.entries.size(), 1);
    QCOMPARE(messages.entries.first().text, QString::fromLatin1(kNotAReturn));
}

void TestReturnArchive::unknownItemsAreDropped_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("type");
    QTest::newRow("form type no class makes") << "form" << 10;
    QTest::newRow("form type beyond the registry") << "form" << 9999;
    QTest::newRow("negative form type") << "form" << -3;
    QTest::newRow("expired form") << "form" << 20;
    QTest::newRow("slip type 0") << "slip" << 0;
    QTest::newRow("slip type beyond the table") << "slip" << 7;
    QTest::newRow("GIFI type 0") << "gifi" << 0;
    QTest::newRow("GIFI type beyond the table") << "gifi" << 42;
    QTest::newRow("negative GIFI type") << "gifi" << -1;
}

void TestReturnArchive::unknownItemsAreDropped()
{
    QFETCH(QString, list);
    QFETCH(int, type);
    MsgRecorder messages;
    int result = -7;
    std::unique_ptr<IndividualTaxData> loaded = loadReturn(fileWithOddItem(list, type), result);
    QCOMPARE(result, 0);
    QVERIFY(messages.entries.isEmpty());
    // The odd form is gone, Schedule 1 behind it was read, and the load added the summary and
    // Schedule 5.
    QCOMPARE(typesOf(*loaded), (QList<int>{1, 2, 11, 6}));
    // The dropped form had id 2. Its neighbours keep their own ids, and the gap isn't closed.
    QCOMPARE(idsOf(*loaded).mid(0, 2), (QList<int>{1, 3}));
    // One of two stored items survives in the list under test. Checking its type shows that the
    // good one stayed and the odd one went.
    for (const STRUCT_SLIP_ENTRY *slip : loaded->m_slipList)
        QCOMPARE(slip->slipType, SLIP_PLAINTEXT);
    for (const STRUCT_GIFI_ENTRY *gifi : loaded->m_gifiList)
        QCOMPARE(gifi->gifiType, GIFI_BALANCE);
    QCOMPARE(loaded->m_slipList.size(), list == QLatin1String("slip") ? 1 : 0);
    QCOMPARE(loaded->m_gifiList.size(), list == QLatin1String("gifi") ? 1 : 0);
}

void TestReturnArchive::failedWriteIsReported()
{
    IndividualTaxData doc;
    doc.InitNewReturn();
    const int size = storeReturn(doc).size();
    // The write fails at the very first byte, part of the way through, and with a single byte
    // missing at the end.
    for (qint64 room : {qint64(0), qint64(100), qint64(size - 1)}) {
        FullDevice device(room);
        MyDataStream ar(&device);
        QCOMPARE(doc.Serialize(ar), int(IndividualTaxData::STORE_WRITE_FAILED));
    }
    // With exactly the needed room the same device accepts the return, so the failures above come
    // from the lack of space alone.
    FullDevice roomy(size);
    MyDataStream ar(&roomy);
    QCOMPARE(doc.Serialize(ar), 0);
}

void TestReturnArchive::idsStayUniqueWhateverTheNextId_data()
{
    QTest::addColumn<qint32>("nextId");
    QTest::addColumn<QList<int>>("fileIds");
    QTest::newRow("sound file") << qint32(9) << QList<int>{3, 5};
    // An id of 0 isn't valid, and a next id of 0 would hand out another, so both must be replaced
    // without touching the stored 1.
    QTest::newRow("next id 0, an id 0") << qint32(0) << QList<int>{0, 1};
    // Counting on from 2 would meet the stored 2 at once and 7 a little later.
    QTest::newRow("next id below the stored ids") << qint32(2) << QList<int>{7, 2};
    QTest::newRow("negative next id") << qint32(-40) << QList<int>{0, 0};
}

void TestReturnArchive::idsStayUniqueWhateverTheNextId()
{
    QFETCH(qint32, nextId);
    QFETCH(QList<int>, fileIds);
    CTaxData_Form record;
    TaxData_T2New t2Record;
    ArchiveBuilder b(66041);
    b.header(nextId).count(2).form(1, fileIds.at(0), t2Record).form(2, fileIds.at(1), record);
    b.count(0).count(0).count(0).trailer();
    int result = -7;
    std::unique_ptr<IndividualTaxData> loaded = loadReturn(b.bytes(), result);
    QCOMPARE(result, 0);
    // One more form is added after loading, because the next id itself must have been put right
    // and not only the ids in the list.
    loaded->AddForm(ENUMTYPE_FORM(4), false, 0);
    QList<int> ids = idsOf(*loaded);
    for (int id : ids)
        QVERIFY2(id > 0 && ids.count(id) == 1, qPrintable(QString::number(id)));
    if (fileIds.at(0) > 0)
        QCOMPARE(ids.first(), fileIds.at(0)); // stored ids are kept
    // Stored and loaded again, the return is the same.
    const QByteArray stored = storeReturn(*loaded);
    std::unique_ptr<IndividualTaxData> again = loadReturn(stored, result);
    QCOMPARE(storeReturn(*again), stored);
}

QTEST_MAIN(TestReturnArchive)
#include "tst_returnarchive.moc"
