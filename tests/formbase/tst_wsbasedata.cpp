/*
 * Tests the worksheet base class through two small subclasses whose fields are plain members,
 * registered by address in m_fields. The tests cover the yearly roll-over, prefixed and old field
 * names, the trip to XML text and back, copying between sheets, the binary archive and the Java
 * source generators. Most of them start from Sheet::fill() and compare single fields afterwards.
 * Reading from a map goes by name, while copying pairs fields by their position, so the order in
 * which a sheet registers its fields is part of its layout.
 */
#include "forms/wsbasedata.h"

#include "archivebuffer.h"
#include "core/datefields.h"
#include "core/fields.h"
#include "filecapture.h"
#include "util/xmlreaders.h"

#include <tinyxml.h>

#include <QtTest>

namespace {
// One field of every kind and roll-over rule.
class Sheet : public CWSBaseData
{
public:
    // nextYear and leapDay share one attribute, so that an ordinary date and 29 February can be
    // compared under the same rule.
    explicit Sheet(const char *prefix = "ws1")
        : clearedText(1, "", 20, FIELD_ATTR_CLEAR_TEXT, 0, FIELD_FIRST_VERSION)
        , keptText(2, "", 20, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
        , counter(3, 0, FIELD_ATTR_INCREMENT)
        , carried(false, 0.0, 4, true, FIELD_ATTR_CARRY_FORWARD, 0, FIELD_FIRST_VERSION)
        , cleared(false, 0.0, 5, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
        , nextYear(6, FIELD_ATTR_NEXT_YEAR)
        , leapDay(7, FIELD_ATTR_NEXT_YEAR)
        , clearedDate(8, FIELD_ATTR_CLEAR_DATE)
        , flag(9, 0)
        , stamp(FIELD_ATTR_NONE)
    {
        m_namePrefix = prefix;
        // The order of these calls fixes the index of each field. javaGenerators() cuts the list
        // by index and counts on clearedText, keptText, counter and carried being the first four.
        add(clearedText, "fld_ClearedText");
        add(keptText, "fld_KeptText");
        add(counter, "fld_Counter");
        add(carried, "fld_Carried");
        add(cleared, "fld_Cleared");
        add(nextYear, "fld_NextYear");
        add(leapDay, "fld_LeapDay");
        add(clearedDate, "fld_ClearedDate");
        add(flag, "fld_Flag");
        add(stamp, "fld_Stamp");
    }

    // The values are picked to expose mistakes: keptText needs escaping in XML, leapDay has no
    // counterpart in 2025, and 150.25 and 75.5 are exact in binary, so a round trip has no excuse
    // for a difference.
    void fill()
    {
        clearedText.m_value = CString("old note");
        keptText.m_value = CString("A & <B>");
        counter.m_value = 4;
        carried.m_value = 150.25;
        cleared.m_value = 75.5;
        nextYear.m_date = QDate(2025, 3, 31);
        leapDay.m_date = QDate(2024, 2, 29);
        clearedDate.m_date = QDate(2025, 6, 30);
        flag.m_value = 1;
        stamp.m_dateTime = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
    }

    CStringField clearedText;
    CStringField keptText;
    CIntField counter;
    CFloatField carried;
    CFloatField cleared;
    CDateField nextYear;
    CDateField leapDay;
    CDateField clearedDate;
    CBoolField flag;
    CDateTimeField stamp;

private:
    // The list stores addresses of this object's own members, so it is valid only as long as the
    // sheet itself. The name is set without the prefix, which is kept apart in m_namePrefix.
    void add(CField &f, const char *name)
    {
        f.m_name = name;
        m_fields.push_back(&f);
    }
};

// A sheet of an older layout: only the first two fields.
class ShortSheet : public CWSBaseData
{
public:
    // The fields are given no name here, so a copy to or from a Sheet has only their position to
    // pair them by.
    ShortSheet()
        : clearedText(1, "", 20, FIELD_ATTR_CLEAR_TEXT, 0, FIELD_FIRST_VERSION)
        , keptText(2, "", 20, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    {
        m_fields = {&clearedText, &keptText};
    }
    CStringField clearedText;
    CStringField keptText;
};
}

class TestWSBaseData : public QObject
{
    Q_OBJECT
private slots:
    void rollOver_data();
    void rollOver();
    void fullNames();
    void writeAndReadBack();
    void readPrecedence_data();
    void readPrecedence();
    void copyFromCommonPrefix();
    void serializeRoundTrip();
    void javaGenerators();
};

void TestWSBaseData::rollOver_data()
{
    QTest::addColumn<bool>("keep");
    QTest::newRow("roll") << false;
    QTest::newRow("keep values") << true;
}

void TestWSBaseData::rollOver()
{
    QFETCH(bool, keep);
    Sheet s;
    s.fill();
    s.ChangeToNewYearData(keep);

    // These five results hold for both settings: the clear attribute empties a text even when
    // values are kept, while carried, flag and stamp survive even a real roll-over.
    QCOMPARE(s.clearedText.m_value.m_str, QString());
    QCOMPARE(s.keptText.m_value.m_str, QString("A & <B>"));
    QCOMPARE(s.carried.m_value, 150.25);
    QCOMPARE(s.flag.m_value, 1);
    QCOMPARE(s.stamp.m_dateTime, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    if (keep) {
        QCOMPARE(s.counter.m_value, 4);
        QCOMPARE(s.cleared.m_value, 75.5);
        QCOMPARE(s.nextYear.m_date, QDate(2025, 3, 31));
        QCOMPARE(s.leapDay.m_date, QDate(2024, 2, 29));
        QCOMPARE(s.clearedDate.m_date, QDate(2025, 6, 30));
    } else {
        // The counter goes from 4 to 5 by its increment attribute, 75.5 falls to 0 because the
        // field is not carried forward, and 31 March 2025 becomes 31 March 2026.
        QCOMPARE(s.counter.m_value, 5);
        QCOMPARE(s.cleared.m_value, 0.0);
        QCOMPARE(s.nextYear.m_date, QDate(2026, 3, 31));
        // One year after 29 February 2024 there is no such day, and the field ends up without a
        // valid date instead of moving to 28 February or 1 March.
        QVERIFY(!s.leapDay.m_date.isValid());
        QVERIFY(!s.clearedDate.m_date.isValid());
    }
}

void TestWSBaseData::fullNames()
{
    Sheet s("wsA");
    std::string full;
    s.getFldFullName("fld_X", full);
    QCOMPARE(QString::fromStdString(full), QString("wsA_fld_X"));

    // Old names are filed under the full name and keep the order in which they were added;
    // readPrecedence() depends on that order.
    s.addFieldOldName("wsA_fld_X", "old1");
    s.addFieldOldName("wsA_fld_X", "old2");
    QCOMPARE(s.m_oldNames["wsA_fld_X"].size(), size_t(2));
    QCOMPARE(QString::fromStdString(s.m_oldNames["wsA_fld_X"].back()), QString("old2"));
}

void TestWSBaseData::writeAndReadBack()
{
    Sheet s;
    s.fill();
    // These seven characters of earlier text show that writeToString() appends and does not
    // replace; mid(7) below cuts them off again.
    CString out("<keep/>");
    QCOMPARE(s.writeToString(out), 0);
    QVERIFY(out.m_str.startsWith("<keep/><f n=\"ws1_fld_ClearedText\">old note</f>"));
    // Text goes in escaped, so the form's XML block stays readable.
    QVERIFY(!out.m_str.contains("A & <B>"));
    // Only the start of the number is compared, which leaves the count of decimals open.
    QVERIFY(out.m_str.contains("<f n=\"ws1_fld_Carried\">150"));
    QVERIFY(out.m_str.contains("<f n=\"ws1_fld_LeapDay\">20240229</f>"));

    // Read back as the form base does: its block parsed into a name map.
    TiXmlDocument doc;
    // The written block is a run of sibling elements, so it is wrapped in one root for the parser.
    // FirstChildElement() then hands that root to the reader.
    doc.Parse(("<m>" + out.m_str.mid(7) + "</m>").toUtf8().constData(), nullptr, TIXML_ENCODING_UTF8);
    QVERIFY(!doc.Error());
    std::map<std::string, CString> values;
    readXMLFieldsToStringMap(doc.FirstChildElement(), values);
    // Ten fields must give ten keys; a clash of two names would lower the count.
    QCOMPARE(int(values.size()), 10);

    Sheet back;
    QCOMPARE(back.readFromStringMap(values), 0);
    QCOMPARE(back.keptText.m_value.m_str, QString("A & <B>"));
    QCOMPARE(back.counter.m_value, 4);
    QCOMPARE(back.cleared.m_value, 75.5);
    QCOMPARE(back.leapDay.m_date, QDate(2024, 2, 29));
    QCOMPARE(back.flag.m_value, 1);
    QCOMPARE(back.stamp.m_dateTime, s.stamp.m_dateTime);
}

void TestWSBaseData::readPrecedence_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");
    // Each present name maps to a value equal to itself.
    QTest::newRow("full beats old and plain") << QStringList{"ws1_fld_KeptText", "older", "fld_KeptText"}
                                              << "ws1_fld_KeptText";
    QTest::newRow("old beats plain") << QStringList{"older", "fld_KeptText"} << "older";
    // The test registers older before oldest, so registration decides and not the order of this
    // list, where oldest stands first.
    QTest::newRow("first old added wins") << QStringList{"oldest", "older"} << "older";
    QTest::newRow("second old name") << QStringList{"oldest"} << "oldest";
    QTest::newRow("plain name last") << QStringList{"fld_KeptText"} << "fld_KeptText";
    QTest::newRow("none keeps value") << QStringList{"other"} << "kept";
}

void TestWSBaseData::readPrecedence()
{
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
    Sheet s;
    s.keptText.m_value = CString("kept");
    s.addFieldOldName("ws1_fld_KeptText", "older");
    s.addFieldOldName("ws1_fld_KeptText", "oldest");
    std::map<std::string, CString> values;
    for (const QString &name : present)
        values[name.toStdString()] = CString(name);
    s.readFromStringMap(values);
    QCOMPARE(s.keptText.m_value.m_str, expected);
    // A field without a key in the map keeps the value it was built with.
    QCOMPARE(s.counter.m_value, 0);
}

void TestWSBaseData::copyFromCommonPrefix()
{
    Sheet from;
    from.fill();
    Sheet to;
    QCOMPARE(&to.copyFrom(from), &to);
    QCOMPARE(to.keptText.m_value.m_str, QString("A & <B>"));
    QCOMPARE(to.counter.m_value, 4);
    QCOMPARE(to.cleared.m_value, 75.5);
    QCOMPARE(to.leapDay.m_date, QDate(2024, 2, 29));
    QCOMPARE(to.flag.m_value, 1);
    // The date-time is the exception: after the copy the two stamps still differ.
    QVERIFY(to.stamp.m_dateTime != from.stamp.m_dateTime);

    // Sheets of unequal length share their first two positions only, so the counter of the longer
    // one keeps its 9. In the other direction the eight surplus fields of the source are ignored.
    ShortSheet shorter;
    Sheet fresh;
    fresh.counter.m_value = 9;
    shorter.keptText.m_value = CString("short");
    fresh.copyFrom(shorter);
    QCOMPARE(fresh.keptText.m_value.m_str, QString("short"));
    QCOMPARE(fresh.counter.m_value, 9);
    shorter.copyFrom(from);
    QCOMPARE(shorter.clearedText.m_value.m_str, QString("old note"));
}

void TestWSBaseData::serializeRoundTrip()
{
    Sheet s;
    s.fill();
    StoreArchive store;
    s.Serialize(FIELD_FIRST_VERSION, store.ar);
    QVERIFY(!store.bytes().isEmpty());

    LoadArchive load(store.bytes());
    Sheet back;
    back.Serialize(FIELD_FIRST_VERSION, load.ar);
    // The reader has to consume exactly the bytes that were written, or whatever follows in a
    // longer archive would be read from the wrong place.
    QCOMPARE(load.position(), qint64(store.bytes().size()));
    QCOMPARE(back.keptText.m_value.m_str, QString("A & <B>"));
    QCOMPARE(back.carried.m_value, 150.25);
    QCOMPARE(back.nextYear.m_date, QDate(2025, 3, 31));
    QCOMPARE(back.flag.m_value, 1);

    // A version before the fields' range reads and writes nothing.
    StoreArchive early;
    s.Serialize(FIELD_FIRST_VERSION - 1, early.ar);
    QVERIFY(early.bytes().isEmpty());
}

void TestWSBaseData::javaGenerators()
{
    Sheet s("w");
    // Shortening the list drops pointers only; the members live on, so nextYear, flag and stamp
    // can be put back without the second amount and the other dates.
    s.m_fields.resize(4);
    s.m_fields.push_back(&s.nextYear);
    s.m_fields.push_back(&s.flag);
    s.m_fields.push_back(&s.stamp);
    FileCapture decl;
    s.WriteJavaFileDeclaration(decl.fp());
    // Ending shared by the expected lines; the 20 in front of it is the constructor argument of
    // the two string fields.
    const QByteArray tail = ", 65536, 268435455);\n";
    QCOMPARE(decl.bytes(),
             QByteArray("StringField w_fld_ClearedText = new StringField(\"w_fld_ClearedText\", 20" + tail
                        + "StringField w_fld_KeptText = new StringField(\"w_fld_KeptText\", 20" + tail
                        + "IntField w_fld_Counter = new IntField(\"w_fld_Counter\"" + tail
                        + "FloatField w_fld_Carried = new FloatField(\"w_fld_Carried\"" + tail
                        + "DateField w_fld_NextYear = new DateField(\"w_fld_NextYear\"" + tail
                        + "IntField w_fld_Flag = new IntField(\"w_fld_Flag\"" + tail + tail));

    FileCapture ctor;
    s.m_fields.resize(2);
    s.WriteJavaFileContruction(ctor.fp());
    QCOMPARE(ctor.bytes(), QByteArray("m_data.add(w_fld_ClearedText);\nm_data.add(w_fld_KeptText);\n"));
    // A null file has to be tolerated; the call has no output to compare and passes by returning.
    s.WriteJavaFileContruction(nullptr);
}

QTEST_MAIN(TestWSBaseData)
#include "tst_wsbasedata.moc"
