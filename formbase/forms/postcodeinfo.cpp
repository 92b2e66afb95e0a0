/*
 * Finds the province of a postal code by searching a text list for its first three characters and
 * taking the province header nearest before the hit. The first lookup calls init(), which loads
 * the list and notes each header's offset in m_sections; provinceBefore then turns a hit's offset
 * into a province.
 */
#include "forms/postcodeinfo.h"

#include "forms/codetables.h"

#include <algorithm>
#include <cstring>
#include <iterator>

const char *const CPostCodeInfo::RESOURCE_PATH = ":/misc/res/postcode.txt";

CPostCodeInfo &CPostCodeInfo::GetInstance()
{
    static CPostCodeInfo instance;
    return instance;
}

CPostCodeInfo::CPostCodeInfo(const char *path)
    : m_loaded(false)
    , m_path(path ? path : "")
{
    std::fill(std::begin(m_sections), std::end(m_sections), -1);
}

CPostCodeInfo::~CPostCodeInfo() = default;

void CPostCodeInfo::init()
{
    if (m_loaded)
        return;
    m_block.Init();
    if (m_block.LoadFile(m_path.c_str()) != 0)
        return;
    for (int prov = 1; prov < ENUMTYPE_PROVINCE_COUNT; ++prov) {
        const std::string header = std::string("[") + getProvInfo(prov).code + "]";
        int pos = 0;
        const char *hit = m_block.SearchString(header.c_str(), pos);
        m_sections[prov] = hit ? int(hit - m_block.GetBuffer()) : -1;
    }
    m_loaded = true;
}

int CPostCodeInfo::provinceBefore(int position) const
{
    // Headers may stand in any order, as the greatest offset below position wins. With headers at
    // 0 and 40, position 25 gives the first and 60 the second; 0 means no header comes before.
    int best = 0;
    int bestPos = -1;
    for (int prov = 1; prov < ENUMTYPE_PROVINCE_COUNT; ++prov) {
        const int header = m_sections[prov];
        if (header >= 0 && header < position && header > bestPos) {
            best = prov;
            bestPos = header;
        }
    }
    return best;
}

int CPostCodeInfo::ProvFromPostCode(const char *code)
{
    if (!code || std::strlen(code) <= 2)
        return 0;
    init();
    if (!m_loaded)
        return 0;
    const std::string prefix(code, 3);
    int result = 0;
    int pos = 0;
    // pos carries the search from hit to hit, so the last occurrence of a repeated prefix decides.
    while (const char *hit = m_block.SearchString(prefix.c_str(), pos))
        result = provinceBefore(int(hit - m_block.GetBuffer()));
    return result;
}

bool CPostCodeInfo::IsPostCodeFromProv(const char *code, ENUMTYPE_PROVINCE province)
{
    return ProvFromPostCode(code) == province;
}
