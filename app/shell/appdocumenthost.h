#ifndef APPDOCUMENTHOST_H
#define APPDOCUMENTHOST_H

class TabWndApp;

// Gives the return documents the program's settings and its wait cursor.
// The settings are read at each use, so later changes reach the documents.
void installDocumentHost(TabWndApp &app);

#endif
