#ifndef FILINGFILE_H
#define FILINGFILE_H

#include "core/cstring.h"

#include <cstdio>
#include <functional>

// Files the filings write (the AT1 file, the T1135 XML return). A buffered
// write may fail only when the stream is flushed or closed, so a file counts
// as written only when every write, the flush and the close succeeded.

enum {
    FILING_FILE_OK = 0,
    FILING_FILE_NO_FILE = 107,     // a null stream was given
    FILING_FILE_NOT_WRITTEN = -70, // a write, the flush or the close failed
    FILING_FILE_NOT_OPENED = -50   // the file could not be created
};

// The path is UTF-8 on every platform; null when the file cannot be opened.
FILE *openFilingFile(const CString &path, const char *mode);
// Flushes and reports FILING_FILE_NOT_WRITTEN when any write so far failed;
// the stream stays open.
int checkFilingWrites(FILE *file);
// Closes the stream (also after a failure); FILING_FILE_NOT_WRITTEN when a
// write, the flush or the close failed.
int closeFilingFile(FILE *file);
// Creates the file at path (mode "wb" or "w", any file of that name
// replaced), lets write fill it and closes it. FILING_FILE_NOT_OPENED when it cannot be
// created; otherwise the writer's result when it failed, else the close's.
// A file not written whole is removed, so it is never filed or printed.
int writeWholeFilingFile(const CString &path, const std::function<int(FILE *file)> &write,
                         const char *mode = "wb");
// The text of the message shown when a filing file cannot be created.
CString cannotCreateFilingFileText(const CString &supportEmail);
// The address that message gives.
CString filingSupportEmail();
// The text of the message shown when the folder the filing and print files
// go to cannot be made.
QString cannotWriteWorkingFolderText(const QString &folder);

#endif
