#ifndef FAKEJVMCONTROL_H
#define FAKEJVMCONTROL_H

// The control functions of one fake Java runtime file (tests/app/fakejvm):
// its script, its call log and its live references. Tests that include this
// add tests/app/fakejvm to their include path.

#include "fakejvm.h"

#include <QLibrary>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdlib>

class FakeJvm
{
public:
    explicit FakeJvm(const QString &path) : m_lib(path)
    {
        reset = reinterpret_cast<FakeJvmReset>(m_lib.resolve("fakejvm_reset"));
        script = reinterpret_cast<FakeJvmScript>(m_lib.resolve("fakejvm_script"));
        m_log = reinterpret_cast<FakeJvmLog>(m_lib.resolve("fakejvm_log"));
        liveRefs = reinterpret_cast<FakeJvmLiveRefs>(m_lib.resolve("fakejvm_liveRefs"));
        if (!reset || !script || !m_log || !liveRefs)
            qFatal("fake runtime %s: %s", qPrintable(path), qPrintable(m_lib.errorString()));
    }

    QStringList lines() const { return QString::fromUtf8(m_log()).split('\n', Qt::SkipEmptyParts); }
    QStringList lines(const QString &prefix) const { return lines().filter(QRegularExpression('^' + QRegularExpression::escape(prefix))); }
    QString lastCall() const
    {
        const QStringList calls = lines(QStringLiteral("Call "));
        return calls.isEmpty() ? QString() : calls.last();
    }

    FakeJvmReset reset;
    FakeJvmScript script;
    FakeJvmLiveRefs liveRefs;

private:
    QLibrary m_lib;
    FakeJvmLog m_log;
};

#endif
