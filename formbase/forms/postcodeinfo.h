#ifndef POSTCODEINFO_H
#define POSTCODEINFO_H

#include "formbase_global.h"
#include "core/memoryblock.h"
#include "forms/formregistry.h"

#include <string>

// Province of a Canadian postal code, from a list of forward sortation
// areas: a "[XX]" header per province (its two-letter code) followed by the
// three-character prefixes of that province, separated by blanks.
class FORMBASE_EXPORT CPostCodeInfo
{
public:
    static const char *const RESOURCE_PATH; // ":/misc/res/postcode.txt"

    // The program-wide instance reads RESOURCE_PATH.
    static CPostCodeInfo &GetInstance();

    explicit CPostCodeInfo(const char *path = RESOURCE_PATH);
    virtual ~CPostCodeInfo();
    CPostCodeInfo(const CPostCodeInfo &) = delete;
    CPostCodeInfo &operator=(const CPostCodeInfo &) = delete;

    // Loads the list once; a failed load is tried again on the next call.
    void init();
    bool isLoaded() const { return m_loaded; }

    // By the first three characters, exactly as written (the list is upper
    // case); 0 when unknown, shorter than three characters or the list is
    // missing.
    int ProvFromPostCode(const char *code);
    bool IsPostCodeFromProv(const char *code, ENUMTYPE_PROVINCE province);

private:
    int provinceBefore(int position) const;

    bool m_loaded;
    CMemoryBlock m_block;
    // Offset of each province's header in the block, -1 when it has none.
    int m_sections[ENUMTYPE_PROVINCE_COUNT];
    std::string m_path;
};

#endif
