#ifndef HEADLESSMESSAGES_H
#define HEADLESSMESSAGES_H

// On a platform without a screen (offscreen, minimal) no one can see or
// answer a message box, and a modal one would hold the program for ever.
// There every message goes to the standard error stream and is answered as
// if the box had been closed: OK when that is the only button, otherwise
// Cancel or No; a dialog counts as cancelled.
bool isHeadlessPlatform();
void installHeadlessMessageSink();

#endif
