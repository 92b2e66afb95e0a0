/*
 * Holds the fields of the T183 Corp form and turns the stored signature time into the two texts
 * for print. The constructor gives every field its default and then registers it with the base
 * class; the amounts share one flag that lets a loss stand. Calculate works only on the signature:
 * a date from 2011 on yields both texts, and anything else clears the date and the texts together,
 * so the three fields agree after each call.
 */
#include "t183corp/taxdata_t183corp.h"

#include <QLocale>

namespace {

// Signatures dated before this day are not electronic signatures.
const QDate kFirstSignDate(2011, 1, 1);

// Signed T2 amounts: the value correction must leave a loss as it is.
const bool kAmountKeepsNegative = true;

} // namespace

TaxData_T183Corp::TaxData_T183Corp()
    : CTaxDataBase01(ENUMTYPE_FORM(131))
    , fld_IsAmended(-1, FIELD_ATTR_NONE)
    , fld_300(false, 0.0, 300, kAmountKeepsNegative, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_700(false, 0.0, 700, kAmountKeepsNegative, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_705(false, 0.0, 705, kAmountKeepsNegative, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_710(false, 0.0, 710, kAmountKeepsNegative, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_712(false, 0.0, 712, kAmountKeepsNegative, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_716(false, 0.0, 716, kAmountKeepsNegative, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_720(false, 0.0, 720, kAmountKeepsNegative, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_724(false, 0.0, 724, kAmountKeepsNegative, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_728(false, 0.0, 728, kAmountKeepsNegative, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_760(false, 0.0, 760, kAmountKeepsNegative, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_770(false, 0.0, 770, kAmountKeepsNegative, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    , fld_lastname(0, "", 80, FIELD_FIRST_VERSION)
    , fld_firstname(0, "", 80, FIELD_FIRST_VERSION)
    , fld_position(0, "", 80, FIELD_FIRST_VERSION)
    , fld_ws_ESignedDate(FIELD_ATTR_NONE)
    , fld_ws_ESignedReturnReqID(0, "", 32, FIELD_FIRST_VERSION)
    , fld_printSignDate(0, "", 8, FIELD_FIRST_VERSION)
    , fld_printSignTime(0, "", 6, FIELD_FIRST_VERSION)
    , fld_telephone(0, "(000)-0000000", 20, FIELD_FIRST_VERSION)
    , fld_PreParerName(0, "", 80, FIELD_FIRST_VERSION)
    , fld_EfilerNumber(0, "", 40, FIELD_FIRST_VERSION)
{
    // Each field is registered under its own member name. A field added to the class needs an
    // initialiser above and a line here.
    registerField(fld_IsAmended, "fld_IsAmended");
    registerField(fld_300, "fld_300");
    registerField(fld_700, "fld_700");
    registerField(fld_705, "fld_705");
    registerField(fld_710, "fld_710");
    registerField(fld_712, "fld_712");
    registerField(fld_716, "fld_716");
    registerField(fld_720, "fld_720");
    registerField(fld_724, "fld_724");
    registerField(fld_728, "fld_728");
    registerField(fld_760, "fld_760");
    registerField(fld_770, "fld_770");
    registerField(fld_lastname, "fld_lastname");
    registerField(fld_firstname, "fld_firstname");
    registerField(fld_position, "fld_position");
    registerField(fld_ws_ESignedDate, "fld_ws_ESignedDate");
    registerField(fld_ws_ESignedReturnReqID, "fld_ws_ESignedReturnReqID");
    registerField(fld_printSignDate, "fld_printSignDate");
    registerField(fld_printSignTime, "fld_printSignTime");
    registerField(fld_telephone, "fld_telephone");
    registerField(fld_PreParerName, "fld_PreParerName");
    registerField(fld_EfilerNumber, "fld_EfilerNumber");
}

TaxData_T183Corp::~TaxData_T183Corp() = default;

int TaxData_T183Corp::Calculate()
{
    // A reference, so clearing the date further down changes the field itself and not a copy.
    QDateTime &signedAt = fld_ws_ESignedDate.m_dateTime;
    const QDate day = signedAt.date();
    // The first day counts, so 1 January 2011 is accepted. A signature on 5 March 2024 at 14:07:09
    // gives 20240305 and 140709.
    if (day.isValid() && day >= kFirstSignDate) {
        // The C locale keeps the digits ASCII whatever the user's settings.
        fld_printSignDate.m_value = QLocale::c().toString(day, QStringLiteral("yyyyMMdd"));
        fld_printSignTime.m_value = QLocale::c().toString(signedAt.time(), QStringLiteral("HHmmss"));
        return 0;
    }
    // A missing or too early date ends here. All three fields are cleared, or the form would print
    // the texts of a signature that no longer counts.
    signedAt.setDate(QDate());
    fld_printSignDate.m_value.Empty();
    fld_printSignTime.m_value.Empty();
    return 0;
}

bool TaxData_T183Corp::hasSignDate()
{
    return false;
}
