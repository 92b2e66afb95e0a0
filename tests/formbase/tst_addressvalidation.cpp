/*
 * Tests two address validators that append a message for each bad part and count the messages. The
 * data functions list address blocks with the labels expected to be reported, and one shared check
 * builds the fields, runs the chosen validator and compares text, order and both counts. Separate
 * tests cover calls that continue an earlier list and the filling of the caller's format.
 */
#include "core/fields.h"
#include "util/addressvalidation.h"

#include <QtTest>

namespace {

// The first %s takes the label and the second the section; the expected texts built below must
// keep the same wording.
const char *const FORMAT = "%s in [%s] is empty or invalid.";
const char *const SECTION = "head office address";

QString msg(const char *label)
{
    return QString::fromLatin1("%1 in [%2] is empty or invalid.").arg(QLatin1String(label), QLatin1String(SECTION));
}

// Turns the list into a QStringList, so that one comparison covers the number, order and wording
// of the messages.
QStringList texts(const std::list<CString> &messages)
{
    QStringList out;
    for (const CString &m : messages)
        out << m.m_str;
    return out;
}

// Built once before the tests run, and used by the rows as the expected messages in the order the
// validator reports them.
const QString STREET = msg("Street number/name");
const QString CITY = msg("City");
const QString COUNTRY = msg("Country");
const QString PROVINCE = msg("Province");
const QString STATE = msg("State");
const QString POSTAL = msg("Postal code");

} // namespace

class TestAddressValidation : public QObject
{
    Q_OBJECT
private slots:
    void numberAndName_data();
    void numberAndName();
    void singleStreetLine_data();
    void singleStreetLine();
    void messagesAreAppendedAndCounted();
    void callersFormats_data();
    void callersFormats();
};

namespace {

// Both validators share this signature, which lets the same row check run either of them.
typedef int (*Validator)(long &, std::list<CString> &, CStringField &, CStringField &, CStringField &,
                         const CIntField &, const CIntField &, CStringField &, const char *, const char *);

// The columns must match the order in which the rows stream their values and the names fetched by
// the row check.
void addColumns()
{
    QTest::addColumn<QString>("first"); // street number, or the street line
    QTest::addColumn<QString>("second"); // street name, or the unchecked second line
    QTest::addColumn<QString>("city");
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("postal");
    QTest::addColumn<QStringList>("expected");
}

// Checks the current row's block and compares its messages and counts.
void checkRow(Validator validate)
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, city);
    QFETCH(int, region);
    QFETCH(int, country);
    QFETCH(QString, postal);
    QFETCH(QStringList, expected);

    CStringField firstField("", 60), secondField("", 60), cityField("", 40), postalField("", 10);
    firstField.m_value = first;
    secondField.m_value = second;
    cityField.m_value = city;
    postalField.m_value = postal;
    const CIntField regionField(region, FIELD_ATTR_NONE), countryField(country, FIELD_ATTR_NONE);

    // Starting from zero makes the running total equal the call's own return value, so both can be
    // compared with the number of expected messages.
    long errors = 0;
    std::list<CString> messages;
    const int n = validate(errors, messages, firstField, secondField, cityField, regionField, countryField,
                           postalField, FORMAT, SECTION);
    QCOMPARE(texts(messages), expected);
    QCOMPARE(n, expected.size());
    QCOMPARE(errors, long(expected.size()));
}

} // namespace

void TestAddressValidation::numberAndName_data()
{
    addColumns();
    // Region 9 with country 1 is accepted as a province, and the postal code may contain a blank.
    QTest::newRow("complete Canadian") << "120" << "Main St" << "Ottawa" << 9 << 1 << "K1A 0B1" << QStringList();
    // Number and name are both empty yet give a single street message.
    QTest::newRow("empty Canadian") << "" << "" << "" << 0 << 1 << ""
                                    << QStringList{STREET, CITY, PROVINCE, POSTAL};
    // Without a country only the country itself is reported; province and postal code cannot be
    // judged and stay silent.
    QTest::newRow("empty, no country") << "" << "" << "" << 0 << 0 << "" << QStringList{STREET, CITY, COUNTRY};
    // Blanks and tabs count as empty, and a good street name does not make up for a blank number.
    QTest::newRow("blanks are empty") << "  " << "Main St" << " \t" << 9 << 1 << "K1A0B1"
                                      << QStringList{STREET, CITY};
    // Eight characters is the longest street number accepted; the next row has one more and fails.
    QTest::newRow("number of eight") << "12345678" << "Main St" << "Ottawa" << 9 << 1 << "K1A0B1" << QStringList();
    QTest::newRow("number of nine") << "123456789" << "Main St" << "Ottawa" << 9 << 1 << "K1A0B1"
                                    << QStringList{STREET};
    QTest::newRow("name missing") << "120" << "" << "Ottawa" << 9 << 1 << "K1A0B1" << QStringList{STREET};
    // One character short of a full code, so only the postal message appears.
    QTest::newRow("bad postal code only") << "120" << "Main St" << "Ottawa" << 9 << 1 << "K1A 0B"
                                          << QStringList{POSTAL};
    QTest::newRow("postal code with a dash") << "120" << "Main St" << "Ottawa" << 9 << 1 << "K1A-0B1" << QStringList();
    QTest::newRow("US ZIP") << "1" << "Elm St" << "Buffalo" << 33 << 2 << "14201" << QStringList();
    QTest::newRow("US ZIP+4") << "1" << "Elm St" << "Buffalo" << 33 << 2 << "14201-1234" << QStringList();
    // With country 2 the missing region is reported as a state, not a province.
    QTest::newRow("US empty") << "1" << "Elm St" << "Buffalo" << 0 << 2 << "" << QStringList{STATE, POSTAL};
    // A code valid for country 1 does not pass as a ZIP code.
    QTest::newRow("Canadian code in the US") << "1" << "Elm St" << "Buffalo" << 33 << 2 << "K1A0B1"
                                             << QStringList{POSTAL};
    // Countries other than 1 and 2 need neither region nor postal code, so just the street and
    // city are reported.
    QTest::newRow("other country: street and city only") << "" << "" << "" << 0 << 17 << ""
                                                          << QStringList{STREET, CITY};
    // Neither region 40 nor the five-digit code is checked for country 3.
    QTest::newRow("other country ignores the code") << "5" << "Rue X" << "Paris" << 40 << 3 << "75001"
                                                    << QStringList();
    // Codes read from a damaged file: outside their table they are not a choice.
    QTest::newRow("country outside the table") << "5" << "Rue X" << "Paris" << 0 << 5000 << "75001"
                                               << QStringList{COUNTRY};
    // A negative country is reported like a missing one, and the region and code are then left
    // unchecked.
    QTest::newRow("negative country") << "5" << "Rue X" << "Paris" << 0 << -1 << "75001" << QStringList{COUNTRY};
    // The good postal code shows that a bad region is reported by itself.
    QTest::newRow("province outside the table") << "120" << "Main St" << "Ottawa" << 18 << 1 << "K1A0B1"
                                                << QStringList{PROVINCE};
    QTest::newRow("state outside the table") << "1" << "Elm St" << "Buffalo" << 60 << 2 << "14201"
                                             << QStringList{STATE};
}

void TestAddressValidation::numberAndName()
{
    checkRow(validateAddr);
}

void TestAddressValidation::singleStreetLine_data()
{
    addColumns();
    // This validator names the street line differently, so it needs its own label.
    const QString streetMsg = msg("Street address");
    // The line starts with nine digits, which the other validator refuses as a street number; here
    // the line is only checked for content.
    QTest::newRow("complete") << "123456789 Very Long Road" << "" << "Ottawa" << 9 << 1 << "K1A0B1"
                              << QStringList();
    // The filled second line does not make up for the empty street line.
    QTest::newRow("empty Canadian") << "" << "Suite 5" << "" << 0 << 1 << ""
                                    << QStringList{streetMsg, CITY, PROVINCE, POSTAL};
    // Region and postal code are filled here, yet the missing country is still reported.
    QTest::newRow("no country") << " " << "" << "Ottawa" << 9 << 0 << "K1A0B1" << QStringList{streetMsg, COUNTRY};
}

void TestAddressValidation::singleStreetLine()
{
    checkRow(validateAddr2);
}

// The counter and the list carry on from the caller's values while each call returns just its own
// count: 3 + 4 + 3 gives 10 errors, and 1 + 4 + 3 gives 8 messages.
void TestAddressValidation::messagesAreAppendedAndCounted()
{
    CStringField empty("", 10);
    const CIntField canada(1, FIELD_ATTR_NONE), none(0, FIELD_ATTR_NONE);
    long errors = 3;
    std::list<CString> messages{CString("earlier")};
    QCOMPARE(validateAddr(errors, messages, empty, empty, empty, none, canada, empty, FORMAT, SECTION), 4);
    // With no country the province and postal messages drop out, leaving street, city and country.
    QCOMPARE(validateAddr2(errors, messages, empty, empty, empty, none, none, empty, FORMAT, "mailing address"), 3);
    QCOMPARE(errors, 10L);
    QCOMPARE(int(messages.size()), 8);
    // The earlier entry stays in front and the last message belongs to the second call, with that
    // call's section name.
    QCOMPARE(messages.front().m_str, QStringLiteral("earlier"));
    QCOMPARE(messages.back().m_str, QStringLiteral("Country in [mailing address] is empty or invalid."));
}

void TestAddressValidation::callersFormats_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QString>("expected");
    QTest::newRow("bracketed section") << QByteArray("%s in [%s] is empty or invalid.") << QByteArray("book location")
                                       << "City in [book location] is empty or invalid.";
    QTest::newRow("plain") << QByteArray("%s in %s is empty or invalid.") << QByteArray("part 2")
                           << "City in part 2 is empty or invalid.";
    QTest::newRow("both bracketed") << QByteArray("[%s] in [%s] is empty or invalid.") << QByteArray("Director")
                                    << "[City] in [Director] is empty or invalid.";
    // The section bytes are read as UTF-8, so the two bytes c3 a8 must come out as one accented
    // letter.
    QTest::newRow("UTF-8 section") << QByteArray("%s in %s is empty or invalid.")
                                   << QByteArray("adresse du si\xc3\xa8ge")
                                   << QString::fromUtf8("City in adresse du si\xc3\xa8ge is empty or invalid.");
    // Only %s is filled: another conversion is copied, never read as an argument.
    QTest::newRow("stray conversion") << QByteArray("%d%% %s in %s %s") << QByteArray("address")
                                      << "%d% City in address ";
}

void TestAddressValidation::callersFormats()
{
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, section);
    QFETCH(QString, expected);
    // Everything but the city is valid, so exactly one message comes back and shows how the format
    // was filled.
    CStringField street("1 Main St", 60), empty("", 40), postal("K1A0B1", 10);
    const CIntField ontario(9, FIELD_ATTR_NONE), canada(1, FIELD_ATTR_NONE);
    long errors = 0;
    std::list<CString> messages;
    validateAddr2(errors, messages, street, empty, empty, ontario, canada, postal, format.constData(),
                  section.constData());
    QCOMPARE(texts(messages), QStringList{expected});
}

// These tests use no application object, so the main function creates none.
QTEST_APPLESS_MAIN(TestAddressValidation)
#include "tst_addressvalidation.moc"
