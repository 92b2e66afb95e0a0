/*
 * Checks the table of bilingual messages: how entries are cut out of the text, how a key with an
 * optional argument turns into a message, and what loading a file returns. The tests share the
 * single MessageLoader instance and set its entries and loaded flag directly, so each one puts the
 * table into the state it needs first. The last test loads the real table and holds it against a
 * fixed list of ids.
 */
#include "shell/messageloader.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// All four values go into one arg() call, which replaces the markers in a single pass. With
// chained calls, a %1 inside a message such as "Row %1 bad" would be taken for a marker itself.
QString entry(const QString &id, const QString &en, const QString &fr = QString(), const QString &href = QString())
{
    return QStringLiteral("<msg><id01>%1</id01><en>%2</en><fr>%3</fr><href>%4</href></msg>\n")
        .arg(id, en, fr, href);
}

} // namespace

class TestMessageLoader : public QObject
{
    Q_OBJECT
private slots:
    void singleInstance();
    void parse_data();
    void parse();
    void lookup_data();
    void lookup();
    void notLoaded();
    void loadResults_data();
    void loadResults();
    void shippedTable();
};

void TestMessageLoader::singleInstance()
{
    QVERIFY(MessageLoader::instance() != nullptr);
    QCOMPARE(MessageLoader::instance(), MessageLoader::instance());
}

void TestMessageLoader::parse_data()
{
    QTest::addColumn<QString>("content");
    // What parse() returns: entries read, not distinct ids.
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("fr");
    QTest::addColumn<QString>("href");

    QTest::newRow("plain") << "<?xml version=\"1.0\"?><root>" + entry("A", "Text A", "Texte A", "http://h/a")
                                  + "</root>"
                           << 1 << "A" << "Text A" << "Texte A" << "http://h/a";
    // No <msg> element surrounds these tags, so the search goes by the four inner tags alone.
    // Blanks and line breaks around a text are dropped.
    QTest::newRow("trimmed, line breaks") << "<id01>\n  B \n</id01>\n<en>\n  Two words \n</en><fr></fr><href></href>"
                                          << 1 << "B" << "Two words" << "" << "";
    // Trimming comes first and takes the outer blanks; then the pair of backticks is removed, and
    // the two blanks on each side inside it stay.
    QTest::newRow("backticks keep blanks") << entry("C", " `  padded  ` ") << 1 << "C" << "  padded  " << "" << "";
    // A single backtick is both the first and the last character, so it must not be treated as a
    // pair.
    QTest::newRow("lone backtick kept") << entry("C1", "`") << 1 << "C1" << "`" << "" << "";
    // The texts are not decoded as XML: "&amp;" stays five characters.
    QTest::newRow("entity kept") << entry("D", "A &amp; B &lt;x&gt;") << 1 << "D" << "A &amp; B &lt;x&gt;" << ""
                                 << "";
    // The count is 2 although the map ends up with one key, so the two numbers can differ.
    QTest::newRow("later duplicate wins, both counted") << entry("E", "first") + entry("E", "second") << 2 << "E"
                                                        << "second" << "" << "";
    // The id is empty once trimmed; it adds nothing to the count, and reading goes on with the
    // next entry.
    QTest::newRow("empty id skipped") << "<id01> </id01>" + entry("F", "f") << 1 << "F" << "f" << "" << "";
    QTest::newRow("tag names are case-sensitive") << "<ID01>X</ID01><En>no</En>" + entry("G", "g") << 1 << "G"
                                                  << "g" << "" << "";
    QTest::newRow("no entry") << "<root>nothing</root>" << 0 << "" << "" << "" << "";
    // Without the closing tag no id can be cut out, so the rest of the text yields nothing.
    QTest::newRow("unclosed id") << "<id01>H<en>x</en>" << 0 << "" << "" << "" << "";
    // The search runs on past the next entry, which is lost.
    QTest::newRow("missing link taken from the next entry")
        << "<id01>I</id01><en>i</en><fr>j</fr>" + entry("J", "jj", "", "late") << 1 << "I" << "i" << "j" << "late";
}

void TestMessageLoader::parse()
{
    QFETCH(QString, content);
    QFETCH(int, count);
    QFETCH(QString, id);
    QFETCH(QString, en);
    QFETCH(QString, fr);
    QFETCH(QString, href);
    MessageLoader *m = MessageLoader::instance();
    // The instance still holds the entries of earlier rows, which could otherwise satisfy the
    // checks below.
    m->entries.clear();
    QCOMPARE(m->parse(content), count);
    // Rows that expect no entry leave the id empty and are finished once the count is right.
    if (id.isEmpty())
        return;
    // Checked before at(), so a missing id fails here as a normal test failure.
    QVERIFY(m->entries.count(id) == 1);
    const MessageEntry &e = m->entries.at(id);
    QCOMPARE(e.en, en);
    QCOMPARE(e.fr, fr);
    QCOMPARE(e.href, href);
}

// The text before the bar is the key, the text after it replaces %1.
void TestMessageLoader::lookup_data()
{
    QTest::addColumn<QString>("idText");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("href");
    // Without a bar nothing is replaced, and the place holder stays visible in the result.
    QTest::newRow("english") << "BOTH" << "en" << true << "Row %1 bad" << "http://help";
    QTest::newRow("french, any case") << "BOTH|3" << "FR" << true << "Ligne 3 mauvaise" << "http://help";
    QTest::newRow("argument") << "BOTH|7" << "en" << true << "Row 7 bad" << "http://help";
    // An empty French text gives the English one, with the argument still filled in.
    QTest::newRow("no french falls back") << "ENONLY|field 026" << "FR" << true << "Phone at field 026" << "";
    // The argument is inserted as it stands; its own "%2" is not taken for another place holder.
    QTest::newRow("argument with place holder") << "ENONLY|%2" << "en" << true << "Phone at %2" << "";
    // A bar with nothing after it counts as an argument, so %1 disappears, unlike in the first
    // row.
    QTest::newRow("empty argument") << "ENONLY|" << "en" << true << "Phone at " << "";
    // More than one bar gives an empty text, yet the key still counts as found and its link is
    // returned.
    QTest::newRow("two bars") << "BOTH|a|b" << "en" << true << "" << "http://help";
    QTest::newRow("unknown key") << "NOPE|1" << "en" << false << "" << "";
    QTest::newRow("no place holder") << "PLAIN|x" << "en" << true << "Just text" << "";
}

void TestMessageLoader::lookup()
{
    QFETCH(QString, idText);
    QFETCH(QString, language);
    QFETCH(bool, found);
    QFETCH(QString, text);
    QFETCH(QString, href);
    QTemporaryDir dir;
    QFile f(dir.filePath("msgs.xml"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write((entry("BOTH", "Row %1 bad", "Ligne %1 mauvaise", "http://help") + entry("ENONLY", "Phone at %1")
             + entry("PLAIN", "Just text"))
                .toUtf8());
    // Closed before loading, so that buffered text has reached the file.
    f.close();
    MessageLoader *m = MessageLoader::instance();
    QCOMPARE(m->loadFile(f.fileName()), 3);
    const MessageText r = m->getMessage(idText, language);
    QCOMPARE(r.found, found);
    QCOMPARE(r.text, text);
    QCOMPARE(r.href, href);
}

void TestMessageLoader::notLoaded()
{
    MessageLoader *m = MessageLoader::instance();
    QCOMPARE(m->parse(entry("K", "k")), 1);
    // The entry is in the map, so only the flag can make the lookup fail.
    m->loaded = false;
    QVERIFY(!m->getMessage("K", "en").found);
}

// Three outcomes leave the table unloaded and are told apart by the result: -1 for no file, -2 for
// an empty one, 0 for text without entries.
void TestMessageLoader::loadResults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("create");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("no file") << QByteArray() << false << -1 << false;
    QTest::newRow("empty file") << QByteArray() << true << -2 << false;
    QTest::newRow("no entries") << QByteArray("<root/>") << true << 0 << false;
    QTest::newRow("utf-8") << QByteArray("<id01>L</id01><en>caf\xc3\xa9</en><fr>\xc3\xa9t\xc3\xa9</fr><href></href>")
                           << true << 1 << true;
}

void TestMessageLoader::loadResults()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    QFETCH(int, result);
    QFETCH(bool, loaded);
    QTemporaryDir dir;
    const QString path = dir.filePath("table.xml");
    if (create) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
    }
    MessageLoader *m = MessageLoader::instance();
    // An old entry and a set flag imitate an earlier successful load. Every load, failed or not,
    // has to get rid of both.
    m->parse(entry("STALE", "old"));
    m->loaded = true;
    QCOMPARE(m->loadFile(path), result);
    QCOMPARE(m->isLoaded(), loaded);
    // A negative result is an error code and not a count, hence the 0 for tables that did not
    // load.
    QCOMPARE(m->count(), loaded ? result : 0);
    QVERIFY(!m->getMessage("STALE", "en").found);
    if (loaded)
        QCOMPARE(m->getMessage("L", "fr").text, QString::fromUtf8("\xc3\xa9t\xc3\xa9"));
}

void TestMessageLoader::shippedTable()
{
    MessageLoader *m = MessageLoader::instance();
    QVERIFY(m->loadFile("app_msgs01.xml") > 0);
    const QStringList withArgument{"IDS_ERR_General_Date_EmptyOrInvalid_1", "IDS_ERR_General_Empty_Date1",
                                   "IDS_ERR_General_Phone_EmptyOrInvalid_1", "IDS_ERR_T50_ID_TOO_MUCH"};
    const QStringList plain{"IDS_ERR_GIFI_141_F095", "IDS_ERR_GIFI_141_F097", "IDS_ERR_GIFI_141_F099",
                            "IDS_ERR_GIFI_141_F101", "IDS_ERR_GIFI_141_F104", "IDS_ERR_GIFI_141_F105",
                            "IDS_ERR_GIFI_141_F106", "IDS_ERR_GIFI_141_F107", "IDS_ERR_GIFI_141_F108",
                            "IDS_ERR_GIFI_S100_ASSET_EQUAL_LIABILITY_EQUITY", "IDS_ERR_SCH5_624_REQUIRES_890",
                            "IDS_ERR_SCH5_REGULATION_TYPE_NOTVALID"};
    // The two lists together have to cover the whole table, so a new message also needs its id in
    // one of them.
    QCOMPARE(m->count(), withArgument.size() + plain.size());
    for (const QString &id : withArgument + plain) {
        const bool arg = withArgument.contains(id);
        for (const char *lang : {"en", "fr"}) {
            const MessageText r = m->getMessage(arg ? id + "|ARG" : id, lang);
            QVERIFY2(r.found, qPrintable(id));
            // A leftover percent sign would mean a place holder that the single argument does not
            // fill.
            QVERIFY2(!r.text.isEmpty() && !r.text.contains('%'), qPrintable(id));
            QCOMPARE(r.text.contains("ARG"), arg);
        }
        // Because an empty French text falls back to English, equal texts would reveal a missing
        // translation.
        QVERIFY(m->getMessage(id, "en").text != m->getMessage(id, "fr").text);
    }
}

QTEST_GUILESS_MAIN(TestMessageLoader)
#include "tst_messageloader.moc"
