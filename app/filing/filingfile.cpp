/*
 * Opens, checks and closes the files that filings write, and words the messages for when that
 * fails. writeWholeFilingFile ties the steps together: open, let the caller write, close with a
 * check, and remove the file if a step failed. The writer only fills the stream and must not close
 * it, as closeFilingFile does that afterwards.
 */
#include "filing/filingfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

FILE *openFilingFile(const CString &path, const char *mode)
{
    if (path.IsEmpty() || !mode)
        return nullptr;
#ifdef Q_OS_WIN
    const QString wideMode = QString::fromLatin1(mode);
    // wchar_t is 16 bits wide on Windows, the same as QString's UTF-16 units, so the casts only
    // change the type.
    return _wfopen(reinterpret_cast<const wchar_t *>(path.m_str.utf16()),
                   reinterpret_cast<const wchar_t *>(wideMode.utf16()));
#else
    return std::fopen(QFile::encodeName(path.m_str).constData(), mode);
#endif
}

int checkFilingWrites(FILE *file)
{
    if (!file)
        return FILING_FILE_NO_FILE;
    // ferror is sticky: a write refused long ago still counts.
    const bool flushed = std::fflush(file) == 0;
    return flushed && !std::ferror(file) ? FILING_FILE_OK : FILING_FILE_NOT_WRITTEN;
}

int closeFilingFile(FILE *file)
{
    if (!file)
        return FILING_FILE_NO_FILE;
    // The error state is read before fclose, since the stream may not be used after it. The close
    // runs even when this check failed, so the handle is released.
    const int written = checkFilingWrites(file);
    const bool closed = std::fclose(file) == 0;
    return written == FILING_FILE_OK && closed ? FILING_FILE_OK : FILING_FILE_NOT_WRITTEN;
}

int writeWholeFilingFile(const CString &path, const std::function<int(FILE *file)> &write, const char *mode)
{
    FILE *file = openFilingFile(path, mode);
    if (!file)
        return FILING_FILE_NOT_OPENED;
    // An empty writer counts as a failed write, so the file just created is removed again.
    int rc = write ? write(file) : FILING_FILE_NOT_WRITTEN;
    const int closed = closeFilingFile(file);
    // The writer's own error is kept. If it returned 0 but the flush then failed on a full disk,
    // rc becomes -70.
    if (rc == FILING_FILE_OK)
        rc = closed;
    // Removal waits until the stream is closed, because Windows may refuse to delete an open file.
    if (rc != FILING_FILE_OK)
        QFile::remove(path.m_str);
    return rc;
}

CString filingSupportEmail()
{
    return CString("support@quorvin.ca");
}

CString cannotCreateFilingFileText(const CString &supportEmail)
{
    return CString(QStringLiteral("Quorvin cannot create the Internet File (.cor file). Please email ")
                   + supportEmail.m_str + QStringLiteral(" for help."));
}

QString cannotWriteWorkingFolderText(const QString &folder)
{
    return QCoreApplication::translate("Form_Return",
                                       "Quorvin cannot write to the working folder (%1). Please allow write access "
                                       "to software from system settings. (e.g. Controlled folder access, "
                                       "Anti-virus settings, System preference)")
        .arg(QDir::toNativeSeparators(folder));
}
