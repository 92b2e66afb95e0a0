#ifndef EVENTS_H
#define EVENTS_H

#include "formbase_global.h"

#include <QEvent>

// Event numbers shared by pages, line edits and the return window; all lie
// above QEvent::User.
enum {
    EVENTID_T1013_SYNC = 1013,
    EVENTID_NEED_WORKSHEET = 1234,
    EVENTID_FORWARD_EDIT = 1235,
    EVENTID_T183_REQUEST_ESIGN = 1831,
    EVENTID_T183_ESIGN_TIME = 1832,
    EVENTID_RC59E_SYNC = 5901
};

// A Qt event of a fixed type carrying one integer. Handlers compare type()
// first and then cast; the subclasses exist so that a cast can tell a real
// worksheet request from an id event that merely shares its number.
class FORMBASE_EXPORT MyEvent : public QEvent
{
public:
    MyEvent(int type, int value);
    ~MyEvent() override;

    int value() const { return m_value; }

    int m_value;
};

// Posted by a launcher line edit to its page; value = the edit's attribute id.
class FORMBASE_EXPORT EventNeedWorksheet : public MyEvent
{
public:
    explicit EventNeedWorksheet(int attributeId);
    ~EventNeedWorksheet() override;
};

// Posted by a page to the return window; value = the target form type.
class FORMBASE_EXPORT EventForwardEdit : public MyEvent
{
public:
    explicit EventForwardEdit(int formType);
    ~EventForwardEdit() override;
};

// A service request to the return window by number; value 0.
class FORMBASE_EXPORT EventByEventID : public MyEvent
{
public:
    explicit EventByEventID(int id);
    ~EventByEventID() override;
};

class FORMBASE_EXPORT EventT1013Sync : public MyEvent
{
public:
    EventT1013Sync();
    ~EventT1013Sync() override;
};

class FORMBASE_EXPORT EventRC59ESync : public MyEvent
{
public:
    EventRC59ESync();
    ~EventRC59ESync() override;
};

#endif
