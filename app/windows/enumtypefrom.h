#ifndef ENUMTYPEFROM_H
#define ENUMTYPEFROM_H

#include <QMetaType>

// What a form type or data object stands for as it travels between the
// validation messages, the return window and its navigation tree.
enum ENUMTYPE_FROM : int {
    FROM_NONE = -1,
    FROM_FORM = 0,
    FROM_GIFI = 3,
    FROM_TAXNOTE = 4
};

Q_DECLARE_METATYPE(ENUMTYPE_FROM)

#endif
