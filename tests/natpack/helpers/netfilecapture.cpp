/*
 * Turns what a form's filing writer produces, a record and a line map, into bytes and texts that a
 * test can compare. The record takes the way through a scratch file, and both map helpers build on
 * describeEntry().
 */
#include "netfilecapture.h"

#include <cstdio>

QByteArray writtenRecord(CTaxData_Form &form, unsigned char purpose, NetfileFieldMap &map)
{
    FILE *file = std::tmpfile();
    if (!file)
        return QByteArray("no scratch file");
    int counter = 0;
    form.WriteNetfile(purpose, map, file, counter);
    std::fflush(file);
    // The position after writing is the length of the record, so it has to be taken before the
    // rewind.
    const long size = std::ftell(file);
    std::rewind(file);
    QByteArray bytes(int(size), '\0');
    const size_t got = std::fread(bytes.data(), 1, size_t(size), file);
    std::fclose(file);
    bytes.truncate(int(got));
    return bytes;
}

QByteArray loopedLine(const QByteArray &value, int row)
{
    return value + NETFILE_GROUP_SEPARATOR + QByteArray::number(row) + NETFILE_LINE_END;
}

QString describeEntry(const STRUCT_NETFILE_TIA_FIELD_TYPE &v)
{
    switch (v.type) {
    case NETFILE_VALUE_BOOL:
        return QStringLiteral("bool %1").arg(v.value.bValue ? "true" : "false");
    case NETFILE_VALUE_AMOUNT:
        return QStringLiteral("amount %1").arg(v.value.fValue, 0, 'g', 12);
    case NETFILE_VALUE_INT:
        return QStringLiteral("int %1").arg(v.value.nValue);
    case NETFILE_VALUE_TEXT:
        // The array may be filled to its end without a closing zero byte, so the length is capped
        // at its size.
        return QStringLiteral("text %1")
            .arg(QString::fromUtf8(v.value.szValue, int(qstrnlen(v.value.szValue, NETFILE_TEXT_VALUE_SIZE))));
    default:
        return QStringLiteral("type %1").arg(v.type);
    }
}

QString mapEntry(const NetfileFieldMap &map, const char *key)
{
    const auto found = map.find(key);
    return found == map.end() ? QStringLiteral("none") : describeEntry(found->second);
}

QStringList describeMap(const NetfileFieldMap &map)
{
    QStringList out;
    for (const auto &entry : map)
        out << QString::fromStdString(entry.first) + " " + describeEntry(entry.second);
    return out;
}
