/*
 * Holds the catalogue of forms, statements and slips as constant tables and answers lookups on
 * them. In the three descriptor tables a row's position is its id, so they are indexed directly,
 * and an id out of range falls back to row 0, the N/A row. The federal, province, multi and
 * expired lists hold form ids and are scanned from the front. IsFormMandatory joins three of them:
 * the federal list first, then the multi list, then the list of the given province. The lookups
 * change nothing, so they can be called in any order.
 */
#include "forms/formregistry.h"
#include "forms/codetables.h"

#include <cstdlib>
#include <iterator>

// {id, filing code, title, short name, data name, PDF file, XML file, first flag, import flag}
const STRUCT_FORM_INFO Global_Forms_Info[ENUMTYPE_FORM_COUNT] = {
    {0, "", "N/A", "N/A", "None", "", "", 0, 0},
    {1, "200", "T2 General", "T2", "TaxData_T2", "t2-26e.pdf", "t2.xml", 1, 1},
    {2, "001", "Schedule 1 - Net Income (Loss) For Income Tax Purposes", "Schedule 1", "TaxData_S1", "t2sch1-25e.pdf", "s1.xml", 0, 0},
    {3, "002", "Schedule 2 - Charitable Donations And Gifts", "Schedule 2", "TaxData_S2", "t2sch2-20e.pdf", "s2.xml", 1, 0},
    {4, "003", "Schedule 3 - Dividends Received, Taxable Dividends Paid, And Part IV Tax Calculation", "Schedule 3", "TaxData_S3", "t2sch3-22e.pdf", "s3.xml", 0, 0},
    {5, "004", "Schedule 4 - Corporation Loss Continuity And Application", "Schedule 4", "TaxData_S4", "", "s4.xml", 1, 1},
    {6, "005", "Schedule 5 - Tax Calculation Supplementary - Corporations", "Schedule 5", "TaxData_S5", "t2sch5-26e.pdf", "s5.xml", 0, 1},
    {7, "007", "Schedule 7 - Calculation Of Aggregate Investment Income And Active Business Income", "Schedule 7", "TaxData_S7", "", "s7.xml", 0, 0},
    {8, "050", "Schedule 50 - Shareholder Information", "Schedule 50", "TaxData_S50", "t2sch50-19e.pdf", "s50.xml", 1, 1},
    {9, "", "GST/HST Return", "GST/HST Return", "TaxData_GST_Return", "gst-06e.pdf", "gst.xml", 0, 0},
    {10, "500", "Schedule 500 - Ontario Corporation Tax Calculation", "Schedule 500", "TaxData_ON_S500", "", "s500.xml", 1, 1},
    {11, "", "Summary", "T2-KS", "TaxData_T1KS", "noprint.pdf", "summary.xml", 0, 0},
    {12, "008", "Schedule 8 - Capital Cost Allowance", "Schedule 8", "TaxData_S8", "", "s8.xml", 0, 1},
    {13, "011", "Schedule 11 - Transactions With Shareholders, Officers, or Employees", "Schedule 11", "TaxData_S11", "t2sch11-00e.pdf", "s11.xml", 0, 0},
    {14, "016", "Schedule 16 - Patronage Dividend Deduction", "Schedule 16", "TaxData_S16", "t2sch16-21e.pdf", "s16.xml", 0, 0},
    {15, "021", "Schedule 21 - Federal and Provincial or Territorial Foreign Income Tax Credits and Federal Logging Tax Credit", "Schedule 21", "TaxData_S21", "t2sch21-26e.pdf", "s21.xml", 0, 0},
    {16, "024", "Schedule 24 - First-time Filer After Incorporation, Amalgamation, Or Winding-up Of A Subsidiary Into A Parent", "Schedule 24", "TaxData_S24", "t2sch24-04e.pdf", "s24.xml", 0, 0},
    {17, "009", "Schedule 9 - Related and Associated Corporations", "Schedule 9", "TaxData_S9", "t2sch9-11e.pdf", "s9.xml", 0, 0},
    {18, "006", "Schedule 6 - Summary Of Dispositions Of Capital Property", "Schedule 6", "TaxData_S6", "", "s6.xml", 0, 0},
    {19, "427", "Schedule 427 - BC Corporation Tax", "Schedule 427", "TaxData_S427", "t2sch427-19e.pdf", "s427.xml", 0, 1},
    {20, "010", "Schedule 10 - Cumulative Eligible Capital Deduction", "Schedule 10", "TaxData_S10", "t2sch10-17e1.pdf", "s10.xml", 0, 0},
    {21, "012", "Schedule 12 - Resource-Related deductions", "Schedule 12", "TaxData_S12", "t2sch12-26e.pdf", "s12.xml", 0, 0},
    {22, "013", "Schedule 13 - Continuity Of Reserves", "Schedule 13", "TaxData_S13", "t2sch13-11e.pdf", "s13.xml", 0, 0},
    {23, "014", "Schedule 14 - Miscellaneous Payments To Residents", "Schedule 14", "TaxData_S14", "t2sch14-99e.pdf", "s14.xml", 0, 0},
    {24, "015", "Schedule 15 - Deferred Income Plans (2005 and later taxation years)", "Schedule 15", "TaxData_S15", "t2sch15-06e.pdf", "s15.xml", 0, 0},
    {25, "017", "Schedule 17 - Credit Union Deductions", "Schedule 17", "TaxData_S17", "t2sch17-21e.pdf", "s17.xml", 0, 0},
    {26, "018", "Schedule 18 - Federal and Provincial or Territorial Capital Gains Refund", "Schedule 18", "TaxData_S18", "t2sch18-17e.pdf", "s18.xml", 0, 0},
    {27, "019", "Schedule 19 - Non-Resident Shareholder Information", "Schedule 19", "TaxData_S19", "t2sch19-09e.pdf", "s19.xml", 0, 1},
    {28, "020", "Schedule 20 - Part XIV - Additional Tax On Non-Resident Corporations", "Schedule 20", "TaxData_S20", "", "s20.xml", 0, 0},
    {29, "022", "Schedule 22 - Non-Resident Discretionary Trust", "Schedule 22", "TaxData_S22", "t2sch22-11e.pdf", "s22.xml", 0, 0},
    {30, "023", "Schedule 23 - Agreement Among Associated Canadian-Controlled Private Corporations to Allocate the Business Limit", "Schedule 23", "TaxData_S23", "", "s23.xml", 0, 1},
    {31, "025", "Schedule 25 - Investment in Foreign Affiliates", "Schedule 25", "TaxData_S25", "t2sch25-99e.pdf", "s25.xml", 0, 0},
    {32, "027", "Schedule 27 - Calculation of Canadian Manufacturing and Processing Profits Deduction", "Schedule 27", "TaxData_S27", "", "s27.xml", 0, 0},
    {33, "028", "Schedule 28 - Election Not to Be an Associated Corporation", "Schedule 28", "TaxData_S28", "t2sch28-08e.pdf", "s28.xml", 0, 0},
    {34, "029", "Schedule 29 - Payments to Non-Residents", "Schedule 29", "TaxData_S29", "t2sch29-99e.pdf", "s29.xml", 0, 0},
    {35, "031", "Schedule 31 - Investment Tax Credit", "Schedule 31", "TaxData_S31", "t2sch31-26e.pdf", "s31.xml", 0, 0},
    {36, "033", "Schedule 33 - Taxable Capital Employed in Canada - Large Corporations", "Schedule 33", "TaxData_S33", "t2sch33-15e.pdf", "s33.xml", 0, 0},
    {37, "034", "Schedule 34 - Taxable Capital Employed in Canada - Financial Institution", "Schedule 34", "TaxData_S34", "t2sch34-14e.pdf", "s34.xml", 0, 0},
    {38, "035", "Schedule - ", "Schedule", "TaxData_S35", "", "", 0, 0},
    {39, "037", "Schedule 37 - Calculation of Unused Surtax Credit", "Schedule 37", "TaxData_S37", "", "s37.xml", 0, 0},
    {40, "038", "Schedule 38 - Part VI Tax On Capital of Financial Institutions", "Schedule 38", "TaxData_S38", "t2sch38-23e.pdf", "s38.xml", 0, 0},
    {41, "039", "Schedule 39 - Agreement Among Related Financial Institutions - Part VI Tax", "Schedule 39", "TaxData_S39", "t2sch39-10e.pdf", "s39.xml", 0, 0},
    {42, "042", "Schedule 42 - Calculation of Unused Part I Tax Credit", "Schedule 42", "TaxData_S42", "t2sch42-10e.pdf", "s42.xml", 0, 0},
    {43, "043", "Schedule 43 - Calculation of Parts IV.1 and VI.1 Taxes", "Schedule 43", "TaxData_S43", "t2sch43-19e-new.pdf", "s43.xml", 0, 0},
    {44, "044", "Schedule 44 - Non-Arm's Length Transactions", "Schedule 44", "TaxData_S44", "", "s44.xml", 0, 0},
    {45, "045", "Schedule - ", "Schedule", "TaxData_S45", "", "", 0, 0},
    {46, "046", "Schedule - ", "Schedule", "TaxData_S46", "", "", 0, 0},
    {47, "049", "Schedule 49 - Agreement Among Associated Canadian-Controlled Private Corporations To Allocate The Expenditure Limit", "Schedule 49", "TaxData_S49", "", "s49.xml", 0, 0},
    {48, "053", "Schedule 53 - General Rate Income Pool (GRIP) Calculation", "Schedule 53", "TaxData_S53", "t2sch53-19e-updated.pdf", "s53.xml", 0, 0},
    {49, "054", "Schedule 54 - Low Rate Income Pool Calculation", "Schedule 54", "TaxData_S54", "t2sch54-24e.pdf", "s54.xml", 0, 0},
    {50, "055", "Schedule 55 - Part III.1 Tax On Excessive Eligible Dividend Designations", "Schedule 55", "TaxData_S55", "t2sch55-12-11e.pdf", "s55.xml", 0, 0},
    {51, "091", "Schedule 91 - Information Concerning Claims for Treaty-based Exemptions", "Schedule 91", "TaxData_S91", "t2sch91-21e.pdf", "s91.xml", 0, 0},
    {52, "097", "Schedule 97 - Additional Information on Non-Resident Corporations in Canada", "Schedule 97", "TaxData_S97", "t2sch97-21e.pdf", "s97.xml", 0, 0},
    {53, "300", "Schedule 300 - NL Manufacturing And Processing Profits Tax Credit", "Schedule 300", "TaxData_NL_S300", "t2sch300-16e.pdf", "s300.xml", 0, 0},
    {54, "301", "Schedule 301 - Newfoundland and Labrador Research and Development Tax Credit", "Schedule 301", "TaxData_NL_S301", "t2sch301-10e.pdf", "s301.xml", 0, 0},
    {55, "302", "Schedule 302 - Additional Certificate Numbers for NL Film and Video Industry Tax Credit", "Schedule 302", "TaxData_NL_S302", "t2sch302-03e.pdf", "s302.xml", 0, 0},
    {56, "303", "Schedule 303 - Newfoundland and Labrador Direct Equity Tax Credit", "Schedule 303", "TaxData_NL_S303", "t2sch303-17e.pdf", "s303.xml", 0, 0},
    {57, "304", "Schedule 304 - Newfoundland and Labrador Resort Property Investment Tax Credit", "Schedule 304", "TaxData_NL_S304", "t2sch304-19e.pdf", "s304.xml", 0, 0},
    {58, "305", "Schedule 305 - NL Capital Tax On Financial Institutions", "Schedule 305", "TaxData_NL_S305", "t2sch305-21e.pdf", "s305.xml", 0, 0},
    {59, "306", "Schedule 306 - NL Capital Tax On Financial Institutions-Agreement Among Related Corporations", "Schedule 306", "TaxData_NL_S306", "t2sch306-09e.pdf", "s306.xml", 0, 0},
    {60, "", "Schedule - ", "Schedule", "TaxData_PE_S320", "", "", 0, 0},
    {61, "321", "Schedule 321 - P.E.I. Corporate Investment Tax Credit", "Schedule 321", "TaxData_PE_S321", "", "s321.xml", 0, 0},
    {62, "340", "Schedule 340 - Nova Scotia Research and Development Tax Credit", "Schedule 340", "TaxData_NS_S340", "t2sch340-04e.pdf", "s340.xml", 0, 0},
    {63, "", "Schedule 341 - NS Corporate Tax Reduction For New Small Businesses", "Schedule 341", "TaxData_NS_S341", "", "s341.xml", 0, 0},
    {64, "", "Schedule - ", "Schedule", "TaxData_NS_S342", "", "", 0, 0},
    {65, "", "Schedule - ", "Schedule", "TaxData_NS_S343", "", "", 0, 0},
    {66, "", "Schedule - ", "Schedule", "TaxData_NS_S344", "", "", 0, 0},
    {67, "345", "Schedule 345 - Additional Certificate Numbers for NS Film Industry Tax Credit", "Schedule 345", "TaxData_NS_S345", "", "s345.xml", 0, 0},
    {68, "", "Schedule 346 - NS Corporation Tax Calculation", "Schedule 346", "TaxData_NS_S346", "", "s346.xml", 0, 0},
    {69, "347", "Schedule 347 - Additional Certificate Numbers for NS Digital Media Tax Credit", "Schedule 347", "TaxData_NS_S347", "", "s347.xml", 0, 0},
    {70, "360", "Schedule 360 - New Brunswick Research and Development Tax Credit", "Schedule 360", "TaxData_NB_S360", "t2sch360-11e.pdf", "s360.xml", 0, 0},
    {71, "", "Schedule - ", "Schedule", "TaxData_NB_S361", "", "", 0, 0},
    {72, "", "Schedule - ", "Schedule", "TaxData_NB_S362", "", "", 0, 0},
    {73, "365", "Schedule 365 - Additional Certificate Numbers for NB Film Tax Credit", "Schedule 365", "TaxData_NB_S365", "t2sch365-99e.pdf", "s365.xml", 0, 0},
    {74, "", "Schedule 366 - New Brunswick Corporation Tax Calculation", "Schedule 366", "TaxData_NB_S366", "t2sch366-19e.pdf", "s366.xml", 0, 0},
    {75, "380", "Schedule 380 - Manitoba Research and Development Tax Credit", "Schedule 380", "TaxData_MB_S380", "", "s380.xml", 0, 0},
    {76, "381", "Schedule 381 - Manitoba Manufacturing Investment Tax Credit", "Schedule 381", "TaxData_MB_S381", "", "s381.xml", 0, 0},
    {77, "", "Schedule - ", "Schedule", "TaxData_MB_S382", "", "", 0, 0},
    {78, "", "Schedule 383 - Manitoba Corporation Tax Calculation", "Schedule 383", "TaxData_MB_S383", "", "s383.xml", 0, 0},
    {79, "384", "Schedule 384 - Manitoba Paid Work Experience Tax Credit", "Schedule 384", "TaxData_MB_S384", "t2sch384-19e.pdf", "s384.xml", 0, 0},
    {80, "385", "Schedule 385 - Manitoba Odour-Control Tax Credit", "Schedule 385", "TaxData_MB_S385", "t2sch385-23e.pdf", "s385.xml", 0, 0},
    {81, "387", "Schedule 387 - Manitoba Small Business Venture Capital Tax Credit", "Schedule 387", "TaxData_MB_S387", "t2sch387-22e.pdf", "s387.xml", 0, 0},
    {82, "388", "Schedule 388 - Manitoba Film and Video Production Tax Credit", "Schedule 388", "TaxData_MB_S388", "", "s388.xml", 0, 0},
    {83, "389", "Schedule 389 - Manitoba Book Publishing Tax Credit", "Schedule 389", "TaxData_MB_S389", "", "s389.xml", 0, 0},
    {84, "", "Schedule - ", "Schedule", "TaxData_SK_S400", "", "", 0, 0},
    {85, "402", "Schedule 402 - Saskatchewan Manufacturing and Processing Investment Tax Credit", "Schedule 402", "TaxData_SK_S402", "", "s402.xml", 0, 0},
    {86, "403", "Schedule 403 - Saskatchewan Research and Development Tax Credit", "Schedule 403", "TaxData_SK_S403", "t2sch403-17e.pdf", "s403.xml", 0, 0},
    {87, "", "Schedule - ", "Schedule", "TaxData_SK_S404", "", "", 0, 0},
    {88, "410", "Schedule 410 - Saskatchewan Political Contributions Tax Credit", "Schedule 410", "TaxData_SK_S410", "", "s410.xml", 0, 0},
    {89, "", "Schedule 411 - Saskatchewan Corporation Tax Calculation", "Schedule 411", "TaxData_SK_S411", "t2sch411-23e.pdf", "s411.xml", 0, 0},
    {90, "", "Schedule - ", "Schedule", "TaxData_BC_S420", "", "", 0, 0},
    {91, "421", "Schedule 421 - British Columbia Mining Exploration Tax Credit", "Schedule 421", "TaxData_BC_S421", "t2sch421-24e.pdf", "s421.xml", 0, 0},
    {92, "", "Schedule - ", "Schedule", "TaxData_BC_S426", "", "", 0, 0},
    {93, "428", "Schedule 428 - B.C. Traing Tax Credit", "Schedule 428", "TaxData_BC_S428", "t2sch428-23e.pdf", "s428.xml", 0, 0},
    {94, "", "Schedule 440 - Yukon Manufacturing and Processing Profits Tax Credit", "Schedule 440", "TaxData_YT_S440", "", "s440.xml", 0, 0},
    {95, "", "Schedule - ", "Schedule", "TaxData_YT_S441", "", "", 0, 0},
    {96, "", "Schedule - ", "Schedule", "TaxData_YT_S442", "", "", 0, 0},
    {97, "", "Schedule 443 - Yukon Corporation Tax Calculation", "Schedule 443", "TaxData_YT_S443", "", "s443.xml", 0, 0},
    {98, "460", "Schedule 460 - Northwest Territories Investment Tax Credit", "Schedule 460", "TaxData_NT_S460", "", "s460.xml", 0, 0},
    {99, "", "Schedule - ", "Schedule", "TaxData_NU_S480", "", "", 0, 0},
    {100, "", "Schedule - ", "Schedule", "TaxData_NU_S490", "", "", 0, 0},
    {101, "501", "Schedule 501 - Ontario Adjusted Taxable Income Of Associated Corporations To Determine Surtax", "Schedule 501", "TaxData_ON_S501", "", "s501.xml", 0, 0},
    {102, "502", "Schedule 502 - Ontario Tax Credit for Manufacturing and Processing", "Schedule 502", "TaxData_ON_S502", "t2sch502-22e-new.pdf", "s502.xml", 0, 0},
    {103, "504", "Schedule 504 - Ontario Resource Tax Credit and Ontario Additional Tax re Crown Royalties", "Schedule 504", "TaxData_ON_S504", "", "s504.xml", 0, 0},
    {104, "506", "Schedule 506 - Ontario Transitional Tax Debits And Credits", "Schedule 506", "TaxData_ON_S506", "t2sch506-11e.pdf", "s506.xml", 0, 0},
    {105, "", "Schedule - ", "Schedule", "TaxData_ON_S507", "", "", 0, 0},
    {106, "508", "Schedule 508 - Ontario Research and Development Tax Credit", "Schedule 508", "TaxData_ON_S508", "t2sch508-17e.pdf", "s508.xml", 0, 0},
    {107, "510", "Schedule 510 - Ontario Corporate Minimum Tax", "Schedule 510", "TaxData_ON_S510", "", "s510.xml", 0, 0},
    {108, "511", "Schedule 511 - Ontario Corporate Minimum Tax - Total Assets and Revenue For Associated Corporations", "Schedule 511", "TaxData_ON_S511", "", "s511.xml", 0, 0},
    {109, "", "Schedule - ", "Schedule", "TaxData_ON_S512", "", "", 0, 0},
    {110, "", "Schedule - ", "Schedule", "TaxData_ON_S513", "", "", 0, 0},
    {111, "", "Schedule - ", "Schedule", "TaxData_ON_S514", "", "", 0, 0},
    {112, "", "Schedule - ", "Schedule", "TaxData_ON_S515", "", "", 0, 0},
    {113, "", "Schedule - ", "Schedule", "TaxData_ON_S516", "", "", 0, 0},
    {114, "", "Schedule - ", "Schedule", "TaxData_ON_S517", "", "", 0, 0},
    {115, "524", "Schedule 524 - Ontario Specialty Types", "Schedule 524", "TaxData_ON_S524", "", "s524.xml", 0, 0},
    {116, "525", "Schedule 525 - Ontario Political Contributions Tax Credit", "Schedule 525", "TaxData_ON_S525", "t2sch525-17e.pdf", "s525.xml", 0, 0},
    {117, "546", "Schedule 546 - Corporations Information Act Anual Return (Ontario)", "Schedule 546", "TaxData_ON_S546", "", "s546.xml", 0, 0},
    {118, "548", "Schedule 548 - Corporations Information Act Annual Return For Foreign Business Corporations", "Schedule 548", "TaxData_ON_S548", "t2sch548-10e.pdf", "s548.xml", 0, 0},
    {119, "550", "Schedule 550 - Ontario Co-operative Education Tax Credit", "Schedule 550", "TaxData_ON_S550", "t2sch550-09e.pdf", "s550.xml", 0, 0},
    {120, "552", "Schedule 552 - Ontario Apprenticeship Training Tax Credit", "Schedule 552", "TaxData_ON_S552", "t2sch552-15e.pdf", "s552.xml", 0, 0},
    {121, "554", "Schedule 554 - Ontario Computer Animation and Special Effects Tax Credit", "Schedule 554", "TaxData_ON_S554", "", "s554.xml", 0, 0},
    {122, "556", "Schedule 556 - Ontario Film and Television Tax Credit", "Schedule 556", "TaxData_ON_S556", "", "s556.xml", 0, 0},
    {123, "558", "Schedule 558 - Ontario Production Services Tax Credit", "Schedule 558", "TaxData_ON_S558", "t2sch558-17e.pdf", "s558.xml", 0, 0},
    {124, "560", "Schedule 560 - Ontario Interactive Digital Media Tax Credit", "Schedule 560", "TaxData_ON_S560", "t2sch560-17e.pdf", "s560.xml", 0, 0},
    {125, "562", "Schedule 562 - Ontario Sound Recording Tax Credit", "Schedule 562", "TaxData_ON_S562", "", "s562.xml", 0, 0},
    {126, "564", "Schedule 564 - Ontario Book Publishing Tax Credit", "Schedule 564", "TaxData_ON_S564", "", "s564.xml", 0, 0},
    {127, "566", "Schedule 566 - Ontario Innovation Tax Credit", "Schedule 566", "TaxData_ON_S566", "", "s566.xml", 0, 0},
    {128, "568", "Schedule 568 - Ontario Business-Research Institute Tax Credit", "Schedule 568", "TaxData_ON_S568", "", "s568.xml", 0, 0},
    {129, "569", "Schedule 569 - Ontario Business-Research Institute Tax Credit Contract Information", "Schedule 569", "TaxData_ON_S569", "t2sch569-10e.pdf", "s569.xml", 0, 0},
    {130, "547", "Schedule 547 - Director/Officer Information (Ontario)", "Schedule 547", "TaxData_ON_S547", "", "s547.xml", 0, 0},
    {131, "183", "T183 Corp - Information Return For Corporations Filing Electronically", "T183 Corp", "TaxData_T183Corp", "t183corp-24e.pdf", "t183corp.xml", 0, 0},
    {132, "307", "Schedule 307 - Newfoundland and Labrador Corporation Tax Calculation", "Schedule 307", "TaxData_NL_S307", "t2sch307-26e.pdf", "s307.xml", 0, 0},
    {133, "429", "Schedule 429 - BC Interactive Digital Media Tax Credit", "Schedule 429", "TaxData_BC_S429", "t2sch429-25e.pdf", "s429.xml", 0, 0},
    {134, "", "Schedule 71 - Income Inclusion for Corporation that Are Memebers of Single-Tier Partnerships", "Schedule 71", "TaxData_S71", "", "s71.xml", 0, 1},
    {135, "", "Schedule 72 - Income Inclusion for Corporation that Are Memebers of Multi-Tier Partnerships", "Schedule 72", "TaxData_S72", "", "s72.xml", 0, 1},
    {136, "073", "Schedule 73 - Income Inclusion for Corporation that Are Memebers of Partnerships", "Schedule 73", "TaxData_S73", "", "s73.xml", 0, 1},
    {137, "391", "Schedule 391 - MB Neighbourhoods Alive! Tax Credit", "Schedule 391", "TaxData_S391", "t2sch391-17e.pdf", "s391.xml", 0, 0},
    {138, "047", "T1131 - Canadian Film or Video Production Tax Credit", "T1131", "TaxData_T1131", "t1131-18e.pdf", "t1131.xml", 0, 0},
    {139, "048", "T1177 - Film or Video Production Services Tax Credit", "T1177", "TaxData_T1177", "t1177-18e.pdf", "t1177.xml", 0, 0},
    {140, "000", "AT1 - Alberta Corporate Income Tax Return", "AT1", "TaxData_AB_T1", "TRA11722_new.pdf", "ab_t1.xml", 0, 1},
    {141, "001", "AT1 Sch1 - Alberta Small Business Deduction", "AT1 Schedule 1", "TaxData_AB_S1", "TRA11723.pdf", "ab_s1.xml", 0, 1},
    {142, "002", "AT1 Sch2 - Alberta Income Allocation Factor", "AT1 Schedule 2", "TaxData_AB_S2", "at2719801.pdf", "ab_s2.xml", 0, 0},
    {143, "003", "AT1 Sch3 - Alberta Other Tax Deductions and Credits", "AT1 Schedule 3", "TaxData_AB_S3", "TRA11725.pdf", "ab_s3.xml", 0, 0},
    {144, "004", "AT1 Sch4 - Alberta Foreign Investment Income Tax Credit", "AT1 Schedule 4", "TaxData_AB_S4", "at2019801.pdf", "ab_s4.xml", 0, 0},
    {145, "005", "AT1 Sch5 - ", "AT1 Schedule 5", "TaxData_AB_S5", "", "", 0, 0},
    {146, "", "AT1 Sch6 - Alberta Royalty Tax Credit", "AT1 Schedule 6", "TaxData_AB_S6", "noprint.pdf", "ab_s6.xml", 0, 0},
    {147, "", "AT1 Sch7 - Alberta Royalty Tax Credit/Deduction Supplement Information", "AT1 Schedule 7", "TaxData_AB_S7", "noprint.pdf", "ab_s7.xml", 0, 0},
    {148, "008", "AT1 Sch8 - Alberta Political Contributions Tax Credit", "AT1 Schedule 8", "TaxData_AB_S8", "noprint.pdf", "ab_s8.xml", 0, 0},
    {149, "009", "AT1 Sch9 - Alberta Scientific Research and Experimental Development Tax Credit", "AT1 Schedule 9", "TaxData_AB_S9", "", "ab_s9.xml", 0, 0},
    {150, "010", "AT1 Sch10 - Alberta Loss Carry-back Application", "AT1 Schedule 10", "TaxData_AB_S10", "tra-form-corporate-tax-return-at293-2206.pdf", "ab_s10.xml", 0, 0},
    {151, "011", "Schedule - ", "Schedule", "TaxData_AB_S11", "", "", 0, 0},
    {152, "012", "AT1 Sch12 - Alberta Income/Loss Reconciliation", "AT1 Schedule 12", "TaxData_AB_S12", "", "ab_s12.xml", 0, 0},
    {153, "013", "AT1 Sch13 - Alberta Capital Cost Allowance", "AT1 Schedule 13", "TaxData_AB_S13", "", "ab_s13.xml", 0, 1},
    {154, "", "Schedule - ", "Schedule", "TaxData_AB_S14", "", "", 0, 0},
    {155, "015", "AT1 Sch15 - ", "AT1 Schedule 15", "TaxData_AB_S15", "", "", 0, 1},
    {156, "016", "AT1 Sch16 - Alberta Scientific Research Expenditures", "AT1 Schedule 16", "TaxData_AB_S16", "", "ab_s16.xml", 0, 1},
    {157, "017", "AT1 Sch17 - Alberta Reserves", "AT1 Schedule 17", "TaxData_AB_S17", "tra-form-corporate-tax-return-at170.pdf", "ab_s17.xml", 0, 0},
    {158, "018", "AT1 Sch18 - Alberta Disposition of Capital Property", "AT1 Schedule 18", "TaxData_AB_S18", "", "ab_s18.xml", 0, 0},
    {159, "", "Schedule - ", "Schedule", "TaxData_AB_S19", "", "", 0, 0},
    {160, "020", "AT1 Sch20 - Alberta Charitable Donations & Gifts Deduction", "AT1 Schedule 20", "TaxData_AB_S20", "", "ab_s20.xml", 0, 0},
    {161, "021", "AT1 Sch21 - Alberta Calculation of Current Year Loss and Continuity of Losses", "AT1 Schedule 21", "TaxData_AB_S21", "", "ab_s21.xml", 0, 0},
    {162, "", "AT1 Schedule 22 - ", "AT1 Schedule 22", "TaxData_AB_S22", "", "", 0, 0},
    {163, "032", "T661 - SR&ED Expenditures Claim", "T661", "TaxData_T661", "t661-26e.pdf", "s661.xml", 0, 1},
    {164, "", "Schedule 322 - P.E.I. Corporation Tax Calculation", "Schedule 322", "TaxData_PE_S322", "", "s322.xml", 0, 0},
    {165, "061", "T1145 - Agreement to Allocate Assistance for SR&ED Between Persons Not Dealing at Arm's Length", "T1145", "TaxData_T1145", "t1145-26e.pdf", "s1145.xml", 0, 0},
    {166, "062", "T1146 - Agreement to Transfer Qualified Expenditures Incurred in Respect of SR&ED Contracts Between Persons Not Dealing at Arm's Length", "T1146", "TaxData_T1146", "t1146-26e.pdf", "s1146.xml", 0, 0},
    {167, "060", "SR ED Project Information", "T", "TaxData_SRED_ProjInfo", "sred_projinfo.pdf", "sred_projinfo.xml", 0, 1},
    {168, "393", "Schedule 393 - Manitoba Nutrient Management Tax Credit", "Schedule 393", "TaxData_MB_S393", "", "s393.xml", 0, 0},
    {169, "425", "T666 - B.C. Scientific Research and Experimental Development", "T666", "TaxData_BC_T666", "t666-18e.pdf", "t666.xml", 0, 0},
    {170, "088", "Schedule 88 - Internet Business Activities", "Schedule 88", "TaxData_S88", "", "s88.xml", 0, 0},
    {171, "394", "Schedule 394 - Manitoba Rental Housing Investment Tax Credit", "Schedule 394", "TaxData_MB_S394", "t2sch394-fill-23e.pdf", "s394.xml", 0, 0},
    {172, "", "Schedule 21 - Extra Provincial or Territorial Foreign Income Tax Credits", "Schedule 21-Extra", "TaxData_S21_ExtraProv", "t2sch21-extraprov.pdf", "s21prov.xml", 0, 0},
    {173, "", "T1135 - Foreign Income Verification Statement", "T1135", "TaxData_T1135", "", "", 0, 0},
    {174, "", "RC59 - Business Consent for Offline Access", "RC59", "TaxData_RC59", "rc59-18e.pdf", "rc59.xml", 0, 0},
    {175, "", "AT4960 - Listing Of SR&ED Projects Claimed In Alberta", "AT4960", "TaxData_AB_AT4960", "", "", 0, 0},
    {176, "367", "Schedule 367 - New Brunswick Small Business Investor Tax Credit", "Schedule 367", "TaxData_NB_S367", "t2sch367-14e.pdf", "s367.xml", 0, 0},
    {177, "030", "T1263 - Third-party payments for SR&ED", "T1263", "TaxData_T1263", "t1263-08e.pdf", "t1263.xml", 0, 0},
    {178, "308", "Schedule 308 - Newfoundland and Labrador Ventrue Capital Tax Credit", "Schedule 308", "TaxData_NL_S308", "t2sch308-17e.pdf", "s308.xml", 0, 0},
    {179, "422", "T1196 - British Columbia Film and Television Tax Credit", "T1196", "TaxData_T1196", "t1196-24e.pdf", "t1196.xml", 0, 0},
    {180, "", "Schedule 461 - Northwest Territories Corporation Tax Calculation", "Schedule 461", "TaxData_NT_S461", "", "s461.xml", 0, 0},
    {181, "", "Schedule 481 - Nunavut Corporation Tax Calculation", "Schedule 481", "TaxData_NU_S481", "", "s481.xml", 0, 0},
    {182, "309", "Schedule 309 - Additional Certificate Numbers for the N.L. Interactive Digital Media Tax Credit", "Schedule 309", "TaxData_NL_S309", "t2sch309-17e.pdf", "s309.xml", 0, 0},
    {183, "348", "Schedule 348 - Additional Certificate Numbers for the N.S. Interactive Digital Animation Tax Credit", "Schedule 348", "TaxData_NS_S348", "", "s348.xml", 0, 0},
    {184, "", "Schedule 54 Worksheet - Cease to be a CCPC or DIC", "Schedule 54 Worksheet", "TaxData_S54_WS_CCPC", "t2sch54-ws-ccpc.pdf", "s54-ws-ccpc.xml", 0, 0},
    {185, "", "Schedule 54 Worksheet - Amalgamation", "Schedule 54 Worksheet", "TaxData_S54_WS_Amalgamation", "t2sch54-ws-amal.pdf", "s54-ws-amal.xml", 0, 0},
    {186, "", "Schedule 54 Worksheet - Wound-up a Subsidiary", "Schedule 54 Worksheet", "TaxData_S54_WS_Windup", "t2sch54-ws-windup.pdf", "s54-ws-windup.xml", 0, 0},
    {187, "392", "Schedule 392 - Manitoba Data Processing Investment Tax Credit", "Schedule 392", "TaxData_MB_S392", "t2sch392-22e.pdf", "s392.xml", 0, 0},
    {188, "423", "T1197 - British Columbia Production Service Tax Credit", "T1197", "TaxData_T1197", "t1197-24e.pdf", "t1197.xml", 0, 0},
    {189, "089", "Schedule 89 - Request for Capital Dividend Account Balance Verification", "Schedule 89", "TaxData_S89", "t2sch89-16e.pdf", "s89.xml", 0, 0},
    {190, "390", "Schedule 390 - Manitoba Cooperative Development Tax Credit", "Schedule 390", "TaxData_MB_S390", "", "s390.xml", 0, 0},
    {191, "", "T106 Summary - Information Return of Non-Arm's Length Transactions with Non-Residents", "T106 Summary", "TaxData_T106_Summary", "", "", 0, 0},
    {192, "", "T106 Slip - Information Return of Non-Arm's Length Transactions with Non-Residents", "T106 Slip", "TaxData_T106_Slip", "", "", 0, 0},
    {193, "", "T1134 - Information Return Relating to Controlled and Not-Controlled Foreign Affiliates", "T1134", "TaxData_T1134", "", "", 0, 0},
    {194, "", "T1134 - Supplement", "T1134 Supplement", "TaxData_T1134_Supplement", "t1134-1-17e-new.pdf", "t1134sup.xml", 0, 0},
    {195, "", "CO-17 D\xe9" "claration de revenus des soci\xe9" "t\xe9" "s", "CO-17", "TaxData_CO_17", "CO-17(2023-12).pdf", "co-17.xml", 0, 0},
    {196, "", "CO-17.A.1 Revenu net fiscal", "CO-17.A.1", "TaxData_CO_17_A_1", "co-17.a.1(2017-12).pdf", "co-17_a_1.xml", 0, 0},
    {197, "", "CO-17 - ", "CO-17", "TaxData_CO_17_S_2", ".pdf", "", 0, 0},
    {198, "", "CO-17 - ", "CO-17", "TaxData_CO_17_S_3", ".pdf", "", 0, 0},
    {199, "", "CO-17 - ", "CO-17", "TaxData_CO_17_S_4", ".pdf", "", 0, 0},
    {200, "", "CO-771.1.3 - Entente entre soci\xe9" "t\xe9" "s associ\xe9" "es relative au plafond des affaires", "CO-771.1.3", "TaxData_CO_771_1_3", "", "", 0, 0},
    {201, "", "CO-771 - Calcul de l'imp\xf4" "t sur le revenu d'une soci\xe9" "t\xe9", "CO-771", "TaxData_CO_771", "", "", 0, 0},
    {202, "", "CO-771.r.3 - R\xe9" "partition des affaires faites au Qu\xe9" "bec et ailleurs", "CO-771.r.3", "TaxData_CO_771_R_3", "", "", 0, 0},
    {203, "", "CO-17 - ", "CO-17", "TaxData_CO_771_R_14", ".pdf", "", 0, 0},
    {204, "349", "Schedule 349 - Nova Scotia Innovation Equity Tax Credit", "Schedule 349", "TaxData_NS_S349", "t2sch349-24e.pdf", "s349.xml", 0, 0},
    {205, "350", "Schedule 350 - Nova Scotia Venture Capital Tax Credit", "Schedule 350", "TaxData_NS_S350", "t2sch350-24e.pdf", "s350.xml", 0, 0},
    {206, "", "RC59X - Cancel Business Consent or Delegated Authority", "RC59X", "TaxData_RC59X", "rc59x-18e.pdf", "rc59x.xml", 0, 0},
    {207, "", "CO-130.a - D\xe9" "duction pour amortissement", "CO-130.a", "TaxData_CO130_A", "CO-130.A(2019-12).pdf", "co-130_a.xml", 0, 0},
    {208, "", "CO-1012 - Demande par une soci\xe9" "t\xe9" " d'un report r\xe9" "trospectif de perte", "CO-1012", "TaxData_CO1012", "co-1012(2013-09).pdf", "co-1012.xml", 0, 0},
    {209, "", "CO-1136 - Calcul du capital vers\xe9", "CO-1136", "TaxData_CO1136", "CO-1136(2012-03).pdf", "co-1136.xml", 0, 0},
    {210, "058", "Schedule 58 - Canadian Journalism Labour Tax Credit", "Schedule 58", "TaxData_S58", "", "s58.xml", 0, 0},
    {211, "444", "Schedule 444 - Yukon Business Carbon Price Rebate", "Schedule 444", "TaxData_YT_S444", "", "s444.xml", 0, 0},
    {212, "570", "Schedule 570 - Ontario Reginal Opportunities Investment Tax Credit", "Schedule 570", "TaxData_ON_S570", "t2sch570-25e.pdf", "s570.xml", 0, 0},
    {213, "029", "AT1 Sch29 - Alberta Innovation Employment Grant", "AT1 Schedule 29", "TaxData_AB_S29", "", "ab_s29.xml", 0, 0},
    {214, "", "Summary", "T2-KS-PriorYear", "TaxData_T1KS_PriorYear", "", "", 0, 0},
    {215, "059", "Schedule 59 - Information Return for Non-Qualified Securities", "Schedule 59", "TaxData_S59", "t2sch59-21e.pdf", "s59.xml", 0, 0},
    {216, "063", "Schedule 63 - Return of Fuel Charge Proceeds to Farmers Tax Credit", "Schedule 63", "TaxData_S63", "t2sch63-25e.pdf", "s63.xml", 0, 0},
    {217, "065", "Schedule 65 - Air Quality Improvement Tax Credit", "Schedule 65", "TaxData_S65", "", "s65.xml", 0, 0},
    {218, "351", "Schedule 351 - Additional Certificate Numbers for the N.S. Capital Investment Tax Credit", "Schedule 351", "TaxData_NS_S351", "", "s351.xml", 0, 0},
    {219, "352", "Schedule 352 - Nova Scotia Financial Institutions Capital Tax", "Schedule 352", "TaxData_NS_S352", "", "s352.xml", 0, 0},
    {220, "353", "Schedule 353 - NS Financial Institutions Capital Tax - Agreement Among Related Corporations", "Schedule 353", "TaxData_NS_S353", "", "s353.xml", 0, 0},
    {221, "067", "Schedule 67 - Canada Recovery Dividend", "Schedule 67", "TaxData_S67", "", "s67.xml", 0, 0},
    {222, "068", "Schedule 68 - Additional Tax on Bank and Life Insurers", "Schedule 68", "TaxData_S68", "", "s68.xml", 0, 0},
    {223, "430", "Schedule 430 - BC", "Schedule 430", "TaxData_BC_S430", "t2sch430-23e.pdf", "s430.xml", 0, 0},
    {224, "432", "Schedule 432 - BC", "Schedule 432", "TaxData_BC_S432", "t2sch432-22e.pdf", "s432.xml", 0, 0},
    {225, "", "AT4970 - Listing Of Innovation Employment Grant Projects Carried Out In Alberta", "AT4970", "TaxData_AB_AT4970", "", "", 0, 0},
    {226, "310", "Schedule 310 - Newfoundland and Labrador Manufacturing and Processing Investment Tax Credit", "Schedule 310", "TaxData_NL_S310", "t2sch310-22e.pdf", "s310.xml", 0, 0},
    {227, "311", "Schedule 311 - Newfoundland and Labrador Green Technology Tax Credit", "Schedule 311", "TaxData_NL_S311", "t2sch311-22e.pdf", "s311.xml", 0, 0},
    {228, "425", "Schedule 425 - BC Scientific Research and Experimental Development Tax Credit", "Schedule 425", "TaxData_BC_S425", "", "s425.xml", 0, 0},
    {229, "", "CO-1029.8.33.6 - Cr\xe9" "dit d'imp\xf4" "t pour stage en milieu de travail", "CO-1029_8_33_6", "TaxData_CO_1029_8_33_6", "CO-1029_8_33_6(2012-03).pdf", "CO-1029_8_33_6.xml", 0, 0},
    {230, "", "CO-1029.8.33.13 - Cr\xe9" "dit d'imp\xf4" "t relatif \xe0" " la d\xe9" "claration des pourboires", "CO-1029_8_33_13", "TaxData_CO_1029_8_33_13", "CO-1029_8_33_13(2012-03).pdf", "CO-1029_8_33_13.xml", 0, 0},
    {231, "", "AT1 Exemption Checklist", "AT1-Exemption", "TaxData_AB_AT1Exemption", "", "", 0, 0},
    {232, "056", "Schedule 56 - Part II.2 Tax on Repurchases of Equity", "Schedule 56", "TaxData_S56", "t2sch56-23e.pdf", "s56.xml", 0, 0},
    {233, "572", "Schedule 572 - Ontario Made Manufacturing Investment Tax Credit", "Schedule 572", "TaxData_ON_S572", "t2sch572-23e.pdf", "s572.xml", 0, 0},
    {234, "075", "Schedule 75 - Clean Technology Investment Tax Credit", "Schedule 75", "TaxData_S75", "", "s75.xml", 0, 0},
    {235, "078", "Schedule 78 - Carbon Capture, Utlization, and Storage Investment Tax Credit", "Schedule 78", "TaxData_S78", "t2sch78-25e.pdf", "s78.xml", 0, 0},
    {236, "076", "Schedule 76 - Clean Technology Manufacturing Investment Tax Credit", "Schedule 76", "TaxData_S76", "t2sch76-26e.pdf", "s76.xml", 0, 0},
    {237, "", "Tax Instalment", "Tax Instalment", "TaxData_TaxInstalment", "t2ws2-25e.pdf", "instalment.xml", 0, 0},
    {238, "074", "Schedule 74 - Clean Hydrogen Investment Tax Credit", "Schedule 74", "TaxData_S74", "t2sch74-26e.pdf", "s74.xml", 0, 0},
    {239, "130", "Schedule 130 - Excessive Interest and Financing Expenses Limitation", "Schedule 130", "TaxData_S130", "t2sch130-24e.pdf", "s130.xml", 0, 0},
    {240, "052", "Schedule 52 - Agreement to Allocate the Expenditure Limit under Subsection 127(10.6)", "Schedule 52", "TaxData_S52", "t2sch52-26e.pdf", "s52.xml", 0, 0},
    {241, "077", "Schedule 77 - Clean Electricity Investment Tax Credit", "Schedule 77", "TaxData_S77", "t2sch77-26e.pdf", "s77.xml", 0, 0},
};

// Row number and id have to agree, because getGIFIInfo indexes this table and does not compare
// ids. Filing code 125 stands twice, for the non-farm statement in row 1 and the farm statement in
// row 5, so the code alone cannot tell them apart. Rows 2 and 6 name the same XML file, though
// each has its own PDF, so a change to that file affects both balance sheets. Rows 7 to 9, for the
// prior year, have neither a filing code nor files.
const STRUCT_FORM_INFO Global_GIFIs_Info[ENUMTYPE_GIFI_COUNT] = {
    {0, "", "N/A", "N/A", "", "", "", 0, 0},
    {1, "125", "Sch. 125 - Non-Farm Income Statement", "Non-Farm Income Statement", "GIFIData_NonFarm_Income", "sch125nonfarm_2022.pdf", "sch125nonfarm_2022.xml", 0, 1},
    {2, "100", "Sch. 100 - Balance Sheet Information", "Balance Sheet Information", "GIFIData_Balance", "sch100_2016.pdf", "sch100_2016.xml", 1, 1},
    {3, "141", "Sch. 141 - Notes Checklist", "Notes Checklist", "GIFIData_NotesCheckLists", "t2sch141-23e.pdf", "gifi_s141.xml", 1, 0},
    {4, "140", "Sch. 140 - Summary Income Statement Information", "Summary Income Statement Information", "GIFIData_SummaryIncome", "s140.pdf", "gifi_s140.xml", 1, 1},
    {5, "125", "Sch. 125 - Farm Income Statement", "Farm Income Statement", "GIFIData_Farm_Income", "sch125farm_2022.pdf", "sch125farm_2022.xml", 0, 1},
    {6, "101", "Sch. 101 - Opening Balance Sheet Information", "Balance Sheet Information", "GIFIData_Balance101", "sch101_2016.pdf", "sch100_2016.xml", 0, 1},
    {7, "", "Sch. 100 - LastYear", "PriorYear", "GIFIData_Balance_PriorYear", "", "", 0, 0},
    {8, "", "Sch. 125 - NonFarm LastYear", "PriorYear", "GIFIData_NonFarm_Income_PriorYear", "", "", 0, 0},
    {9, "", "Sch. 125- Farm LastYear", "PriorYear", "GIFIData_Farm_Income_PriorYear", "", "", 0, 0},
};

// The array is one row longer than ENUMTYPE_SLIP_COUNT. The closing row holds null pointers as an
// end mark, so a loop over the table must stop there before it uses the texts. getSlipInfo checks
// against the count and not the array length, which keeps the end mark out of its reach. A new
// slip goes in before that row, at the position equal to its id, and the enumeration has to grow
// with it.
const STRUCT_SLIP_INFO Global_Slips_Info[ENUMTYPE_SLIP_COUNT + 1] = {
    {0, "N/A", "N/A", ""},
    {1, "Plain Text Doc.", "Plain Text Doc.", "SlipData_PlainText"},
    {2, "T4NR", "T4NR - Statement of Non-Resident Income", "SlipData_T4NR"},
    {0, nullptr, nullptr, nullptr},
};

// {form id, purpose mask, mandatory}, in the order the form picker lists them.
const STRUCT_FEDERAL_FORM_INFO Federal_Forms_Info[78] = {
    {1, 3, 1},
    {2, 3, 1},
    {3, 3, 0},
    {4, 3, 0},
    {5, 3, 0},
    {6, 3, 1},
    {18, 3, 0},
    {7, 3, 0},
    {12, 3, 0},
    {17, 3, 0},
    {13, 3, 0},
    {21, 3, 0},
    {22, 3, 0},
    {23, 3, 0},
    {24, 3, 0},
    {14, 3, 0},
    {25, 3, 0},
    {26, 3, 0},
    {27, 3, 0},
    {28, 3, 0},
    {15, 3, 0},
    {172, 3, 0},
    {29, 3, 0},
    {30, 3, 0},
    {16, 3, 0},
    {31, 3, 0},
    {32, 3, 0},
    {33, 3, 0},
    {34, 3, 0},
    {35, 3, 0},
    {36, 3, 0},
    {37, 3, 0},
    {40, 3, 0},
    {41, 3, 0},
    {42, 3, 0},
    {43, 3, 0},
    {44, 3, 0},
    {47, 3, 0},
    {8, 3, 0},
    {240, 3, 0},
    {48, 3, 0},
    {49, 3, 0},
    {184, 3, 0},
    {185, 3, 0},
    {186, 3, 0},
    {50, 3, 0},
    {232, 3, 0},
    {210, 3, 0},
    {215, 3, 0},
    {216, 3, 0},
    {217, 3, 0},
    {221, 3, 0},
    {222, 3, 0},
    {134, 3, 0},
    {135, 3, 0},
    {136, 3, 0},
    {238, 3, 0},
    {234, 3, 0},
    {236, 3, 0},
    {241, 3, 0},
    {235, 3, 0},
    {170, 3, 0},
    {189, 3, 0},
    {51, 3, 0},
    {52, 3, 0},
    {239, 3, 0},
    {163, 3, 0},
    {167, 3, 0},
    {138, 3, 0},
    {173, 3, 0},
    {165, 3, 0},
    {166, 3, 0},
    {139, 3, 0},
    {177, 3, 0},
    {131, 3, 0},
    {237, 3, 0},
    {174, 3, 0},
    {206, 3, 0},
};
// Comes to 78, taken from the array so that loops follow the table. The array's length is also
// written out in its declaration: one more row does not compile until that number is raised, and a
// row removed without lowering it leaves a zero row at the end, which federalEntry would then
// return for form 0.
const int Federal_Forms_Num = int(std::size(Federal_Forms_Info));

namespace {

// {form id, mandatory}
// Alberta
const STRUCT_PROV_FORM_ENTRY Prov_AB_Forms[] = {
    {140, 1},
    {231, 0},
    {141, 0},
    {142, 0},
    {143, 0},
    {144, 0},
    {150, 0},
    {152, 0},
    {153, 0},
    {156, 0},
    {157, 0},
    {158, 0},
    {160, 0},
    {161, 0},
    {213, 0},
    {175, 0},
    {225, 0},
};

// British Columbia
const STRUCT_PROV_FORM_ENTRY Prov_BC_Forms[] = {
    {91, 1},
    {19, 1},
    {93, 1},
    {133, 0},
    {223, 0},
    {224, 0},
    {169, 0},
    {179, 0},
    {188, 0},
};

// Manitoba
const STRUCT_PROV_FORM_ENTRY Prov_MB_Forms[] = {
    {75, 0},
    {76, 0},
    {78, 0},
    {79, 0},
    {80, 0},
    {81, 0},
    {82, 0},
    {83, 0},
    {190, 0},
    {137, 0},
    {187, 0},
    {168, 0},
    {171, 0},
};

// New Brunswick
const STRUCT_PROV_FORM_ENTRY Prov_NB_Forms[] = {
    {70, 0},
    {73, 0},
    {74, 0},
    {176, 0},
};

// Newfoundland and Labrador
const STRUCT_PROV_FORM_ENTRY Prov_NL_Forms[] = {
    {53, 0},
    {54, 0},
    {55, 0},
    {56, 0},
    {57, 0},
    {58, 0},
    {59, 0},
    {132, 0},
    {178, 0},
    {182, 0},
    {226, 0},
    {227, 0},
};

// Nova Scotia
const STRUCT_PROV_FORM_ENTRY Prov_NS_Forms[] = {
    {62, 0},
    {63, 0},
    {68, 1},
    {69, 0},
    {183, 0},
    {204, 0},
    {205, 0},
    {218, 0},
    {219, 0},
    {220, 0},
};

// Northwest Territories
const STRUCT_PROV_FORM_ENTRY Prov_NT_Forms[] = {
    {180, 0},
};

// Nunavut
const STRUCT_PROV_FORM_ENTRY Prov_NU_Forms[] = {
    {181, 0},
};

// Ontario
const STRUCT_PROV_FORM_ENTRY Prov_ON_Forms[] = {
    {10, 1},
    {102, 0},
    {104, 0},
    {106, 0},
    {107, 0},
    {108, 0},
    {115, 0},
    {116, 0},
    {117, 0},
    {130, 0},
    {118, 0},
    {119, 0},
    {121, 0},
    {122, 0},
    {123, 0},
    {124, 0},
    {126, 0},
    {127, 0},
    {128, 0},
    {129, 0},
    {212, 0},
    {233, 0},
};

// Prince Edward Island
const STRUCT_PROV_FORM_ENTRY Prov_PE_Forms[] = {
    {61, 0},
    {164, 0},
};

// Quebec
const STRUCT_PROV_FORM_ENTRY Prov_QC_Forms[] = {
    {195, 0},
    {196, 0},
    {201, 0},
    {202, 0},
    {200, 0},
    {207, 0},
    {208, 0},
    {209, 0},
    {229, 0},
    {230, 0},
};

// Saskatchewan
const STRUCT_PROV_FORM_ENTRY Prov_SK_Forms[] = {
    {85, 0},
    {86, 0},
    {89, 0},
};

// Yukon
const STRUCT_PROV_FORM_ENTRY Prov_YT_Forms[] = {
    {94, 0},
    {97, 0},
    {211, 0},
};

// Forms no longer offered; their archived records are skipped on load.
const int Expired_Forms_Info[] = {
    20, 39, 9, 103, 117, 130, 118, 120, 125, 137, 168, 145, 146, 147, 148, 151, 67, 73, 149,
};
// Comes to 19 and grows with the list, whose length is left to the compiler. The list is
// independent of the province lists, and some ids stand in both: 73 is also a New Brunswick row
// and 137 a Manitoba row. Finding a form in a province list therefore does not show that it is
// still offered; IsFormExpired has to be asked as well.
const int Expired_Forms_Num = int(std::size(Expired_Forms_Info));

// Plain search behind IsMultiForm and IsFormExpired. An array passed as a pointer loses its
// length, so the caller must hand over the count that belongs to the same list; a larger one would
// read past the end. The ids need no sorting, and an id entered twice does not change the answer.
bool listHolds(const int *list, int count, int id)
{
    // With a count of 0 the body does not run, so the list is not read and the answer is false.
    for (int i = 0; i < count; ++i)
        if (list[i] == id)
            return true;
    // Reached only after the whole list was compared, which is at most 19 comparisons for the
    // present lists.
    return false;
}

// Finds a form's row in the federal list by comparing ids. The position cannot be used as in the
// descriptor tables, since the rows follow the picker's order: form 18 stands between 6 and 7. The
// pointer leads into the constant table, so it stays valid for the whole run and must not be
// freed. IsFormMandatory takes null as the sign to go on to the other lists.
const STRUCT_FEDERAL_FORM_INFO *federalEntry(int form)
{
    // The loop variable is a reference so that its address is that of the table row. A loop over
    // copies would return the address of a local that is gone after the return. Each id occurs
    // once in the list, so the first match is the only one.
    for (const STRUCT_FEDERAL_FORM_INFO &row : Federal_Forms_Info)
        if (row.formId == form)
            return &row;
    // Province forms such as 140 end here, and so do ids that stand in no list, such as 9.
    return nullptr;
}

// Finds a form's row in the list of one province, or null. getFormProv, IsProvinceForm and
// IsFormMandatory all go through it, so they agree on which forms belong to a province. For
// example, province 9 is Ontario and its first row is form 10, so (9, 10) returns {10, 1}; (2, 10)
// compares the nine British Columbia rows and returns null.
const STRUCT_PROV_FORM_ENTRY *provinceEntry(int province, int form)
{
    // The number is used as an array index in the next step, so both ends are checked first.
    // Province 0 passes this test, but its row has no list and the search finds nothing.
    if (province < 0 || province >= ENUMTYPE_PROVINCE_COUNT)
        return nullptr;
    // The row number is the province number, so the order of lines in Province_Forms_Info carries
    // meaning: swapping two of them would give each province the other's forms.
    const STRUCT_PROV_FORMS_INFO &list = Province_Forms_Info[province];
    // The pointer is tested together with the bound, so a row without a list is passed over
    // without being read, whatever count stands beside it.
    for (int i = 0; list.forms && i < list.count; ++i)
        if (list.forms[i].formId == form)
            return &list.forms[i];
    // A federal form, a form of another province and a province without a list all lead here;
    // callers cannot tell these cases apart.
    return nullptr;
}

// A filing code as a decimal number; an empty or non-numeric code reads as 0.
int codeNumber(const char *code)
{
    // atoi reads base ten in spite of leading zeros, so "008" gives 8 and "032" gives 32; a reader
    // that took a leading 0 for octal would get both wrong. The pointer is tested first because
    // atoi must not be given null. Since rows without a code all read as 0, getFormType cannot
    // find such a form by number.
    return code && *code ? std::atoi(code) : 0;
}

} // namespace

// Row 0 and rows 14 to 17 have no list.
const STRUCT_PROV_FORMS_INFO Province_Forms_Info[ENUMTYPE_PROVINCE_COUNT] = {
    {nullptr, 0},
    {Prov_AB_Forms, int(std::size(Prov_AB_Forms))},
    {Prov_BC_Forms, int(std::size(Prov_BC_Forms))},
    {Prov_MB_Forms, int(std::size(Prov_MB_Forms))},
    {Prov_NB_Forms, int(std::size(Prov_NB_Forms))},
    {Prov_NL_Forms, int(std::size(Prov_NL_Forms))},
    {Prov_NS_Forms, int(std::size(Prov_NS_Forms))},
    {Prov_NT_Forms, int(std::size(Prov_NT_Forms))},
    {Prov_NU_Forms, int(std::size(Prov_NU_Forms))},
    {Prov_ON_Forms, int(std::size(Prov_ON_Forms))},
    {Prov_PE_Forms, int(std::size(Prov_PE_Forms))},
    {Prov_QC_Forms, int(std::size(Prov_QC_Forms))},
    {Prov_SK_Forms, int(std::size(Prov_SK_Forms))},
    {Prov_YT_Forms, int(std::size(Prov_YT_Forms))},
    {nullptr, 0},
    {nullptr, 0},
    {nullptr, 0},
    {nullptr, 0},
};

// The ids for which IsMultiForm answers true, in no sorted order. Federal and province forms are
// mixed: 167 is in the federal list, 121 in Ontario's, while 192 and 194 are in neither. The
// length is fixed at 18, so it must change with the entries. With fewer entries the spare places
// would hold 0, and IsMultiForm would then be true for form 0.
const int Multi_Forms_Info[18] = {
    130, 121, 123, 129, 167, 172, 184, 185, 186, 134, 135, 192, 138, 194, 139, 179, 188, 177,
};
// Comes to 18. listHolds needs it, because the array's length is lost once the list is passed as a
// pointer.
const int Multi_Forms_Num = int(std::size(Multi_Forms_Info));

// Gives the descriptor of a form and has an answer for each possible number, so callers need no
// null test. The reference leads into the constant table and stays valid for the whole run. A
// caller that must recognise an unknown id can compare the row's id with the one it asked for: -1
// comes back as the row with id 0.
const STRUCT_FORM_INFO &getFormInfo(int id)
{
    // Both bounds are tested before the index is used, and a number outside them is replaced by 0.
    // This relies on each row standing at the position of its id: 163 selects the T661 row only
    // because 163 rows come before it. A new form therefore goes at the end and not beside related
    // ones.
    return Global_Forms_Info[id >= 0 && id < ENUMTYPE_FORM_COUNT ? id : 0];
}

// Works like getFormInfo, but on a numbering of its own: 1 is the non-farm income statement here
// and T2 General there. The caller has to know which kind of id it holds, since a number from the
// wrong set still yields a valid-looking row.
const STRUCT_FORM_INFO &getGIFIInfo(int id)
{
    // An id outside the table selects row 0, whose title is "N/A" and whose data name is empty,
    // unlike row 0 of the forms, which says "None".
    return Global_GIFIs_Info[id >= 0 && id < ENUMTYPE_GIFI_COUNT ? id : 0];
}

// Gives a slip's descriptor. CSlipTaxDataBase01::GetDisplayName takes the code for its title from
// here without a check, so it depends on getting a row with usable text even for an unknown type.
const STRUCT_SLIP_INFO &getSlipInfo(int id)
{
    // The upper limit is the count and not the array length, which is one more. Taking the length
    // instead would let the closing row through, and its texts are null pointers.
    return Global_Slips_Info[id >= 0 && id < ENUMTYPE_SLIP_COUNT ? id : 0];
}

// Turns a filing code given as a number into a form id. The rows are compared from the top, so
// where a code occurs more than once the lowest id wins. 200 gives 1, the T2 General. 1 gives 2,
// Schedule 1, because its "001" stands before that of AT1 Schedule 1 in row 141; 425 gives 169 and
// not 228 for the same reason. Codes of the GIFI table are not searched, so 100 gives 0.
int getFormType(int number)
{
    // The texts are converted on each pass, so "005" matches 5 without the caller having to supply
    // leading zeros. The number 0 matches row 0 at once, as its empty code reads as 0; the later
    // rows without a code, and the "000" of row 140, are not reached.
    for (const STRUCT_FORM_INFO &row : Global_Forms_Info)
        if (codeNumber(row.code) == number)
            return row.id;
    // No row carries the number. 0 is also the id of the N/A row, so the result can go straight to
    // getFormInfo, and callers have to treat 0 as not found.
    return 0;
}

// Tells whether the form is in the multi list. The answer takes no account of province or expiry:
// 130 is in this list, in Ontario's and in the expired list at once. IsFormMandatory uses it to
// rule out such forms unless the federal list has already decided.
bool IsMultiForm(ENUMTYPE_FORM form)
{
    // List and count must be a matching pair, here and in IsFormExpired. The enumeration value
    // converts to int by itself, so it can be compared with the plain ids.
    return listHolds(Multi_Forms_Info, Multi_Forms_Num, form);
}

// Tells whether the form is in the expired list. It looks at the id alone, not at a tax year or an
// archive version, so a form is expired for all returns or for none. Form 9, the GST/HST return,
// gives true; form 1 gives false. The other lookups do not call this, so getFormProv still answers
// 4 for the expired form 73.
bool IsFormExpired(ENUMTYPE_FORM form)
{
    // An id outside the form table does no harm here, as it is only compared and not used as an
    // index.
    return listHolds(Expired_Forms_Info, Expired_Forms_Num, form);
}

// Finds the province a form belongs to by trying the lists in turn: form 140 gives 1, Alberta, at
// the first try, and form 10 gives 9, Ontario. An id stands in at most one province list. Were it
// entered in two, the province with the lower number would be returned and the other could not be
// seen from here.
int getFormProv(ENUMTYPE_FORM form)
{
    // Starts at 1 because 0 is the answer for no province. Rows without a list need no special
    // case, as provinceEntry returns null for them.
    for (int province = 1; province < ENUMTYPE_PROVINCE_COUNT; ++province)
        if (provinceEntry(province, form))
            return province;
    // Federal forms end here, as do ids in no list at all, so 0 alone does not prove that a form
    // is federal.
    return 0;
}

// Asks about one given province, where getFormProv searches them all. Form 19 with province 2,
// British Columbia, gives true; with province 1 it gives false.
bool IsProvinceForm(int province, ENUMTYPE_FORM form)
{
    // provinceEntry checks the range, so a province number outside the table gives false here and
    // not a read beyond the array. Province 0 gives false too.
    return provinceEntry(province, form) != nullptr;
}

// Decides by the plugin name in the province table, not by the list of forms. The two tables are
// separate but indexed by the same province number, so their rows have to stay in the same order.
// Having forms listed does not by itself make a province supported.
bool IsProvinceSupported(int province)
{
    // The lower limit is 1, so the row for no province is refused before its plugin entry is
    // looked at. The upper test guards the index into Global_Provs_Info.
    if (province < 1 || province >= ENUMTYPE_PROVINCE_COUNT)
        return false;
    // Only the pointer is fetched here; the text belongs to the table and is not copied.
    const char *plugin = Global_Provs_Info[province].plugin;
    // A null pointer and an empty text both count as no plugin. The pointer must be tested first,
    // since the second test reads through it.
    return plugin && *plugin;
}

// Decides whether a return must contain the form. For forms 1, 2 and 6, the only federal rows
// marked mandatory, the answer depends on purpose: the mask 3 gives true for purpose 1, 2 or 3 and
// false for 0 or 4. For a province form it depends on province instead: form 10 is mandatory with
// Ontario and not with British Columbia. An id in none of the lists gives false.
bool IsFormMandatory(unsigned char purpose, ENUMTYPE_PROVINCE province, ENUMTYPE_FORM form)
{
    // A federal row settles the matter, whether the answer is true or false, so the province is
    // not considered for a federal form. One common bit between purpose and mask is enough; they
    // need not be equal.
    if (const STRUCT_FEDERAL_FORM_INFO *row = federalEntry(form))
        return row->mandatory && (purpose & row->purposeMask);
    // Has to come after the federal test and before the province test: a multi form in a province
    // list is not mandatory, even if its row there said so. At present the multi forms in the
    // province lists, such as 121 and 179, are marked 0 anyway, so the step matters once one of
    // them is marked 1.
    if (IsMultiForm(form))
        return false;
    // purpose is not used from here on, as province rows carry no mask. Only the list of the given
    // province is read, so a form that is mandatory elsewhere, such as 68 in Nova Scotia, does not
    // count for another province.
    if (const STRUCT_PROV_FORM_ENTRY *entry = provinceEntry(province, form))
        return entry->mandatory != 0;
    // Covers forms of other provinces and ids in no list, so a form that is not known is not
    // demanded.
    return false;
}

// Defined in this source file and not in the class, so code that creates a LibControl calls this
// one compiled constructor. It runs no statements of its own; members get just their default
// initialisation.
LibControl::LibControl() = default;
