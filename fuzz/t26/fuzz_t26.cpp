// The ".t26" return reader on any bytes. A file either loads or is refused;
// one that loads is stored again, and that file must load and store to the
// same bytes.
#include "core/mydatastream.h"
#include "document/individualtaxdata.h"
#include "document/t2allprovtaxmgr.h"
#include "widgets/msgdialogs.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>

#include <cstdint>
#include <cstdlib>

namespace {

int load(IndividualTaxData &doc, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    return doc.Serialize(ar);
}

QByteArray store(IndividualTaxData &doc)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    if (doc.Serialize(ar) != 0)
        std::abort();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The plug-ins lie next to the target, wherever it is started from.
    T2AllProvTaxMgr::setPluginFolder(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2));
    setMsgSink([](const MsgRequest &) { return int(QMessageBox::Ok); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IndividualTaxData doc;
    if (load(doc, QByteArray(reinterpret_cast<const char *>(data), int(size))) != 0)
        return 0;
    const QByteArray stored = store(doc);
    IndividualTaxData again;
    if (load(again, stored) != 0 || store(again) != stored)
        std::abort();
    return 0;
}
