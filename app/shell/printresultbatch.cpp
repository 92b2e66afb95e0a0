/*
 * Runs a list of return files through the calculation and writes a block for each name: the name,
 * its result or the reason there is none, and a blank line. RunPrintResultBatch replaces the
 * message sink, opens the result file and passes it with the list to writeResults, which calls
 * ReadReturnResultText per line. A return that cannot be read costs only its own block. Write
 * failures gather in ResultFile and decide the return value at the close.
 */
#include "shell/printresultbatch.h"

#include "document/individualtaxdata.h"
#include "shell/tabwndapp.h"
#include "widgets/msgdialogs.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

const char kResultFile[] = "./taxresult.txt";
// Lines of the list are read in pieces of this many bytes, line break included.
const int kListLineBytes = 127;
// A line this short, its line break counted, ends the list.
const int kShortestName = 2;

void logLine(const QString &text)
{
    if (TabWndApp *app = GetTabWndApp())
        app->writeLog(text);
}

// Nobody sits at a batch: what a return would tell or ask goes to the log,
// answered as its default.
class BatchMessages
{
public:
    BatchMessages()
        : m_previous(setMsgSink([](const MsgRequest &request) {
            logLine(QStringLiteral("print result: ") + request.text);
            // A dialog ends as if cancelled; a message box gets its default button, or Ok when it
            // names none.
            if (request.dialog)
                return int(QDialog::Rejected);
            return int(request.defaultButton != QMessageBox::NoButton ? request.defaultButton : QMessageBox::Ok);
        }))
    {
    }
    ~BatchMessages() { setMsgSink(m_previous); }
    BatchMessages(const BatchMessages &) = delete;
    BatchMessages &operator=(const BatchMessages &) = delete;

private:
    MsgSink m_previous;
};

// The result file with every write checked.
class ResultFile
{
public:
    bool open()
    {
        m_file.setFileName(QString::fromLatin1(kResultFile));
        m_ok = m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
        return m_ok;
    }
    void writeLine(const QByteArray &bytes)
    {
        const QByteArray line = bytes + '\n';
        // The write stands before m_ok in the condition, so it is still tried after an earlier
        // failure, while one failure keeps the flag false.
        m_ok = m_file.write(line) == line.size() && m_ok;
    }
    void flush() { m_ok = m_file.flush() && m_ok; }
    bool close()
    {
        // QFile's close ignores errors of its own flush, so the data is flushed and checked first.
        flush();
        m_file.close();
        return m_ok && m_file.error() == QFileDevice::NoError;
    }
    QString errorText() const { return m_file.errorString(); }

private:
    QFile m_file;
    bool m_ok = false;
};

// The list's lines as read; the list ends at its end or at a short line.
void writeResults(ResultFile &out, QFile &list, const QString &folder)
{
    char buffer[kListLineBytes + 1];
    for (;;) {
        const qint64 got = list.readLine(buffer, sizeof buffer);
        // A one-character name with its line break counts 2 and ends the list, as do an empty line
        // and the zero or negative result at the end.
        if (got <= kShortestName)
            break;
        QByteArray line(buffer, int(got));
        if (line.endsWith('\n'))
            line.chop(1);
        const QString path = folder + QFile::decodeName(line);
        out.writeLine(line);
        CString result;
        ReadReturnResultText(result, path);
        out.writeLine(result.m_str.toUtf8());
        out.writeLine(QByteArray());
        // Flushed per block, so the finished results are already in the file if a later return
        // ends the process.
        out.flush();
    }
}

} // namespace

void ReadReturnResultText(CString &out, const QString &path)
{
    const QString simplified = path.simplified();
    if (!QFileInfo(simplified).isFile()) {
        out = CString(QStringLiteral("cannot find return file ") + path);
        return;
    }
    int error = 0;
    std::unique_ptr<IndividualTaxData> doc(OpenReturnFile(simplified, &error));
    // A missing document counts as a failure even with error 0; the pointer frees a document that
    // came with an error.
    if (error != 0 || !doc) {
        out = CString(QStringLiteral("return file read error, read error %1").arg(error));
        return;
    }
    doc->Calculate(nullptr);
    out = IndividualTaxData::GetRefundOrBalanceText(*doc);
}

bool RunPrintResultBatch(const QString &folder, const QString &listFile)
{
    // Declared first and so destroyed last: the sink stays replaced until the result file is gone.
    BatchMessages quiet;
    ResultFile out;
    if (!out.open()) {
        logLine(QStringLiteral("print result: cannot create %1: %2")
                    .arg(QString::fromLatin1(kResultFile), out.errorText()));
        return false;
    }
    if (listFile.isEmpty()) {
        out.writeLine("====> no input file");
    } else {
        QFile list(listFile);
        if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
            out.writeLine("====> cannot open input file");
        else
            writeResults(out, list, folder);
    }
    if (!out.close()) {
        logLine(QStringLiteral("print result: cannot write %1: %2")
                    .arg(QString::fromLatin1(kResultFile), out.errorText()));
        return false;
    }
    return true;
}
