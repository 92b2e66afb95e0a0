#ifndef STYLEDWIDGETS_H
#define STYLEDWIDGETS_H

#include "formbase_global.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>

// Program-wide style sheets of the page widgets, applied character for
// character. The line-edit template takes the hover background as %1.
FORMBASE_EXPORT extern const char g_szLineEditStyleTemplate[];
FORMBASE_EXPORT extern const char g_szDateEditStyleSheet[];
FORMBASE_EXPORT extern const char g_szUnderlineLabelStyleSheet[];
FORMBASE_EXPORT extern const char g_szCheckBoxStyleSheet[];
FORMBASE_EXPORT extern const char g_szBoldCheckBoxStyleSheet[];

// Hover backgrounds: ordinary edits, and forward or worksheet edits.
FORMBASE_EXPORT extern const char g_szEditHoverColour[];
FORMBASE_EXPORT extern const char g_szLaunchHoverColour[];

FORMBASE_EXPORT QString lineEditStyleSheet(const char *hoverColour);

// None of the styled widgets takes the mouse wheel: a wheel turned over a
// page scrolls the page and never changes a value.

// Combo box with a list-box style item-data interface; data lives in
// Qt::UserRole as an int.
class FORMBASE_EXPORT StyledComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit StyledComboBox(QWidget *parent = nullptr);

    int AddString(const char *latin1Text);
    void SetItemData(int index, int data);
    int GetItemData(int index) const;
    int GetCount() const;
    void SetCurSel(int index);
    int GetCurSel() const;
    int GetCurSelData() const;
    int SetCurSelData(int data);
    void EnableWindow(bool enable);

    // Index of the first item whose data equals the value, or -1.
    int FindItemData(int data) const;

protected:
    void wheelEvent(QWheelEvent *e) override;
};

// A date edit that shows "0000/01/01" while it holds its minimum date, which
// stands for "no date".
class FORMBASE_EXPORT StyledDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit StyledDateEdit(QWidget *parent = nullptr);

public slots:
    void setDate(const QDate &date);
    QDate nullDate() const;
    virtual void clear() override;

protected:
    void wheelEvent(QWheelEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
};

class FORMBASE_EXPORT StyledDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit StyledDateTimeEdit(QWidget *parent = nullptr);

public slots:
    void setDatetime(const QDateTime &dateTime);
    QDate nullDate() const;
    virtual void clear() override;

protected:
    void wheelEvent(QWheelEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
};

class FORMBASE_EXPORT StyledCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit StyledCheckBox(QWidget *parent = nullptr);

    // Unchecked indicators get a heavy border, for boxes whose caption is
    // missing or too long to show the state by colour alone.
    void makeBold();
};

// Shows a calculated value as text over a dotted underline.
class FORMBASE_EXPORT UnderlineLabel : public QLabel
{
    Q_OBJECT
public:
    explicit UnderlineLabel(QWidget *parent = nullptr);
};

#endif
