#ifndef VIEWINTRODUCTION_H
#define VIEWINTRODUCTION_H

#include <QModelIndex>
#include <QSortFilterProxyModel>
#include <QString>
#include <QWidget>

class MainWindow;
class QPoint;
class TabWndApp;

namespace Ui {
class ViewIntroduction;
}

// The welcome page: the first page of the main window's stack, shown while
// no return is. It lists the return files opened before, for the user to
// open one again, start a new return or import a prior one.
class ViewIntroduction : public QWidget
{
    Q_OBJECT
public:
    ViewIntroduction(TabWndApp *app, MainWindow *mainWindow, QWidget *parent);
    ~ViewIntroduction() override;

    // The return file of the row the user sees first selected; empty when
    // no row is selected.
    QString selectedFilePath() const;

public slots:
    void on_edtFilter_textChanged(const QString &text);
    void on_resetFilterButton_clicked();
    void on_openButton_clicked();
    void on_tableView_doubleClicked(const QModelIndex &index);
    void on_newButton_clicked();
    void on_importButton_clicked();
    void on_prefButton_clicked();
    void on_delButton_clicked();
    void ShowContextMenu(const QPoint &pos);
    void gotoSelectedFolder();
    void copySelectedFolder();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void reload(const QString &filter);
    // The model row behind the first selected row of the table, or -1.
    int selectedModelRow() const;
    QString selectedFolder() const;
    // The first selected row of the table, in the view's order.
    QModelIndex selectedProxyRow() const;
    void openProxyRow(const QModelIndex &proxyIndex);

    Ui::ViewIntroduction *ui;
    MainWindow *mainWindow;
    TabWndApp *app;
    QSortFilterProxyModel proxy;
    bool shownOnce = false;
};

#endif
