#ifndef CSV_H
#define CSV_H

#include "formbase_global.h"

#include <QObject>
#include <QString>
#include <string>
#include <vector>

// Splits the bytes of a comma-separated file into rows of trimmed fields.
// Double quotes only switch quoting on and off and are dropped; "$" is
// dropped everywhere; a run of line ends is one row end, so blank lines
// give no rows; an empty last field of a line is dropped. rows is cleared
// first. There is no limit on the number of rows.
FORMBASE_EXPORT void ParseCSV(const std::string &text, std::vector<std::vector<std::string>> &rows);

// "yyyy-MM-dd..." gives "yyyyMMdd" in out; a text of 9 characters or fewer
// leaves out as it was.
FORMBASE_EXPORT void compactDateText(const char *text, std::string &out);
// Appends the pieces of text between the delimiters, from the first
// character that is not a delimiter on.
FORMBASE_EXPORT void splitByDelimiters(const std::string &text, std::vector<std::string> &pieces,
                                       const std::string &delimiters);

// Carries a job to a thread: process() reports finished at once.
class FORMBASE_EXPORT QThreadWorker : public QObject
{
    Q_OBJECT
public:
    explicit QThreadWorker(QObject *parent = nullptr);

public slots:
    void process();

signals:
    void finished();
    void error(QString err);
};

class FORMBASE_EXPORT QWorkThread : public QObject
{
    Q_OBJECT
public:
    explicit QWorkThread(QObject *parent = nullptr);
};

#endif
