/*
 * Builds a widget page from its Designer layout and frees the layout object.
 */
#include "widgets/samplepage.h"

#include "ui_samplepage.h"

Test_tab1::Test_tab1(QWidget *parent)
    : QWidget(parent, Qt::WindowFlags()), ui(new Ui::Test_tab1)
{
    ui->setupUi(this);
}

Test_tab1::~Test_tab1()
{
    delete ui;
}
