// The developer generators of a form's print-engine files. They are built
// into developer builds only; the shipped program keeps the slots empty.

#include "forms/taxdataform.h"

#ifdef QUORVIN_DEVELOPER_BUILD

#include "core/datefields.h"
#include "core/fields.h"
#include "forms/wsbasedata.h"
#include "util/xmlreaders.h"
#include "util/xmlwriters.h"

#include <QDate>
#include <QDateTime>
#include <QFile>

#include <tinyxml.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

// Deleter for OutFile. unique_ptr skips its deleter when it holds null, so fclose is not reached
// after a failed open.
struct FileCloser
{
    void operator()(FILE *f) const { std::fclose(f); }
};
using OutFile = std::unique_ptr<FILE, FileCloser>;

// Opens path for writing and empties an existing file at once, so whatever is still needed from it
// must be read first. The result is null when the open fails, for instance when the folder does
// not exist, since fopen creates no folders; each caller tests for that.
OutFile openText(const QString &path)
{
    return OutFile(std::fopen(QFile::encodeName(path).constData(), "wt"));
}

bool given(const char *text)
{
    return text && *text;
}

// A Java identifier: the field name with its first "." made "_".
std::string convertedName(const CField &field)
{
    // Only the first dot is replaced: "fld_12.1" becomes "fld_12_1", while a second dot would
    // stay. The generators use this form as the field's name, and WriteXMLFile also uses it to
    // find earlier placements.
    std::string name = field.m_name;
    const size_t dot = name.find('.');
    if (dot != std::string::npos)
        name[dot] = '_';
    return name;
}

bool contains(const std::string &text, const char *part)
{
    return text.find(part) != std::string::npos;
}

// Cuts out the first occurrence of prefix wherever it stands, not only at the start: "TaxData_S1"
// gives "S1". Text without it comes back unchanged.
std::string withoutPrefix(const std::string &text, const char *prefix)
{
    const size_t at = text.find(prefix);
    if (at == std::string::npos)
        return text;
    return text.substr(0, at) + text.substr(at + std::strlen(prefix));
}

QByteArray xmlText(const std::string &text)
{
    CString s;
    s.LoadString(text.c_str());
    return convertToXMLString(s).m_str.toUtf8();
}

// Placement of one field on the printed page, as the placement file keeps it.
struct Placement
{
    // These starting values match the fallbacks WriteXMLFile passes when it reads an element and
    // the literals it writes for a new field. Change them together.
    float x = 100;
    float y = 100;
    int fs = 10;
    int page = 1;
    bool v = false;
    int type = 0;
    std::string para1;
    std::string para2;
    bool xoff = true;
    bool yoff = true;
};

// Each name is joined with a number from 1 to kFormAttributeNumbers, giving root attributes such
// as "x1" or "ry20". The position in this array is the first index of formAttributes.
const char *const kFormAttributes[] = {"x", "y", "r", "rx", "ry"};
const int kFormAttributeNumbers = 20;

// Writes value as it is, so text from names or parameters has to pass through xmlText first.
void writeElement(FILE *f, const char *tag, const QByteArray &value)
{
    std::fprintf(f, "\t\t<%s>%s</%s>\n", tag, value.constData(), tag);
}

QByteArray oneDecimal(float value)
{
    // The C notation whatever the locale.
    return QByteArray::number(double(value), 'f', 1);
}

} // namespace

// Writes one Java class for the form and its worksheets. An empty class name or a failed open ends
// the call without output. The form's own fields come before those of the worksheets, in the
// declarations and in the constructor alike, so both parts list them in the same order.
void CTaxData_Form::WriteJavaFile(const char *folder, const char *className, bool withPrint)
{
    if (!given(className))
        return;
    OutFile out = openText(QString::fromUtf8(folder ? folder : "") + QLatin1Char('/') + QString::fromUtf8(className)
                           + QStringLiteral(".java"));
    FILE *f = out.get();
    if (!f)
        return;
    std::fputs("package Belmarra.makereport;\n", f);
    std::fputs("import java.io.*;\n", f);
    std::fputs("import java.util.Vector;\n\n", f);
    std::fputs("import java.util.HashMap;\n\n", f);
    // The same flag governs these imports and the print method further down, which uses the
    // imported types; one without the other would not compile in Java.
    if (withPrint) {
        std::fputs("import com.itextpdf.text.*;\n", f);
        std::fputs("import com.itextpdf.text.pdf.*;\n", f);
    }
    std::fprintf(f, "public class %s extends TaxFormData\n", className);
    std::fputs("{\n", f);
    WriteJavaFileDeclaration(f);
    for (CWSBaseData *ws : m_worksheets)
        if (ws)
            ws->WriteJavaFileDeclaration(f);
    std::fputs("\n", f);
    std::fprintf(f, "public %s()\n", className);
    std::fputs("{\n", f);
    // The generated constructor body adds each declared field to m_data. Java runs the field
    // initialisers before that body, so the objects exist by then.
    WriteJavaFileContruction(f);
    for (CWSBaseData *ws : m_worksheets)
        if (ws)
            ws->WriteJavaFileContruction(f);
    std::fputs("}\n", f);
    if (withPrint) {
        std::fputs("public void writeDataToPDFPage(BaseTaxData parentData, Document document, PdfWriter writer,\n", f);
        std::fputs("\t\tPdfContentByte cb, BaseFont bf, BaseFont fontBold,\n", f);
        std::fputs("\t\tPdfReader reader, PDFXMLInfo aPdfXmlInfo,\n", f);
        std::fputs("\t\tint nFormType, int nCurPage,\n", f);
        std::fputs("\t\tPrintOption po, boolean bPrintLogo)\n", f);
        std::fputs("{\n", f);
        // The generated method only forwards to a class named <className>_HelperV2, which the
        // output does not contain. parentData, fontBold, nFormType and bPrintLogo are accepted but
        // not passed on.
        std::fprintf(f, "\t%s_HelperV2.writeDataToPDFPage(this,\n", className);
        std::fputs("\t\tdocument, writer,\n", f);
        std::fputs("\t\tcb, bf,\n", f);
        std::fputs("\t\treader, aPdfXmlInfo,\n", f);
        std::fputs("\t\tnCurPage,\n", f);
        std::fputs("\t\tpo);\n", f);
        std::fputs("}\n", f);
    }
    WriteJavaFileImplementation(f);
    std::fputs("}\n", f);
}

// Writes one Java member per field: name, maximum length for a string, then first and last
// version. Each case leaves the parenthesis open and the shared line after the switch closes it,
// so a new case must end in the same state.
void CTaxData_Form::WriteJavaFileDeclaration(FILE *f)
{
    if (!f)
        return;
    for (CField *field : m_fields) {
        if (!field)
            continue;
        const std::string name = convertedName(*field);
        const char *n = name.c_str();
        switch (field->getFieldType()) {
        case FIELD_TYPE_STRING: {
            const auto *text = dynamic_cast<const CStringField *>(field);
            std::fprintf(f, "StringField %s = new StringField(\"%s\", %-d", n, n, text ? text->m_maxLength : 0);
            break;
        }
        case FIELD_TYPE_FLOAT: {
            const auto *amount = dynamic_cast<const CFloatField *>(field);
            // A field printed with inverse sign gets an extra leading true, which selects another
            // FloatField constructor in the Java code.
            if (amount && amount->m_bInversePrint)
                std::fprintf(f, "FloatField %s = new FloatField(true, \"%s\"", n, n);
            else
                std::fprintf(f, "FloatField %s = new FloatField(\"%s\"", n, n);
            break;
        }
        case FIELD_TYPE_DATE:
            std::fprintf(f, "DateField %s = new DateField(\"%s\"", n, n);
            break;
        case FIELD_TYPE_DATETIME:
            std::fprintf(f, "DateTimeField %s = new DateTimeField(\"%s\"", n, n);
            break;
        default:
            // Integer and boolean fields both land here, as Java gets an IntField for either.
            std::fprintf(f, "IntField %s = new IntField(\"%s\"", n, n);
            break;
        }
        // Completes the statement begun in the switch. A string of length 20 with versions 5 and 9
        // ends in ", 20, 5, 9);".
        std::fprintf(f, ", %-ld, %-ld);\n", long(field->m_firstVersion), long(field->m_lastVersion));
    }
}

void CTaxData_Form::WriteJavaFileContruction(FILE *f)
{
    if (!f)
        return;
    for (CField *field : m_fields)
        if (field)
            std::fprintf(f, "m_data.add(%s);\n", convertedName(*field).c_str());
}

void CTaxData_Form::WriteJavaFileImplementation(FILE *) {}

// Writes an input form description with one row per field into the "xml" subfolder of folder,
// which must exist already. Neither name may be empty. Fields whose last version lies below
// version are left out.
void CTaxData_Form::WriteOrrelFormXmlFile(const char *folder, const char *fileName, const char *className,
                                          unsigned int version)
{
    if (!given(fileName) || !given(className))
        return;
    OutFile out = openText(QString::fromUtf8(folder ? folder : "") + QStringLiteral("/xml/")
                           + QString::fromUtf8(fileName));
    FILE *f = out.get();
    if (!f)
        return;
    // A class name "TaxData_S1" appears as "S1" in the attribute.
    std::fprintf(f, "<form classname=\"%s\"", withoutPrefix(className, "TaxData_").c_str());
    std::fputs(">\n", f);
    std::fputs("<tab title=\"page 1\">\n", f);
    std::fputs("<section maxindent=\"6\">\n", f);
    for (CField *field : m_fields) {
        // The comparison is strict, so a field whose last version equals version is still written.
        if (!field || field->m_lastVersion < version)
            continue;
        std::fputs("<row>\n", f);
        const std::string converted = convertedName(*field);
        const std::string name = withoutPrefix(converted, "fld_");
        // Tells the code after the switch whether an element was begun and still needs its
        // attributes and its closing "/>".
        bool opened = true;
        switch (field->getFieldType()) {
        case FIELD_TYPE_INT:
            std::fprintf(f, "\t<radio name=\"%s\" ", name.c_str());
            break;
        case FIELD_TYPE_BOOL:
            std::fprintf(f, "\t<check name=\"%s\" ", name.c_str());
            break;
        case FIELD_TYPE_STRING: {
            const auto *text = dynamic_cast<const CStringField *>(field);
            std::fprintf(f, "\t<string name=\"%s\" size=\"%d\" ", name.c_str(), text ? text->m_maxLength : 0);
            break;
        }
        case FIELD_TYPE_FLOAT:
            std::fprintf(f, "\t<float name=\"%s\" ", name.c_str());
            break;
        case FIELD_TYPE_DATE:
            std::fprintf(f, "\t<date name=\"%s\" ", name.c_str());
            break;
        default:
            // A date-time has no element of its own: its row stays empty.
            opened = false;
            break;
        }
        if (opened) {
            // The marker is looked for in the name before "fld_" was removed, and it may stand
            // anywhere in it.
            if (contains(converted, "notused") || contains(converted, "NotUsed"))
                std::fputs("notused=\"1\" ", f);
            // A first version of 65841 is written as version="0x00010131"; 65536 and below write
            // no attribute.
            if (field->m_firstVersion > 0x10000)
                std::fprintf(f, "version=\"0x%08x\"", field->m_firstVersion);
            std::fputs("/>\n", f);
        }
        std::fputs("</row>\n", f);
    }
    std::fputs("</section>\n", f);
    std::fputs("</tab>\n", f);
    std::fputs("</form>\n", f);
}

// Rewrites the placement file in place. The earlier file is read into memory, then the same path
// is emptied and written from the current fields, so placements survive by name while entries for
// fields that are gone drop out. The second parameter is not used.
void CTaxData_Form::WriteXMLFile(const char *folder, const char *, const char *fileName, unsigned int version)
{
    const QString path = QString::fromUtf8(folder ? folder : "") + QLatin1Char('/')
        + QString::fromUtf8(fileName ? fileName : "");

    // What the last run placed, by hand or by default, is kept.
    int formAttributes[5][kFormAttributeNumbers + 1] = {};
    std::map<std::string, Placement> placed;
    {
        // The enclosing block ends the life of the file object before the path is opened again for
        // writing.
        TiXmlDocument old;
        QFile file(path);
        if (file.exists() && file.open(QIODevice::ReadOnly)) {
            const QByteArray content = file.readAll();
            old.Parse(content.constData(), nullptr, TIXML_ENCODING_UTF8);
            // A file that does not parse is treated like an absent one: root stays null, both
            // loops do nothing and the fields get the default placement.
            TiXmlElement *root = old.Error() ? nullptr : old.RootElement();
            // Numbers start at 1, so column 0 of the array stays unused. QueryIntAttribute leaves
            // its target alone when the attribute is missing, which keeps the initial 0.
            for (int k = 0; root && k < 5; ++k)
                for (int i = 1; i <= kFormAttributeNumbers; ++i)
                    root->QueryIntAttribute(std::string(kFormAttributes[k]) + std::to_string(i),
                                            &formAttributes[k][i]);
            for (TiXmlElement *e = root ? root->FirstChildElement("field") : nullptr; e;
                 e = e->NextSiblingElement("field")) {
                Placement p;
                const std::string name = getElementSubEleStringText(e, "name");
                p.x = getElementSubEleAsFloat(e, "x", 100);
                p.y = getElementSubEleAsFloat(e, "y", 100);
                p.fs = getElementSubEleStringAsInt(e, "fs", 10);
                p.page = getElementSubEleStringAsInt(e, "page", 1);
                p.v = getElementSubEleStringAsBool(e, "v", false);
                p.type = getElementSubEleStringAsInt(e, "type", 0);
                p.para1 = getElementSubEleStringText(e, "para1");
                p.para2 = getElementSubEleStringText(e, "para2");
                p.xoff = getElementSubEleStringAsBool(e, "xoff", true);
                p.yoff = getElementSubEleStringAsBool(e, "yoff", true);
                // If a name occurs twice in the file, the later entry replaces the earlier one.
                placed[name] = p;
            }
        }
    }

    // This empties the file, so it has to come after the reading above.
    OutFile out = openText(path);
    FILE *f = out.get();
    if (!f)
        return;
    std::fputs("<form", f);
    // Attributes go out number by number: x1, y1, r1, rx1, ry1, then x2. Zero stands for absent,
    // so an attribute of value 0 is not written back.
    for (int i = 1; i <= kFormAttributeNumbers; ++i)
        for (int k = 0; k < 5; ++k)
            if (formAttributes[k][i])
                std::fprintf(f, " %s%d=\"%d\"", kFormAttributes[k], i, formAttributes[k][i]);
    std::fputs(">\n", f);

    // Each part is matched anywhere in the name and with letter case, so "ws" also excludes a name
    // like "fld_news". An excluded field loses its earlier placement as well.
    static const char *const skipped[] = {"notused", "NotUsed", "ws", "bTerminalLoss_", "rate_no_", "overwrite", "_np"};
    for (CField *field : m_fields) {
        if (!field || field->m_lastVersion < version)
            continue;
        const std::string name = convertedName(*field);
        bool skip = false;
        for (const char *part : skipped)
            skip = skip || contains(name, part);
        if (skip)
            continue;
        std::fputs("\t<field>\n", f);
        writeElement(f, "name", xmlText(name));
        const auto kept = placed.find(name);
        if (kept != placed.end()) {
            const Placement &p = kept->second;
            writeElement(f, "x", oneDecimal(p.x));
            writeElement(f, "y", oneDecimal(p.y));
            writeElement(f, "page", QByteArray::number(p.page));
            writeElement(f, "fs", QByteArray::number(p.fs));
            writeElement(f, "type", QByteArray::number(p.type));
            writeElement(f, "v", p.v ? "true" : "false");
            if (!p.para1.empty())
                writeElement(f, "para1", xmlText(p.para1));
            if (!p.para2.empty())
                writeElement(f, "para2", xmlText(p.para2));
            // Only false is written for the two offsets, because the reader takes a missing
            // element as true.
            if (!p.xoff)
                writeElement(f, "xoff", "false");
            if (!p.yoff)
                writeElement(f, "yoff", "false");
        } else {
            // First placement of a new field. The next run reads it back and keeps it, including
            // para1 "0", which is not empty and so is written again.
            writeElement(f, "x", "100.0");
            writeElement(f, "y", "100.0");
            writeElement(f, "page", "1");
            writeElement(f, "fs", "10");
            writeElement(f, "v", "false");
            writeElement(f, "type", "0");
            writeElement(f, "para1", "0");
        }
        std::fputs("\t</field>\n", f);
    }
    std::fputs("</form>\n", f);
}

// Overwrites the form's fields in memory with sample values for a test print. Each cast is tested,
// so a field whose class does not fit its reported type is left alone.
void CTaxData_Form::FillTestPrintData()
{
    for (CField *field : m_fields) {
        if (!field)
            continue;
        switch (field->getFieldType()) {
        case FIELD_TYPE_INT:
            if (auto *v = dynamic_cast<CIntField *>(field)) {
                const std::string name = convertedName(*field);
                // Names containing "more" or "More" get 0, the other integer fields get 1.
                v->m_value = contains(name, "more") || contains(name, "More") ? 0 : 1;
            }
            break;
        case FIELD_TYPE_BOOL:
            if (auto *v = dynamic_cast<CBoolField *>(field))
                v->m_value = 1;
            break;
        case FIELD_TYPE_STRING:
            if (auto *v = dynamic_cast<CStringField *>(field)) {
                // Adds at most ten letters and no more than the field can still hold: maximum 20
                // with 15 present adds 5, and a full field adds none. Existing text stays, so a
                // second call lengthens it further.
                const int room = qBound(0, v->m_maxLength - v->m_value.GetLength(), 10);
                v->m_value.m_str += QString(room, QLatin1Char('a'));
            }
            break;
        case FIELD_TYPE_FLOAT:
            if (auto *v = dynamic_cast<CFloatField *>(field))
                v->m_value = 12345.67;
            break;
        case FIELD_TYPE_DATE:
            if (auto *v = dynamic_cast<CDateField *>(field))
                v->m_date = QDate::currentDate();
            break;
        case FIELD_TYPE_DATETIME:
            if (auto *v = dynamic_cast<CDateTimeField *>(field))
                v->m_dateTime = QDateTime::currentDateTime();
            break;
        default:
            break;
        }
    }
}

#else

// These empty bodies give callers the same functions to link against in both kinds of build; they
// create no file and change no field.
void CTaxData_Form::WriteOrrelFormXmlFile(const char *, const char *, const char *, unsigned int) {}
void CTaxData_Form::WriteJavaFile(const char *, const char *, bool) {}
void CTaxData_Form::WriteXMLFile(const char *, const char *, const char *, unsigned int) {}
void CTaxData_Form::FillTestPrintData() {}
void CTaxData_Form::WriteJavaFileDeclaration(FILE *) {}
void CTaxData_Form::WriteJavaFileContruction(FILE *) {}
void CTaxData_Form::WriteJavaFileImplementation(FILE *) {}

#endif
