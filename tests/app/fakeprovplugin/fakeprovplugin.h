#ifndef FAKEPROVPLUGIN_H
#define FAKEPROVPLUGIN_H

class CTaxData_Form;

// What the stand-in plug-in's manager does, set by the test before the
// plug-in is used; an unset entry keeps the manager base's default.
struct FakeProvincialHooks
{
    CTaxData_Form *(*create)(int formType);
    // Non-zero when it deleted the form.
    int (*release)(int formType, CTaxData_Form *form);
    void (*destroyed)();
};

extern "C" typedef void (*FakeProvincialSetHooks)(const FakeProvincialHooks *hooks);

#endif
