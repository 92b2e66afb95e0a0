/*
 * Turns the XML parts of one corporation's download into fields and the fields into files. A parse
 * method copies element texts into members as they are, without converting dates or amounts, and
 * the matching write method later builds a page or decodes the return file from these members, so
 * parsing has to come first. Most repeated elements become heap objects in fixed arrays, which the
 * object owns and frees. The page writers share a head and the row helpers, and files are replaced
 * through writeWholeFile. The NOA conversion differs: it posts the XML to a web service and stores
 * the reply.
 */
#include "autofill/tddtaxdataonecorp.h"

#include "autofill/taxslip.h"
#include "autofill/tddendpoints.h"
#include "autofill/tddhtml.h"
#include "autofill/tddxml.h"
#include "net/webclient.h"
#include "shell/waitcursor.h"
#include "util/hashes.h"
#include "util/xmlreaders.h"

#include <QSaveFile>

#include <cstring>
#include <vector>

namespace {

struct CapitalDividendText
{
    const char *element;
    const char *label;
};

// The position is the shared key: capitalDividendAccount[i] holds the text of element i and is
// printed with label i, in this order. Slot 11, for example, is read from SubTotalAmount and shown
// as SubTotal Amount. A new entry needs kCapitalDividendTexts to grow with it; a bound above the
// number of entries would leave null pointers at the end.
const CapitalDividendText kCapitalDividendTable[TDDTaxDataOneCorp::kCapitalDividendTexts] = {
    {"DateDividendBecamePayable", "Date of Dividend Became Payable"},
    {"IncludesLatestTaxYearEndYearMonthDay", "Includes Latest Tax Year End"},
    {"IncludesLatestTaxYearEndHourMinute", "Includes Latest Tax Year End Hour/Minute"},
    {"NonTaxablePortionCapitalGainAmount", "Non Taxable Portion Capital Gain Amount"},
    {"CapitalDividendReceivedAmount", "Capital Dividend Received Amount"},
    {"EligibleCapitalPropertyAmount", "Eligible Capital Property Amount"},
    {"LifeInsuranceProceedsAmount", "Life Insurance Proceeds Amount"},
    {"LifeInsuranceCapitalDividendAccountAmount", "Life Insurance Capital Dividend Account Amount"},
    {"NonTaxablePortionOfCapitalGainTrustAmount", "Non-Taxable Portion Of Capital Gain Trust Amount"},
    {"CapitalDividendTrustAmount", "Capital Dividend Trust Amount"},
    {"PredecessorCorporationsWoundUpSubsidiariesAmount", "Predecessor Corporations WoundUp Subsidiaries Amount"},
    {"SubTotalAmount", "SubTotal Amount"},
    {"CapitalDividendsPreviouslyBecamePayableAmount", "Capital Dividends Previously Became Payable Amount"},
    {"BalanceAvailableForPaymentCapitalDividendAccountAmount",
     "Balance Available For Payment Capital Dividend Account Amount"},
    {"DividendPayableDate", "Dividend Payable Date"},
    {"DividendPayableAmount", "Dividend Payable Amount"},
    {"DividendPaidSubTotalAmount", "Dividend Paid SubTotal Amount"},
    {"AmountSubjectPartIIITaxAmount", "Amount Subject PartIII Tax Amount"},
    {"AmountPursuant184_3_Amount", "Amount Pursuant to Sub184.3 Amount"},
    {"CapitalDividendAccountBalanceProcessedDate", "Capital Dividend Account Balance Processed Date"},
    {"CapitalDividendAccountBalanceAmount", "Capital Dividend Account Balance Amount"},
};

const char kReturnMailWarning[] = "According to our records, your address is not up to date. Please verify your "
                                  "address, and make the necessary updates.";

void readTDDAddress(TiXmlElement *block, TDDAddress &address)
{
    if (!block)
        return;
    address.addressLine1 = tddChildText(block, "AddressLine1Text");
    address.addressLine2 = tddChildText(block, "AddressLine2Text");
    address.city = tddChildText(block, "CityName");
    address.provinceState = tddChildText(block, "ProvinceStateCode");
    address.postalCode = tddChildText(block, "PostalZipCode");
    address.careOf = tddChildText(block, "CareOfLine");
    address.effectiveDate = tddChildText(block, "EffectiveDate");
    address.returnMailIndicator = tddChildText(block, "ReturnMailIndicator");
}

void appendAddressTable(QString &html, const TDDAddress &address)
{
    html += QStringLiteral("<table border='1'>");
    appendHtmlRow(html, address.careOf, "Care of");
    appendHtmlRow(html, address.addressLine1, "Address Line 1");
    appendHtmlRow(html, address.addressLine2, "Address Line 2");
    appendHtmlRow(html, address.city, "City");
    appendHtmlRow(html, address.provinceState, "Province");
    appendHtmlRow(html, address.postalCode, "Postal Code");
    appendHtmlRow(html, address.effectiveDate, "Effective Date");
    // The service flags an address that mail came back from.
    const bool returned = address.returnMailIndicator.CompareNoCase("true") == 0;
    // The text true in any letter case becomes the warning sentence; any other value, such as
    // false, is printed as received.
    appendHtmlRow(html, returned ? CString(kReturnMailWarning) : address.returnMailIndicator, "Return Mail");
    html += QStringLiteral("</table>\n");
}

// The two amounts of one refundable dividend tax on hand block.
void readRdtohBlock(TiXmlElement *part, const char *name, CString &balance, CString &refund)
{
    // The three blocks use the same inner element names, so the outer name alone decides which
    // pair of members is filled. Without the block both texts keep their values.
    TiXmlElement *block = tddChild(part, name);
    if (!block)
        return;
    balance = tddChildText(block, "RefundableDividendTaxOnHandBalanceAmount");
    refund = tddChildText(block, "DividendRefundAmount");
}

// Replaces the file only once the whole content is written.
int writeWholeFile(const QString &path, const QByteArray &content)
{
    // QSaveFile writes to a temporary file and renames it in commit, so a reader of path sees
    // either the old content or the whole new one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    // A short write, as on a full disk, and an error result of -1 both differ from the size;
    // cancelling keeps the old file.
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return -1;
    }
    return file.commit() ? 0 : -1;
}

int writePage(const QString &path, const QString &html)
{
    return writeWholeFile(path, html.toUtf8());
}

} // namespace

TDDTaxDataOneCorp::TDDTaxDataOneCorp(const QString &folder) : dataFolder(folder) {}

// The object owns the items and slips its arrays point to. The loops visit every slot, so an
// unused one has to be null, on which delete does nothing.
TDDTaxDataOneCorp::~TDDTaxDataOneCorp()
{
    clearCapitalGainLoss();
    clearAccountBalances();
    for (TaxSlip *&slip : slips) {
        delete slip;
        slip = nullptr;
    }
}

// An index outside 0 to kCapitalDividendTexts - 1 gives an empty string, not null, so callers can
// use the result as it is.
const char *TDDTaxDataOneCorp::capitalDividendElement(int i)
{
    return i >= 0 && i < kCapitalDividendTexts ? kCapitalDividendTable[i].element : "";
}

const char *TDDTaxDataOneCorp::capitalDividendLabel(int i)
{
    return i >= 0 && i < kCapitalDividendTexts ? kCapitalDividendTable[i].label : "";
}

// Nulls the slots as well as freeing them: the page writer walks the whole array and takes a
// non-null slot for an item, so a stale pointer would be read after its delete.
void TDDTaxDataOneCorp::clearCapitalGainLoss()
{
    for (TDDCapitalGainLossItem *&item : capitalGainLossItems) {
        delete item;
        item = nullptr;
    }
    capitalGainLossCount = 0;
}

void TDDTaxDataOneCorp::clearAccountBalances()
{
    for (TDDAccountBalanceItem *&item : accountBalanceItems) {
        delete item;
        item = nullptr;
    }
    accountBalanceCount = 0;
}

int TDDTaxDataOneCorp::parseT2ReturnData(TiXmlElement *part)
{
    // savePart takes this year end for the file name and the row's tye, so an empty text here
    // would put several years under one key.
    taxYearEnd = tddChildText(part, "TaxYearEndYearMonthDay");
    returnFileBase64 = tddChildText(part, "T2ReturnDataFile");
    return 0;
}

int TDDTaxDataOneCorp::parseT2ReturnBalances(TiXmlElement *part)
{
    // Kept apart from taxYearEnd, so reading balances does not change the year end under which a
    // return or NOA is saved.
    balanceTaxYearEnd = tddChildText(part, "TaxYearEndYearMonthDay");
    balanceTaxYearEndHourMinute = tddChildText(part, "TaxYearEndHourMinute");
    readRdtohBlock(part, "RefundableDividendTaxOnHandBalance", rdtohBalance, rdtohDividendRefund);
    readRdtohBlock(part, "EligibleRefundableDividendTaxOnHandBalance", eligibleRdtohBalance,
                   eligibleRdtohDividendRefund);
    readRdtohBlock(part, "NonEligibleRefundableDividendTaxOnHandBalance", nonEligibleRdtohBalance,
                   nonEligibleRdtohDividendRefund);

    if (TiXmlElement *grip = tddChild(part, "GeneralRateIncomePoolBalance")) {
        gripBalance = tddChildText(grip, "GeneralRateIncomePoolBalanceAmount");
        eligibleDividendsPaid = tddChildText(grip, "EligibleDividendsPaidAmount");
        excessiveEligibleDividendDesignation = tddChildText(grip, "ExcessiveEligibleDividendDesignationAmount");
    }
    if (TiXmlElement *loss = tddChild(part, "NonCapitalLossBalance"))
        nonCapitalLossBalance = tddChildText(loss, "NonCapitalLossBalanceAmount");

    // A second parse starts from an empty list; without this the new items would follow the old
    // ones, and the old would count against the limit.
    clearCapitalGainLoss();
    TiXmlElement *first = tddChild(tddChild(part, "CapitalGainLoss"), "TaxYearEndListItem");
    // The first item is found by name, but the walk then takes each following sibling element
    // whatever its name. Items beyond kMaxCapitalGainLoss are dropped, since the array has a fixed
    // size.
    for (TiXmlElement *e = first; e && capitalGainLossCount < kMaxCapitalGainLoss; e = e->NextSiblingElement()) {
        auto *item = new TDDCapitalGainLossItem;
        item->taxYearEnd = tddChildText(e, "TaxYearEndMonthDay");
        item->taxYearEndHourMinute = tddChildText(e, "TaxYearEndHourMinute");
        item->allowableBusinessInvestmentLoss = tddChildText(e, "AllowableBusinessInvestmentLossAmount");
        item->capitalGainLossExclAllowableBusinessInvestmentLoss =
            tddChildText(e, "CapitalGainLossExclAllowableBusinessInvestmentLossAmount");
        item->gainRightOtherDonation = tddChildText(e, "GainRightOtherDonationAmount");
        item->gainOnDonationEcologicallySensitiveLand = tddChildText(e, "GainOnDonationEcologicallySensitiveLandAmount");
        item->exemptionThresholdTimeOfDisposition = tddChildText(e, "ExemptionThresholdTimeOfDispositionAmount");
        item->totalCapitalGainDispositionOfProperty = tddChildText(e, "TotalCapitalGainDispositionOfPropertyAmount");
        // The count is also the next free slot: the third item goes to index 2 and the count
        // becomes 3, so slots 0 to count - 1 are filled without gaps.
        capitalGainLossItems[capitalGainLossCount++] = item;
    }

    if (TiXmlElement *cda = tddChild(part, "CapitalDividendAccountBalance"))
        for (int i = 0; i < kCapitalDividendTexts; ++i)
            capitalDividendAccount[i] = tddChildText(cda, kCapitalDividendTable[i].element);
    return 0;
}

// Works like the capital gain list: clear, find the first item by name, then follow its siblings
// up to the array's limit.
int TDDTaxDataOneCorp::parseAccountBalances(TiXmlElement *part)
{
    clearAccountBalances();
    TiXmlElement *first = tddChild(part, "AccountBalanceItem");
    for (TiXmlElement *e = first; e && accountBalanceCount < kMaxAccountBalances; e = e->NextSiblingElement()) {
        auto *item = new TDDAccountBalanceItem;
        item->typeCode = tddChildText(e, "AccountBalanceTypeCode");
        item->periodEndDate = tddChildText(e, "AccountBalancePeriodEndYearMonthDay");
        item->periodEndHourMinute = tddChildText(e, "AccountBalancePeriodEndHourMinute");
        item->interimBalanceDebitCreditCode = tddChildText(e, "InterimBalanceDebitCreditCode");
        item->interimBalanceAmount = tddChildText(e, "InterimBalanceAmount");
        item->collectibleBalanceDebitCreditCode = tddChildText(e, "CollectibleBalanceDebitCreditCode");
        item->collectibleBalanceAmount = tddChildText(e, "CollectibleBalanceAmount");
        accountBalanceItems[accountBalanceCount++] = item;
    }
    return 0;
}

int TDDTaxDataOneCorp::parseBNData(TiXmlElement *part)
{
    readTDDAddress(tddChild(part, "BusinessAddressData"), businessAddress);
    readTDDAddress(tddChild(part, "MailingAddressData"), mailingAddress);
    readTDDAddress(tddChild(part, "BookAddressData"), bookAddress);

    // These entries are plain values in the array, so resetting the count is enough; texts past it
    // may be left from an earlier parse, but writeBNDataHtml stops at the count.
    electronicAddressCount = 0;
    TiXmlElement *first = tddChild(part, "CurrentElectronicAddressData");
    for (TiXmlElement *e = first; e && electronicAddressCount < kMaxElectronicAddresses;
         e = e->NextSiblingElement()) {
        TDDElectronicAddress &address = electronicAddresses[electronicAddressCount++];
        address.sequenceNumber = tddChildText(e, "ElectronicAddressSequenceNumber");
        address.addressText = tddChildText(e, "ElectronicAddressText");
    }
    return 0;
}

// Adds to the slips already held instead of clearing them, so calls for several elements build one
// list. The result is the total so far, not the number found in this call, and a null element just
// returns that total.
int TDDTaxDataOneCorp::collectSlips(TiXmlElement *element)
{
    if (!element)
        return slipCount;
    // Only direct children are looked at; slips nested deeper need a call with their own parent.
    // The limit counts slips of earlier calls too.
    for (TiXmlElement *child = element->FirstChildElement(); child && slipCount < kMaxSlips;
         child = child->NextSiblingElement()) {
        const char *name = child->Value();
        const char *colon = std::strchr(name, ':');
        // The namespace prefix is ignored: ns2:RC210Slip is compared from the character after the
        // colon, and a name without a colon is compared whole. Letter case doesn't matter.
        if (QByteArray(colon ? colon + 1 : name).compare("RC210Slip", Qt::CaseInsensitive) != 0)
            continue;
        auto *slip = new TaxSlipRC210;
        slip->readFromXml(child);
        slips[slipCount++] = slip;
    }
    return slipCount;
}

// Opens the html and body elements that each page writer has to close at its end.
QString TDDTaxDataOneCorp::pageHead(const CString &businessNumber, const CString &updateTime) const
{
    return QStringLiteral("<html><head></head><body bgcolor=\"ffffff\">\n")
           + QStringLiteral("<h1 color=\"000000\">BN: %1</h1>").arg(htmlText(businessNumber))
           + QStringLiteral("<h3 color=\"000000\">(update time: %1)</h3>").arg(htmlText(updateTime))
           + QStringLiteral("<br>\n");
}

int TDDTaxDataOneCorp::writeT2ReturnFile(const QString &path)
{
    // Base64 in XML may be wrapped; the decoder stops at the first character
    // outside its alphabet, so the line breaks go first.
    QByteArray encoded = returnFileBase64.qstr().toLatin1();
    // simplified turns each run of white space into one space and trims the ends, then replace
    // drops the spaces. QUJD, a line break and REVG become QUJDREVG, which decodes to ABCDEF,
    // where the break would have ended the result at ABC.
    encoded = encoded.simplified().replace(' ', QByteArray());
    std::vector<char> plain(size_t(Base64decode_len(encoded.constData())) + 1, '\0');
    const int length = Base64decode(plain.data(), encoded.constData());
    QByteArray content(plain.data(), length);
    // The file ends before the first zero byte: a decoded A, B, 0, C leaves the two bytes AB. Text
    // content is expected, as binary data would be cut.
    const int zero = content.indexOf('\0');
    if (zero >= 0)
        content.truncate(zero);
    return writeWholeFile(path, content);
}

// Expects parseT2ReturnBalances to have run. Parts without data still get their headings, except
// the capital gain table, which is left out when it has no rows.
int TDDTaxDataOneCorp::writeT2BalancesHtml(const QString &path, const CString &businessNumber,
                                           const CString &updateTime)
{
    QString html = pageHead(businessNumber, updateTime);
    html += QStringLiteral("<h1 color=\"ff0000\">T2 Return Balance Data</h1>");
    appendHtmlLine(html, balanceTaxYearEnd, "Tax Year End Date");
    appendHtmlLine(html, balanceTaxYearEndHourMinute, "Tax Year End Hour/Minute");
    html += QStringLiteral("<br>\n");

    const struct
    {
        const char *heading;
        const CString &balance;
        const CString &refund;
    } rdtoh[] = {
        {"Refundable Dividend Tax On Hand", rdtohBalance, rdtohDividendRefund},
        {"Non-Eligible Refundable Dividend Tax On Hand", nonEligibleRdtohBalance, nonEligibleRdtohDividendRefund},
        {"Eligible Refundable Dividend Tax On Hand", eligibleRdtohBalance, eligibleRdtohDividendRefund},
    };
    for (const auto &block : rdtoh) {
        html += QStringLiteral("<b>%1</b><br>").arg(QLatin1String(block.heading));
        appendHtmlLine(html, block.balance, "Refundable Dividend Tax On Hand Balance");
        appendHtmlLine(html, block.refund, "Dividend Refund Amount");
        html += QStringLiteral("<br>\n");
    }

    html += QStringLiteral("<b>General Rate Income Pool</b><br>");
    appendHtmlLine(html, gripBalance, "General Rate Income Pool Balance");
    appendHtmlLine(html, eligibleDividendsPaid, "Eligible Dividends Paid");
    appendHtmlLine(html, excessiveEligibleDividendDesignation, "Excessive Eligible Dividend Designation Amount");
    html += QStringLiteral("<b>Non Capital Loss Balance</b><br>");
    appendHtmlLine(html, nonCapitalLossBalance, "Non Capital Loss Balance");

    if (capitalGainLossCount > 0) {
        html += QStringLiteral("<br>\n<h2 color=\"ff00ff\">Capital Gain Loss</h2>\n<table border='1'>\n");
        html += QStringLiteral(
            "<tr><td>Tax Year End</td><td width='100'>Allowable Business Investment Loss</td><td width='100'>Capital "
            "Gain Loss Excl. Allowable Business Investment Loss</td><td width='100'>Gain Right Other Donation "
            "Amount</td><td width='100'>Gain On Donation Ecologically Sensitive Land Amount</td><td "
            "width='100'>Exemption Threshold Time Of Disposition Amount</td><td width='100'>Total Capital Gain "
            "Disposition Of Property Amount</td>");
        // Visits the whole array, not just the counted slots, so the null check is what skips the
        // unused ones.
        for (const TDDCapitalGainLossItem *item : capitalGainLossItems) {
            if (!item)
                continue;
            // All eight texts go in with one arg call. In chained calls a value containing %3
            // would itself be replaced by a later one; here each value is inserted as it stands.
            // Year end and time share the first cell: 1231 and 2359 show as 1231-2359.
            html += QStringLiteral("<tr><td>%1-%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td><td>%7</td>"
                                   "<td>%8</td></tr>\n")
                        .arg(htmlText(item->taxYearEnd), htmlText(item->taxYearEndHourMinute),
                             htmlText(item->allowableBusinessInvestmentLoss),
                             htmlText(item->capitalGainLossExclAllowableBusinessInvestmentLoss),
                             htmlText(item->gainRightOtherDonation),
                             htmlText(item->gainOnDonationEcologicallySensitiveLand),
                             htmlText(item->exemptionThresholdTimeOfDisposition),
                             htmlText(item->totalCapitalGainDispositionOfProperty));
        }
        html += QStringLiteral("</table>");
    }

    html += QStringLiteral("<br>\n<h2 color=\"ff00ff\">Capital Dividend Account Balance</h2>\n");
    for (int i = 0; i < kCapitalDividendTexts; ++i)
        appendHtmlLine(html, capitalDividendAccount[i], kCapitalDividendTable[i].label);
    html += QStringLiteral("<br>\n</body></html>\n");
    return writePage(path, html);
}

// Without items the page still has its head and title; only the table is left out.
int TDDTaxDataOneCorp::writeAccountBalancesHtml(const QString &path, const CString &businessNumber,
                                                const CString &updateTime)
{
    QString html = pageHead(businessNumber, updateTime);
    html += QStringLiteral("<h1 color=\"ff0000\">Corporation Account Balance</h1>");
    if (accountBalanceCount > 0) {
        html += QStringLiteral("<br>\n<table border='1'>\n");
        html += QStringLiteral(
            "<tr><td>Type Code</td><td width='80'>Tax Year End</td><td width='100'>Interim Balance Debit Credit "
            "Code</td><td width='100'>Interim Balance Amount</td><td width='100'>Collectible Balance Debit Credit "
            "Code</td><td width='100'>Collectible Balance Amount</td>");
        for (const TDDAccountBalanceItem *item : accountBalanceItems) {
            if (!item)
                continue;
            html += QStringLiteral("<tr><td>%1</td><td>%2-%3</td><td>%4</td><td>%5</td><td>%6</td><td>%7</td>"
                                   "</tr>\n")
                        .arg(htmlText(item->typeCode), htmlText(item->periodEndDate),
                             htmlText(item->periodEndHourMinute), htmlText(item->interimBalanceDebitCreditCode),
                             htmlText(item->interimBalanceAmount),
                             htmlText(item->collectibleBalanceDebitCreditCode),
                             htmlText(item->collectibleBalanceAmount));
        }
        html += QStringLiteral("</table>");
    }
    html += QStringLiteral("</body></html><br>\n");
    return writePage(path, html);
}

int TDDTaxDataOneCorp::writeBNDataHtml(const QString &path, const CString &businessNumber,
                                       const CString &updateTime)
{
    QString html = pageHead(businessNumber, updateTime);
    html += QStringLiteral("<h1 color=\"ff0000\">Corporation Business Number Data</h1>");
    html += QStringLiteral("<h2 color=\"ffff00\">Business Address</h2>");
    appendAddressTable(html, businessAddress);
    html += QStringLiteral("<h2 color=\"ffff00\">Mailing Address</h2>");
    appendAddressTable(html, mailingAddress);
    html += QStringLiteral("<h2 color=\"ffff00\">Book Address</h2>");
    appendAddressTable(html, bookAddress);
    if (electronicAddressCount > 0) {
        html += QStringLiteral("<h2 color=\"ffff00\">Electronic Address</h2>");
        // Bounded by the count because unused entries are values, not null pointers, and a null
        // check couldn't tell them apart.
        for (int i = 0; i < electronicAddressCount; ++i) {
            appendHtmlLine(html, electronicAddresses[i].sequenceNumber, "Sequence Number");
            appendHtmlLine(html, electronicAddresses[i].addressText, "E-Address");
        }
    }
    html += QStringLiteral("</body></html><br>\n");
    return writePage(path, html);
}

// The XML is a fragment whose prefixes may be declared outside it, so the declarations are added
// to its first tag before the conversion reads it.
int convertNOAWithNamespaces(const QString &noaXml, const QString &namespaces, const QString &htmlPath)
{
    QByteArray xml = noaXml.toUtf8();
    // The first closing bracket has to end the root's start tag, since the text goes in just
    // before it. For a tag named NOA it is at index 4, right after the name, so namespaces has to
    // begin with a space. Without a bracket nothing is sent and no file is written.
    const int close = xml.indexOf('>');
    if (close < 0)
        return -1;
    xml.insert(close, namespaces.toUtf8());
    return convertNOAToHtml(htmlPath, xml);
}

int convertNOAToHtml(const QString &htmlPath, const QByteArray &noaXml)
{
    // The cursor lasts until the function returns, and so covers both the post and the write of
    // the page.
    WaitCursorScope wait;
    const QByteArray url = TddEndpoints::noaConversionUrl().toUtf8();
    QWebClient client(url.constData(), true);
    client.addQueryItem("noaxml", noaXml.constData());
    client.addQueryItem("xsltType", "t2noa_2205");
    QString reply;
    // A failed post may leave part of an answer in reply; clearing it keeps such text out of the
    // page, which is then empty.
    if (!client.post(reply, nullptr, nullptr))
        reply.clear();
    writePage(htmlPath, reply);
    return 0;
}
