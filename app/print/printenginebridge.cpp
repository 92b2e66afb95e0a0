/*
 * Runs the Java print engine inside this process through JNI. init finds a runtime library,
 * creates the virtual machine and checks the print class; runPrintJob then builds a fresh engine
 * object per job, passes it folders, file contents and flags, has it read the return and write the
 * output. The machine, its environment pointer and the folders are kept in the bridge between
 * jobs, so init must succeed first. Each failure has its own code where possible, and Java
 * exceptions are cleared before control goes back to the caller.
 */
#include "print/printenginebridge.h"

#include "print/printpaths.h"
#include "shell/tabwndapp.h"

#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <cstring>

namespace {

// FindClass takes the class name with slashes between the packages, not dots.
const char kPrintClass[] = "a/b/a9";

// One method to look up. The name alone is not enough, because the class overloads heavily: "if"
// stands for four methods here, taking a string, an int, a byte array or nothing, and only the
// signature tells them apart.
struct PrintMethod
{
    const char *name;
    const char *signature;
    int missingCode; // 0: a missing method is not an error here
};

// The print class's methods in the order a job looks them up.
enum JobMethod {
    // These values index both kJobMethods and the ids array of a job, so the enum and the table
    // must keep the same order; M_COUNT has to stay last.
    M_CONSTRUCTOR,
    M_PDF_FOLDER,
    M_XML_FOLDER,
    M_OUTPUT_FOLDER,
    M_FLAGS,
    M_COR_FILE,
    M_AT1_FILE,
    M_READ,
    M_WRITE,
    M_NAME,
    M_STEP1,
    M_STEP2,
    M_STEP3,
    M_BOOL,
    M_COUNT
};

// Filled by position. M_PDF_FOLDER is 1, so it means the second row: "do", taking a String and
// returning nothing. In a signature the types in brackets are the parameters and the one after
// them is the result, so "(II)I" takes two ints and returns an int. A row out of place would call
// the wrong method with arguments that do not fit it.
const PrintMethod kJobMethods[M_COUNT] = {
    {"<init>", "()V", PrintEngineBridge::ERR_NO_CONSTRUCTOR},
    {"do", "(Ljava/lang/String;)V", PrintEngineBridge::ERR_NO_PDF_FOLDER_METHOD},
    {"if", "(Ljava/lang/String;)V", PrintEngineBridge::ERR_NO_XML_FOLDER_METHOD},
    {"a", "(Ljava/lang/String;)V", PrintEngineBridge::ERR_NO_OUTPUT_FOLDER_METHOD},
    {"if", "(I)V", PrintEngineBridge::ERR_NO_FLAGS_METHOD},
    {"a", "([B)V", PrintEngineBridge::ERR_NO_COR_METHOD},
    {"if", "([B)V", PrintEngineBridge::ERR_NO_AT1_METHOD},
    {"for", "(Ljava/lang/String;)I", PrintEngineBridge::ERR_NO_READ_METHOD},
    {"a", "(II)I", PrintEngineBridge::ERR_NO_WRITE_METHOD},
    {"int", "(I)Ljava/lang/String;", PrintEngineBridge::ERR_NO_NAME_METHOD},
    {"for", "()V", PrintEngineBridge::ERR_NO_STEP1_METHOD},
    {"int", "()V", PrintEngineBridge::ERR_NO_STEP2_METHOD},
    {"if", "()V", PrintEngineBridge::ERR_NO_STEP3_METHOD},
    {"do", "(Z)V", PrintEngineBridge::ERR_NO_BOOL_METHOD},
};

// The check when the machine starts: fewer methods, in their own order, and
// two of them only looked at.
const PrintMethod kStartMethods[] = {
    kJobMethods[M_CONSTRUCTOR],
    kJobMethods[M_PDF_FOLDER],
    kJobMethods[M_XML_FOLDER],
    kJobMethods[M_OUTPUT_FOLDER],
    {"for", "(Ljava/lang/String;)I", 0},
    {"a", "(II)I", 0},
    kJobMethods[M_COR_FILE],
    kJobMethods[M_AT1_FILE],
};

// JNI 1.2: the major version is in the upper 16 bits, the minor in the lower.
const jint kJniVersion = 0x00010002;

// Types of the library's entry points, which are resolved by name at run time. JNICALL gives them
// the calling convention the runtime was built with.
typedef jint(JNICALL *GetDefaultArgsFn)(void *);
typedef jint(JNICALL *GetCreatedVMsFn)(JavaVM **, jsize, jsize *);
typedef jint(JNICALL *CreateVMFn)(JavaVM **, void **, void *);

// True when the last call left a Java exception. It is described and
// cleared, so the machine takes further calls.
bool exceptionRaised(JNIEnv *env)
{
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

// A job's local references go with its frame: the GUI thread never returns
// to Java, so nothing else would free them.
class LocalFrame
{
public:
    // Asks for room for at least 16 local references. A failed push leaves an OutOfMemoryError
    // pending, which the constructor clears.
    explicit LocalFrame(JNIEnv *env) : m_env(env), m_pushed(env->PushLocalFrame(16) == 0)
    {
        if (!m_pushed)
            exceptionRaised(env);
    }
    ~LocalFrame()
    {
        // Pops only a frame that was pushed, else the caller's frame would go. The null argument
        // means no reference survives, so results must be copied into Qt types before this runs.
        if (m_pushed)
            m_env->PopLocalFrame(nullptr);
    }
    bool pushed() const { return m_pushed; }

private:
    JNIEnv *m_env;
    bool m_pushed;
};

// Strings cross as UTF-16 both ways: modified UTF-8 would garble characters
// outside the Basic Multilingual Plane in paths and names.
jstring newJavaString(JNIEnv *env, const QString &text)
{
    // Both sides use 16-bit units, so the cast needs no conversion. The size counts units, not
    // characters: one character outside the basic plane counts as 2.
    return env->NewString(reinterpret_cast<const jchar *>(text.utf16()), text.size());
}

QString fromJavaString(JNIEnv *env, jstring text)
{
    const jsize length = env->GetStringLength(text);
    if (exceptionRaised(env) || length <= 0)
        return QString();
    // Left uninitialized because the next call fills all of it; if that call throws, the buffer is
    // dropped and an empty string returned.
    QString out(length, Qt::Uninitialized);
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar *>(out.data()));
    return exceptionRaised(env) ? QString() : out;
}

// 0 when a call made its object, else missingCode. A pending exception is
// cleared either way; it fails the call only when the object came anyway.
int madeOr(JNIEnv *env, const void *made, int missingCode)
{
    // Runs before the null test, since a failed lookup normally leaves an exception that must not
    // stay pending. A missing optional method thus gives code 0 and the check goes on.
    const bool raised = exceptionRaised(env);
    if (!made)
        return missingCode;
    return raised ? int(PrintEngineBridge::ERR_JAVA_EXCEPTION) : 0;
}

CT2AppConfig *settings()
{
    TabWndApp *app = GetTabWndApp();
    return app ? &app->config : nullptr;
}

} // namespace

PrintEngineBridge::PrintEngineBridge(bool useSystemRuntime)
    : m_useSystemRuntime(useSystemRuntime)
{
    std::memset(&m_startArgs, 0, sizeof m_startArgs);
    std::memset(m_options, 0, sizeof m_options);
}

PrintEngineBridge::~PrintEngineBridge()
{
    releaseRuntimeLibrary();
}

void PrintEngineBridge::releaseRuntimeLibrary()
{
    if (!m_runtimeLibrary)
        return;
    // Drops the library object of an earlier failed try, so that init can load from a newly found
    // path.
    m_runtimeLibrary->unload();
    delete m_runtimeLibrary;
    m_runtimeLibrary = nullptr;
}

int PrintEngineBridge::findJvmLibrary(QString &path)
{
    QStringList candidates;
    // The order is the preference: the bundled runtime, then the configured path, then the
    // system's if allowed. The first candidate that is an existing file wins; whether it can be
    // loaded shows only later.
    candidates << bundledJvmLibraryPath(programFolderPath());
    if (CT2AppConfig *config = settings())
        candidates << config->JVMPATH.m_str;
    if (m_useSystemRuntime)
        candidates << systemJvmLibraryPath();
    for (const QString &candidate : qAsConst(candidates)) {
        if (candidate.isEmpty())
            continue;
        const QFileInfo info(candidate);
        if (info.exists() && info.isFile()) {
            path = candidate;
            return 0;
        }
    }
    return ERR_NO_RUNTIME;
}

int PrintEngineBridge::init(CString &error)
{
    if (m_ready)
        return 0;
    // The settings are copied here, so once the bridge is ready a changed PDF or XML folder has no
    // effect on it. The class path matters only until the machine is created.
    if (CT2AppConfig *config = settings()) {
        m_pdfFolder = config->PDFPATH;
        m_xmlFolder = config->XMLPATH;
        m_classPath = config->JAVACLASSPATH;
    }
    // Only one machine can ever be created in a process: once there is one,
    // a later try only checks the print class again.
    if (!m_vm) {
        QString path;
        const int found = findJvmLibrary(path);
        if (found != 0) {
            error = QStringLiteral("cannot detect print library");
            return found;
        }
        releaseRuntimeLibrary();
        m_runtimeLibrary = new QLibrary(path);
    }
    // m_ready is set only on success, so a failed init can be called again.
    const int result = createJavaVM(error);
    if (result == 0)
        m_ready = true;
    return result;
}

int PrintEngineBridge::createJavaVM(CString &error)
{
    if (!m_vm) {
        if (!m_runtimeLibrary)
            return ERR_NO_RUNTIME;
        // resolve loads the library on first use. A file that cannot be loaded therefore also ends
        // in ERR_NO_DEFAULT_ARGS_ENTRY.
        auto getDefaultArgs = reinterpret_cast<GetDefaultArgsFn>(m_runtimeLibrary->resolve("JNI_GetDefaultJavaVMInitArgs"));
        if (!getDefaultArgs)
            return ERR_NO_DEFAULT_ARGS_ENTRY;
        // Only its presence is tested; the function is not called.
        if (!reinterpret_cast<GetCreatedVMsFn>(m_runtimeLibrary->resolve("JNI_GetCreatedJavaVMs")))
            return ERR_NO_CREATED_VMS_ENTRY;
        auto createVM = reinterpret_cast<CreateVMFn>(m_runtimeLibrary->resolve("JNI_CreateJavaVM"));
        if (!createVM)
            return ERR_NO_CREATE_VM_ENTRY;

        std::memset(&m_startArgs, 0, sizeof m_startArgs);
        // The version must be set before the call, because the runtime reads it to decide whether
        // it supports that interface.
        m_startArgs.version = kJniVersion;
        if (getDefaultArgs(&m_startArgs) != 0)
            return ERR_DEFAULT_ARGS_REFUSED;

        // Both option strings are members because optionString is a bare pointer into them; they
        // must stay alive and unchanged while the arguments are in use.
        m_classPathOption = QByteArrayLiteral("-Djava.class.path=") + m_classPath.m_str.toUtf8();
        m_headlessOption = QByteArrayLiteral("-Djava.awt.headless=true");
        std::memset(m_options, 0, sizeof m_options);
        m_options[0].optionString = m_classPathOption.data();
        m_options[1].optionString = m_headlessOption.data();
        m_startArgs.version = kJniVersion;
        m_startArgs.nOptions = 2;
        m_startArgs.options = m_options;
        // An option the runtime does not know makes the creation fail instead of being skipped.
        m_startArgs.ignoreUnrecognized = JNI_FALSE;

        JavaVM *vm = nullptr;
        JNIEnv *env = nullptr;
        if (createVM(&vm, reinterpret_cast<void **>(&env), &m_startArgs) != 0 || !vm || !env) {
            // The class path is the one option that varies, so it is handed back to help explain
            // the failure. m_vm stays null and a later init tries the creation again.
            error = QString::fromUtf8(m_classPathOption);
            return ERR_VM_NOT_CREATED;
        }
        // Stored before the class check: if that fails, the machine exists all the same and must
        // not be created twice. The environment pointer is valid only on the thread that created
        // the machine, so jobs have to run on that thread.
        m_vm = vm;
        m_env = env;
    }
    return checkPrintClass();
}

int PrintEngineBridge::checkPrintClass()
{
    JNIEnv *env = m_env;
    jclass cls = env->FindClass(kPrintClass);
    int result = madeOr(env, cls, ERR_NO_PRINT_CLASS);
    if (!cls)
        return result;
    for (const PrintMethod &m : kStartMethods) {
        if (result != 0)
            break;
        // The ids are used for the test only; a job looks its own up again. The first required
        // method that is missing sets the result and ends the loop.
        result = madeOr(env, env->GetMethodID(cls, m.name, m.signature), m.missingCode);
    }
    // No local frame is open here, so the reference is released by hand.
    env->DeleteLocalRef(cls);
    return result;
}

int PrintEngineBridge::runPrintJob(const QString &returnFile, int formType, int entryId, int flags,
                                   const char *corFile, const char *at1File, QString &folder, CString &outputName)
{
    if (!m_ready || !m_env)
        return ERR_NOT_READY;
    // folder is also an output: when empty it takes the configured return folder, read afresh for
    // each job, and the caller sees which one was used.
    if (folder.isEmpty()) {
        if (CT2AppConfig *config = settings())
            folder = config->RetPdfPath.m_str;
    }
    // Opened around runJob, so the references are freed on each of its early returns.
    LocalFrame frame(m_env);
    if (!frame.pushed())
        return ERR_JAVA_EXCEPTION;
    return runJob(returnFile, formType, entryId, flags, corFile, at1File, folder, outputName);
}

int PrintEngineBridge::runJob(const QString &returnFile, int formType, int entryId, int flags, const char *corFile,
                              const char *at1File, const QString &folder, CString &outputName)
{
    JNIEnv *env = m_env;
    jclass cls = env->FindClass(kPrintClass);
    int result = madeOr(env, cls, ERR_NO_PRINT_CLASS);
    jmethodID ids[M_COUNT] = {};
    // Stops at the first missing method, before any engine object exists. After the loop a zero
    // result means every id is filled in.
    for (int i = 0; i < M_COUNT && result == 0; ++i) {
        ids[i] = env->GetMethodID(cls, kJobMethods[i].name, kJobMethods[i].signature);
        result = madeOr(env, ids[i], kJobMethods[i].missingCode);
    }
    if (result != 0)
        return result;

    jobject engine = env->NewObject(cls, ids[M_CONSTRUCTOR]);
    if ((result = madeOr(env, engine, ERR_NO_PRINT_OBJECT)) != 0)
        return result;

    // Every call is followed by a look for an exception: the engine must not
    // be called with one pending, and a result read under one means nothing.
    auto callVoid = [&](JobMethod method, auto... args) {
        env->CallVoidMethod(engine, ids[method], args...);
        return exceptionRaised(env) ? int(ERR_JAVA_EXCEPTION) : 0;
    };
    auto passString = [&](const QString &text, JobMethod method, int missingCode) {
        jstring s = newJavaString(env, text);
        const int made = madeOr(env, s, missingCode);
        return made != 0 ? made : callVoid(method, s);
    };
    auto passBytes = [&](const char *bytes, JobMethod method, int missingCode) {
        // The length runs to the first zero byte, which is not passed on: "abc" makes an array of
        // 3 bytes. bytes must not be null, which the callers check.
        const jsize length = jsize(std::strlen(bytes));
        jbyteArray array = env->NewByteArray(length);
        int made = madeOr(env, array, missingCode);
        if (made != 0)
            return made;
        env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte *>(bytes));
        return exceptionRaised(env) ? int(ERR_JAVA_EXCEPTION) : callVoid(method, array);
    };

    result = passString(m_pdfFolder.m_str, M_PDF_FOLDER, ERR_NO_PDF_FOLDER_STRING);
    if (result == 0)
        result = passString(m_xmlFolder.m_str, M_XML_FOLDER, ERR_NO_XML_FOLDER_STRING);
    // No code of its own for this string: a string the machine cannot make
    // always comes with an exception.
    if (result == 0)
        result = passString(folder, M_OUTPUT_FOLDER, ERR_JAVA_EXCEPTION);
    // One of the two at most is passed: corFile wins when both are given, and with neither the
    // engine gets no byte array.
    if (result == 0 && corFile)
        result = passBytes(corFile, M_COR_FILE, ERR_NO_COR_BYTES);
    else if (result == 0 && at1File)
        result = passBytes(at1File, M_AT1_FILE, ERR_NO_AT1_BYTES);
    // The three steps, the flags and the switch all come before the engine reads the return. Each
    // runs only while result is still 0, so the first failure is the one reported.
    for (JobMethod step : {M_STEP1, M_STEP2, M_STEP3})
        if (result == 0)
            result = callVoid(step);
    if (result == 0)
        result = callVoid(M_FLAGS, jint(flags));
    if (result == 0)
        result = callVoid(M_BOOL, jboolean(JNI_TRUE));
    if (result != 0)
        return result;

    jstring returnPath = newJavaString(env, returnFile);
    if ((result = madeOr(env, returnPath, ERR_NO_RETURN_FILE_STRING)) != 0)
        return result;
    const jint read = env->CallIntMethod(engine, ids[M_READ], returnPath);
    if (exceptionRaised(env))
        return ERR_JAVA_EXCEPTION;
    qInfo("read data: %d", int(read));
    // Zero means success for the engine's read and write. After a failed read the job ends without
    // asking for a name or writing.
    if (read != 0)
        return ERR_NOT_READ;

    jobject name = env->CallObjectMethod(engine, ids[M_NAME], jint(entryId));
    if (exceptionRaised(env))
        return ERR_JAVA_EXCEPTION;
    // A null name is no error and leaves outputName as the caller set it. The name is copied out
    // here, before the frame closes, and stays set even if the write below fails.
    if (name)
        outputName = fromJavaString(env, static_cast<jstring>(name));

    const jint written = env->CallIntMethod(engine, ids[M_WRITE], jint(formType), jint(entryId));
    if (exceptionRaised(env))
        return ERR_JAVA_EXCEPTION;
    qInfo("write data: %d", int(written));
    return written != 0 ? ERR_NOT_WRITTEN : 0;
}

PrintEngineBridge *GetPrintEngineBridge()
{
    // Created on the first call and shared from then on, which fits the limit of one machine per
    // process: every caller gets the bridge that holds it.
    static PrintEngineBridge bridge;
    return &bridge;
}
