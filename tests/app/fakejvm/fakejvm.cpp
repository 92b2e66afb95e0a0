// See fakejvm.h for the script and the log.

#include "fakejvm.h"

#include <jni.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Stands for a Java object. Its address is the reference handed to the bridge, so a reference
// dangles once its frame is popped, it is deleted or the fake is reset.
struct FakeObject
{
    enum Kind { CLASS, ENGINE, STRING, BYTES } kind;
    std::u16string text; // STRING
    std::string bytes;   // BYTES
};

// A jmethodID is the address of one of these, which lets a later call find the name and signature
// to log.
struct FakeMethod
{
    std::string name;
    std::string signature;
};

struct State
{
    // A multimap because a key may repeat: two throw lines make two methods raise.
    std::multimap<std::string, std::string> script;
    std::string log;
    bool created = false;
    // The pending Java exception; scripted failures set it, ExceptionClear and fakejvm_reset clear
    // it.
    bool pending = false;
    // Starts with one frame that PopLocalFrame does not remove, so track has a frame to add to.
    std::vector<std::vector<FakeObject *>> frames{1};
    // A deque keeps the addresses of its elements when it grows, and those addresses are the
    // method ids. fakejvm_reset leaves it alone, so ids from before a reset stay usable.
    std::deque<FakeMethod> methods;
    // Holds the text GetStringUTFChars returned last; its next call overwrites it.
    std::string utfBuffer;
};

State &state()
{
    // Built on first use, so it does not depend on the order of static initialisation.
    static State s;
    return s;
}

void logLine(const std::string &line)
{
    state().log += line;
    state().log += '\n';
}

// An empty value matches any entry under the key, so has("noclass") asks for the key alone.
bool has(const char *key, const std::string &value = std::string())
{
    auto range = state().script.equal_range(key);
    for (auto it = range.first; it != range.second; ++it)
        if (value.empty() || it->second == value)
            return true;
    return false;
}

std::string scriptValue(const char *key, const char *fallback)
{
    // With a repeated key, find may return any of its entries, so keys read this way belong in the
    // script once.
    auto it = state().script.find(key);
    return it == state().script.end() ? fallback : it->second;
}

int scriptInt(const char *key)
{
    // A missing key and text that is not a number both give 0.
    return std::atoi(scriptValue(key, "0").c_str());
}

// Replaces the whole script, one entry per line; null counts as empty. The split is at the first
// '=', so "name=a=b.pdf" stores "a=b.pdf", and a line without '=' gets an empty value, which is
// enough for has(key).
void takeScript(const char *text)
{
    state().script.clear();
    std::istringstream lines(text ? text : "");
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty())
            continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            state().script.emplace(line, std::string());
        else
            state().script.emplace(line.substr(0, eq), line.substr(eq + 1));
    }
}

// Every call but the exception functions notes when it was made with an
// exception pending: the bridge must never do that.
void entered(const char *function)
{
    if (state().pending)
        logLine(std::string("PENDING ") + function);
}

// Takes ownership: the object joins the innermost frame and is freed with it unless DeleteLocalRef
// or fakejvm_reset comes first.
jobject track(FakeObject *object)
{
    state().frames.back().push_back(object);
    return reinterpret_cast<jobject>(object);
}

FakeObject *object(jobject ref)
{
    return reinterpret_cast<FakeObject *>(ref);
}

// Searches all frames, since a reference may be deleted after a newer frame was pushed. An object
// found in none of them is left alone.
void freeObject(FakeObject *o)
{
    for (auto &frame : state().frames)
        for (auto it = frame.begin(); it != frame.end(); ++it)
            if (*it == o) {
                frame.erase(it);
                delete o;
                // Has to leave both loops here, because erase invalidated the iterator.
                return;
            }
}

std::string utf8(const std::u16string &text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, and ++i
        // consumes the second unit. A lone surrogate stays as it is and takes the three-byte
        // branch, which modifiedUtf8 relies on.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// UTF-8 as a script or NewStringUTF gives it. Like the real runtime, only
// sequences of up to three bytes are understood (modified UTF-8); each byte
// of a longer one becomes U+FFFD.
std::u16string fromUtf8(const std::string &text)
{
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = text[i];
        if (c < 0x80) {
            out += char16_t(c);
            i += 1;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < text.size()) {
            out += char16_t(((c & 0x1F) << 6) | (text[i + 1] & 0x3F));
            i += 2;
        } else if ((c & 0xF0) == 0xE0 && i + 2 < text.size()) {
            out += char16_t(((c & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F));
            i += 3;
        } else {
            // A sequence cut off by the end of the text lands here too: E2 82 as the last two
            // bytes gives two U+FFFD.
            out += char16_t(0xFFFD);
            i += 1;
        }
    }
    return out;
}

// The script's texts are UTF-8 in full, supplementary characters included.
std::u16string scriptText(const std::string &text)
{
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = text[i];
        if ((c & 0xF8) == 0xF0 && i + 3 < text.size()) {
            const uint32_t cp = ((c & 0x07) << 18) | ((text[i + 1] & 0x3F) << 12) | ((text[i + 2] & 0x3F) << 6)
                | (text[i + 3] & 0x3F);
            // F0 9F 98 80 gives cp 0x1F600; less 0x10000 that is 0xF600, so the units are D800 +
            // 0x3D and DC00 + 0x200.
            out += char16_t(0xD800 + ((cp - 0x10000) >> 10));
            out += char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
            i += 4;
        } else {
            // The lead byte sets the length. substr clips at the end of the text, so fromUtf8 sees
            // a cut sequence as cut and replaces its bytes.
            const size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : 3;
            out += fromUtf8(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

// Modified UTF-8: each UTF-16 unit on its own, as the runtime hands it out.
std::string modifiedUtf8(const std::u16string &text)
{
    std::string out;
    // One unit at a time keeps utf8 from joining a surrogate pair, so U+1F600 comes out as six
    // bytes instead of four.
    for (char16_t unit : text)
        out += utf8(std::u16string(1, unit));
    return out;
}

jstring makeString(const std::u16string &text)
{
    // A script line nostring=TEXT makes creating that text fail, with null and a pending
    // exception.
    if (has("nostring", utf8(text))) {
        state().pending = true;
        return nullptr;
    }
    auto *o = new FakeObject{FakeObject::STRING, text, {}};
    return static_cast<jstring>(track(o));
}

std::string describe(jobject ref)
{
    if (!ref)
        return "null";
    FakeObject *o = object(ref);
    switch (o->kind) {
    case FakeObject::STRING:
        return utf8(o->text);
    case FakeObject::BYTES:
        // Raw contents, so the log shows what SetByteArrayRegion wrote.
        return o->bytes;
    case FakeObject::CLASS:
        return "class";
    case FakeObject::ENGINE:
        return "engine";
    }
    return "?";
}

// "Call NAME SIG" and the arguments read as the signature says.
std::string callLine(const FakeMethod &m, va_list args)
{
    std::string line = "Call " + m.name + " " + m.signature;
    // Starts after '(' and reads one argument per type, in order; a wrong type would misread the
    // arguments after it. For "(I[BLjava/lang/String;)V" it reads an int and two objects: '['
    // steps on to its element type B, and 'L' jumps to the ';'.
    for (size_t i = 1; i < m.signature.size() && m.signature[i] != ')'; ++i) {
        const char t = m.signature[i];
        line += ' ';
        if (t == 'I') {
            line += std::to_string(va_arg(args, int));
        } else if (t == 'Z') {
            // A jboolean is promoted to int when passed through varargs, so it has to be read as
            // int.
            line += va_arg(args, int) ? "true" : "false";
        } else {
            line += describe(va_arg(args, jobject));
            if (t == '[')
                ++i;
            if (m.signature[i] == 'L')
                i = m.signature.find(';', i);
        }
    }
    return line;
}

const FakeMethod &method(jmethodID id)
{
    return *reinterpret_cast<const FakeMethod *>(id);
}

// Logs the call; true when the script makes it raise.
bool call(jmethodID id, va_list args, const char *function)
{
    entered(function);
    const FakeMethod &m = method(id);
    logLine(callLine(m, args));
    // The script gives name and signature, as in "throw=run ()V". The call is already logged, so
    // one that raises still shows.
    if (has("throw", m.name + " " + m.signature)) {
        state().pending = true;
        return true;
    }
    return false;
}

// ---- the environment

jclass JNICALL FindClass(JNIEnv *, const char *name)
{
    entered("FindClass");
    logLine(std::string("FindClass ") + name);
    // This is the one class name the fake knows; another fails just as noclass does.
    if (has("noclass") || std::strcmp(name, "a/b/a9") != 0) {
        state().pending = true;
        return nullptr;
    }
    return static_cast<jclass>(track(new FakeObject{FakeObject::CLASS, {}, {}}));
}

jmethodID JNICALL GetMethodID(JNIEnv *, jclass, const char *name, const char *signature)
{
    entered("GetMethodID");
    logLine(std::string("GetMethodID ") + name + " " + signature);
    if (has("nomethod", std::string(name) + " " + signature)) {
        state().pending = true;
        return nullptr;
    }
    // Asking twice for the same method adds two entries, so the ids differ but log the same name.
    state().methods.push_back(FakeMethod{name, signature});
    return reinterpret_cast<jmethodID>(&state().methods.back());
}

jobject JNICALL NewObjectV(JNIEnv *, jclass, jmethodID, va_list)
{
    entered("NewObject");
    logLine("NewObject");
    // Unlike noclass or nomethod, this leaves no exception pending, so the null result is the only
    // sign of failure.
    if (has("noobject"))
        return nullptr;
    return track(new FakeObject{FakeObject::ENGINE, {}, {}});
}


void JNICALL CallVoidMethodV(JNIEnv *, jobject, jmethodID id, va_list args)
{
    // The result is dropped: a void method shows a raise through the pending exception alone.
    call(id, args, "CallVoidMethod");
}

jint JNICALL CallIntMethodV(JNIEnv *, jobject, jmethodID id, va_list args)
{
    if (call(id, args, "CallIntMethod"))
        return 0;
    // A method named "for" returns the script's read value, other int methods its write value;
    // either is 0 when not set.
    return method(id).name == "for" ? scriptInt("read") : scriptInt("write");
}

jobject JNICALL CallObjectMethodV(JNIEnv *, jobject, jmethodID id, va_list args)
{
    // call stands first so that the call is logged even when noname makes the result null. noname
    // itself sets no exception.
    if (call(id, args, "CallObjectMethod") || has("noname"))
        return nullptr;
    return track(new FakeObject{FakeObject::STRING, scriptText(scriptValue("name", "out.pdf")), {}});
}




jstring JNICALL NewString(JNIEnv *, const jchar *units, jsize length)
{
    entered("NewString");
    // The length is taken from the caller because JNI does not require the units to end in a zero.
    std::u16string text(reinterpret_cast<const char16_t *>(units), size_t(length));
    logLine("NewString " + utf8(text));
    return makeString(text);
}

jstring JNICALL NewStringUTF(JNIEnv *, const char *bytes)
{
    entered("NewStringUTF");
    const std::u16string text = fromUtf8(bytes);
    // Logged after conversion, so replaced bytes show as U+FFFD.
    logLine("NewStringUTF " + utf8(text));
    return makeString(text);
}

jsize JNICALL GetStringLength(JNIEnv *, jstring s)
{
    entered("GetStringLength");
    return jsize(object(s)->text.size());
}

void JNICALL GetStringRegion(JNIEnv *, jstring s, jsize start, jsize length, jchar *out)
{
    entered("GetStringRegion");
    // The range is not checked and must lie within the string. Both start and length count UTF-16
    // units.
    std::memcpy(out, object(s)->text.data() + start, size_t(length) * sizeof(jchar));
}

const char *JNICALL GetStringUTFChars(JNIEnv *, jstring s, jboolean *copy)
{
    entered("GetStringUTFChars");
    if (copy)
        *copy = JNI_TRUE;
    state().utfBuffer = modifiedUtf8(object(s)->text);
    return state().utfBuffer.c_str();
}

// Nothing to free, as the characters live in State::utfBuffer.
void JNICALL ReleaseStringUTFChars(JNIEnv *, jstring, const char *) {}

jbyteArray JNICALL NewByteArray(JNIEnv *, jsize length)
{
    entered("NewByteArray");
    logLine("NewByteArray " + std::to_string(length));
    if (has("nobytes")) {
        state().pending = true;
        return nullptr;
    }
    // Zero-filled like a new Java array, and at full length so that SetByteArrayRegion can
    // overwrite in place.
    return static_cast<jbyteArray>(track(new FakeObject{FakeObject::BYTES, {}, std::string(size_t(length), '\0')}));
}

void JNICALL SetByteArrayRegion(JNIEnv *, jbyteArray array, jsize start, jsize length, const jbyte *bytes)
{
    entered("SetByteArrayRegion");
    // The new bytes replace a range of equal length, so the array keeps its size as long as the
    // range lies within it.
    object(array)->bytes.replace(size_t(start), size_t(length), reinterpret_cast<const char *>(bytes), size_t(length));
}

jboolean JNICALL ExceptionCheck(JNIEnv *)
{
    return state().pending ? JNI_TRUE : JNI_FALSE;
}

void JNICALL ExceptionDescribe(JNIEnv *)
{
    // The exception stays pending until ExceptionClear.
    logLine("ExceptionDescribe");
}

void JNICALL ExceptionClear(JNIEnv *)
{
    state().pending = false;
}

jint JNICALL PushLocalFrame(JNIEnv *, jint)
{
    entered("PushLocalFrame");
    state().frames.emplace_back();
    return 0;
}

jobject JNICALL PopLocalFrame(JNIEnv *, jobject)
{
    // No entered() here: JNI allows popping a frame, deleting a local reference and releasing
    // string characters while an exception is pending. The outermost frame stays, and its objects
    // wait for DeleteLocalRef or fakejvm_reset.
    if (state().frames.size() > 1) {
        for (FakeObject *o : state().frames.back())
            delete o;
        state().frames.pop_back();
    }
    // The result argument is ignored, so no reference is carried over to the outer frame.
    return nullptr;
}

void JNICALL DeleteLocalRef(JNIEnv *, jobject ref)
{
    if (ref)
        freeObject(object(ref));
}

// The C++ interface of jni.h calls the va_list forms only.
JNINativeInterface_ makeFunctions()
{
    JNINativeInterface_ f;
    // Functions not set below stay null, so a bridge that calls one of them jumps through a null
    // pointer.
    std::memset(&f, 0, sizeof f);
    f.FindClass = FindClass;
    f.GetMethodID = GetMethodID;
    f.NewObjectV = NewObjectV;
    f.CallVoidMethodV = CallVoidMethodV;
    f.CallIntMethodV = CallIntMethodV;
    f.CallObjectMethodV = CallObjectMethodV;
    f.NewString = NewString;
    f.NewStringUTF = NewStringUTF;
    f.GetStringLength = GetStringLength;
    f.GetStringRegion = GetStringRegion;
    f.GetStringUTFChars = GetStringUTFChars;
    f.ReleaseStringUTFChars = ReleaseStringUTFChars;
    f.NewByteArray = NewByteArray;
    f.SetByteArrayRegion = SetByteArrayRegion;
    f.ExceptionCheck = ExceptionCheck;
    f.ExceptionDescribe = ExceptionDescribe;
    f.ExceptionClear = ExceptionClear;
    f.PushLocalFrame = PushLocalFrame;
    f.PopLocalFrame = PopLocalFrame;
    f.DeleteLocalRef = DeleteLocalRef;
    return f;
}

const JNINativeInterface_ g_functions = makeFunctions();
// In C++ a JNIEnv is only a pointer to the function table, so one instance can serve all callers;
// the data is in state().
JNIEnv g_env{&g_functions};

// Ignores the requested version and the calling thread, and reports the thread as attached.
jint JNICALL GetEnv(JavaVM *, void **env, jint)
{
    *env = &g_env;
    return JNI_OK;
}

JNIInvokeInterface_ makeInvoke()
{
    JNIInvokeInterface_ f;
    // Leaves the other invocation functions, such as DestroyJavaVM and AttachCurrentThread, null.
    std::memset(&f, 0, sizeof f);
    f.GetEnv = GetEnv;
    return f;
}

const JNIInvokeInterface_ g_invoke = makeInvoke();
JavaVM g_vm{&g_invoke};

} // namespace

extern "C" {

#ifndef FAKEJVM_NO_DEFAULT_ARGS
JNIEXPORT jint JNICALL JNI_GetDefaultJavaVMInitArgs(void *args)
{
    char line[64];
    // JNI_VERSION_1_6 is logged as 0x10006. Nothing is written back to args.
    std::snprintf(line, sizeof line, "GetDefaultJavaVMInitArgs 0x%x", unsigned(static_cast<JavaVMInitArgs *>(args)->version));
    logLine(line);
    return scriptInt("defaultargs");
}
#endif

#ifndef FAKEJVM_NO_CREATED_VMS
JNIEXPORT jint JNICALL JNI_GetCreatedJavaVMs(JavaVM **vms, jsize size, jsize *count)
{
    logLine("GetCreatedJavaVMs");
    *count = state().created ? 1 : 0;
    // The count is reported even when size is 0, but vms is written only if it has room.
    if (state().created && size > 0)
        vms[0] = &g_vm;
    return JNI_OK;
}
#endif

#ifndef FAKEJVM_NO_CREATE_VM
JNIEXPORT jint JNICALL JNI_CreateJavaVM(JavaVM **vm, void **env, void *raw)
{
    const auto *args = static_cast<JavaVMInitArgs *>(raw);
    char line[64];
    std::snprintf(line, sizeof line, "CreateJavaVM 0x%x ignore=%d", unsigned(args->version),
                  int(args->ignoreUnrecognized));
    logLine(line);
    for (jint i = 0; i < args->nOptions; ++i)
        logLine(std::string("option ") + args->options[i].optionString);
    // Like the real runtime: one machine per process.
    if (state().created)
        return JNI_EEXIST;
    // A scripted failure returns before created is set and leaves vm and env unwritten, so
    // creation can be tried again with a new script.
    const int result = scriptInt("create");
    if (result != 0)
        return result;
    state().created = true;
    *vm = &g_vm;
    *env = &g_env;
    return JNI_OK;
}
#endif

// Starts a test afresh: frees the objects still held, empties the log and forgets the created
// machine, then reads the script. References from before the reset dangle.
JNIEXPORT void fakejvm_reset(const char *script)
{
    State &s = state();
    for (auto &frame : s.frames)
        for (FakeObject *o : frame)
            delete o;
    s.frames.assign(1, {});
    s.log.clear();
    s.created = false;
    s.pending = false;
    takeScript(script);
}

// Swaps the script in mid-test; the log, the live references, a pending exception and the created
// machine carry on.
JNIEXPORT void fakejvm_script(const char *script)
{
    takeScript(script);
}

JNIEXPORT const char *fakejvm_log()
{
    // Points into the log itself, so the text has to be read or copied before the next logged line
    // or reset.
    return state().log.c_str();
}

// Counts objects over all frames, so a test can compare the number before and after a bridge call
// to find leaked references.
JNIEXPORT int fakejvm_liveRefs()
{
    int n = 0;
    for (const auto &frame : state().frames)
        n += int(frame.size());
    return n;
}

} // extern "C"
