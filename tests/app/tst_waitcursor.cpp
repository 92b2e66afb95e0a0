/*
 * Checks that a WaitCursorScope keeps the application's override cursor in place for as long as it
 * lives and takes it away when it is destroyed, whether it ends normally, inside another scope or
 * through an exception.
 */
#include "shell/waitcursor.h"

#include <QGuiApplication>
#include <QtTest>

#include <stdexcept>

class TestWaitCursor : public QObject
{
    Q_OBJECT
private slots:
    void nestedScopes();
    void restoredWhenLeftByException();
};

void TestWaitCursor::nestedScopes()
{
    QVERIFY(!QGuiApplication::overrideCursor());
    {
        WaitCursorScope outer;
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            WaitCursorScope inner;
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        // The inner scope may undo just its own level; clearing the cursor outright would fail
        // here.
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestWaitCursor::restoredWhenLeftByException()
{
    try {
        WaitCursorScope scope;
        throw std::runtime_error("failed");
    } catch (const std::exception &) {
    }
    QVERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(TestWaitCursor)
#include "tst_waitcursor.moc"
