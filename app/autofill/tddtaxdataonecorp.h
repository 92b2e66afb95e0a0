#ifndef TDDTAXDATAONECORP_H
#define TDDTAXDATAONECORP_H

#include "core/cstring.h"

#include <QString>

class QSqlDatabase;
class TaxSlip;
class TiXmlElement;

struct TDDCapitalGainLossItem
{
    CString taxYearEnd;
    CString taxYearEndHourMinute;
    CString allowableBusinessInvestmentLoss;
    CString capitalGainLossExclAllowableBusinessInvestmentLoss;
    CString gainRightOtherDonation;
    CString gainOnDonationEcologicallySensitiveLand;
    CString exemptionThresholdTimeOfDisposition;
    CString totalCapitalGainDispositionOfProperty;
};

struct TDDAccountBalanceItem
{
    CString typeCode;
    CString periodEndDate;
    CString periodEndHourMinute;
    CString interimBalanceDebitCreditCode;
    CString interimBalanceAmount;
    CString collectibleBalanceDebitCreditCode;
    CString collectibleBalanceAmount;
};

struct TDDAddress
{
    CString addressLine1;
    CString addressLine2;
    CString city;
    CString provinceState;
    CString postalCode;
    CString careOf;
    CString effectiveDate;
    CString returnMailIndicator;
};

struct TDDElectronicAddress
{
    CString sequenceNumber;
    CString addressText;
};

// Codes of tb_taxdata.datatype.
enum TDDDataType {
    TDD_T2_RETURN = 1,
    TDD_T2_BALANCES = 2,
    TDD_ACCOUNT_BALANCES = 3,
    TDD_BN_DATA = 4,
    TDD_NOA = 10
};

// One GetCorporationData reply in memory: each part read from its element,
// rendered or decoded to a file in the data folder and recorded in the
// database. Texts are kept as received.
class TDDTaxDataOneCorp
{
public:
    enum {
        kMaxCapitalGainLoss = 20,
        kMaxAccountBalances = 20,
        kMaxElectronicAddresses = 8,
        kMaxSlips = 256,
        kCapitalDividendTexts = 21
    };

    explicit TDDTaxDataOneCorp(const QString &dataFolder);
    virtual ~TDDTaxDataOneCorp();
    TDDTaxDataOneCorp(const TDDTaxDataOneCorp &) = delete;
    TDDTaxDataOneCorp &operator=(const TDDTaxDataOneCorp &) = delete;

    int parseT2ReturnData(TiXmlElement *part);
    int parseT2ReturnBalances(TiXmlElement *part);
    int parseAccountBalances(TiXmlElement *part);
    int parseBNData(TiXmlElement *part);
    int collectSlips(TiXmlElement *element);

    // 0, or -1 when the file cannot be written.
    int writeT2ReturnFile(const QString &path);
    int writeT2BalancesHtml(const QString &path, const CString &businessNumber, const CString &updateTime);
    int writeAccountBalancesHtml(const QString &path, const CString &businessNumber, const CString &updateTime);
    int writeBNDataHtml(const QString &path, const CString &businessNumber, const CString &updateTime);

    // Each writes its file and the part's tb_taxdata row: 0 when the row is
    // stored, -1 when nothing could be stored.
    int saveT2ReturnData(QSqlDatabase *db, const CString &businessNumber, int taxpayerId, const QString &partXml);
    int saveT2Balances(QSqlDatabase *db, const CString &businessNumber, int taxpayerId, const QString &partXml);
    int saveAccountBalances(QSqlDatabase *db, const CString &businessNumber, int taxpayerId, const QString &partXml);
    int saveBNData(QSqlDatabase *db, const CString &businessNumber, int taxpayerId, const QString &partXml);
    int saveNOA(QSqlDatabase *db, const CString &businessNumber, int taxpayerId, const QString &partXml,
                const QString &namespaces);

    // Element name and page label of each capital dividend account text.
    static const char *capitalDividendElement(int i);
    static const char *capitalDividendLabel(int i);

    // T2 return part; taxYearEnd is also the NOA's tax-year end when it is saved.
    CString taxYearEnd;
    CString returnFileBase64;

    // T2 return balances part.
    CString balanceTaxYearEnd;
    CString balanceTaxYearEndHourMinute;
    CString rdtohBalance;
    CString rdtohDividendRefund;
    CString nonEligibleRdtohBalance;
    CString nonEligibleRdtohDividendRefund;
    CString eligibleRdtohBalance;
    CString eligibleRdtohDividendRefund;
    CString gripBalance;
    CString eligibleDividendsPaid;
    CString excessiveEligibleDividendDesignation;
    CString nonCapitalLossBalance;
    int capitalGainLossCount = 0;
    TDDCapitalGainLossItem *capitalGainLossItems[kMaxCapitalGainLoss] = {};
    CString capitalDividendAccount[kCapitalDividendTexts];

    // Account balances part.
    int accountBalanceCount = 0;
    TDDAccountBalanceItem *accountBalanceItems[kMaxAccountBalances] = {};

    // BN data part.
    TDDAddress businessAddress;
    TDDAddress mailingAddress;
    TDDAddress bookAddress;
    int electronicAddressCount = 0;
    TDDElectronicAddress electronicAddresses[kMaxElectronicAddresses];

    int slipCount = 0;
    TaxSlip *slips[kMaxSlips] = {};

    const QString dataFolder;

private:
    void clearCapitalGainLoss();
    void clearAccountBalances();
    QString pageHead(const CString &businessNumber, const CString &updateTime) const;
    // Builds the path of a stored file; false when the name would leave the folder.
    bool storedFilePath(const QString &fileName, QString &path) const;
    int savePart(QSqlDatabase *db, int dataType, const CString &businessNumber, int taxpayerId,
                 const QString &partXml, const QString &namespaces);
};

// The NOA part gets the reply's namespace declarations on its own start tag
// and is turned into a page by the maker's conversion service.
int convertNOAWithNamespaces(const QString &noaXml, const QString &namespaces, const QString &htmlPath);
int convertNOAToHtml(const QString &htmlPath, const QByteArray &noaXml);

#endif
