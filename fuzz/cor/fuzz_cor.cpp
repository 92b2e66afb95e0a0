// Feeds arbitrary bytes to the .cor parser, whole and cut into pieces, and
// checks that both give the same blocks and that every kept field is sound.
#include "filing/corfilereader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// abort() makes libFuzzer report the input as a crash and keep it.
void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_cor: %s\n", what);
    std::abort();
}

// Flattens the blocks to text so that two results can be compared as strings, checking each field
// on the way. Field 100 with value 5 gives "100=5" as a plain field and "100[2]=5" as a looped
// field in row 2.
std::string describe(const T2FileInfoStruct &info)
{
    std::string out;
    for (const FormInfoStruct *form : info.forms) {
        out += std::to_string(form->formCode) + '/' + std::to_string(form->occurrence) + '\n';
        for (const auto &plain : form->plainFields) {
            const FieldInfoStruct *f = plain.second;
            // A plain field must repeat its map key as its number, sit in row 0 and have a value;
            // numbers are limited to four characters.
            if (!f || f->value.empty() || f->number != plain.first || f->row != 0 || f->number.size() > 4)
                fail("unsound plain field");
            out += f->number + '=' + f->value + '\n';
        }
        for (const auto &group : form->loopedFields) {
            if (group.second.empty())
                fail("empty row group");
            for (const FieldInfoStruct *f : group.second) {
                if (!f || f->value.empty() || f->number != group.first || f->number.size() > 4)
                    fail("unsound looped field");
                (void)f->getFieldNumber();
                out += f->number + '[' + std::to_string(f->row) + "]=" + f->value + '\n';
            }
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);

    T2FileInfoStruct whole;
    CorFileParser wholeParser(whole);
    wholeParser.feed(bytes, size);
    wholeParser.finish();

    // Pieces of lengths taken from the input itself, so they vary per run.
    T2FileInfoStruct pieces;
    CorFileParser piecesParser(pieces);
    size_t at = 0;
    while (at < size) {
        // Lengths run from 1 to 7, so the loop advances even on a zero byte. A byte of 9 gives 1 +
        // 9 % 7 = 3; with two bytes left, n is cut to 2.
        const size_t len = 1 + (data[at] % 7);
        const size_t n = len < size - at ? len : size - at;
        piecesParser.feed(bytes + at, n);
        at += n;
    }
    piecesParser.finish();

    if (describe(whole) != describe(pieces))
        fail("the result depends on where the input is cut");
    // Tested separately because describe() does not include currentForm in its text.
    if (!whole.forms.empty() && whole.currentForm != whole.forms.back())
        fail("field lines do not go to the last block");
    return 0;
}
