#ifndef APPHOME_H
#define APPHOME_H

#include <functional>

// Runs tests inside the application object, initialised with its folders,
// database and log in a temporary home, so nothing of the real user's
// folders, keyring or desktop is touched.
int runInIsolatedApp(int &argc, char **argv, const std::function<int()> &tests);

#define QUORVIN_ISOLATED_APP_TEST_MAIN(TestClass)                                                                 \
    int main(int argc, char **argv)                                                                               \
    {                                                                                                             \
        return runInIsolatedApp(argc, argv, [&] {                                                                 \
            TestClass test;                                                                                       \
            return QTest::qExec(&test, argc, argv);                                                               \
        });                                                                                                       \
    }

#endif
