/*
 * Handles the help commands: version and update messages, web pages opened in the user's browser,
 * and the upload of a return file to the support team. The page commands build a QUrl, either on a
 * fixed https host or through makerServerUrl(), and pass it to openWebPage(). The upload takes the
 * shown return window, asks for an e-mail address and message, then posts the file on disk
 * together with a few text fields. Its outcome is reported in a message box in either case.
 */
#include "windows/mainwindow.h"

#include "net/webclient.h"
#include "shell/msgboxes.h"
#include "shell/tabwndapp.h"
#include "shell/waitcursor.h"
#include "shell/webinfoutil.h"
#include "widgets/msgdialogs.h"
#include "widgets/supportuploaddialog.h"
#include "windows/buildinfo.h"
#include "windows/form_return.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

const char kFaqHost[] = "faq.quorvin.ca";
const char kSigvaultProductionHost[] = "app.sigvault.ca";
const char kDownloadPagePath[] = "/t2index2026_2.html";
const char kWebAccessCodePagePath[] = "/phpproj/t2wac";
const char kBuyPointsPath[] = "/buypoints";

// Fills the URL part by part, so QUrl does the quoting of path and query. The path must begin with
// a slash, because a host is set.
QUrl httpsUrl(const char *host, const char *path, const QUrlQuery &query = QUrlQuery())
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QString::fromLatin1(host));
    url.setPath(QString::fromLatin1(path));
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

// The user's browser shows the page; whether it could is not examined.
void openWebPage(const QUrl &url)
{
    // An empty URL does nothing here, so callers may pass on the result of makerServerUrl()
    // without testing it.
    if (url.isValid() && !url.isEmpty())
        QDesktopServices::openUrl(url);
}

// The name the support team receives: when it was sent, then the file's
// own name, with nothing that could end the part's header quoting.
QString uploadName(const QString &path)
{
    // Matches a double quote, a backslash, the control characters and DEL. A file my"file.dat sent
    // on 5 March at 14:07 local time becomes 03051407-my_file.dat.
    static const QRegularExpression unsafe(QStringLiteral("[\"\\\\\\x00-\\x1f\\x7f]"));
    QString name = QFileInfo(path).fileName();
    name.replace(unsafe, QStringLiteral("_"));
    return QDateTime::currentDateTime().toString(QStringLiteral("MMddHHmm-")) + name;
}

} // namespace

void MainWindow::on_actionAbout_Quorvin_triggered()
{
    DlgMsgWithLink dialog(tr("About %1").arg(productTitle()), this);
    dialog.setMsg1(QStringLiteral("%1 - r%2.\n").arg(buildDateText(), buildTag()));
    dialog.exec();
}

void MainWindow::on_actionUpdate_Quorvin_triggered()
{
    DlgMsgWithLink dialog(tr("Update ") + productTitle(), this);
    dialog.setMsg1(tr("Today's anti-virus software favours updating a program by installing it again. A new "
                      "installation picks up your existing return files."));
    dialog.setMsg2(tr("You can download %1 from the following link").arg(productTitle()));
    const QUrl page = makerServerUrl(QString::fromLatin1(kDownloadPagePath));
    // Without a server address the dialog still opens with both texts, just without a link.
    if (!page.isEmpty())
        dialog.setLink(page.toString());
    dialog.exec();
}

void MainWindow::on_actionHowToDoT2Return()
{
    // The items keep the order in which they are added:
    // action=search&searchcategory=2&search=step.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("action"), QStringLiteral("search"));
    query.addQueryItem(QStringLiteral("searchcategory"), QStringLiteral("2"));
    query.addQueryItem(QStringLiteral("search"), QStringLiteral("step"));
    openWebPage(httpsUrl(kFaqHost, "/", query));
}

void MainWindow::on_actionGetWAC()
{
    openWebPage(makerServerUrl(QString::fromLatin1(kWebAccessCodePagePath)));
}

void MainWindow::onBuySigvaultPoints()
{
    openWebPage(httpsUrl(kSigvaultProductionHost, kBuyPointsPath));
}

void MainWindow::onSendReturnFile()
{
    Form_Return *window = currentReturnWindow();
    if (openReturnCount < 1 || !window)
        return;
    // The upload reads from disk, so a return that has no file yet has nothing to send.
    if (!window->hasReturnFile()) {
        AppMsgInformation(tr("Please save return to a file first."), this);
        return;
    }
    // Held in a named variable because the dialog is given a raw pointer into it; a temporary
    // would be gone after that statement.
    const QByteArray title = productTitle().toUtf8();
    DlgSendFileForHelp dialog(title.constData(), this);
    dialog.setWindowTitle(tr("Send Return File for Help"));
    // Cancelling, or accepting with no e-mail address, ends the command without a message and
    // before anything is sent.
    if (runMsgDialog(&dialog, QMessageBox::NoIcon, dialog.windowTitle(), QMessageBox::Ok | QMessageBox::Cancel)
            != QDialog::Accepted
        || dialog.m_strEmail.isEmpty())
        return;

    // The file as it lies on disk: changes not yet saved are not part of it.
    QString path;
    window->getReturnFilePath(path);
    // With no application object the address stays empty, which leads to the "NOT sent" message
    // below.
    const QByteArray address = app ? app->config.URL_SEND_RETURN_FILE.m_str.toLatin1() : QByteArray();
    const QByteArray localPath = path.toUtf8();
    const QByteArray name = uploadName(path).toUtf8();
    // The client receives raw pointers, so the byte arrays above are named locals that live until
    // the function ends.
    QWebClient client(address.constData(), localPath.constData(), name.constData(), "file");
    // The two-argument arg() fills both places in one pass, so a "%1" typed into the user's
    // message stays as typed.
    const struct {
        const char *field;
        QString value;
    } fields[] = {
        {"email", dialog.m_strEmail},
        {"msg", QStringLiteral("%1\n%2").arg(productTitle(), dialog.m_strMessage)},
        {"path", path},
        {"uploaded", productTitle()},
    };
    for (const auto &f : fields)
        client.addQueryItem(f.field, f.value.toUtf8().constData());

    bool sent = false;
    {
        // The inner block ends the wait cursor's scope before either message box opens.
        WaitCursorScope wait;
        QString reply;
        // An empty address short-circuits the test, so no post is attempted and sent stays false.
        sent = !address.isEmpty() && client.post(reply, nullptr, nullptr);
    }
    if (sent)
        AppMsgInformation(tr("file is sent successfully, we will contact you at ") + dialog.m_strEmail, this);
    else
        AppMsgInformation(tr("file is NOT sent, please contact us for solution."), this);
}
