#ifndef FAKEJVM_H
#define FAKEJVM_H

// A stand-in for the Java runtime's library: the three invocation entry
// points and an environment that answers from a script, logging every call.
//
// Script: lines of "key=value" or "key":
//   defaultargs=N       result of JNI_GetDefaultJavaVMInitArgs (0)
//   create=N            result of JNI_CreateJavaVM (0)
//   noclass             FindClass finds nothing
//   nomethod=NAME SIG   GetMethodID finds nothing for that method
//   noobject            NewObject makes nothing
//   nostring=TEXT       no Java string is made of TEXT
//   nobytes             NewByteArray makes nothing
//   read=N, write=N     results of "for" (String)I and "a" (II)I (0)
//   name=TEXT, noname   result of "int" (I)String ("out.pdf")
//   throw=NAME SIG      calling that method raises an exception
// A failed lookup or creation leaves an exception pending, as the real
// runtime does.
//
// Log lines: "GetDefaultJavaVMInitArgs 0x10002", "CreateJavaVM 0x10002
// ignore=0", "option TEXT", "FindClass NAME", "GetMethodID NAME SIG",
// "NewObject", "NewString TEXT", "NewStringUTF TEXT", "NewByteArray N",
// "Call NAME SIG ARGS...", "ExceptionDescribe", and "PENDING <function>"
// for a call made while an exception was pending.

extern "C" {
// Clears the log, the machine and every object, and takes the script.
typedef void (*FakeJvmReset)(const char *script);
// Replaces the script only.
typedef void (*FakeJvmScript)(const char *script);
typedef const char *(*FakeJvmLog)();
// Local references alive now.
typedef int (*FakeJvmLiveRefs)();
}

#endif
