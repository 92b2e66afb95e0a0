/*
 * Produces the files the Java print engine is built from, or a test return when asked for one.
 * GeneratePrintFiles copies the folder settings into a Folders object and hands it to four
 * generators in turn. They go through the registry tables, have a factory or a provincial plug-in
 * make a short-lived form object, let it write its own files and then free it. The federal
 * factories sit in one shared PrintFileSources, so setPrintFileSources has to run first; without
 * it the constant classes still come out, but no federal form, slip, note or GIFI files.
 */
#include "print/printfilegenerators.h"
#include "print/printpaths.h"

#include "forms/codetables.h"
#include "forms/formregistry.h"
#include "forms/taxdataform.h"
#include "platform/platformhelpers.h"
#include "provmgr/cprovincialtaxmanager.h"
#include "shell/msgboxes.h"
#include "shell/tabwndapp.h"
#include "shell/waitcursor.h"

#include <QDir>
#include <QFile>
#include <QLibrary>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The return archive version the XML writers compare fields against.
const unsigned int kArchiveVersion = 66041;
const char kTestReturnName[] = "print20262.t26";

// A local static is built on the first call, so the setter may run during start-up whatever the
// order of other static objects. The setter and the generators share this one instance.
PrintFileSources &sources()
{
    static PrintFileSources s;
    return s;
}

// Registry texts may be null, and a null pointer for %s in fprintf is undefined behaviour, so null
// is written as an empty text.
const char *text(const char *s)
{
    return s ? s : "";
}

bool given(const char *s)
{
    return s && *s;
}

// Calling an empty std::function throws, so an unset factory is turned into a null form here. The
// caller owns what comes back.
template<typename Factory, typename... Args>
CTaxData_Form *create(const Factory &factory, Args... args)
{
    return factory ? factory(args...) : nullptr;
}

// The form writers take char pointers, so the UTF-8 copies are kept here; pointers from constData
// stay valid only while this object lives unchanged.
struct Folders
{
    QString project;
    QByteArray projectUtf8;
    QByteArray xmlUtf8;
    QByteArray bformXmlUtf8;
};

// The engine files of one form: its Java class and its two XML files.
void writeEngineFiles(CTaxData_Form *form, const Folders &f, const STRUCT_FORM_INFO &row, bool withPrint)
{
    form->WriteJavaFile(f.projectUtf8.constData(), text(row.dataName), withPrint);
    form->WriteXMLFile(f.xmlUtf8.constData(), text(row.dataName), text(row.xmlFile), kArchiveVersion);
    // The framework's order: the layout file is named after the XML file and
    // carries the class name.
    form->WriteOrrelFormXmlFile(f.bformXmlUtf8.constData(), text(row.xmlFile), text(row.dataName),
                                kArchiveVersion);
}

// A text-mode file that cannot be opened is skipped; one that fails while
// being written is reported in the log.
class JavaFile
{
public:
    // When fopen fails m_file stays null, so users must test get() before the first write; head
    // does not test it.
    explicit JavaFile(const QString &path)
        : m_path(path), m_file(std::fopen(QFile::encodeName(path).constData(), "wt"))
    {
    }
    ~JavaFile()
    {
        if (!m_file)
            return;
        // Buffered text may reach the disk only at fclose, so both results count. The error flag
        // is read first because the stream is gone after closing, and fclose stands first in the
        // condition so that it runs even when a write has already failed.
        const bool failed = std::ferror(m_file) != 0;
        if (std::fclose(m_file) != 0 || failed)
            qWarning("cannot write %s", qPrintable(m_path));
    }
    FILE *get() const { return m_file; }

    // Leaves the class's brace open; the last text the caller writes has to close it.
    void head(const char *className)
    {
        std::fprintf(m_file, "package belmarra.makereport;\n"
                             "import java.io.*;\n"
                             "import java.util.Vector;\n\n"
                             "public class %s\n"
                             "{\n",
                     className);
    }

private:
    // A copy would close the same FILE a second time.
    JavaFile(const JavaFile &) = delete;
    JavaFile &operator=(const JavaFile &) = delete;

    QString m_path;
    FILE *m_file;
};

// The constant class of a registry table: rows 1 to size - 1.
void writeTypeFile(const QString &path, const char *className, const STRUCT_FORM_INFO *rows, int size,
                   int blankLines)
{
    // With size 3 the Java class gets constants for rows 1 and 2, an array of three with slot 0
    // null, and a search loop over j < 3. Array slots therefore match the registry's row numbers.
    JavaFile file(path);
    FILE *f = file.get();
    if (!f)
        return;
    file.head(className);
    for (int i = 1; i < size; ++i)
        std::fprintf(f, "static final int CONST_%s = %-d;\n", text(rows[i].dataName), rows[i].id);
    for (int i = 0; i < blankLines; ++i)
        std::fputs("\n", f);
    std::fprintf(f, "private InfoFileItem[] pdfFiles;\n"
                    "\n"
                    "private %s()\n"
                    "{\n"
                    "pdfFiles = new InfoFileItem[%d];\n"
                    "\n"
                    "pdfFiles[  0] = null;\n",
                 className, size);
    for (int i = 1; i < size; ++i)
        std::fprintf(f, "pdfFiles[%3d] = new InfoFileItem(CONST_%s, \"%s\", \"%s\", \"%s\");\n", i,
                     text(rows[i].dataName), text(rows[i].shortName), text(rows[i].pdfFile), text(rows[i].xmlFile));
    // The search compares nFormType, not the slot number, so a row's id may differ from its
    // position. The null test in the generated loop is needed because slot 0 holds nothing.
    std::fprintf(f, "}\n"
                    "\n"
                    "static %s s_taxformtype = new %s();\n"
                    "public static InfoFileItem getFormTypeInfo(int nType)\n"
                    "{\n"
                    "for (int j=0; j<%d; j++)\n"
                    "{\n"
                    "if ((s_taxformtype.pdfFiles[j]!=null) && (s_taxformtype.pdfFiles[j].nFormType == nType))\n"
                    "{\n"
                    "return s_taxformtype.pdfFiles[j];\n"
                    "}\n"
                    "}\n"
                    "return null;\n"
                    "}\n"
                    "\n"
                    "}\n"
                    "\n",
                 className, className, size);
}

// A short constant class: its constant lines, then an empty constructor.
void writeConstantFile(const QString &path, const char *className, const std::vector<QByteArray> &constants)
{
    JavaFile file(path);
    FILE *f = file.get();
    if (!f)
        return;
    file.head(className);
    // fputs adds no line end, so each constant has to bring its own.
    for (const QByteArray &line : constants)
        std::fputs(line.constData(), f);
    std::fprintf(f, "\n%s()\n{\n}\n}\n", className);
}

// The provincial plug-ins' managers, for the forms only they can create.
class ProvincialManagers
{
public:
    // Loads the plug-in of each supported province and keeps those that deliver a manager. A
    // plug-in that cannot be loaded is passed over without a message, and its forms then fall to
    // the federal factory.
    ProvincialManagers()
    {
        for (int code = 1; code < ENUMTYPE_PROVINCE_COUNT; ++code) {
            if (!IsProvinceSupported(code))
                continue;
            QString name = QString::fromLatin1(Global_Provs_Info[code].plugin);
            getOSLibFilename(QStringLiteral("debug_x32"), name);
            // Beside the program first, as the plug-ins are shipped.
            auto lib = std::make_unique<QLibrary>(QDir(programFolderPath()).filePath(name));
            if (!lib->load()) {
                // A bare file name leaves the search to the system's loader.
                lib->setFileName(name);
                if (!lib->load())
                    continue;
            }
            typedef CProvincialTaxManager *(*Entry)();
            auto entry = reinterpret_cast<Entry>(lib->resolve("GetTaxManager"));
            CProvincialTaxManager *manager = entry ? entry() : nullptr;
            if (!manager) {
                // Destroying a QLibrary does not unload it, so a plug-in without a manager is
                // unloaded explicitly.
                lib->unload();
                continue;
            }
            m_loaded.push_back({manager, std::move(lib)});
        }
    }

    ~ProvincialManagers()
    {
        // The managers' code lives in the plug-ins, so all managers are deleted before the first
        // library is unloaded. Joining the two loops would lose that order between plug-ins.
        for (Loaded &l : m_loaded)
            delete l.manager;
        for (Loaded &l : m_loaded)
            l.library->unload();
    }

    // The object of the first manager that makes one; owner says which.
    CTaxData_Form *create(int formType, CProvincialTaxManager *&owner)
    {
        // Managers are asked in the order of their province codes. The caller must keep owner and
        // pass it to release with the form.
        for (Loaded &l : m_loaded) {
            if (CTaxData_Form *form = l.manager->CreateProvFormData(ENUMTYPE_FORM(formType), false)) {
                owner = l.manager;
                return form;
            }
        }
        owner = nullptr;
        return nullptr;
    }

    // A form goes back to the manager that made it. A result of 0 is taken to mean the manager did
    // not delete it, so it is deleted here, as is a form without an owner.
    void release(CProvincialTaxManager *owner, int formType, CTaxData_Form *form)
    {
        if (!owner || owner->DeleteProvFormData(ENUMTYPE_FORM(formType), form, false) == 0)
            delete form;
    }

private:
    struct Loaded
    {
        CProvincialTaxManager *manager;
        std::unique_ptr<QLibrary> library;
    };
    std::vector<Loaded> m_loaded;
};

void generateFormTypes(const Folders &f)
{
    {
        // The inner block unloads the plug-ins before the constant class is written, which needs
        // only the registry table. Every form made inside must be released before the block ends.
        ProvincialManagers managers;
        for (int id = 1; id < ENUMTYPE_FORM_COUNT; ++id) {
            const STRUCT_FORM_INFO &row = Global_Forms_Info[id];
            // A row without an XML file gets no engine files, yet it still has its constant and
            // its entry in TaxFormType.java.
            if (!given(row.xmlFile))
                continue;
            CProvincialTaxManager *owner = nullptr;
            // The provincial managers come first; the federal factory is tried only when none of
            // them makes the form.
            CTaxData_Form *form = managers.create(id, owner);
            if (!form)
                form = create(sources().createFormData, id);
            if (!form)
                continue;
            writeEngineFiles(form, f, row, false);
            managers.release(owner, id, form);
        }
    }
    writeTypeFile(f.project + QStringLiteral("/TaxFormType.java"), "TaxFormType", Global_Forms_Info,
                  ENUMTYPE_FORM_COUNT, 1);
}

void generateSlips(const Folders &f)
{
    std::vector<QByteArray> constants;
    for (int id = SLIP_PLAINTEXT; id <= SLIP_T4NR; ++id) {
        const STRUCT_SLIP_INFO &row = Global_Slips_Info[id];
        if (std::unique_ptr<CTaxData_Form> slip{create(sources().createSlipData, id)})
            slip->WriteJavaFile(f.projectUtf8.constData(), text(row.dataName), false);
        // The constant is added even when no slip object could be made, so the numbering class
        // stays complete.
        constants.push_back(QByteArray("static final int CONST_") + text(row.dataName) + " = "
                            + QByteArray::number(row.id) + ";\n");
    }
    // The platform's own separator (a backslash on Windows): a backslash
    // elsewhere would name a file beside the folder.
    writeConstantFile(f.project + QDir::separator() + QStringLiteral("SlipDataType.java"), "SlipDataType",
                      constants);
}

void generateNotes(const Folders &f)
{
    // Only the note's own class depends on the factory; NoteDataType.java is written either way.
    if (std::unique_ptr<CTaxData_Form> note{create(sources().createTaxNoteData)})
        note->WriteJavaFile(f.projectUtf8.constData(), "NoteData_General", false);
    writeConstantFile(f.project + QStringLiteral("/NoteDataType.java"), "NoteDataType",
                      {QByteArray("static final int CONST_NOTE_GENERAL= 1;\n")});
}

void generateGIFIs(const Folders &f)
{
    for (int id = 1; id < ENUMTYPE_GIFI_COUNT; ++id) {
        const STRUCT_FORM_INFO &row = Global_GIFIs_Info[id];
        if (!given(row.xmlFile))
            continue;
        // The import flag is the second byte of the row's flags.
        if (std::unique_ptr<CTaxData_Form> gifi{create(sources().createGIFIData, id)})
            writeEngineFiles(gifi.get(), f, row, row.importFlag != 0);
    }
    writeTypeFile(f.project + QStringLiteral("/GIFIDataType.java"), "GIFIDataType", Global_GIFIs_Info,
                  ENUMTYPE_GIFI_COUNT, 2);
}

// False when the return could not be written; an unopenable file is skipped.
bool writeTestReturn(bool &opened)
{
    QFile file(QDir::current().filePath(QString::fromLatin1(kTestReturnName)));
    // The caller uses opened to tell a file that could not be opened, which it passes over
    // silently, from one that failed while being written.
    opened = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!opened)
        return false;
    const auto &write = sources().writeTestPrintReturn;
    // Without an installed writer this is false at once, and the empty file just created is
    // removed below.
    bool written = write && write(file) && file.flush();
    file.close();
    // Closing can still bring up an error, so the file's state is checked once more.
    written = written && file.error() == QFileDevice::NoError;
    // Half a return would pass for one.
    if (!written)
        file.remove();
    return written;
}

} // namespace

// Replaces the whole set: an entry left unset in the new one no longer makes anything, even if it
// was set before.
void setPrintFileSources(const PrintFileSources &s)
{
    sources() = s;
}

void GeneratePrintFiles(bool testReturn)
{
    if (testReturn) {
        bool opened = false;
        bool written;
        {
            // The block ends the wait scope before a message box opens.
            WaitCursorScope wait;
            written = writeTestReturn(opened);
        }
        if (written)
            AppMsgInformation(QStringLiteral("test print return file is created.\n\n")
                              + QString::fromLatin1(kTestReturnName));
        else if (opened)
            AppMsgInformation(QStringLiteral("test print return file cannot be written.\n\n")
                              + QString::fromLatin1(kTestReturnName));
        return;
    }

    TabWndApp *app = GetTabWndApp();
    // Only the project folder is checked; the two XML folders are handed on as configured.
    if (!app || app->config.JAVAPROJPATH.IsEmpty())
        return;
    WaitCursorScope wait;
    Folders f;
    f.project = app->config.JAVAPROJPATH.m_str;
    f.projectUtf8 = f.project.toUtf8();
    f.xmlUtf8 = app->config.XMLPATH.m_str.toUtf8();
    f.bformXmlUtf8 = app->config.BFORM_XMLPATH.m_str.toUtf8();
    generateFormTypes(f);
    generateSlips(f);
    generateNotes(f);
    generateGIFIs(f);
}
