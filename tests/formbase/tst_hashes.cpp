/*
 * Checks SHA-256, SHA-1, Base64 and URL percent coding against fixed vectors and, over many
 * lengths, against Qt's own implementations. The helpers at the top wrap the buffer-based calls,
 * so the tests can compare whole strings and byte arrays. Where a slot has a twin ending in _data,
 * Qt Test runs it once per row of that twin, and QFETCH reads the columns by name, so names and
 * types must agree on both sides. The test class has no fields, so nothing carries over from one
 * test to the next.
 */
#include "util/hashes.h"

#include <QCryptographicHash>
#include <QtTest>
#include <vector>

namespace {

// Gives repeatable test bytes: 11, 48, 85 and so on, modulo 256. As 37 is odd, a value comes back
// only after 256 bytes, so a block that is skipped or hashed twice shows in the digest. Index 145
// gives a zero byte (145 * 37 + 11 = 5376 = 21 * 256), so longer patterns also catch code that
// stops at a zero.
QByteArray pattern(int n)
{
    QByteArray bytes(n, '\0');
    for (int i = 0; i < n; ++i)
        bytes[i] = char((i * 37 + 11) & 0xFF);
    return bytes;
}

template <typename Hash>
std::string hexOf(Hash &h)
{
    return h.getHash();
}

// Reads the digest through the buffer overload of getHash, which must fill exactly HashBytes
// bytes. HashBytes has to be a compile-time constant, as it sizes the array.
template <typename Hash>
QByteArray rawOf(Hash &h)
{
    unsigned char out[Hash::HashBytes];
    h.getHash(out);
    return QByteArray(reinterpret_cast<const char *>(out), Hash::HashBytes);
}

// Feeds the message in chunks and shortens the last one to what is left: 65 bytes in pieces of 64
// give calls with 64 and 1. The piece size must be above zero or the loop never ends. An empty
// message leads to no add call at all.
template <typename Hash>
std::string piecewise(const QByteArray &message, int piece)
{
    Hash h;
    for (int at = 0; at < message.size(); at += piece)
        h.add(message.constData() + at, uint32_t(qMin(piece, message.size() - at)));
    return h.getHash();
}

// Encodes into a buffer of exactly the announced length, which counts the closing zero byte: 3
// input bytes need 4 + 1.
std::string base64(const QByteArray &bytes)
{
    std::vector<char> out(size_t(Base64encode_len(bytes.size())));
    const int n = Base64encode(out.data(), bytes.constData(), bytes.size());
    // The returned count must equal the whole buffer, zero byte included. The text returned on a
    // mismatch holds a blank, which Base64 never produces, so the caller's comparison is sure to
    // fail.
    if (n != int(out.size()))
        return "wrong length";
    return std::string(out.data());
}

// Decodes text that must end in a zero byte, since no length is passed. The result is cut to the
// returned count, because the announced length is an upper bound and decoded data may itself
// contain zero bytes.
QByteArray unbase64(const char *text)
{
    std::vector<char> out(size_t(Base64decode_len(text)));
    const int n = Base64decode(out.data(), text);
    return QByteArray(out.data(), n);
}

} // namespace

class TestHashes : public QObject
{
    Q_OBJECT
private slots:
    void fipsVectors_data();
    void fipsVectors();
    void paddingBoundariesMatchReference();
    void piecesGiveTheSameDigest();
    void digestOfPrefixLetsFeedingGoOn();
    void base64Vectors_data();
    void base64Vectors();
    void base64RoundTripMatchesQt();
    void base64DecodeStopsOutsideAlphabet_data();
    void base64DecodeStopsOutsideAlphabet();
    void urlEncode_data();
    void urlEncode();
    void urlDecode_data();
    void urlDecode();
    void urlRoundTrip();
};

void TestHashes::fipsVectors_data()
{
    QTest::addColumn<bool>("sha256");
    QTest::addColumn<QByteArray>("message");
    // How often the message is repeated before hashing, which spares a literal of a million
    // characters.
    QTest::addColumn<int>("repeat");
    QTest::addColumn<QByteArray>("digest");
    // 448 bits are 56 bytes, one more than fits into a single 64-byte block next to the padding
    // byte and the 8-byte length, so this message needs a second block.
    const QByteArray m448 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    const QByteArray m896 = "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu";

    QTest::newRow("sha256 empty") << true << QByteArray() << 1
                                  << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    QTest::newRow("sha256 abc") << true << QByteArray("abc") << 1
                                << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    QTest::newRow("sha256 448 bits") << true << m448 << 1
                                     << QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    QTest::newRow("sha256 896 bits") << true << m896 << 1
                                     << QByteArray("cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1");
    QTest::newRow("sha256 million a") << true << QByteArray("a") << 1000000
                                      << QByteArray("cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    QTest::newRow("sha1 empty") << false << QByteArray() << 1
                                << QByteArray("da39a3ee5e6b4b0d3255bfef95601890afd80709");
    QTest::newRow("sha1 abc") << false << QByteArray("abc") << 1
                              << QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d");
    QTest::newRow("sha1 448 bits") << false << m448 << 1 << QByteArray("84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    QTest::newRow("sha1 896 bits") << false << m896 << 1 << QByteArray("a49b2446a02c645bf419f995b67091253a04a259");
    QTest::newRow("sha1 million a") << false << QByteArray("a") << 1000000
                                    << QByteArray("34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

// Hashes the same message through both call operators of one object. The second call must start
// afresh, or its digest would cover the message twice. The raw digest is read afterwards, so the
// object must still hold the finished message.
void TestHashes::fipsVectors()
{
    QFETCH(bool, sha256);
    QFETCH(QByteArray, message);
    QFETCH(int, repeat);
    QFETCH(QByteArray, digest);
    const QByteArray whole = message.repeated(repeat);
    const std::string text = whole.toStdString();

    if (sha256) {
        SHA256 h;
        QCOMPARE(QByteArray::fromStdString(h(text)), digest);
        QCOMPARE(QByteArray::fromStdString(h(whole.constData(), uint32_t(whole.size()))), digest);
        QCOMPARE(rawOf(h).toHex(), digest);
    } else {
        SHA1 h;
        QCOMPARE(QByteArray::fromStdString(h(text)), digest);
        QCOMPARE(QByteArray::fromStdString(h(whole.constData(), uint32_t(whole.size()))), digest);
        QCOMPARE(rawOf(h).toHex(), digest);
    }
}

void TestHashes::paddingBoundariesMatchReference()
{
    // Every tail length of the last block, and lengths that need one or two
    // final blocks (55, 56, 64 ...).
    for (int n = 0; n <= 200; ++n) {
        // With 55 bytes, the padding byte and the 8-byte length fill the block exactly (55 + 1 + 8
        // = 64). With 56 they spill into another one.
        const QByteArray m = pattern(n);
        SHA256 a;
        SHA1 b;
        QCOMPARE(QByteArray::fromStdString(a(m.toStdString())),
                 QCryptographicHash::hash(m, QCryptographicHash::Sha256).toHex());
        QCOMPARE(QByteArray::fromStdString(b(m.toStdString())),
                 QCryptographicHash::hash(m, QCryptographicHash::Sha1).toHex());
    }
}

// The split of the input into add calls must not influence the digest, so the one-call result
// serves as the reference.
void TestHashes::piecesGiveTheSameDigest()
{
    for (int length : {55, 56, 64, 65, 300}) {
        const QByteArray m = pattern(length);
        const std::string once256 = SHA256()(m.toStdString());
        const std::string once1 = SHA1()(m.toStdString());
        // Pieces of 63 and 65 bytes drift against the 64-byte blocks, so later pieces start inside
        // a block and run across its end. 64 keeps in step with the blocks, and 1 fills them byte
        // by byte.
        for (int piece : {1, 63, 64, 65}) {
            QCOMPARE(piecewise<SHA256>(m, piece), once256);
            QCOMPARE(piecewise<SHA1>(m, piece), once1);
        }
    }
}

// Reading a digest must leave the running state as it was: padding applied to the live state would
// spoil both a second read and further input.
void TestHashes::digestOfPrefixLetsFeedingGoOn()
{
    SHA256 h;
    h.add("ab", 2);
    const std::string first = hexOf(h);
    QCOMPARE(hexOf(h), first);
    QCOMPARE(first, SHA256()(std::string("ab")));
    h.add("c", 1);
    // The digest of "abc", although a digest was read twice between "ab" and "c".
    QCOMPARE(hexOf(h), std::string("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));

    SHA1 s;
    s.add("a", 1);
    (void)s.getHash();
    s.add("bc", 2);
    QCOMPARE(s.getHash(), std::string("a9993e364706816aba3e25717850c26c9cd0d89d"));

    // reset starts a new message; a null pointer feeds nothing.
    s.reset();
    s.add(nullptr, 5);
    // The digest of the empty message, so neither the earlier "abc" nor the announced length of 5
    // has left a trace.
    QCOMPARE(s.getHash(), std::string("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
}

void TestHashes::base64Vectors_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("empty") << QByteArray() << QByteArray("");
    QTest::newRow("f") << QByteArray("f") << QByteArray("Zg==");
    QTest::newRow("fo") << QByteArray("fo") << QByteArray("Zm8=");
    QTest::newRow("foo") << QByteArray("foo") << QByteArray("Zm9v");
    QTest::newRow("foob") << QByteArray("foob") << QByteArray("Zm9vYg==");
    QTest::newRow("fooba") << QByteArray("fooba") << QByteArray("Zm9vYmE=");
    QTest::newRow("foobar") << QByteArray("foobar") << QByteArray("Zm9vYmFy");
    // The 24 bits split into the values 62, 63, 62, 63, which reach the last two characters of the
    // alphabet, + and /.
    QTest::newRow("high bytes") << QByteArray("\xFB\xFF\xBF") << QByteArray("+/+/");
}

void TestHashes::base64Vectors()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, encoded);
    // Each started group of three bytes takes four characters, plus one for the zero byte: 4 bytes
    // give (4 + 2) / 3 * 4 + 1 = 9.
    QCOMPARE(Base64encode_len(plain.size()), (plain.size() + 2) / 3 * 4 + 1);

    // Ample for these rows, whose longest input of 6 bytes needs 9. A much longer row would need a
    // bigger buffer.
    char out[64];
    QCOMPARE(Base64encode(out, plain.constData(), plain.size()), encoded.size() + 1);
    QCOMPARE(QByteArray(out), encoded);

    QCOMPARE(unbase64(encoded.constData()), plain);
}

// Lengths 0 to 70 meet all three remainders modulo 3 many times, so no padding, one = and two =
// are all compared with Qt.
void TestHashes::base64RoundTripMatchesQt()
{
    for (int n = 0; n <= 70; ++n) {
        const QByteArray bytes = pattern(n);
        const std::string text = base64(bytes);
        QCOMPARE(QByteArray::fromStdString(text), bytes.toBase64());
        QCOMPARE(unbase64(text.c_str()), bytes);
    }
}

void TestHashes::base64DecodeStopsOutsideAlphabet_data()
{
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QByteArray>("plain");
    // Expected from Base64decode_len: three bytes for each started group of four valid characters,
    // plus the zero byte. It may exceed the real need, as "Zg" yields one byte but asks for 4.
    QTest::addColumn<int>("neededLength");
    QTest::newRow("blank after two") << QByteArray("Zm 9v") << QByteArray("f") << 4;
    QTest::newRow("line break") << QByteArray("Zm9v\nYmFy") << QByteArray("foo") << 4;
    QTest::newRow("no padding two") << QByteArray("Zg") << QByteArray("f") << 4;
    QTest::newRow("no padding three") << QByteArray("Zm8") << QByteArray("fo") << 4;
    // The fifth character carries just 6 bits, too few for a byte, so it is dropped. The length
    // still counts its group: 2 * 3 + 1 = 7.
    QTest::newRow("single leftover") << QByteArray("Zm9vY") << QByteArray("foo") << 7;
    QTest::newRow("stops at padding") << QByteArray("Zg==Zm8=") << QByteArray("f") << 4;
    QTest::newRow("nothing") << QByteArray("*") << QByteArray() << 1;
}

void TestHashes::base64DecodeStopsOutsideAlphabet()
{
    QFETCH(QByteArray, encoded);
    QFETCH(QByteArray, plain);
    QFETCH(int, neededLength);
    QCOMPARE(Base64decode_len(encoded.constData()), neededLength);
    // Nothing is written past the zero byte, and a buffer as long as the
    // text always suffices.
    std::vector<char> out(size_t(neededLength) + 8, '#');
    const int n = Base64decode(out.data(), encoded.constData());
    QCOMPARE(QByteArray(out.data(), n), plain);
    QCOMPARE(out[size_t(n)], '\0');
    for (size_t i = size_t(n) + 1; i < out.size(); ++i)
        QCOMPARE(out[i], '#');
    // The lower limit of 1 leaves room for the zero byte when the text is empty.
    QVERIFY(n + 1 <= qMax(1, encoded.size()));
}

void TestHashes::urlEncode_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("unreserved kept") << QByteArray("AZaz09-._~") << QByteArray("AZaz09-._~");
    QTest::newRow("blank") << QByteArray("a b") << QByteArray("a%20b");
    QTest::newRow("slash") << QByteArray("/x") << QByteArray("%2Fx");
    QTest::newRow("plus") << QByteArray("a+b") << QByteArray("a%2Bb");
    QTest::newRow("high byte") << QByteArray("\xC3\xA9") << QByteArray("%C3%A9");
    // The explicit length keeps the embedded zero in the input. Encoding ends there, so the b is
    // lost.
    QTest::newRow("zero byte ends") << QByteArray("a\0b", 3) << QByteArray("a");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestHashes::urlEncode()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, encoded);
    // The leading :: is needed, as the slot of the same name hides the global function inside the
    // class.
    QCOMPARE(QByteArray::fromStdString(::urlEncode(text.toStdString())), encoded);
}

void TestHashes::urlDecode_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("decoded");
    // The encoder writes a blank as %20, but the decoder also takes a plus for one. A real plus
    // survives a round trip because it is encoded as %2B.
    QTest::newRow("plus is blank") << QByteArray("a+b") << QByteArray("a b");
    QTest::newRow("lower hex") << QByteArray("%2f") << QByteArray("/");
    QTest::newRow("upper hex") << QByteArray("%2F") << QByteArray("/");
    QTest::newRow("high byte") << QByteArray("%C3%A9") << QByteArray("\xC3\xA9");
    QTest::newRow("percent at end") << QByteArray("a%") << QByteArray("a?");
    QTest::newRow("one digit at end") << QByteArray("%4") << QByteArray("\x04");
    // A bad escape is replaced as a whole: all three characters become one question mark, and
    // decoding resumes at the x.
    QTest::newRow("not hex") << QByteArray("%zzx") << QByteArray("?x");
    QTest::newRow("half hex") << QByteArray("%g1x") << QByteArray("?x");
    QTest::newRow("plain") << QByteArray("abc") << QByteArray("abc");
}

void TestHashes::urlDecode()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, decoded);
    QCOMPARE(QByteArray::fromStdString(::urlDecode(text.toStdString())), decoded);
}

void TestHashes::urlRoundTrip()
{
    QByteArray all;
    // Starts at 1 because the encoder stops at a zero byte, which would cut off everything after
    // it.
    for (int c = 1; c < 256; ++c)
        all.append(char(c));
    const std::string encoded = ::urlEncode(all.toStdString());
    QCOMPARE(QByteArray::fromStdString(::urlDecode(encoded)), all);
    // Same bytes as Qt's percent-encoding with the RFC 3986 unreserved set.
    QCOMPARE(QByteArray::fromStdString(encoded), all.toPercentEncoding());
}

QTEST_APPLESS_MAIN(TestHashes)
#include "tst_hashes.moc"
