#ifndef WAITCURSOR_H
#define WAITCURSOR_H

// Sets the wait cursor as the application's override cursor.
void SetWaitCursor();

// Shows the wait cursor for its lifetime and restores the previous cursor on
// every way out of the scope; nested scopes stack.
class WaitCursorScope
{
public:
    WaitCursorScope();
    ~WaitCursorScope();
    WaitCursorScope(const WaitCursorScope &) = delete;
    WaitCursorScope &operator=(const WaitCursorScope &) = delete;
};

#endif
