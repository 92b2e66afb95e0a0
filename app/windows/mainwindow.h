#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QList>
#include <QMainWindow>

class Form_Return;
class IndividualTaxData;
class QAction;
class QFileInfo;
class QLabel;
class TabWndApp;
class ViewIntroduction;

namespace Ui {
class MainWindow;
}

// The program's one top-level window: menus, tool bar, status bar and the
// page stack of the welcome page and the open return windows (two at most).
// Commands that need a return act on the return window the stack shows.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow(TabWndApp *app, QWidget *parent);
    ~MainWindow() override;

    static const int kMaxOpenReturns = 2;

    // False, after telling the user, when no further return may be opened.
    bool canOpenMoreReturns();
    void openReturnFile(const QString &path);
    // Calculates the document and shows it in a new return window, which
    // takes it. file: null for a return without a file yet.
    void addReturnView(const QFileInfo *file, IndividualTaxData *doc);
    // Reads an internet-filing file and shows it as a new return.
    enum { IMPORT_SHOWN = 0, IMPORT_UNPARSABLE = 111, IMPORT_CANCELLED = 120 };
    int importCorFile(const QString &path);
    void updateWindowTitle();
    void setResultText(const QString &text);
    // Adds one of the window's actions to a context menu of a navigation tree.
    void addContextAction(int kind, QWidget *menu);

    // The return window the stack shows, or null.
    Form_Return *currentReturnWindow() const;
    // The open return windows, in the order they were opened.
    QList<Form_Return *> returnWindows() const;
    int getOpenReturnCount() const { return openReturnCount; }
    int getFontSize() const { return fontSize; }
    QLabel *getSavePanel() const { return savePanel; }
    QLabel *getResultPanel() const { return resultPanel; }
    // Asks about every return with unsaved data and closes the returns;
    // false, with the refused return shown, when the user keeps one open.
    bool closeAllReturns();

    // Before the filing and print commands: the folder of their files
    // (RetPdfPath) exists, or the user has been told it cannot be made.
    bool ensureWorkingFolder(QWidget *msgParent);
    // The shown return window for an output command, once the working
    // folder is there; null when no return is shown or the folder is not.
    Form_Return *shownWindowForOutput(QWidget *msgParent);

    // Reads a return file of a previous year and shows it rolled over into
    // a new return, after the user chose what to keep.
    void importLastYearReturn(const QString &path);

public slots:
    void actionOpenReturn();
    void actionSaveReturn();
    void actionCloseReturn();
    void actionShowWelcome();
    void actionShowReturn();
    void actionQuit();
    void delayedShowUp();
    void on_actionLarge_triggered();
    void on_actionSmall_triggered();
    void on_actionMaximize_View_triggered();
    void on_actionAdd_Sch101_Opening_Balance_triggered();
    void on_actionAdd_Sch125_Non_Farming_Income_triggered();
    void on_actionAdd_Sch125_Farming_Income_triggered();
    void on_actionAdd_a_Tax_Note_triggered();
    void on_actionAdd_a_Tax_Form_triggered();
    void on_actionArrange_Order_of_Tax_Forms_triggered();
    void actionRemoveSelected();
    void actionGeneratePrintFiles();
    void on_actionImport_from_cor_File_triggered();
    void on_actionAuto_Fill_AFR_triggered();
    void on_actionPreference_triggered();
    void on_actionAlberta_AT1_NetFile_triggered();
    void actionNewReturn();
    void on_actionImport_Last_Year_s_Return_triggered();
    void on_actionBackground_Color_triggered();
    void on_actionAbout_Quorvin_triggered();
    void on_actionUpdate_Quorvin_triggered();
    void onSendReturnFile();
    void onBuySigvaultPoints();
    void on_actionGenerate_Print_pdf_Files_triggered();
    void on_actionAlberta_AT1_RSI_Print_triggered();

public:
    // Connected by the window itself: their names are no action's.
    void on_actionSendT183CorpESignature();
    void on_actionAttachDoc();
    void on_actionValidateReturn();
    void on_actionT2Cor();
    void on_actionFilingT1135();
    void on_actionFindReturnFiles();
    void on_actionHowToDoT2Return();
    void on_actionGetWAC();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUpToolBar();
    void setUpStatusBar();
    void removeReturnWindow(Form_Return *window);
    void changeFontSize(int step);
    Form_Return *openWindowOf(const QString &path) const;
    // Connects the actions to their commands.
    void connectCommands();

    TabWndApp *app;
    Ui::MainWindow *ui;
    int fontSize = 12;
    ViewIntroduction *welcomePage = nullptr;
    int openReturnCount = 0;
    QLabel *leftPanel = nullptr;
    QLabel *savePanel = nullptr;
    QLabel *resultPanel = nullptr;
    QAction *generatePrintFilesAction = nullptr;
    bool delayedShowUpDone = false;
};

// The main window: made on the first call, the same window on later calls.
MainWindow *CreateMainWindow(QWidget *parent);

#endif
