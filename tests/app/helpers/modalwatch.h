#ifndef MODALWATCH_H
#define MODALWATCH_H

#include <functional>

class QWidget;

// Runs action once on the first visible modal widget of the class (by its
// meta-object class name), polling from the event loop; gives up after the
// time limit.
void whenModalOfClass(const char *className, std::function<void(QWidget *)> action, int timeoutMs = 30000);

#endif
