#ifndef BUILDINFO_H
#define BUILDINFO_H

#include <QString>

// "Build date: Nov 28 2026 17:11:48": when this program was built.
QString buildDateText();

// The release's build tag ("20261030"), which the maker's web server
// answers the update check with once a later build is out.
QString buildTag();

#endif
