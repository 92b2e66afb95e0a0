/*
 * Turns a type id into a newly allocated form object. Three of the factories switch on an id and
 * hand back the result as a CTaxData_Form pointer, with null as the answer for an id that has no
 * case, so callers must test the pointer before using it. The fourth builds the one tax note class
 * and needs no id. Where several ids share a class and the object has to know which one it is, the
 * id is passed to the constructor; otherwise the class is built without arguments. Nothing is
 * cached or registered here, so two calls with the same id give two separate objects.
 */
#include "document/formfactory.h"

#include "forms/taxdataform.h"
#include "gifi/cgifidata_farm_income.h"
#include "gifi/cgifidata_summaryincome.h"
#include "gifi/taxdata_gifi_balance_sch100.h"
#include "gifi/taxdata_gifi_income_nonfarm.h"
#include "gifi/taxdata_gifi_noteschecklist.h"
#include "gst/ctaxdata_gst_return.h"
#include "instalment/taxdata_instalment.h"
#include "rc59/taxdata_rc59.h"
#include "rc59/taxdata_rc59x.h"
#include "sch1/taxdata_sch1.h"
#include "sch10/taxdata_sch10.h"
#include "sch11/taxdata_sch11.h"
#include "sch12/taxdata_sch12.h"
#include "sch13/taxdata_sch13.h"
#include "sch130/taxdata_sch130.h"
#include "sch14/taxdata_sch14.h"
#include "sch15/taxdata_sch15.h"
#include "sch16/taxdata_sch16.h"
#include "sch17/taxdata_sch17.h"
#include "sch18/taxdata_sch18.h"
#include "sch19/taxdata_sch19.h"
#include "sch2/taxdata_sch2.h"
#include "sch20/taxdata_sch20.h"
#include "sch21/taxdata_sch21.h"
#include "sch21/taxdata_sch21_extraprov.h"
#include "sch22/taxdata_sch22.h"
#include "sch23/taxdata_sch23.h"
#include "sch24/ctaxdata_sch24.h"
#include "sch25/taxdata_sch25.h"
#include "sch27/taxdata_sch27.h"
#include "sch28/taxdata_sch28.h"
#include "sch29/taxdata_sch29.h"
#include "sch3/taxdata_sch3.h"
#include "sch31/taxdata_sch31.h"
#include "sch33/taxdata_sch33.h"
#include "sch34/taxdata_sch34.h"
#include "sch37/taxdata_sch37.h"
#include "sch38/taxdata_sch38.h"
#include "sch39/taxdata_sch39.h"
#include "sch4/taxdata_sch4.h"
#include "sch42/taxdata_sch42.h"
#include "sch43/taxdata_sch43.h"
#include "sch44/taxdata_sch44.h"
#include "sch49/taxdata_sch49.h"
#include "sch5/taxdata_sch5.h"
#include "sch50/taxdata_sch50.h"
#include "sch52/taxdata_sch52.h"
#include "sch53/ctaxdata_sch53.h"
#include "sch54/taxdata_sch54.h"
#include "sch54/taxdata_sch54_ws_amalgamation.h"
#include "sch54/taxdata_sch54_ws_ccpc.h"
#include "sch54/taxdata_sch54_ws_windup.h"
#include "sch55/taxdata_sch55.h"
#include "sch56/taxdata_sch56.h"
#include "sch58/taxdata_sch58.h"
#include "sch59/taxdata_sch59.h"
#include "sch6/taxdata_sch6.h"
#include "sch63/taxdata_sch63.h"
#include "sch67/taxdata_sch67.h"
#include "sch68/taxdata_sch68.h"
#include "sch7/taxdata_sch7.h"
#include "sch71/taxdata_sch71.h"
#include "sch72/taxdata_sch72.h"
#include "sch73/taxdata_sch73.h"
#include "sch74/taxdata_sch74.h"
#include "sch75/taxdata_sch75.h"
#include "sch76/taxdata_sch76.h"
#include "sch77/taxdata_sch77.h"
#include "sch78/taxdata_sch78.h"
#include "sch8/taxdata_sch8.h"
#include "sch88/taxdata_sch88.h"
#include "sch89/taxdata_sch89.h"
#include "sch9/taxdata_sch9.h"
#include "sch91/taxdata_sch91.h"
#include "sch97/taxdata_sch97.h"
#include "slips/taxdata_slip_t4nr.h"
#include "slips/taxdata_slip_textplain.h"
#include "t1131/taxdata_t1131.h"
#include "t1134/taxdata_t1134.h"
#include "t1134/taxdata_t1134supplement.h"
#include "t1135/taxdata_t1135new.h"
#include "t1145/taxdata_t1145.h"
#include "t1146/taxdata_t1146.h"
#include "t1177/taxdata_t1177.h"
#include "t1263/taxdata_t1263.h"
#include "t183corp/taxdata_t183corp.h"
#include "t1ks/taxdata_t1ksnew.h"
#include "t2/taxdata_t2new.h"
#include "t661/taxdata_sred_projinfo.h"
#include "t661/taxdata_t661.h"
#include "taxnote/taxdata_taxnote.h"

namespace {

// Lets each simple case below name only its class. The class must be default-constructible and
// convert implicitly to CTaxData_Form, so a class that does not derive from it fails to compile
// here. A form whose constructor needs the type id cannot go through this template and is built
// with new in its own case.
template <typename Form>
CTaxData_Form *make()
{
    return new Form();
}

} // namespace

// The ids are form type numbers, not schedule numbers, and the two drift apart early: id 5 builds
// Schedule 4, id 8 builds Schedule 50 and id 51 builds Schedule 91. Look up the id before adding
// or moving a case, since a wrong pairing still compiles. The numbering has gaps, such as 10, 19
// and 38, and those ids fall through to the null result.
CTaxData_Form *CreateFormData(ENUMTYPE_FORM formType)
{
    // Switching on the plain int lets the cases be written as numbers, so no enumerator has to
    // exist for each one. The price is that the compiler cannot warn about a form type left
    // without a case.
    switch (int(formType)) {
    case 1:
        return make<TaxData_T2New>();
    case 2:
        return make<TaxData_Sch1>();
    case 3:
        return make<TaxData_Sch2>();
    case 4:
        return make<TaxData_Sch3>();
    case 5:
        return make<TaxData_Sch4>();
    case 6:
        return make<TaxData_Sch5>();
    case 7:
        return make<TaxData_Sch7>();
    case 8:
        return make<TaxData_Sch50>();
    case 9:
        return make<CTaxData_GST_Return>();
    // Both ids are served by one class, so the id goes to the constructor; without it the object
    // could not tell which of the two it was built for.
    case 11:
    case 214:
        return new TaxData_T1KSNew(formType);
    case 12:
        return make<TaxData_Sch8>();
    case 13:
        return make<TaxData_Sch11>();
    case 14:
        return make<TaxData_Sch16>();
    case 15:
        return make<TaxData_Sch21>();
    case 16:
        return make<CTaxData_Sch24>();
    case 17:
        return make<TaxData_Sch9>();
    case 18:
        return make<TaxData_Sch6>();
    case 20:
        return make<TaxData_Sch10>();
    case 21:
        return make<TaxData_Sch12>();
    case 22:
        return make<TaxData_Sch13>();
    case 23:
        return make<TaxData_Sch14>();
    case 24:
        return make<TaxData_Sch15>();
    case 25:
        return make<TaxData_Sch17>();
    case 26:
        return make<TaxData_Sch18>();
    case 27:
        return make<TaxData_Sch19>();
    case 28:
        return make<TaxData_Sch20>();
    case 29:
        return make<TaxData_Sch22>();
    case 30:
        return make<TaxData_Sch23>();
    case 31:
        return make<TaxData_Sch25>();
    case 32:
        return make<TaxData_Sch27>();
    case 33:
        return make<TaxData_Sch28>();
    case 34:
        return make<TaxData_Sch29>();
    case 35:
        return make<TaxData_Sch31>();
    case 36:
        return make<TaxData_Sch33>();
    case 37:
        return make<TaxData_Sch34>();
    case 39:
        return make<TaxData_Sch37>();
    case 40:
        return make<TaxData_Sch38>();
    case 41:
        return make<TaxData_Sch39>();
    case 42:
        return make<TaxData_Sch42>();
    case 43:
        return make<TaxData_Sch43>();
    case 44:
        return make<TaxData_Sch44>();
    case 47:
        return make<TaxData_Sch49>();
    case 48:
        return make<CTaxData_Sch53>();
    case 49:
        return make<TaxData_Sch54>();
    case 50:
        return make<TaxData_Sch55>();
    case 51:
        return make<TaxData_Sch91>();
    case 52:
        return make<TaxData_Sch97>();
    case 131:
        return make<TaxData_T183Corp>();
    case 134:
        return make<TaxData_Sch71>();
    case 135:
        return make<TaxData_Sch72>();
    case 136:
        return make<TaxData_Sch73>();
    case 138:
        return make<TaxData_T1131>();
    case 139:
        return make<TaxData_T1177>();
    case 163:
        return make<TaxData_T661>();
    case 165:
        return make<TaxData_T1145>();
    case 166:
        return make<TaxData_T1146>();
    // The filing pass in CNetfileGenForFormObj leaves out this same id by number, so the two
    // places have to change together if the id ever does.
    case 167:
        return make<TaxData_SRED_ProjInfo>();
    case 170:
        return make<TaxData_Sch88>();
    // A second Schedule 21 class with an id of its own, separate from id 15, so asking for one
    // never yields the other.
    case 172:
        return make<TaxData_Sch21_ExtraProv>();
    case 173:
        return make<TaxData_T1135New>();
    case 174:
        return make<TaxData_RC59>();
    case 177:
        return make<TaxData_T1263>();
    // The three Schedule 54 worksheets are forms in their own right with ids 184 to 186; building
    // Schedule 54 through id 49 does not go through these cases.
    case 184:
        return make<TaxData_Sch54_WS_CCPC>();
    case 185:
        return make<TaxData_Sch54_WS_Amalgamation>();
    case 186:
        return make<TaxData_Sch54_WS_Windup>();
    case 189:
        return make<TaxData_Sch89>();
    case 193:
        return make<TaxData_T1134>();
    case 194:
        return make<TaxData_T1134Supplement>();
    case 206:
        return make<TaxData_RC59X>();
    case 210:
        return make<TaxData_Sch58>();
    case 215:
        return make<TaxData_Sch59>();
    case 216:
        return make<TaxData_Sch63>();
    case 217:
        return make<TaxData_RC59X>();
    case 221:
        return make<TaxData_Sch67>();
    case 222:
        return make<TaxData_Sch68>();
    case 232:
        return make<TaxData_Sch56>();
    case 234:
        return make<TaxData_Sch75>();
    case 235:
        return make<TaxData_Sch78>();
    case 236:
        return make<TaxData_Sch76>();
    case 237:
        return make<TaxData_Instalment>();
    case 238:
        return make<TaxData_Sch74>();
    case 239:
        return make<TaxData_SCH130>();
    case 240:
        return make<TaxData_Sch52>();
    case 241:
        return make<TaxData_Sch77>();
    default:
        // Provincial forms and ids no federal class serves.
        return nullptr;
    }
}

// Current-year and prior-year statements use the same classes, so for income, balance and farm
// income the type is passed on and becomes the only difference between, say, GIFI_FARM_INCOME and
// GIFI_FARM_INCOME_PRIORYEAR at this point. The notes checklist and the summary have a single type
// each and need no argument. A new statement type needs a case here, or its creation yields null.
CTaxData_Form *CreateGIFIData(ENUMTYPE_GIFI gifiType)
{
    switch (gifiType) {
    case GIFI_NONFARM_INCOME:
    case GIFI_NONFARM_INCOME_PRIORYEAR:
        return new TaxData_GIFI_Income_NonFarm(gifiType);
    case GIFI_BALANCE:
    case GIFI_BALANCE101:
    case GIFI_BALANCE_PRIORYEAR:
        return new TaxData_GIFI_Balance_Sch100(gifiType);
    case GIFI_NOTES_CHECKLIST:
        return new TaxData_GIFI_NotesCheckList();
    case GIFI_SUMMARY_INCOME:
        return new CGIFIData_SummaryIncome();
    case GIFI_FARM_INCOME:
    case GIFI_FARM_INCOME_PRIORYEAR:
        return new CGIFIData_Farm_Income(gifiType);
    default:
        return nullptr;
    }
}

// Only two slip types have a class here; any other value gives null instead of a generic slip.
CTaxData_Form *CreateSlipData(ENUMTYPE_SLIP slipType)
{
    switch (slipType) {
    case SLIP_PLAINTEXT:
        return new TaxData_Slip_TextPlain();
    case SLIP_T4NR:
        return new TaxData_Slip_T4NR();
    default:
        return nullptr;
    }
}

// Returns the concrete class, unlike the other factories, so the caller needs no cast. With no
// type to look up there is no null result either: a failed allocation throws from new.
TaxData_TaxNote *CreateTaxNoteData()
{
    return new TaxData_TaxNote();
}
