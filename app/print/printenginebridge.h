#ifndef PRINTENGINEBRIDGE_H
#define PRINTENGINEBRIDGE_H

#include "core/cstring.h"

#include <QByteArray>
#include <QString>

#include <jni.h>

class QLibrary;

// Drives the print engine, a Java class running in a virtual machine inside
// this process. The machine is created on the first print and lives until
// the process ends; every job makes a new print object.
//
// Only call it from the GUI thread: the machine's environment belongs to the
// thread that created it.
class PrintEngineBridge
{
public:
    // Result codes; 0 is success.
    enum {
        ERR_NO_DEFAULT_ARGS_ENTRY = -3,
        ERR_NO_CREATED_VMS_ENTRY = -4,
        ERR_NO_CREATE_VM_ENTRY = -5,
        ERR_DEFAULT_ARGS_REFUSED = -7,
        ERR_VM_NOT_CREATED = -10,
        ERR_NO_RUNTIME = -21,
        ERR_NO_PRINT_CLASS = -101,
        ERR_NO_CONSTRUCTOR = -102,
        ERR_NO_PDF_FOLDER_METHOD = -103,
        ERR_NO_XML_FOLDER_METHOD = -104,
        ERR_NO_OUTPUT_FOLDER_METHOD = -105,
        ERR_NO_READ_METHOD = -106,
        ERR_NO_WRITE_METHOD = -107,
        ERR_NO_NAME_METHOD = -108,
        ERR_NO_PRINT_OBJECT = -109,
        ERR_NO_PDF_FOLDER_STRING = -110,
        ERR_NO_XML_FOLDER_STRING = -111,
        ERR_NO_FLAGS_METHOD = -112,
        ERR_NO_RETURN_FILE_STRING = -115,
        ERR_NOT_READ = -116,
        ERR_NOT_WRITTEN = -117,
        ERR_NO_STEP1_METHOD = -120,
        ERR_NO_STEP2_METHOD = -121,
        ERR_NO_STEP3_METHOD = -122,
        ERR_NO_BOOL_METHOD = -123,
        ERR_NO_COR_METHOD = -130,
        ERR_NO_COR_BYTES = -131,
        ERR_NO_AT1_METHOD = -132,
        ERR_NO_AT1_BYTES = -133,
        // A call into the engine raised a Java exception; it was described
        // on the standard error and cleared.
        ERR_JAVA_EXCEPTION = -140,
        // runPrintJob before a successful init.
        ERR_NOT_READY = -141
    };

    // Without useSystemRuntime the system's default runtime is not tried
    // (tests use that to stand for a machine without Java).
    explicit PrintEngineBridge(bool useSystemRuntime = true);
    ~PrintEngineBridge();

    // Returns at once when ready. error receives a text for ERR_NO_RUNTIME
    // and ERR_VM_NOT_CREATED only.
    int init(CString &error);
    // corFile and at1File are UTF-8 paths or null; the .cor path wins when
    // both are given. An empty folder becomes the setting RetPdfPath.
    int runPrintJob(const QString &returnFile, int formType, int entryId, int flags, const char *corFile,
                    const char *at1File, QString &folder, CString &outputName);

    int findJvmLibrary(QString &path);
    int createJavaVM(CString &error);

    bool isReady() const { return m_ready; }

private:
    PrintEngineBridge(const PrintEngineBridge &) = delete;
    PrintEngineBridge &operator=(const PrintEngineBridge &) = delete;

    int checkPrintClass();
    int runJob(const QString &returnFile, int formType, int entryId, int flags, const char *corFile,
               const char *at1File, const QString &folder, CString &outputName);
    void releaseRuntimeLibrary();

    QLibrary *m_runtimeLibrary = nullptr;
    JavaVM *m_vm = nullptr;
    JNIEnv *m_env = nullptr;
    JavaVMInitArgs m_startArgs;
    bool m_ready = false;
    CString m_classPath;
    CString m_pdfFolder;
    CString m_xmlFolder;

    bool m_useSystemRuntime;
    // The option texts must outlive the machine's start.
    QByteArray m_classPathOption;
    QByteArray m_headlessOption;
    JavaVMOption m_options[2];
};

PrintEngineBridge *GetPrintEngineBridge();

#endif
