#ifndef TAXDATAFORM_H
#define TAXDATAFORM_H

#include "formbase_global.h"
#include "core/cstring.h"
#include "forms/formregistry.h"
#include "forms/netfilelines.h"

#include <QList>
#include <QObject>

#include <cstdio>
#include <list>
#include <map>
#include <string>
#include <vector>

class BaseTaxPage;
class CDateField;
class CField;
class CFloatField;
class CWSBaseData;
class MyDataStream;
class QWidget;

// Options of the year roll-over; the form base reads keepCurrentValues only.
struct FORMBASE_EXPORT STRUCT_IMPORT_LASTYEAR_PARAM {
    bool bNotChangeTYE = false;
    bool bKeepNotes = false;
    bool bKeepForms = false;
    // Copy all of last year's data: amounts, integers and dates stay.
    bool keepCurrentValues = false;
};

// Kinds of form object.
enum {
    FORM_KIND_FORM = 0, // type is an ENUMTYPE_FORM
    FORM_KIND_SLIP = 1, // ENUMTYPE_SLIP
    FORM_KIND_GIFI = 3  // ENUMTYPE_GIFI
};

// The archive version from which a form record carries its XML block.
const unsigned int FORM_XML_BLOCK_FIRST_VERSION = 66032;
const qint32 FORM_ARCHIVE_HEADER = 0x01020304;

// The key the return archive keeps in slot 2 of its reserved area and passes
// to every form record. It only scrambles the block; it protects nothing.
FORMBASE_EXPORT CString FormArchiveKey();

// The data object of one form: its identity, its registered fields and
// worksheets (owned by the derived class), and the machinery every form
// shares: copy and comparison, import by field number, the default year
// roll-over, the archive record and the filing-line writers.
class FORMBASE_EXPORT CTaxData_Form : public QObject
{
    Q_OBJECT

public:
    // kind and type 0 give the bare object that steps over the archive
    // record of a form no longer offered.
    explicit CTaxData_Form(int kind = FORM_KIND_FORM, int type = 0);
    ~CTaxData_Form() override;

    virtual int getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent);
    // Copies header number, type id and the values of field pairs of one
    // class; the kind and worksheets stay.
    virtual CTaxData_Form &operator=(const CTaxData_Form &other);
    // Field values only.
    virtual bool operator!=(const CTaxData_Form &other);
    // The first amount field with that number takes the value unrounded; the
    // number, or 0 when there is none.
    virtual int setFloatField(int fieldNumber, double value);
    virtual int getFloatField(int fieldNumber, double &value);
    virtual bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province);
    virtual void ChangeToNewYearData(const STRUCT_IMPORT_LASTYEAR_PARAM &param);
    // Sets the first field with that number from a filing-file value; the
    // number, or 0 when no field takes it.
    virtual int setFieldDataByFldNumAndString(int fieldNumber, const CString &text);
    virtual int afterSetFieldDataByFldNumAndString(int flag);
    // The form's archive record: header number, then (from version 66032)
    // the fields and worksheets as an XML block enciphered with key. A
    // truncated record leaves the stream's read error set and the fields as
    // they were.
    virtual void Serialize(unsigned int version, const CString &key, MyDataStream &ar);
    virtual void GetDisplayName(CString &name);
    virtual int resetForCalculation();
    virtual int Calculate02();
    virtual void Warning(std::list<CString> &messages);
    virtual void ValidateAndCorrect();
    virtual int Validate(unsigned char purpose, std::list<CString> &messages);
    virtual int IsEligibleForPurpose(unsigned char purpose, CString &message);
    // True when a dry run of WriteNetfile records no value.
    virtual bool shouldSkipWriteNetfile();
    virtual int WriteNetfileHeaderForForm(NetfileGenObjParamStruct *params);
    virtual int WriteNetfileHeaderForGIFI(NetfileGenObjParamStruct *params);
    // Writes the form's filing lines (when file is not null) and records
    // every value in fieldMap.
    virtual void WriteNetfile(unsigned char purpose, NetfileFieldMap &fieldMap, FILE *file, int &counter);
    // AT1 value lines; 1 when written, 0 when left out.
    virtual int WriteAT1NetfileLine(FILE *file, int line, int row, const CString &text, int maximum, int type);
    virtual int WriteAT1NetfileLine(FILE *file, int line, int row, CFloatField &field, int type);
    virtual int WriteAT1NetfileLine(FILE *file, int line, int row, int value, int type);
    virtual int WriteAT1NetfileLine(FILE *file, int line, int row, CDateField &field, int type);
    // One looped line per non-blank line of text.
    virtual void WriteNetfileForLoopedString(unsigned char purpose, NetfileFieldMap &fieldMap, FILE *file,
                                             int &counter, bool longForm, const CString &text, int line);

    // Developer generators of the print engine's files; they do nothing
    // outside developer builds.
    virtual void WriteOrrelFormXmlFile(const char *folder, const char *fileName, const char *className,
                                       unsigned int version);
    virtual void WriteJavaFile(const char *folder, const char *className, bool withPrint);
    // The second name is not used.
    virtual void WriteXMLFile(const char *folder, const char *secondName, const char *fileName,
                              unsigned int version);
    virtual void FillTestPrintData();
    virtual void WriteJavaFileDeclaration(FILE *file);
    virtual void WriteJavaFileContruction(FILE *file);
    virtual void WriteJavaFileImplementation(FILE *file);

    // The AT1 text writer with an explicit schedule code.
    int WriteAT1NetfileLine(FILE *file, const char *scheduleCode, int line, int row, const CString &text,
                            int maximum, int type);
    // "%3s%03d%03d"; a row below 1 is written as 1.
    static void formAT1NetfileLineItem(const char *scheduleCode, int line, int row, CString &out);

    // Old names are tried in the order added when the current name is not
    // in an archive block.
    void addFieldOldName(const char *name, const char *oldName);
    static void decomposeSimpleStringFieldUniqueFldNum(int unique, int &fieldNumber, int &row);

    std::vector<CField *> m_fields;
    std::vector<CWSBaseData *> m_worksheets;
    bool m_bTrace;
    std::map<std::string, std::list<std::string>> m_oldNames;
    qint32 m_kind;
    qint16 m_type;
    qint32 m_header;

protected:
    // Appends the field to the list and names it.
    void registerField(CField &field, const char *name);

private:
    CTaxData_Form(const CTaxData_Form &) = delete;
    // The filing code of the form's registry row, as stored.
    const char *filingCode() const;
};

#endif
