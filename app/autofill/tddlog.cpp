/*
 * Appends text to a run-folder log under one process-wide lock; with no run folder the file stays
 * closed and later writes do nothing.
 */
#include "autofill/tddlog.h"

#include "shell/tabwndapp.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

// Shared by all TddLog objects, so two opened on one file still take turns.
QMutex g_logMutex;

} // namespace

TddLog::TddLog(int kind)
{
    const TabWndApp *app = GetTabWndApp();
    if (!app || app->runFolder.IsEmpty())
        return;
    CString path;
    app->getLogFilePath(path, kind);
    m_file.setFileName(path.qstr());
    m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

TddLog::~TddLog()
{
    if (m_file.isOpen())
        m_file.close();
}

void TddLog::write(const QString &text)
{
    if (!m_file.isOpen())
        return;
    QMutexLocker lock(&g_logMutex);
    m_file.write(text.toUtf8());
    m_file.flush();
}
