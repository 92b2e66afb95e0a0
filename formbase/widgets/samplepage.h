#ifndef SAMPLEPAGE_H
#define SAMPLEPAGE_H

#include "formbase_global.h"

#include <QWidget>

namespace Ui {
class Test_tab1;
}

// A try-out page for the page widgets and style sheets in a Designer
// layout; the program itself never creates it.
class FORMBASE_EXPORT Test_tab1 : public QWidget
{
    Q_OBJECT
public:
    explicit Test_tab1(QWidget *parent = nullptr);
    ~Test_tab1() override;

private:
    Ui::Test_tab1 *ui;
};

#endif
