#include "widgets/events.h"

MyEvent::MyEvent(int type, int value)
    : QEvent(QEvent::Type(type)), m_value(value)
{
}

// Destructors out of line so each class keeps one vtable and type_info in
// formbase: dynamic_cast must agree between the program and the plug-ins.
MyEvent::~MyEvent() = default;
EventNeedWorksheet::~EventNeedWorksheet() = default;
EventForwardEdit::~EventForwardEdit() = default;
EventByEventID::~EventByEventID() = default;
EventT1013Sync::~EventT1013Sync() = default;
EventRC59ESync::~EventRC59ESync() = default;

EventNeedWorksheet::EventNeedWorksheet(int attributeId)
    : MyEvent(EVENTID_NEED_WORKSHEET, attributeId)
{
}

EventForwardEdit::EventForwardEdit(int formType)
    : MyEvent(EVENTID_FORWARD_EDIT, formType)
{
}

EventByEventID::EventByEventID(int id)
    : MyEvent(id, 0)
{
}

EventT1013Sync::EventT1013Sync()
    : MyEvent(EVENTID_T1013_SYNC, 0)
{
}

EventRC59ESync::EventRC59ESync()
    : MyEvent(EVENTID_RC59E_SYNC, 0)
{
}
