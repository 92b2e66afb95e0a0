/*
 * Holds the constant code lists and the lookups that read them by a stored number. Most lookups
 * treat that number as a row position and pass through rowOrEmpty, which returns either a
 * reference into the table or a shared empty row. Business types are the exception and are
 * searched by id, because their display order differs from their ids. The name helpers at the end
 * choose between the province and state tables and turn a miss into null or empty text. Nothing
 * here changes after start-up, so the references and pointers handed out stay valid for the life
 * of the program.
 */
#include "forms/codetables.h"

#include <iterator>

// {id, name, code, plug-in base name}
const STRUCT_PROV_INFO Global_Provs_Info[ENUMTYPE_PROVINCE_COUNT] = {
    {0, "Choose A Province", "N/A", nullptr},
    {1, "Alberta", "AB", "Regionpack09"},
    {2, "British Columbia", "BC", "Regionpack10"},
    {3, "Manitoba", "MB", "Regionpack07"},
    {4, "New Brunswick", "NB", "Regionpack04"},
    {5, "Newfoundland And Labrador", "NL", "Regionpack01"},
    {6, "Nova Scotia", "NS", "Regionpack03"},
    {7, "Northwest Territory", "NT", "Regionpack12"},
    {8, "Nunavut", "NU", "Regionpack13"},
    {9, "Ontario", "ON", "Regionpack06"},
    {10, "Prince Edward Island", "PE", "Regionpack02"},
    {11, "Quebec", "QC", "Regionpack05"},
    {12, "Saskatchewan", "SK", "Regionpack08"},
    {13, "Yukon Territory", "YT", "Regionpack11"},
    {14, "Nova Scotia Offshore", "NO", nullptr},
    {15, "Newfoundland and Labrador Offshore", "XO", nullptr},
    {16, "Multiple Jurisdiction", "MJ", nullptr},
    {17, "Outside Canada", "OC", nullptr},
};

// {id, name, code, none}
const STRUCT_PROV_INFO Global_USStates_Info[60] = {
    {0, "Choose A State", "N/A", nullptr},
    {1, "Alaska", "AK", nullptr},
    {2, "Alabama", "AL", nullptr},
    {3, "Arkansas", "AR", nullptr},
    {4, "American Samoa", "AS", nullptr},
    {5, "Arizona", "AZ", nullptr},
    {6, "California", "CA", nullptr},
    {7, "Colorado", "CO", nullptr},
    {8, "Connecticut", "CT", nullptr},
    {9, "District of Columbia", "DC", nullptr},
    {10, "Delaware", "DE", nullptr},
    {11, "Florida", "FL", nullptr},
    {12, "Federated Micronesia", "FM", nullptr},
    {13, "Georgia", "GA", nullptr},
    {14, "Guam", "GU", nullptr},
    {15, "Hawaii", "HI", nullptr},
    {16, "Iowa", "IA", nullptr},
    {17, "Idaho", "ID", nullptr},
    {18, "Illinois", "IL", nullptr},
    {19, "Indiana", "IN", nullptr},
    {20, "Kansas", "KS", nullptr},
    {21, "Kentucky", "KY", nullptr},
    {22, "Louisiana", "LA", nullptr},
    {23, "Massachusetts", "MA", nullptr},
    {24, "Maryland", "MD", nullptr},
    {25, "Maine", "ME", nullptr},
    {26, "Marshall Islands", "MH", nullptr},
    {27, "Michigan", "MI", nullptr},
    {28, "Minnesota", "MN", nullptr},
    {29, "Missouri", "MO", nullptr},
    {30, "North Mariana Island", "MP", nullptr},
    {31, "Mississippi", "MS", nullptr},
    {32, "Montana", "MT", nullptr},
    {33, "North Carolina", "NC", nullptr},
    {34, "North Dakota", "ND", nullptr},
    {35, "Nebraska", "NE", nullptr},
    {36, "New Hampshire", "NH", nullptr},
    {37, "New Jersey", "NJ", nullptr},
    {38, "New Mexico", "NM", nullptr},
    {39, "Neveda", "NV", nullptr},
    {40, "New York", "NY", nullptr},
    {41, "Ohio", "OH", nullptr},
    {42, "Oklahoma", "OK", nullptr},
    {43, "Oregon", "OR", nullptr},
    {44, "Pennsylvania", "PA", nullptr},
    {45, "Puerto Rico", "PR", nullptr},
    {46, "Palau", "PW", nullptr},
    {47, "Rhode Island", "RI", nullptr},
    {48, "South Carolina", "SC", nullptr},
    {49, "South Dakota", "SD", nullptr},
    {50, "Tennessee", "TN", nullptr},
    {51, "Texas", "TX", nullptr},
    {52, "Utah", "UT", nullptr},
    {53, "Virginia", "VA", nullptr},
    {54, "Virgin Islands", "VI", nullptr},
    {55, "Vemont", "VT", nullptr},
    {56, "Washington", "WA", nullptr},
    {57, "Wisconsin", "WI", nullptr},
    {58, "West Virginia", "WV", nullptr},
    {59, "Wyoming", "WY", nullptr},
};

// {id, name, ISO 3166-1 alpha-2, alpha-3}
const STRUCT_COUNTRY_INFO Global_Countries_Info[106] = {
    {0, "Select", "  ", "   "},
    {1, "Canada", "CA", "CAN"},
    {2, "United States of America", "US", "USA"},
    {3, "Brazil", "BR", "BRA"},
    {4, "China", "CN", "CHN"},
    {5, "France", "FR", "FRA"},
    {6, "Germany", "DE", "DEU"},
    {7, "Hong Kong, China", "HK", "HKG"},
    {8, "India", "IN", "IND"},
    {9, "Iran", "IR", "IRN"},
    {10, "Japan", "JP", "JPN"},
    {11, "Mexico", "MX", "MEX"},
    {12, "Poland", "PL", "POL"},
    {13, "Russia", "RU", "RUS"},
    {14, "Singapore", "SG", "SGP"},
    {15, "Taiwan, China", "TW", "TWN"},
    {16, "United Kingdom", "GB", "GBR"},
    {17, "Ukraine", "UA", "UKR"},
    {18, "Cambodia", "KH", "KHM"},
    {19, "Argentina", "AR", "ARG"},
    {20, "Sweden", "SE", "SWE"},
    {21, "United Arab Emirates", "AE", "ARE"},
    {22, "Austria", "AT", "AUT"},
    {23, "Australia", "AU", "AUS"},
    {24, "Barbados", "BB", "BRB"},
    {25, "Bangladesh", "BD", "BGD"},
    {26, "Belgium", "BE", "BEL"},
    {27, "Bulgaria", "BG", "BGR"},
    {28, "Bahrain", "BH", "BHR"},
    {29, "Bermuda", "BM", "BMU"},
    {30, "Bahamas", "BS", "BHS"},
    {31, "Belarus", "BY", "BLR"},
    {32, "Belize", "BZ", "BLZ"},
    {33, "Switzerland", "CH", "CHE"},
    {34, "Cook Islands", "CK", "COK"},
    {35, "Chile", "CL", "CHL"},
    {36, "Colombia", "CO", "COL"},
    {37, "Costa Rica", "CR", "CRI"},
    {38, "Cuba", "CU", "CUB"},
    {39, "Czech Republic", "CZ", "CZE"},
    {40, "Denmark", "DK", "DNK"},
    {41, "Dominica", "DM", "DMA"},
    {42, "Dominican Republic", "DO", "DOM"},
    {43, "Egypt", "EG", "EGY"},
    {44, "Spain", "ES", "ESP"},
    {45, "Finland", "FI", "FIN"},
    {46, "Greece", "GR", "GRC"},
    {47, "Croatia", "HR", "HRV"},
    {48, "Ireland", "IE", "IRL"},
    {49, "Israel", "IL", "ISR"},
    {50, "Italy", "IT", "ITA"},
    {51, "Jamaica", "JM", "JAM"},
    {52, "Jordan", "JO", "JOR"},
    {53, "Kenya", "KE", "KEN"},
    {54, "South Korea", "KR", "KOR"},
    {55, "Luxembourg", "LU", "LUX"},
    {56, "Morocco", "MA", "MAR"},
    {57, "Moldova", "MD", "MDA"},
    {58, "Malaysia", "MY", "MYS"},
    {59, "Netherlands", "NL", "NLD"},
    {60, "Norway", "NO", "NOR"},
    {61, "New Zealand", "NZ", "NZL"},
    {62, "Panama", "PA", "PAN"},
    {63, "Philippines", "PH", "PHL"},
    {64, "Pakistan", "PK", "PAK"},
    {65, "Puerto Rico", "PR", "PRI"},
    {66, "Portugal", "PT", "PRT"},
    {67, "Paraguay", "PY", "PRY"},
    {68, "Qatar", "QA", "QAT"},
    {69, "Romania", "RO", "ROU"},
    {70, "Serbia", "RS", "SRB"},
    {71, "Saudi Arabia", "SA", "SAU"},
    {72, "Solvenia", "SI", "SVN"},
    {73, "Slovakia", "SK", "SVK"},
    {74, "Thailand", "TH", "THA"},
    {75, "Turkey", "TR", "TUR"},
    {76, "Vietnam", "VN", "VNM"},
    {77, "South Africa", "ZA", "ZAF"},
    {78, "Afghanistan", "AF", "AFG"},
    {79, "Cameroon", "CM", "CMR"},
    {80, "Cayman Islands", "KY", "CYM"},
    {81, "Hungary", "HU", "HUN"},
    {82, "Seychelles", "SC", "SYC"},
    {83, "North Macedonia", "MK", "MKD"},
    {84, "Oman", "OM", "OMN"},
    {85, "Peru", "PE", "PER"},
    {86, "Samoa", "WS", "WSM"},
    {87, "Senegal", "SN", "SEN"},
    {88, "Solomon Islands", "SB", "SLB"},
    {89, "Somalia", "SO", "SOM"},
    {90, "Sri Lanka", "LK", "LKA"},
    {91, "Tunisia", "TN", "TUN"},
    {92, "Virgin Islands (British)", "VG", "VGB"},
    {93, "Virgin Islands (U.S.)", "VI", "VIR"},
    {94, "Yemen", "YE", "YEM"},
    {95, "Zambia", "ZM", "ZMB"},
    {96, "Zimbabwe", "ZW", "ZWE"},
    {97, "Albania", "AL", "ALB"},
    {98, "Algeria", "DZ", "DZA"},
    {99, "Angola", "AO", "AGO"},
    {100, "Antigua Barbuda", "AG", "ATG"},
    {101, "Armenia", "AM", "ARM"},
    {102, "Aruba", "AW", "ABW"},
    {103, "Azerbaijan", "AZ", "AZE"},
    {999, "Other Country", "OT", "OTH"},
    {0, nullptr, nullptr, nullptr},
};
// Leaves out the closing row, whose texts are null: 106 rows give 105, so positions 0 to 104 are
// readable. A loop over the table should use this count and not stop at id 0, because the first
// row has id 0 as well.
const int Global_Countries_Num = int(std::size(Global_Countries_Info)) - 1;

// The code equals the row position, and the currency code to show or file is in extra: row 2 gives
// "GBP". There is no prompt row, so a stored 0 means Canadian dollars and not an open choice.
const STRUCT_GENERAL_RELATION_CODE_INFO Global_Currency_Info[6] = {
    {0, "Canadian Dollar", "CAD"},
    {1, "US Dollar", "USD"},
    {2, "GB Pound Sterling", "GBP"},
    {3, "Australia Dolloar", "AUD"},
    {4, "Euro", "EUR"},
    {5, "Japanese Yen", "JPY"},
};

// {id, title, code, {six Schedule 5 captions}}
const STRUCT_BUSITYPE_INFO Global_BusiType_Info[15] = {
    {0, "Select business type", "", {"", "", "", "", "", ""}},
    {1, "402 - Corporations not specified below", "402", {"Salaries and wages paid in jurisdiction", "(B x taxable income**)/G", "Revenue in jurisdiction", "(D x taxable income**)/H", "Salaries and Wages", "Revenue"}},
    {2, "403 - Insurance corporations", "403", {"N/A", "N/A", "Net premiums in jurisdiction", "(B x taxable income**)/G", "N/A", "Net premiums"}},
    {3, "404 - Banks", "404", {"Salaries and wages paid in jurisdiction", "(B x taxable income**)/G", "Loans and deposits in jurisdiction", "2(D x taxable income**)/H", "Salaries and Wages", "Loans and deposits"}},
    {14, "404.1 - Federal credit unions", "404.1", {"N/A", "N/A", "N/A", "N/A", "N/A", "N/A"}},
    {4, "405 - Trust and loan corporations", "405", {"N/A", "N/A", "Revenue in jurisdiction", "(D x taxable income**)/H", "N/A", "Revenue"}},
    {5, "406(1) - Railway corporations", "406(1)", {"Equated track miles in jurisdiction", "(B x taxable income**)/G", "Gross ton miles in jurisdiction", "(D x taxable income**)/H", "Equated track miles", "Gross ton miles"}},
    {6, "406(2) - Railway corporations**", "406(2)", {"Equated track miles in jurisdiction", "(B x taxable income**)/G", "Gross ton miles in jurisdiction", "(D x taxable income**)/H", "Equated track miles", "Gross ton miles"}},
    {7, "407 - Airline corporations", "407", {"Fixed asset cost in jurisdiction", "(B x taxable income**)/G", "Revenue plane miles in jurisdiction", "(D x taxable income**)/H", "Fixed asset cost", "Revenue plane miles"}},
    {8, "408 - Gain elevator operators", "408", {"Salaries and wages paid in jurisdiction", "(B x taxable income**)/G", "Bushels of grain in jurisdiction", "(D x taxable income**)/H", "Salaries and Wages", "Bushels of grain"}},
    {9, "409 - Bus and truck operators", "409", {"Salaries and wages paid in jurisdiction", "(B x taxable income**)/G", "Kilometres tranveled in jurisdiction", "(D x taxable income**)/H", "Salaries and Wages", "Kilometres"}},
    {10, "410 - Ship operators", "410", {"Salaries and wages paid in jurisdiction", "Port-call-tonage in jurisdiction", "Total ", "", "", ""}},
    {11, "411 - Pipeline operators", "411", {"Salaries and wages paid in jurisdiction", "(B x taxable income**)/G", "Miles of pipeline in jurisdiction", "(D x taxable income**)/H", "Salaries and Wages", "Miles of pipeline"}},
    {12, "412 - Divided business", "412", {"Amount taxable in jurisdiction", "N/A", "Total taxable", "N/A", "Amount taxable", "Total taxable"}},
    {13, "413 - Non-resident corporations", "413", {"N/A", "N/A", "N/A", "N/A", "N/A", "N/A"}},
};

// {id, 0, description, CRA document-type code}
const STRUCT_DOCTYPE_INFO Global_DocTypes_Info[38] = {
    {0, 0, "Information Slips", "Infoslips"},
    {1, 0, "Resolutions and Agreements", "ResAgree"},
    {2, 0, "T2SCH5/lines 521&821 - Certificate number for NL film video industry tax credit", "NLFILMVID"},
    {3, 0, "T2SCH302 - Additional certificate numbers for NL film video industry tax credit", "NLFILMVID"},
    {4, 0, "T2SCH308 - NL venture capital tax credit", "NLVENTCAP"},
    {5, 0, "T2SCH5/lines 522&840 - Certificate number for NL interactive digital media tax credit", "NLDIGIMED"},
    {6, 0, "T2SCH309 - Additional certificate numbers for NL interactive digital media tax credit", "NLDIGIMED"},
    {7, 0, "T2SCH5/lines 565&836 - Certificate number for NS film industry tax credit", "NS_FILMIND"},
    {8, 0, "T2SCH345 - Additional certificate numbers for NS film industry tax credit", "NS_FILMIND"},
    {9, 0, "T2SCH5/lines 567&838 - Certificate number for NS digital media tax credit", "NS_DIGITAL"},
    {10, 0, "T2SCH347 - Additional certificate numbers for NS digital media tax credit", "NS_DIGITAL"},
    {11, 0, "T2SCH5/lines 569&839 - Certificate number for NS digital animation tax credit", "NS_DIGIANI"},
    {12, 0, "T2SCH348 - Additional certificate numbers for NS digital animation tax credit", "NS_DIGIANI"},
    {13, 0, "T2SCH5/line 568 NS capital investment tax credit", "NS_CAPITAL"},
    {14, 0, "T2SCH5/lines 595 & 850 Certificate number for NB film tax credit", "NB_FILM"},
    {15, 0, "T2SCH365 Additional certificate numbers for NB film tax credit", "NB_FILM"},
    {16, 0, "T2SCH367 NB small business investor tax credit", "NBSBINVEST"},
    {17, 0, "List of Partnership account numbers", "PrtnshpNbs"},
    {18, 0, "Elections", "OtherElect"},
    {19, 0, "T2SCH5/line 614 MB interactive digital media tax credit", "MB_IDM"},
    {20, 0, "T2SCH390/line 103 or 104 MB cooperative development tax credit", "MB_COOPDEV"},
    {21, 0, "T2SCH5/line 641 SK qualifying environmental trust tax credit", "SKQET"},
    {22, 0, "T1196 BC film and television tax credit", "T1196BC"},
    {23, 0, "T1196/line 311 = 1", "T1196BC"},
    {24, 0, "T1197 BC production services tax credit ", "T1197BC"},
    {25, 0, "T2SCH5/line 670 BC qualifying environmental trust tax credit", "BCQET"},
    {26, 0, "T2SCH554 Ontario computer animation and special effects tax credit", "ON_CASE"},
    {27, 0, "T2SCH556 Ontario film and television tax credit", "ON_FILMTV"},
    {28, 0, "T2SCH558 Ontario production services tax credit", "ON_PRODUCT"},
    {29, 0, "T2SCH560 Ontario interactive digital media tax credit", "ON_IDM"},
    {30, 0, "T2SCH562 Ontario sound recording tax credit", "ON_SOUND"},
    {31, 0, "T2SCH564 Ontario book publishing tax credit", "ON_BOOKPUB"},
    {32, 0, "T2SCH5/line 450 Ontario qualifying environmental trust tax credit", "ON_QET"},
    {33, 0, "T1177 Film or video production services tax credit", "T1177FILM"},
    {34, 0, "T1131 Canadian film or video production tax credit", "T1131CDNFV"},
    {35, 0, "T2SCH5/line 328 & 889 Manitoba Child Care Centre Development tax credit", "MBCCCDTC"},
    {36, 0, "T2SCH5/line 556 & 834 Nova Scotia Corporate Tax Reduction For New Small Businesses", "NSCTRNSB"},
    {0, 0, nullptr, nullptr},
};
// 38 rows less the closing row of nulls give 37, so positions 0 to 36 are readable. In those rows
// the id equals the position, which is what lets getDocTypeInfo index the table directly.
const int Global_DocTypes_Num = int(std::size(Global_DocTypes_Info)) - 1;

// The values match ids 1 to 36 of Global_DocTypes_Info, each listed once, in an order of their own
// that starts 1, 17, 18. Because 0 ends the list, id 0 (Information Slips) can't be an entry: a
// reader would stop there.
const int Global_PlainTextDocSlipTypes[37] = {
    1, 17, 18, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
    19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
    0,
};

// {code, text, extra}; the code is the row's position.
const STRUCT_GENERAL_RELATION_CODE_INFO Global_S8_ASSET43_CODE_Info[25] = {
    {0, "Select", ""},
    {1, "01 Cogeneration systems", ""},
    {2, "02 Waste-fuelled electrical generation equipment", ""},
    {3, "03 Thermal waste electrical generation equipment", ""},
    {4, "04 Wind energy conversion systems", ""},
    {5, "05 Small-scale hydro-electric installations", ""},
    {6, "06 Fuel cell equipment", ""},
    {7, "07 Photovoltaic equipment", ""},
    {8, "08 Wave/tidal equipment", ""},
    {9, "09 Geothermal electrical generation equipment", ""},
    {10, "10 Active solar heating equipment", ""},
    {11, "11 Ground source heat pump systems", ""},
    {12, "12 District energy equipment", ""},
    {13, "13 Waste-fuelled thermal energy equipment", ""},
    {14, "14 Heat recovery equipment", ""},
    {15, "15 Landfill gas/digester gas collection equipment", ""},
    {16, "16 Bio-oil production systems", ""},
    {17, "17 Biogas production systems", ""},
    {18, "18 Enhanced combined cycle systems", ""},
    {19, "19 Expansion engine system", ""},
    {20, "20 Gasification equipment", ""},
    {21, "21 Electric vehicle charging stations", ""},
    {22, "22 Electric energy storage", ""},
    {23, "23 Geothermal energy equipment - acquired after March 21, 2017", ""},
    {24, "24 Thermal energy source - acquired after March 21, 2017", ""},
};

// The code equals the row position, and getRelationCodeInfo reads by position without looking at
// the code. Keep the two in step when a row is added, or a lookup returns a row with a different
// code from the one asked for.
const STRUCT_GENERAL_RELATION_CODE_INFO Global_S9_RELATIONCODE_Info[5] = {
    {0, "Select", ""},
    {1, "Parent", ""},
    {2, "Subsidiary", ""},
    {3, "Associated", ""},
    {4, "Related, but not associated", ""},
};

// The range of valid codes belongs to each table: 4 is a relation in Global_S9_RELATIONCODE_Info
// but out of range here, where a lookup gives the empty entry. An index must therefore be read
// with the table it was stored for.
const STRUCT_GENERAL_RELATION_CODE_INFO Global_S11_RELATIONCODE_Info[4] = {
    {0, "Select", ""},
    {1, "ShareHolder", ""},
    {2, "Officer", ""},
    {3, "Employee", ""},
};

// Row 0 is a prompt and not a plan, so code that files a plan type has to treat 0 as nothing
// chosen and not send its text "Select".
const STRUCT_GENERAL_RELATION_CODE_INFO Global_S15_TypeOfPlan_Info[6] = {
    {0, "Select", ""},
    {1, "RPP", ""},
    {2, "RSUBP", ""},
    {3, "DPSP", ""},
    {4, "EPSP", ""},
    {5, "PRPP", ""},
};

// Only 1 and 2 name a filer; 0 is the prompt, and from 3 upwards a lookup gives the empty entry.
const STRUCT_GENERAL_RELATION_CODE_INFO Global_S15_T4PSFiledBy_Info[3] = {
    {0, "Select", ""},
    {1, "Trustee", ""},
    {2, "Employer", ""},
};

// The texts refer to each other by number: code 1 mentions code 5, and code 5 mentions code 1.
// Renumbering a row therefore means changing these texts too, as well as any values already
// stored.
const STRUCT_GENERAL_RELATION_CODE_INFO Global_S23_ASSCCODE_Info[6] = {
    {0, "Select", ""},
    {1, "Associated for purposes of allocating the business limit (unless code 5 applies)", ""},
    {2, "CCPC that is a 'third corporation' that has elected under subsection 256(2) not to be associated for purposes of the small business deduction", ""},
    {3, "Non-CCPC that is a 'third corporation' as defined in subsection 256(2)", ""},
    {4, "Associated non-CCPC", ""},
    {5, "Associated CCPC to which code 1 does not apply because of a subsection 256(2) election made by a 'third corporation'", ""},
};

// The prompt here reads "Choose a code" where most of the other lists say "Select". Test for code
// 0 to find an open choice, not for the prompt's text.
const STRUCT_GENERAL_RELATION_CODE_INFO Global_S29_PAYMENT_CODE_Info[10] = {
    {0, "Choose a code", ""},
    {1, "Royalties", ""},
    {2, "Rents", ""},
    {3, "Management fees/commissions", ""},
    {4, "Technical assistance fees", ""},
    {5, "Research and development fees", ""},
    {6, "Interest", ""},
    {7, "Dividends", ""},
    {8, "Film payments", ""},
    {9, "Other services", ""},
};

// The code field is only the row position; the two-digit code is in the text. Up to position 3 the
// text is one higher (3 gives "04"), and from position 4 it is two higher (4 gives "06"), so the
// text can't be worked out by adding one. A stored 0 reads as the real code "01".
const STRUCT_GENERAL_RELATION_CODE_INFO Global_S97_NONRESI_CODE_Info[11] = {
    {0, "01", ""},
    {1, "02", ""},
    {2, "03", ""},
    {3, "04", ""},
    {4, "06", ""},
    {5, "07", ""},
    {6, "08", ""},
    {7, "09", ""},
    {8, "10", ""},
    {9, "11", ""},
    {10, "12", ""},
};

// Stored values are row positions, so a new class belongs at the end. Inserted before "Poetry",
// for instance, it would turn every stored 3 into the new class.
const STRUCT_GENERAL_RELATION_CODE_INFO Global_MB_S389_Book_Class_Info[7] = {
    {0, "Select", ""},
    {1, "Fiction", ""},
    {2, "Non-fiction", ""},
    {3, "Poetry", ""},
    {4, "Drama", ""},
    {5, "Biography", ""},
    {6, "Children", ""},
};

// Shorter than the class list: valid positions end at 3, so a class value of 4 to 6 read against
// this table gives the empty entry.
const STRUCT_GENERAL_RELATION_CODE_INFO Global_MB_S389_Book_Format_Info[4] = {
    {0, "Select", ""},
    {1, "Hardcover", ""},
    {2, "Paperback", ""},
    {3, "Electronic", ""},
};

// "Other" is the last row but has an ordinary code, 7. A method added later would have to follow
// it, as moving "Other" down would change what a stored 7 means.
const STRUCT_GENERAL_RELATION_CODE_INFO Global_T106_TPM_CODE_Info[8] = {
    {0, "Select", ""},
    {1, "Comparable Uncontrolled Price", ""},
    {2, "Cost-Plus", ""},
    {3, "Resale", ""},
    {4, "Profit Split", ""},
    {5, "Transactional Net Margin", ""},
    {6, "Qualifying Cost Contribution Arrangement", ""},
    {7, "Other", ""},
};

// As with the other lists, position and code agree, so an index of 2 gives "Hourly rate". "Other
// arrangements" is a real choice with code 5, distinct from 0 for nothing chosen.
const STRUCT_GENERAL_RELATION_CODE_INFO Global_T661_BILLING_CODE_Info[6] = {
    {0, "Select", ""},
    {1, "Contingency fee arrangement - percentage", ""},
    {2, "Hourly rate", ""},
    {3, "Daily rate", ""},
    {4, "Flat fee arrangement", ""},
    {5, "Other arrangements", ""},
};

// Two real sources, 1 and 2, follow the prompt; the array length in the type lets the template
// lookup find the bound by itself.
const STRUCT_GENERAL_RELATION_CODE_INFO Global_AB_SCH7_SRC_ADJUSTMENT_Info[3] = {
    {0, "Select", ""},
    {1, "Department of Energy", ""},
    {2, "Operator", ""},
};

// The prompt has its own wording again, so an open choice is recognised by code 0 and not by text.
const STRUCT_GENERAL_RELATION_CODE_INFO Global_AB_3RDPartyTypes_Info[4] = {
    {0, "Select a type", ""},
    {1, "Corporation", ""},
    {2, "Partnership", ""},
    {3, "Individual", ""},
};

const STRUCT_TAXWIZARD_INFO Global_TaxWizard_Info[8] = {
    {0, "N/A", "N/A", 0},
    {1, "General Info, Donation, Union Due", "General Info, Donation, Union Due, Moving Expenses", 1},
    {2, "Amounts from Last Year Tax Return Assessment", "Last Year Tax Assessment", 1},
    {3, "Dependant's Information", "Dependant's Information", 1},
    {4, "Medical Expense", "Medical Expense", 1},
    {5, "RRSP", "RRSP Claim", 1},
    {6, "Provincial Tax Information", "Provincial Tax Information", 0},
    {0, nullptr, nullptr, 0},
};

namespace {

// What an index out of range reads: nothing shown, nothing filed.
const STRUCT_PROV_INFO emptyProv = {0, "", "", nullptr};
// Not the same as row 0 of the country table, which has the name "Select" and codes made of
// blanks. A bad index therefore shows nothing, while an open choice shows the prompt.
const STRUCT_COUNTRY_INFO emptyCountry = {0, "", "", ""};
// Its code is 0, the same as a prompt row and as the Canadian dollar row. The code alone can't
// tell a bad index from those; the empty text can.
const STRUCT_GENERAL_RELATION_CODE_INFO emptyRelationCode = {0, "", ""};
// All six captions are set to "", so a caller may read captions[0] to captions[5] for an unknown
// id without a null test.
const STRUCT_BUSITYPE_INFO emptyBusiType = {0, "", "", {"", "", "", "", "", ""}};
const STRUCT_DOCTYPE_INFO emptyDocType = {0, 0, "", ""};

// Returns a reference and makes no copy, so empty must outlive the caller's use of the result. The
// callers pass the constants above; a temporary would leave a dangling reference. The count must
// leave out any closing row of nulls.
template <typename T>
const T &rowOrEmpty(const T *table, int count, int index, const T &empty)
{
    // The range test runs before the table is read, so a negative index or one equal to count
    // never touches memory outside the table. With a count of 105, index 104 reads a row and 105
    // gives empty.
    return table && isCodeIndexInRange(index, count) ? table[index] : empty;
}

} // namespace

// The enum count sets both the table size and the bound used here. If the count grows without a
// new row, the added rows are zero-filled but still in range, and their name and code are null
// instead of "". Add the row together with the enum value.
const STRUCT_PROV_INFO &getProvInfo(int index)
{
    // Index 0 is in range and gives the prompt row with code "N/A", not the empty entry. A null
    // plugin is no sign of a bad index either, since rows 14 to 17 have none.
    return rowOrEmpty(Global_Provs_Info, ENUMTYPE_PROVINCE_COUNT, index, emptyProv);
}

const STRUCT_PROV_INFO &getUSStateInfo(int index)
{
    // This table has no closing row, so its full size is the bound: index 59 is Wyoming and 60
    // gives the empty entry, which is shared with the provinces because both use the same struct.
    return rowOrEmpty(Global_USStates_Info, int(std::size(Global_USStates_Info)), index, emptyProv);
}

const STRUCT_COUNTRY_INFO &getCountryInfo(int index)
{
    // The id is not looked at: "Other Country" is reached with 104, while passing its id 999 gives
    // the empty entry.
    return rowOrEmpty(Global_Countries_Info, Global_Countries_Num, index, emptyCountry);
}

const STRUCT_GENERAL_RELATION_CODE_INFO &getCurrencyInfo(int index)
{
    // The template overload takes the bound, 6, from the array type, so a row added to the table
    // and its declaration needs no change here.
    return getRelationCodeInfo(Global_Currency_Info, index);
}

// Searches because position and id part ways after the fourth row: row 4 holds id 14 and row 5
// holds id 4. Indexing by position would give "404.1" for id 4 in place of "405".
const STRUCT_BUSITYPE_INFO &getBusiTypeInfo(int id)
{
    // The loop variable must stay a reference, since the function returns it; a copy would be gone
    // once the function ends.
    for (const STRUCT_BUSITYPE_INFO &row : Global_BusiType_Info)
        if (row.id == id)
            return row;
    return emptyBusiType;
}

// Row 0 is a real document type, so index 0 gives "Infoslips" and not a prompt. Index 37, the
// closing row, is outside the count and gives empty texts instead of nulls.
const STRUCT_DOCTYPE_INFO &getDocTypeInfo(int index)
{
    return rowOrEmpty(Global_DocTypes_Info, Global_DocTypes_Num, index, emptyDocType);
}

// The form with an explicit count, to which the array template in the header forwards. A caller
// with only a pointer must pass the true number of rows, as nothing here can check it; a null
// table gives the empty entry for any index.
const STRUCT_GENERAL_RELATION_CODE_INFO &
getRelationCodeInfo(const STRUCT_GENERAL_RELATION_CODE_INFO *table, int count, int index)
{
    return rowOrEmpty(table, count, index, emptyRelationCode);
}

// The result is never null, and it points at constant text that the caller must not free. It is ""
// for id 0 as well as for an unknown id, so the two can't be told apart by the code.
const char *getBusiTypeStr(int id)
{
    return getBusiTypeInfo(id).code;
}

// Picks the table by type, then the column by code: type 1, index 9 with code true gives "ON", and
// type 2, index 6 with code false gives "California". The result points into the tables and must
// not be freed.
const char *getProvValueToName(int type, int index, bool code)
{
    const STRUCT_PROV_INFO *row = nullptr;
    // The bounds are narrower than the table: row 0, the prompt, and row 17, "Outside Canada",
    // give null here although getProvInfo returns both. They are written as numbers, so they don't
    // follow a change in table size.
    if (type == 1 && index >= 1 && index <= 16)
        row = &Global_Provs_Info[index];
    else if (type == 2 && index >= 1 && index <= 59)
        row = &Global_USStates_Info[index];
    // Reached with no row for any type other than 1 or 2 and for an index outside the range of its
    // type.
    if (!row)
        return nullptr;
    // Every row that can be selected has both texts, so a null result means that nothing matched.
    return code ? row->code : row->name;
}

// The out parameter is overwritten in every case, so a miss clears what it held before. A caller
// that must tell a miss from a match should call getProvValueToName and test for null.
void setProvValueToName(int type, int index, bool code, CString &out)
{
    const char *text = getProvValueToName(type, index, code);
    out = text ? text : "";
}

// The type of out selects this overload; the lookup and the result on a miss are the same as in
// the CString form.
void setProvValueToName(int type, int index, bool code, std::string &out)
{
    const char *text = getProvValueToName(type, index, code);
    // The null test is needed here, because assigning a null character pointer to a std::string is
    // undefined behaviour.
    out = text ? text : "";
}
