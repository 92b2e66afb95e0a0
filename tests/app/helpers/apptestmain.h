#ifndef APPTESTMAIN_H
#define APPTESTMAIN_H

#include <QString>
#include <QTemporaryDir>

class TabWndApp;

// Points HOME and the XDG folders at a temporary folder for its lifetime,
// so a test touches nothing of the real user's folders, keyring or desktop.
class TemporaryHome
{
public:
    TemporaryHome();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// The program's application object, started with init().
TabWndApp *startApplication(int &argc, char **argv);
int runTestObject(QObject &test, int argc, char **argv);

// A test main whose test object runs inside the started application
// object over a temporary home.
#define QUORVIN_APP_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        TemporaryHome home;                                                                        \
        TabWndApp *app = startApplication(argc, argv);                                             \
        int rc = 0;                                                                                \
        {                                                                                          \
            TestClass test;                                                                        \
            rc = runTestObject(test, argc, argv);                                                  \
        }                                                                                          \
        delete app;                                                                                \
        return rc;                                                                                 \
    }

#endif
