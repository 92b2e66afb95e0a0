/*
 * Builds the main window and runs its page stack, which holds the welcome page and the return
 * windows. Opening a file passes a duplicate check and a limit check, loads the document and hands
 * it to a new page; closing asks the page first and then takes it off the stack. The page on show
 * decides which return a command acts on. openReturnCount must match the return pages, so pages
 * are added in addReturnView and removed in removeReturnWindow. A change of page is followed by
 * updateWindowTitle, which also refreshes the result panel and the enabled actions.
 */
#include "windows/mainwindow.h"
#include "ui_mainwindow.h"

#include "document/individualtaxdata.h"
#include "print/printfilegenerators.h"
#include "shell/msgboxes.h"
#include "shell/tabwndapp.h"
#include "widgets/msgdialogs.h"
#include "windows/actionshowreturn.h"
#include "windows/buildinfo.h"
#include "windows/filedialogseam.h"
#include "windows/form_return.h"
#include "windows/viewintroduction.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

const int kDefaultFontSize = 12;
const int kMinFontSize = 6;
const int kMaxFontSize = 20;
const int kFontStep = 2;
const int kDelayedShowUpMs = 50;

// Kinds of addContextAction.
enum { MENU_FORMS_GROUP = 10, MENU_FORM = 11, MENU_NOTES_GROUP = 20, MENU_NOTE = 21 };

// Without an application object this is false, so the test title and the print files action stay
// off.
bool testMode(const TabWndApp *app)
{
    return app && app->config.MODEDEBUG;
}

} // namespace

MainWindow *CreateMainWindow(QWidget *parent)
{
    // QPointer turns null when the window is destroyed, so a call after that makes a new window
    // instead of returning a dangling pointer. While the window lives, the parent of a later call
    // is ignored.
    static QPointer<MainWindow> window;
    if (!window)
        window = new MainWindow(GetTabWndApp(), parent);
    return window;
}

void MainWindow::connectCommands()
{
    // The actions whose command names Qt does not connect by itself.
    const struct {
        QAction *action;
        void (MainWindow::*command)();
    } commands[] = {
        {ui->actionOpen_File, &MainWindow::actionOpenReturn},
        {ui->actionSave_Return, &MainWindow::actionSaveReturn},
        {ui->actionClose_Return, &MainWindow::actionCloseReturn},
        {ui->actionQuit, &MainWindow::actionQuit},
        {ui->actionWelcome, &MainWindow::actionShowWelcome},
        {ui->actionRemove_Selected_Form_Schedule, &MainWindow::actionRemoveSelected},
        {ui->actionNew, &MainWindow::actionNewReturn},
        {ui->actionFind_Return_Files, &MainWindow::on_actionFindReturnFiles},
        {ui->actionValidate_Return, &MainWindow::on_actionValidateReturn},
        {ui->actionT2Cor, &MainWindow::on_actionT2Cor},
        {ui->actionFiling_T1135, &MainWindow::on_actionFilingT1135},
        {ui->actionSend_T183Corp_for_E_Signature, &MainWindow::on_actionSendT183CorpESignature},
        {ui->actionAttachDoc, &MainWindow::on_actionAttachDoc},
        {ui->actionSend_Return_File_to_Quorvin, &MainWindow::onSendReturnFile},
        {ui->actionBuy_sigvault_points, &MainWindow::onBuySigvaultPoints},
        {ui->actionGet_Web_Access_Code_WAC, &MainWindow::on_actionGetWAC},
        {ui->actionHow_to_Prepare_T2_Return, &MainWindow::on_actionHowToDoT2Return},
    };
    for (const auto &entry : commands) {
        // The member pointer is copied because the lambda outlives the local table; a reference to
        // the entry would dangle after this method returns.
        const auto command = entry.command;
        connect(entry.action, &QAction::triggered, this, [this, command] { (this->*command)(); });
    }
}

MainWindow::MainWindow(TabWndApp *app_, QWidget *parent)
    : QMainWindow(parent)
    , app(app_)
    , ui(new Ui::MainWindow)
{
    // Creates the actions, the stack and the tool bar that the steps below use, so it has to come
    // first.
    ui->setupUi(this);
    setUpToolBar();

    connectCommands();

    if (testMode(app)) {
        generatePrintFilesAction = ui->menuHelp->addAction(tr("Generate Print Files"));
        connect(generatePrintFilesAction, &QAction::triggered, this, &MainWindow::actionGeneratePrintFiles);
    }

    welcomePage = new ViewIntroduction(app, this, ui->stackedWidget);
    ui->stackedWidget->addWidget(welcomePage);
    ui->stackedWidget->setCurrentWidget(welcomePage);

    // Has to run before updateWindowTitle at the end, which writes to resultPanel.
    setUpStatusBar();

    bool isNumber = false;
    const int stored = app ? app->config.FontSize.m_str.trimmed().toInt(&isNumber, 10) : 0;
    // A stored size that is no number or lies outside 6 to 20 is replaced by the default, not
    // clamped: "14" gives 14, while "30" gives 12 and not 20.
    fontSize = isNumber && stored >= kMinFontSize && stored <= kMaxFontSize ? stored : kDefaultFontSize;

    updateWindowTitle();
}

MainWindow::~MainWindow()
{
    ui->stackedWidget->close();
    // Deleting the page also takes it out of its parent's child list, so the stack does not delete
    // it a second time. Deleting ui frees only the struct of pointers; the widgets go with their
    // parents.
    delete welcomePage;
    delete ui;
}

void MainWindow::setUpToolBar()
{
    ui->toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The table gives the order of the buttons, and a row of nulls stands for a separator.
    // QT_TR_NOOP only marks a text for translation, so the lookup is done by tr() in the loop
    // below.
    const struct {
        QAction *action;
        const char *icon;
        const char *text;
    } tools[] = {
        {ui->actionNew, "icon_blank.ico", QT_TR_NOOP("&New")},
        {ui->actionOpen_File, "icon_book.ico", QT_TR_NOOP("&Open")},
        {ui->actionImport_Last_Year_s_Return, "import_120157.ico", QT_TR_NOOP("&Import LastY")},
        {ui->actionImport_from_cor_File, "import_cor.png", QT_TR_NOOP("&Import .cor")},
        {ui->actionFind_Return_Files, "icon_find.png", QT_TR_NOOP("&Find Return")},
        {ui->actionSave_Return, "icon_disk.ico", QT_TR_NOOP("&Save")},
        {ui->actionClose_Return, "icon_close.ico", QT_TR_NOOP("&Close")},
        {ui->actionMaximize_View, "icon_view.ico", QT_TR_NOOP("&Toggle")},
        {nullptr, nullptr, nullptr},
        {ui->actionAdd_a_Tax_Form, "icon_table.ico", QT_TR_NOOP("+&Form")},
        {ui->actionValidate_Return, "icon_validate.ico", QT_TR_NOOP("&Validate")},
        {ui->actionT2Cor, "icon_atom.ico", QT_TR_NOOP("T2 &Internet")},
        {ui->actionGenerate_Print_pdf_Files, "icon_printer.ico", QT_TR_NOOP("&Print")},
        {nullptr, nullptr, nullptr},
        {ui->actionPreference, "icon_setting.ico", QT_TR_NOOP("&Preference")},
        {ui->actionAbout_Quorvin, "info.png", QT_TR_NOOP("&About")},
    };
    for (const auto &tool : tools) {
        if (!tool.action) {
            ui->toolBar->addSeparator();
            continue;
        }
        tool.action->setIcon(QIcon(QStringLiteral(":/images/images/") + QLatin1String(tool.icon)));
        // Sets the button's text only; the menu goes on showing the action's own text.
        tool.action->setIconText(tr(tool.text));
        ui->toolBar->addAction(tool.action);
    }
}

void MainWindow::setUpStatusBar()
{
    // The panels are permanent widgets, so a passing showMessage text does not cover them. Their
    // stretch factors of 1, 1 and 2 give the result panel about half of the shared width.
    auto panel = [this](int stretch) {
        auto *label = new QLabel(this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar()->addPermanentWidget(label, stretch);
        return label;
    };
    leftPanel = panel(1);
    savePanel = panel(1);
    resultPanel = panel(2);
}

// ------------------------------------------------------------- returns

Form_Return *MainWindow::currentReturnWindow() const
{
    // The cast gives null for the welcome page, and callers take that as no return being shown,
    // even if returns are open behind it.
    return qobject_cast<Form_Return *>(ui->stackedWidget->currentWidget());
}

QList<Form_Return *> MainWindow::returnWindows() const
{
    QList<Form_Return *> windows;
    for (int i = 0; i < ui->stackedWidget->count(); ++i)
        if (auto *window = qobject_cast<Form_Return *>(ui->stackedWidget->widget(i)))
            windows.append(window);
    return windows;
}

// Commands call this before they put up a dialog, so that the user does not choose a file or fill
// in a wizard in vain. addReturnView does not check the limit itself.
bool MainWindow::canOpenMoreReturns()
{
    if (openReturnCount < kMaxOpenReturns)
        return true;
    AppMsgInformation(tr("Maximum number of returns are opened already. Please click 'Close' button on top to close "
                         "a return first!"),
                      this);
    return false;
}

Form_Return *MainWindow::openWindowOf(const QString &path) const
{
    // Canonical paths resolve links and relative parts, so two spellings of one file match. The
    // result is empty for a file that does not exist; without the test below, two missing files
    // would count as the same one.
    const QString wanted = QFileInfo(path).canonicalFilePath();
    if (wanted.isEmpty())
        return nullptr;
    for (Form_Return *window : returnWindows()) {
        // A return that has no file yet cannot match a path.
        if (!window->hasReturnFile())
            continue;
        QString open;
        window->getReturnFilePath(open);
        if (QFileInfo(open).canonicalFilePath() == wanted)
            return window;
    }
    return nullptr;
}

// The duplicate check comes before the limit check, so a file that is already open is brought to
// the front even when no further return may be opened.
void MainWindow::openReturnFile(const QString &path)
{
    // A second window on the same file would let one save undo the other's.
    if (Form_Return *open = openWindowOf(path)) {
        ui->stackedWidget->setCurrentWidget(open);
        updateWindowTitle();
        AppMsgInformation(tr("This return file is open already."), this);
        return;
    }
    if (!canOpenMoreReturns())
        return;
    int error = 0;
    IndividualTaxData *doc = OpenReturnFile(path, &error);
    // The error code counts even when a document came back. Such a document has no window to own
    // it and is freed here; deleting null does nothing.
    if (!doc || error != IndividualTaxData::LOAD_OK) {
        delete doc;
        // The reader has told the user about a file that is no return.
        if (error != IndividualTaxData::LOAD_NOT_A_RETURN)
            AppMsgInformation(tr("The return file cannot be opened:\n%1\n\n(error %2)")
                                  .arg(QDir::toNativeSeparators(path))
                                  .arg(error),
                              this);
        return;
    }
    const QFileInfo file(path);
    if (app)
        app->lastOpenPath = file.canonicalPath();
    addReturnView(&file, doc);
    statusBar()->showMessage(tr("File read successfully"));
}

void MainWindow::addReturnView(const QFileInfo *file, IndividualTaxData *doc)
{
    if (!doc)
        return;
    // Raised before the window is made, so the first return gets number 1. The matching decrement
    // is in removeReturnWindow.
    ++openReturnCount;
    // Showing the window links the prior-year statements, creating them when
    // missing; linked before the calculation, they are part of the return as
    // opened and not taken for a change.
    doc->linkPriorYearGIFI();
    // Runs before the window is made, so that updateWindowTitle below reads a calculated result.
    doc->Calculate(nullptr);
    auto *window = new Form_Return(file, doc, this, ui->stackedWidget, openReturnCount, fontSize);
    ui->stackedWidget->addWidget(window);
    ui->stackedWidget->setCurrentWidget(window);
    ui->menuWindows->addAction(window->getShowAction());
    connect(window->getShowAction(), &QAction::triggered, this, &MainWindow::actionShowReturn);
    updateWindowTitle();
}

// Callers must have had a yes from queryClose, since nothing is asked or saved here. The page
// leaves the stack before the title is updated, or currentReturnWindow could still find it.
void MainWindow::removeReturnWindow(Form_Return *window)
{
    ui->stackedWidget->removeWidget(window);
    ui->menuWindows->removeAction(window->getShowAction());
    window->getShowAction()->deleteLater();
    // removeWidget does not delete the page. Deletion waits for the event loop, so the window
    // stays valid for code still running on it.
    window->deleteLater();
    --openReturnCount;
    updateWindowTitle();
}

void MainWindow::actionOpenReturn()
{
    if (!canOpenMoreReturns())
        return;
    // The dialog starts in the folder of the last opened return, or in the configured return
    // folder if there is none yet.
    QString start = app ? app->lastOpenPath.m_str : QString();
    if (start.isEmpty() && app)
        start = app->config.RetPath.m_str;
    const QString path = askOpenFileName(this, tr("Open Return File"), start,
                                           tr("*.t26 Return files (*.t26);;All files (*.*)"));
    if (!path.isEmpty())
        openReturnFile(path);
}

void MainWindow::actionSaveReturn()
{
    Form_Return *window = currentReturnWindow();
    if (openReturnCount < 1 || !window)
        return;
    // Stays false if a step throws or saveReturnFile reports failure, so the panel says "File
    // saved" only after a save that succeeded. Catching here also keeps exceptions out of Qt's
    // event loop.
    bool saved = false;
    try {
        // The order matters: entries on the pages go into the document, the document is
        // calculated, and only then is it written. Saving earlier would write old figures.
        window->putdatatodoc();
        window->document()->Calculate(nullptr);
        CString path;
        saved = window->saveReturnFile(path);
    } catch (...) {
        AppMsgInformation(tr("The return could not be saved."), this);
    }
    savePanel->setText(saved ? tr("File saved") : tr("File not saved"));
    updateWindowTitle();
}

void MainWindow::actionCloseReturn()
{
    Form_Return *window = currentReturnWindow();
    if (openReturnCount < 1 || !window)
        return;
    CString path;
    // A refusal leaves the window, its menu entry and the count as they were.
    if (window->queryClose(path))
        removeReturnWindow(window);
}

bool MainWindow::closeAllReturns()
{
    // The loop runs over a list made beforehand, so taking pages off the stack does not disturb
    // it. If the user refuses the second return, the first is already closed and stays so.
    for (Form_Return *window : returnWindows()) {
        // The user sees the return asked about.
        if (window != currentReturnWindow() && (!window->hasReturnFile() || window->isModified())) {
            ui->stackedWidget->setCurrentWidget(window);
            updateWindowTitle();
        }
        CString path;
        if (!window->queryClose(path))
            return false;
        removeReturnWindow(window);
    }
    return true;
}

void MainWindow::actionShowWelcome()
{
    ui->stackedWidget->setCurrentWidget(welcomePage);
    updateWindowTitle();
}

void MainWindow::actionShowReturn()
{
    // sender() is set only while a signal is being delivered, so a direct call of this slot does
    // nothing.
    auto *action = qobject_cast<ActionShowReturn *>(sender());
    if (!action || !action->returnWindow())
        return;
    ui->stackedWidget->setCurrentWidget(action->returnWindow());
    updateWindowTitle();
}

void MainWindow::actionQuit()
{
    // Quitting asks about unsaved returns exactly as closing the window does.
    if (closeAllReturns())
        QCoreApplication::quit();
}

void MainWindow::updateWindowTitle()
{
    QString base = productTitle();
    if (testMode(app))
        base += QStringLiteral(" - Testing");
    Form_Return *window = currentReturnWindow();
    // The title names the shown return's file, or the build date on the welcome page, where the
    // result panel is emptied so that no figures of a hidden return remain.
    if (window) {
        setWindowTitle(QStringLiteral("%1 - %2").arg(base, window->getDisplayFileName()));
        CString result;
        window->getResultText(result);
        resultPanel->setText(result.m_str);
    } else {
        setWindowTitle(QStringLiteral("%1 - %2").arg(base, buildDateText()));
        resultPanel->clear();
    }
    // These actions follow the page on show, not the number of open returns: going to the welcome
    // page disables them. A new command that needs a return belongs in this list.
    const QAction *needReturn[] = {
        ui->actionSave_Return,          ui->actionClose_Return,
        ui->actionAdd_a_Tax_Form,       ui->actionArrange_Order_of_Tax_Forms,
        ui->actionValidate_Return,      ui->actionGenerate_Print_pdf_Files,
        ui->actionSend_T183Corp_for_E_Signature, ui->actionT2Cor,
        ui->actionAttachDoc,            ui->actionFiling_T1135,
        ui->actionAlberta_AT1_NetFile,  ui->actionAlberta_AT1_RSI_Print,
        ui->actionSend_Return_File_to_Quorvin,
    };
    for (QAction *action : findChildren<QAction *>()) {
        // The name test leaves out actions without such an object name, among them the print files
        // action added in the constructor. The entries that switch to a return must stay usable,
        // so they are skipped too.
        if (!action->objectName().startsWith(QLatin1String("action")) || qobject_cast<ActionShowReturn *>(action))
            continue;
        const bool needsReturn =
            std::find(std::begin(needReturn), std::end(needReturn), action) != std::end(needReturn);
        action->setEnabled(!needsReturn || window != nullptr);
    }
}

void MainWindow::setResultText(const QString &text)
{
    resultPanel->setText(text);
}

// The menu gets the window's own actions, so an entry is enabled or disabled together with its
// main menu counterpart. Forms and notes share one remove action, and an unknown kind adds
// nothing.
void MainWindow::addContextAction(int kind, QWidget *menu)
{
    if (!menu)
        return;
    switch (kind) {
    case MENU_FORMS_GROUP:
        menu->addAction(ui->actionAdd_a_Tax_Form);
        break;
    case MENU_FORM:
    case MENU_NOTE:
        menu->addAction(ui->actionRemove_Selected_Form_Schedule);
        break;
    case MENU_NOTES_GROUP:
        menu->addAction(ui->actionAdd_a_Tax_Note);
        break;
    default:
        break;
    }
}

// ------------------------------------------------------------------- view

void MainWindow::changeFontSize(int step)
{
    // Steps past a limit stop at it: 20 + 2 gives 20, and a stored 7 stepped down gives 6. Only
    // the shown return changes at once; a return opened later takes the new size from
    // addReturnView.
    fontSize = qBound(kMinFontSize, fontSize + step, kMaxFontSize);
    if (app)
        app->config.FontSize = QStringLiteral("%1").arg(fontSize);
    if (Form_Return *window = currentReturnWindow())
        window->setPageFontSize(fontSize);
}

void MainWindow::on_actionLarge_triggered()
{
    changeFontSize(kFontStep);
}

void MainWindow::on_actionSmall_triggered()
{
    changeFontSize(-kFontStep);
}

void MainWindow::on_actionMaximize_View_triggered()
{
    Form_Return *window = currentReturnWindow();
    if (openReturnCount < 1 || !window)
        return;
    const bool paneShown = window->toggleTreePane();
    // The text names what the next click will do. The tool bar button keeps the icon text given in
    // setUpToolBar.
    ui->actionMaximize_View->setText(paneShown ? tr("Maximize View") : tr("Restore View"));
}

// --------------------------------------------------- the shown return

void MainWindow::on_actionAdd_Sch101_Opening_Balance_triggered()
{
    if (Form_Return *window = currentReturnWindow())
        window->addGIFISchedule(GIFI_BALANCE101);
}

void MainWindow::on_actionAdd_Sch125_Non_Farming_Income_triggered()
{
    if (Form_Return *window = currentReturnWindow())
        window->addGIFISchedule(GIFI_NONFARM_INCOME);
}

void MainWindow::on_actionAdd_Sch125_Farming_Income_triggered()
{
    if (Form_Return *window = currentReturnWindow())
        window->addGIFISchedule(GIFI_FARM_INCOME);
}

void MainWindow::on_actionAdd_a_Tax_Note_triggered()
{
    if (Form_Return *window = currentReturnWindow())
        window->addTaxNote();
}

void MainWindow::on_actionAdd_a_Tax_Form_triggered()
{
    if (Form_Return *window = currentReturnWindow())
        window->addTaxForm();
}

void MainWindow::on_actionArrange_Order_of_Tax_Forms_triggered()
{
    if (Form_Return *window = currentReturnWindow())
        window->arrangeFormOrder();
}

void MainWindow::actionRemoveSelected()
{
    if (Form_Return *window = currentReturnWindow())
        window->removeSelectedItem();
}

void MainWindow::actionGeneratePrintFiles()
{
    GeneratePrintFiles(AppMsgQuestion(tr("Creat test data file?"), this));
}

void MainWindow::delayedShowUp()
{
    if (app)
        app->checkForUpdate();
}

// ----------------------------------------------------------------- events

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The start-up steps run once, not at every show.
    if (delayedShowUpDone)
        return;
    delayedShowUpDone = true;
    // The timer lets this event finish first, so the update check runs from the event loop. With
    // this window as its context, it does not fire once the window is gone.
    QTimer::singleShot(kDelayedShowUpMs, this, &MainWindow::delayedShowUp);
}

// Ignoring the event keeps the window open when the user refuses to close a return; returns closed
// before that stay closed.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (closeAllReturns())
        event->accept();
    else
        event->ignore();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
}
