#ifndef FIELDROW_H
#define FIELDROW_H

#include <array>
#include <cstddef>
#include <string>
#include <utility>

// The fields of one column of a form's table, held by value: make(row) builds
// the field of each row, 1 to N.
template <std::size_t N, class Make, std::size_t... I>
auto makeFieldRowImpl(Make &make, std::index_sequence<I...>) -> std::array<decltype(make(1)), N>
{
    return {{make(int(I) + 1)...}};
}

template <std::size_t N, class Make>
auto makeFieldRow(Make make) -> std::array<decltype(make(1)), N>
{
    return makeFieldRowImpl<N>(make, std::make_index_sequence<N>());
}

// The registered name of a row's field: the prefix and the row number
// ("fld_Part1_Net_" and 3 give "fld_Part1_Net_3").
inline std::string rowFieldName(const char *prefix, int row)
{
    return prefix + std::to_string(row);
}

#endif
