/*
 * Builds returns that hold the paged form, stores and rereads them, and runs a real main window on
 * them under controlled settings. usePagedPlugin() has to come first, since the paged form is made
 * by the plug-in. WindowPerTest wraps a MainWindowUnderTest, whose recorder collects messages
 * until finish() hands them over for the verdict. UnwritableFolder changes permissions and the
 * process's effective user, and undoes both when it goes.
 */
#include "returnwindowfixture.h"

#include "msgrecorder.h"

#include "core/fields.h"
#include "core/mydatastream.h"
#include "document/individualtaxdata.h"
#include "document/t2allprovtaxmgr.h"
#include "forms/taxdataform.h"
#include "shell/tabwndapp.h"
#include "t2/taxdata_t2new.h"
#include "windows/mainwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cmath>
#include <limits>

#include <unistd.h>

std::unique_ptr<IndividualTaxData> newPagedReturn(double amount, const QString &corporation)
{
    std::unique_ptr<IndividualTaxData> doc(new IndividualTaxData);
    doc->InitNewReturn();
    if (auto *t2 = doc->form<TaxData_T2New>(ENUMTYPE_FORM(1)))
        t2->fld_CorpName2.m_value = corporation;
    if (CTaxData_Form *form = doc->getFormData(ENUMTYPE_FORM(kPagedForm), true))
        form->setFloatField(100, amount);
    return doc;
}

bool writePagedReturn(const QString &path, double amount, const QString &corporation)
{
    std::unique_ptr<IndividualTaxData> doc = newPagedReturn(amount, corporation);
    QFile file(path);
    // The form is checked before the file is opened, so a missing plug-in leaves no empty file
    // behind.
    if (!pagedForm(*doc) || !file.open(QIODevice::WriteOnly))
        return false;
    MyDataStream ar(&file);
    return doc->Serialize(ar) == 0 && file.error() == QFileDevice::NoError;
}

CTaxData_Form *pagedForm(IndividualTaxData &doc)
{
    return doc.getFormData(ENUMTYPE_FORM(kPagedForm), false);
}

// Gives the first float field with that number. NaN equals no number, so a missing form or field
// cannot pass for an amount of zero.
double amountOf(CTaxData_Form *form, int fieldNumber)
{
    if (form)
        for (CField *field : form->m_fields)
            if (auto *amount = dynamic_cast<CFloatField *>(field); amount && amount->m_fieldNumber == fieldNumber)
                return amount->m_value;
    return std::numeric_limits<double>::quiet_NaN();
}

double storedAmount(const QString &path)
{
    int error = 0;
    std::unique_ptr<IndividualTaxData> doc(OpenReturnFile(path, &error));
    if (!doc || error != 0)
        return std::numeric_limits<double>::quiet_NaN();
    return amountOf(pagedForm(*doc));
}

bool usePagedPlugin(const QString &folder)
{
    T2AllProvTaxMgr::setPluginFolder(folder);
    {
        // Declared before the manager, so it is still there while the manager is made and
        // destroyed.
        MsgRecorder quiet;
        T2AllProvTaxMgr loaded;
    }
    return T2AllProvTaxMgr::isPluginLoaded(PROVINCE_AB);
}

QStringList messageTexts(const MsgRecorder &recorder)
{
    QStringList out;
    for (const MsgRecorder::Entry &entry : recorder.entries)
        out << entry.text;
    return out;
}

MainWindowUnderTest::MainWindowUnderTest(const QString &returnFolder)
{
    // The settings go in before the window is constructed, so that it starts with them.
    TabWndApp *app = GetTabWndApp();
    CT2AppConfig &config = app->config;
    config.MODEDEBUG = false;
    config.BKColor = "#c1fffd";
    config.FontSize = "12";
    config.LeftPaneSize = "270";
    config.RetPath = returnFolder;
    // No web server is asked when the window appears.
    config.QuorvinWebServer.Empty();
    m_window.reset(new MainWindow(app, nullptr));
    m_window->resize(1200, 800);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qWarning("the main window was not shown");
    // Made only after the window is up, so the list starts with what the test itself causes.
    m_unexpected.reset(new MsgRecorder(QMessageBox::Cancel));
}

MainWindowUnderTest::~MainWindowUnderTest()
{
    finish();
}

QStringList MainWindowUnderTest::finish()
{
    // A second call finds no recorder and returns an empty list, so the destructor may follow an
    // explicit finish().
    if (!m_unexpected)
        return QStringList();
    // Copied before closing, so questions asked by the closing window are not counted as
    // unexpected.
    const QStringList unexpected = messageTexts(*m_unexpected);
    m_unexpected->answer = QMessageBox::No;
    // The window goes while the recorder still exists to answer its questions.
    m_window.reset();
    m_unexpected.reset();
    // Objects left to deleteLater() are destroyed now instead of during the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return unexpected;
}

MainWindow *WindowPerTest::open(const QString &returnFolder)
{
    // The new window is built before reset() drops the old one, so call close() between two calls
    // of open().
    m_fixture.reset(new MainWindowUnderTest(returnFolder));
    return m_fixture->window();
}

void WindowPerTest::close()
{
    const QStringList unexpected = m_fixture ? m_fixture->finish() : QStringList();
    // Released before the check, because QVERIFY2 returns from the function when it fails.
    m_fixture.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

UnwritableFolder::UnwritableFolder(const QString &folder)
    : m_folder(folder)
{
    // Every folder above must let the other user pass.
    for (QDir dir(folder); !dir.isRoot() && dir.cdUp();)
        if (dir.path().startsWith(QDir::tempPath()) && dir.path() != QDir::tempPath())
            QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ExeGroup);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                      | QFile::ReadOther | QFile::ExeOther);
    if (geteuid() == 0) {
        const uid_t nobody = 65534;
        // The group changes first, because without root's user id the process may no longer change
        // it.
        m_droppedRoot = setegid(nobody) == 0 && seteuid(nobody) == 0;
    }
}

UnwritableFolder::~UnwritableFolder()
{
    if (m_droppedRoot) {
        // The user id comes back first, since root's rights are needed to restore the group and
        // then the folder's permissions.
        seteuid(0);
        setegid(0);
    }
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
