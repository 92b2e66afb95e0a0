#ifndef MESSAGELOADER_H
#define MESSAGELOADER_H

#include <QString>

#include <map>

struct MessageEntry
{
    QString id;
    QString en;
    QString fr;
    QString href;
};

struct MessageText
{
    QString text;
    QString href;
    bool found = false;
};

// The process-wide table that turns message identifiers of the validation
// lists into English or French text.
class MessageLoader
{
public:
    // Created on the first call, never deleted.
    static MessageLoader *instance();

    // Entries read (> 0), 0 without any, -1 when no file opens, -2 for an
    // empty file. Looks beside the program, then in the developer resource
    // folder, then in the program's built-in resources.
    int loadFile(const QString &fileName);
    int parse(const QString &content);
    // The content of the next <tag>...</tag> from pos; pos moves past it.
    // Empty, pos unchanged, when either tag is missing.
    static QString extractTag(const QString &text, const QString &tag, int &pos);

    // "id" or "id|argument"; language "fr" picks the French text when there is one.
    MessageText getMessage(const QString &idText, const QString &language) const;

    bool isLoaded() const { return loaded; }
    int count() const { return entryCount; }

    std::map<QString, MessageEntry> entries;
    bool loaded = false;
    int entryCount = 0;

private:
    MessageLoader() = default;
};

#endif
