/*
 * Stands in as the progress target of the auto-fill steps, keeping step codes and failure texts in
 * order of arrival for a test to read back.
 */
#ifndef RECORDINGSINK_H
#define RECORDINGSINK_H

#include "autofill/tddwebservice.h"

#include <QList>
#include <QMutex>
#include <QStringList>

// A progress sink that records what the auto-fill steps publish, from any
// thread.
class RecordingSink : public TddProgressSink
{
public:
    explicit RecordingSink(const QString &businessNumber = QString()) : m_businessNumber(businessNumber) {}

    bool acceptsProgress() const override { return true; }
    void setProgressStep(int code) override;
    void setProgressFailure(const QString &text) override;
    // Needs no lock, as the number is set in the constructor and not changed afterwards.
    QString downloadBusinessNumber() const override { return m_businessNumber; }

    QList<int> codes() const;
    QStringList failures() const;
    void clear();

private:
    // Mutable so that the const readers can lock it.
    mutable QMutex m_mutex;
    QList<int> m_codes;
    QStringList m_failures;
    QString m_businessNumber;
};

#endif
