/*
 * Carries out the bulk operations of a data object on its list of fields. Copying, archiving and
 * the new-year change hand the whole list to shared field functions, while text output, loading
 * from a map and Java generation walk it one field at a time. The walk gives each field its full
 * name, and that name ties writing to reading: writeToString puts it in the n attribute, and
 * readFromStringMap looks it up first, before the names recorded by addFieldOldName.
 */
#include "forms/wsbasedata.h"

#include "core/datefields.h"
#include "core/fields.h"

namespace {
// Fields of the list in order, with their full names; null entries skipped.
template <class Op>
void forEachNamedField(CWSBaseData &data, Op op)
{
    for (CField *f : data.m_fields) {
        if (!f)
            continue;
        std::string fullName;
        data.getFldFullName(f->m_name, fullName);
        op(*f, fullName);
    }
}
}

int CWSBaseData::prepareForDisplay()
{
    return 0;
}

CWSBaseData &CWSBaseData::copyFrom(const CWSBaseData &other)
{
    CopyFieldValues(other.m_fields, m_fields);
    return *this;
}

void CWSBaseData::Serialize(unsigned int version, MyDataStream &ar)
{
    SerializeFields(m_fields, version, ar);
}

void CWSBaseData::ChangeToNewYearData(bool keepValues)
{
    RollFieldValuesToNewYear(m_fields, keepValues);
}

int CWSBaseData::writeToString(CString &out)
{
    forEachNamedField(*this, [&out](CField &f, const std::string &fullName) {
        CString value;
        f.toString(value);
        out.m_str += QStringLiteral("<f n=\"") + QString::fromStdString(fullName) + QStringLiteral("\">")
            + value.m_str + QStringLiteral("</f>");
    });
    return 0;
}

int CWSBaseData::readFromStringMap(std::map<std::string, CString> values)
{
    forEachNamedField(*this, [this, &values](CField &f, const std::string &fullName) {
        auto found = values.find(fullName);
        if (found == values.end()) {
            // m_oldNames is keyed by full name, prefix included, so an entry added under the plain
            // name is not found here.
            const auto old = m_oldNames.find(fullName);
            if (old != m_oldNames.end()) {
                for (const std::string &name : old->second) {
                    found = values.find(name);
                    if (found != values.end())
                        break;
                }
            }
        }
        // found is still end() when no old name matched, which lets this last lookup by plain name
        // run.
        if (found == values.end())
            found = values.find(f.m_name);
        if (found != values.end())
            f.readFromString(found->second);
    });
    return 0;
}

void CWSBaseData::WriteJavaFileDeclaration(FILE *file)
{
    if (!file)
        return;
    forEachNamedField(*this, [file](CField &f, const std::string &fullName) {
        const char *n = fullName.c_str();
        switch (f.getFieldType()) {
        // Integers and booleans share one Java type. The typed cases leave the constructor call
        // open, and the version range and closing bracket follow after the switch.
        case FIELD_TYPE_INT:
        case FIELD_TYPE_BOOL:
            std::fprintf(file, "IntField %s = new IntField(\"%s\"", n, n);
            break;
        case FIELD_TYPE_STRING: {
            // The cast gives null if the object is not a CStringField despite its type code; the
            // length is then written as 0.
            const auto *text = dynamic_cast<const CStringField *>(&f);
            std::fprintf(file, "StringField %s = new StringField(\"%s\", %-d", n, n, text ? text->m_maxLength : 0);
            break;
        }
        case FIELD_TYPE_FLOAT:
            std::fprintf(file, "FloatField %s = new FloatField(\"%s\"", n, n);
            break;
        case FIELD_TYPE_DATE:
            std::fprintf(file, "DateField %s = new DateField(\"%s\"", n, n);
            break;
        default:
            break;
        }
        std::fprintf(file, ", %-ld, %-ld);\n", long(f.m_firstVersion), long(f.m_lastVersion));
    });
}

void CWSBaseData::WriteJavaFileContruction(FILE *file)
{
    if (!file)
        return;
    forEachNamedField(*this, [file](CField &, const std::string &fullName) {
        std::fprintf(file, "m_data.add(%s);\n", fullName.c_str());
    });
}

void CWSBaseData::addFieldOldName(const char *newName, const char *oldName)
{
    if (!newName || !oldName)
        return;
    // The first old name creates the list, and later ones go behind it, which sets the order in
    // which loading tries them.
    m_oldNames[newName].push_back(oldName);
}

void CWSBaseData::getFldFullName(std::string name, std::string &fullName)
{
    // The underscore is added even to an empty prefix: Total becomes _Total, and with the prefix
    // WS it becomes WS_Total.
    fullName = m_namePrefix + "_" + name;
}
