#ifndef LINEEDITS_H
#define LINEEDITS_H

#include "formbase_global.h"

#include <QLineEdit>

class StyledDateEdit;

// Text edit bound to a field by a page. With an attribute id it becomes a
// read-only launcher: a click or key posts EventNeedWorksheet to its parent.
class FORMBASE_EXPORT StringLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    enum { MODE_PLAIN = 0, MODE_FORWARD = 1, MODE_WORKSHEET = 2 };

    explicit StringLineEdit(QWidget *parent = nullptr);

    virtual void setAttID(int attributeId);
    int attID() const { return m_nAttID; }

    void setMaxLen(int maxLen) { m_nMaxLen = maxLen; }
    // Limits typing to the bound field's length when the layout gave no
    // tighter limit, so the field never cuts what was typed.
    void setFieldMaxLength(int fieldLength);

    void postLaunchWS();
    void setForwardFormType(int formType);
    void setWorksheetType(int worksheetType);

    int mode() const { return m_nMode; }
    int target() const { return m_nTarget; }

signals:
    void focussed(bool hasFocus, StringLineEdit *edit);

protected:
    bool event(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

    int m_nMaxLen = 0;
    int m_nMode = MODE_PLAIN;
    int m_nTarget = 0;
    int m_nAttID = 0;
};

// Amount edit. Shows and reads a double with a fixed number of decimals,
// taken from s_defDecimals when built (the program sets 0: whole units).
class FORMBASE_EXPORT DoubleLineEdit : public StringLineEdit
{
    Q_OBJECT
public:
    explicit DoubleLineEdit(QWidget *parent = nullptr);

    void setAttID(int attributeId) override;

    void setDouble(double value);
    double getDouble() const;

    // Rates and factors need more than the whole units of amounts.
    void setDecimals(int decimals) { m_nDecimals = decimals; }
    int decimals() const { return m_nDecimals; }

    static int s_defDecimals;

protected:
    bool event(QEvent *e) override;

    int m_nDecimals;
};

class FORMBASE_EXPORT MyDateEdit : public StringLineEdit
{
    Q_OBJECT
public:
    MyDateEdit();
};

// Event filter the page bases install on their edits. Kinds: 1 text edits
// (an empty field gets its cursor at the start), 4 date edits (no action),
// 5 amount edits (a zero is selected so typing replaces it).
class FORMBASE_EXPORT ActionOnEvent : public QObject
{
    Q_OBJECT
public:
    enum { KIND_TEXT = 1, KIND_DATE = 4, KIND_AMOUNT = 5 };

    explicit ActionOnEvent(int kind, QObject *parent = nullptr);

    int kind() const { return m_nKind; }

    void installOn(QLineEdit *edit);
    void installOn(StyledDateEdit *edit);
    void installOn(DoubleLineEdit *edit);

    Q_INVOKABLE void resetCursor(QWidget *widget);

    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    const int m_nKind;
};

#endif
