package belmarra.makereport;
import java.io.*;
import java.util.Vector;

public class GIFIDataType
{
static final int CONST_GIFIData_NonFarm_Income = 1;
static final int CONST_GIFIData_Balance = 2;
static final int CONST_GIFIData_NotesCheckLists = 3;
static final int CONST_GIFIData_SummaryIncome = 4;
static final int CONST_GIFIData_Farm_Income = 5;
static final int CONST_GIFIData_Balance101 = 6;
static final int CONST_GIFIData_Balance_PriorYear = 7;
static final int CONST_GIFIData_NonFarm_Income_PriorYear = 8;
static final int CONST_GIFIData_Farm_Income_PriorYear = 9;


private InfoFileItem[] pdfFiles;

private GIFIDataType()
{
pdfFiles = new InfoFileItem[10];

pdfFiles[  0] = null;
pdfFiles[  1] = new InfoFileItem(CONST_GIFIData_NonFarm_Income, "Non-Farm Income Statement", "sch125nonfarm_2022.pdf", "sch125nonfarm_2022.xml");
pdfFiles[  2] = new InfoFileItem(CONST_GIFIData_Balance, "Balance Sheet Information", "sch100_2016.pdf", "sch100_2016.xml");
pdfFiles[  3] = new InfoFileItem(CONST_GIFIData_NotesCheckLists, "Notes Checklist", "t2sch141-23e.pdf", "gifi_s141.xml");
pdfFiles[  4] = new InfoFileItem(CONST_GIFIData_SummaryIncome, "Summary Income Statement Information", "s140.pdf", "gifi_s140.xml");
pdfFiles[  5] = new InfoFileItem(CONST_GIFIData_Farm_Income, "Farm Income Statement", "sch125farm_2022.pdf", "sch125farm_2022.xml");
pdfFiles[  6] = new InfoFileItem(CONST_GIFIData_Balance101, "Balance Sheet Information", "sch101_2016.pdf", "sch100_2016.xml");
pdfFiles[  7] = new InfoFileItem(CONST_GIFIData_Balance_PriorYear, "PriorYear", "", "");
pdfFiles[  8] = new InfoFileItem(CONST_GIFIData_NonFarm_Income_PriorYear, "PriorYear", "", "");
pdfFiles[  9] = new InfoFileItem(CONST_GIFIData_Farm_Income_PriorYear, "PriorYear", "", "");
}

static GIFIDataType s_taxformtype = new GIFIDataType();
public static InfoFileItem getFormTypeInfo(int nType)
{
for (int j=0; j<10; j++)
{
if ((s_taxformtype.pdfFiles[j]!=null) && (s_taxformtype.pdfFiles[j].nFormType == nType))
{
return s_taxformtype.pdfFiles[j];
}
}
return null;
}

}

