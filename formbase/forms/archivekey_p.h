#ifndef ARCHIVEKEY_P_H
#define ARCHIVEKEY_P_H

// The key of the form records' XML blocks. The return archive stores it in
// its reserved area and reads each file with the key found there, so this
// value only has to stay 11 ASCII characters. It scrambles, it does not
// protect: anyone with the program can undo it.
namespace quorvin_internal {

constexpr char kFormArchiveKey[] = "qvFormBlk26";
static_assert(sizeof(kFormArchiveKey) == 12, "the form archive key is 11 characters");

} // namespace quorvin_internal

#endif
