/*
 * Tests the custom Qt events of the widgets: their type numbers, the value they carry and their
 * delivery through the event queue. Two classes can share one type number, so a receiver checks
 * the number first and confirms the class with dynamic_cast before reading the value.
 */
#include "widgets/events.h"

#include <QCoreApplication>
#include <QtTest>

#include <memory>

class TestEvents : public QObject
{
    Q_OBJECT
private slots:
    void typesAndValues_data();
    void typesAndValues();
    void castTellsSameNumberApart();
    void postedEventReachesReceiver();
};

void TestEvents::typesAndValues_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value");
    QTest::newRow("MyEvent") << 0 << 4321 << -7;
    QTest::newRow("EventNeedWorksheet") << 1 << 1234 << 88;
    QTest::newRow("EventForwardEdit") << 2 << 1235 << 42;
    QTest::newRow("EventByEventID 1831") << 3 << 1831 << 0;
    QTest::newRow("EventByEventID 1832") << 4 << 1832 << 0;
    QTest::newRow("EventT1013Sync") << 5 << 1013 << 0;
    QTest::newRow("EventRC59ESync") << 6 << 5901 << 0;
}

void TestEvents::typesAndValues()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(int, value);
    std::unique_ptr<MyEvent> e;
    // Kinds 1, 2, 5 and 6 get their number from the class itself, so for them the type column is a
    // real check; the others are handed it.
    switch (kind) {
    case 0: e.reset(new MyEvent(type, value)); break;
    case 1: e.reset(new EventNeedWorksheet(value)); break;
    case 2: e.reset(new EventForwardEdit(value)); break;
    case 3:
    case 4: e.reset(new EventByEventID(type)); break;
    case 5: e.reset(new EventT1013Sync); break;
    case 6: e.reset(new EventRC59ESync); break;
    }
    QCOMPARE(int(e->type()), type);
    QCOMPARE(e->m_value, value);
    QVERIFY(int(e->type()) > int(QEvent::User));
}

void TestEvents::castTellsSameNumberApart()
{
    // Both events report 1234, so only the class tells them apart.
    EventByEventID byId(EVENTID_NEED_WORKSHEET);
    EventNeedWorksheet need(5);
    QEvent *a = &byId;
    QEvent *b = &need;
    QCOMPARE(a->type(), b->type());
    QVERIFY(!dynamic_cast<EventNeedWorksheet *>(a));
    QVERIFY(dynamic_cast<EventNeedWorksheet *>(b));
    QVERIFY(dynamic_cast<MyEvent *>(a));
}

namespace {
class Receiver : public QObject
{
public:
    int seenValue = -1;
    int seenCount = 0;
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::Type(EVENTID_FORWARD_EDIT)) {
            if (auto *f = dynamic_cast<EventForwardEdit *>(e)) {
                seenValue = f->m_value;
                ++seenCount;
            }
            // An event with this number is consumed even if the cast fails.
            return true;
        }
        return QObject::event(e);
    }
};
}

void TestEvents::postedEventReachesReceiver()
{
    Receiver r;
    // The queue takes ownership and deletes the event after delivery, so it must come from new.
    // Nothing arrives until sendPostedEvents runs.
    QCoreApplication::postEvent(&r, new EventForwardEdit(17));
    QCOMPARE(r.seenCount, 0);
    QCoreApplication::sendPostedEvents(&r);
    QCOMPARE(r.seenCount, 1);
    QCOMPARE(r.seenValue, 17);
}

QTEST_GUILESS_MAIN(TestEvents)
#include "tst_events.moc"
