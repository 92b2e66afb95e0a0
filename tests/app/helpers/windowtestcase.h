#ifndef WINDOWTESTCASE_H
#define WINDOWTESTCASE_H

#include "returnwindowfixture.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>

// A test object whose every test gets a shown main window on return files
// in a temporary folder; the window is closed after each test, failing it
// for any message nobody expected.
class WindowTestCase : public QObject
{
    Q_OBJECT
protected:
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    // A file of the folder holding content; none at all when it is empty.
    QString fileHolding(const QString &name, const QByteArray &content) const
    {
        const QString file = path(name);
        QFile::remove(file);
        QFile out(file);
        if (!content.isEmpty() && out.open(QIODevice::WriteOnly))
            out.write(content);
        return file;
    }

    QTemporaryDir m_dir;
    WindowPerTest m_window;
    MainWindow *m_main = nullptr;

private slots:
    void init() { m_main = m_window.open(m_dir.path()); }
    void cleanup()
    {
        m_main = nullptr;
        m_window.close();
    }
};

#endif
