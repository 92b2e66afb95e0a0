#ifndef ENUMTYPEFROM_H
#define ENUMTYPEFROM_H

// What travels with a form type or data object between the validation
// dialog, the return window and the navigation tree.
enum ENUMTYPE_FROM : int {
    FROM_NOTHING = -1,
    FROM_FORM = 0,
    FROM_GIFI = 3,
    FROM_TAXNOTE = 4
};

#endif
