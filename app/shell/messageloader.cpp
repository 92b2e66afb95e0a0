/*
 * Reads a tagged text file into a table of messages and looks texts up by identifier. loadFile
 * finds and reads the file, parse cuts it into entries with extractTag, and getMessage answers
 * from the table. A lookup finds nothing until loadFile has succeeded, because parse alone does
 * not set the loaded flag.
 */
#include "shell/messageloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStringList>
#include <QTextStream>
#include <QtDebug>

namespace {

// Where the program's own copy of the table lives in its resources.
const char kResourceFolder[] = ":/msgs/";

bool openText(QFile &file, const QString &path)
{
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text);
}

} // namespace

MessageLoader *MessageLoader::instance()
{
    // The lock covers only the creation of the loader, not the use of its table.
    static QMutex lock;
    static MessageLoader *loader = nullptr;
    QMutexLocker guard(&lock);
    if (!loader)
        loader = new MessageLoader;
    return loader;
}

int MessageLoader::loadFile(const QString &fileName)
{
    // The old table goes before any file is tried, so a failed load leaves the loader empty.
    entries.clear();
    loaded = false;
    entryCount = 0;

    const QDir programDir(QCoreApplication::applicationDirPath());
    QFile file;
    if (!openText(file, programDir.filePath(fileName))) {
        // With the program in /a/b/c/bin this gives /a/res/ and the file name.
        const QString devPath = QDir::cleanPath(programDir.filePath(QStringLiteral("../../../res/") + fileName));
        qInfo().noquote() << "Message file:" << devPath;
        if (!openText(file, devPath)
            && (QDir::isAbsolutePath(fileName)
                || !openText(file, QString::fromLatin1(kResourceFolder) + fileName))) {
            qInfo() << "failed to open msg file";
            return -1;
        }
    }
    QTextStream in(&file);
    // Without this, Qt 5 would decode the file with the locale's codec and could garble the French
    // accents.
    in.setCodec("UTF-8");
    const QString content = in.readAll();
    file.close();
    if (content.isEmpty())
        return -2;

    const int n = parse(content);
    if (n > 0) {
        loaded = true;
        entryCount = n;
    }
    return n;
}

int MessageLoader::parse(const QString &content)
{
    static const QString kOpenId = QStringLiteral("<id01>");
    int pos = 0;
    int n = 0;
    for (;;) {
        const int at = content.indexOf(kOpenId, pos);
        if (at < 0)
            break;
        pos = at;
        MessageEntry e;
        // extractTag searches to the end of the whole text, not of the entry, so each entry needs
        // its id01, en, fr and href tags in this order.
        e.id = extractTag(content, QStringLiteral("id01"), pos);
        if (e.id.isEmpty()) {
            // Steps past the opening tag of an empty or unclosed id; otherwise the search could
            // find the same tag for ever.
            pos = at + kOpenId.size();
            continue;
        }
        e.en = extractTag(content, QStringLiteral("en"), pos);
        e.fr = extractTag(content, QStringLiteral("fr"), pos);
        e.href = extractTag(content, QStringLiteral("href"), pos);
        // A repeated id replaces the earlier entry but is still counted, so n can exceed the size
        // of the table.
        entries[e.id] = e;
        ++n;
    }
    qInfo() << "MessageLoader: Parsed" << n << "message entries";
    return n;
}

QString MessageLoader::extractTag(const QString &text, const QString &tag, int &pos)
{
    const QString open = QLatin1Char('<') + tag + QLatin1Char('>');
    const QString close = QStringLiteral("</") + tag + QLatin1Char('>');
    const int start = text.indexOf(open, pos);
    if (start < 0)
        return QString();
    const int contentStart = start + open.size();
    const int end = text.indexOf(close, contentStart);
    if (end < 0)
        return QString();
    pos = end + close.size();
    QString content = text.mid(contentStart, end - contentStart).trimmed();
    // Backquotes keep outer blanks that trimmed() would remove: a content of ` a ` in backquotes
    // gives the a with both blanks. The size check stops a single backquote from counting as both
    // ends.
    if (content.size() >= 2 && content.startsWith(QLatin1Char('`')) && content.endsWith(QLatin1Char('`')))
        content = content.mid(1, content.size() - 2);
    return content;
}

MessageText MessageLoader::getMessage(const QString &idText, const QString &language) const
{
    MessageText result;
    const QStringList parts = idText.split(QLatin1Char('|'));
    if (!loaded)
        return result;
    const auto it = entries.find(parts.first());
    if (it == entries.end())
        return result;
    const MessageEntry &e = it->second;
    result.found = true;
    result.href = e.href;
    const QString &text = (language.toLower() == QLatin1String("fr") && !e.fr.isEmpty()) ? e.fr : e.en;
    if (parts.size() == 1)
        result.text = text;
    else if (parts.size() == 2)
        result.text = text.contains(QLatin1Char('%')) ? text.arg(parts.at(1)) : text;
    return result;
}
