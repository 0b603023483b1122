// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/httprequestreader.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

using State = HttpRequestReader::State;

// Tests HttpRequestReader, which collects bytes through append() and turns them, one request head
// per parse() call, into Incomplete, Complete or Failed, with the parsed request in request() and
// an HTTP status in failureStatus(). A table of HeadCase values runs single heads through a reader
// built with caps of 64 and 128, covering keep-alive rules, accepted forms and the statuses of
// rejected heads. Two further tests feed pipelined requests in pieces of any size and check that
// the held bytes stay bounded against endless input. Once Failed, the reader stays Failed whatever
// is appended afterwards.
struct HeadCase
{
    const char* name;
    QByteArray bytes;
    int status; // 0: read as a request
    // The defaults describe a request that keeps the connection open and has no body, so such
    // cases give only name, bytes and 0.
    bool keepAlive = true;
    bool hasBody = false;
};

// Lets gtest name a failing case by its name instead of dumping the raw bytes.
void PrintTo(const HeadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadsOneHead : public ::testing::TestWithParam<HeadCase>
{};

TEST_P(ReadsOneHead, AsTheProtocolSays)
{
    const HeadCase& c = GetParam();
    HttpRequestReader reader({64, 128});
    reader.append(c.bytes);
    const State state = reader.parse();
    // A non-zero status expects failure; a well-formed request appended afterwards must not revive
    // the reader.
    if (c.status != 0) {
        ASSERT_EQ(state, State::Failed);
        EXPECT_EQ(reader.failureStatus(), c.status);
        // Nothing more is read on a connection that failed.
        reader.append("GET / HTTP/1.1\r\n\r\n");
        EXPECT_EQ(reader.parse(), State::Failed);
        return;
    }
    ASSERT_EQ(state, State::Complete);
    EXPECT_EQ(reader.request().keepAlive, c.keepAlive);
    EXPECT_EQ(reader.request().hasBody, c.hasBody);
}

// The request line is 5 + 70 + 9 = 84 bytes; the head built below totals 16 + 67 + 67 + 2 = 152
// bytes, past the second cap of 128.
const QByteArray kLongTarget = "GET /" + QByteArray(70, 'a') + " HTTP/1.1\r\n\r\n";
const QByteArray kLongHead = "GET / HTTP/1.1\r\nX-A: " + QByteArray(60, 'a') +
                             "\r\nX-B: " + QByteArray(60, 'b') + "\r\n\r\n";

// The unended variants show that the caps are enforced before any line end arrives. Cases with a
// body or chunked encoding expect the connection to close, while Content-Length: 0 keeps it open.
INSTANTIATE_TEST_SUITE_P(
    HttpRequestReader,
    ReadsOneHead,
    ::testing::Values(
        HeadCase{"http11_stays_open", "GET / HTTP/1.1\r\nHost: a\r\n\r\n", 0},
        HeadCase{"http11_close", "GET / HTTP/1.1\r\nConnection: Close\r\n\r\n", 0, false},
        HeadCase{
            "close_among_options", "GET / HTTP/1.1\r\nConnection: te, close\r\n\r\n", 0, false},
        HeadCase{"http10_closes", "GET / HTTP/1.0\r\n\r\n", 0, false},
        HeadCase{"http10_keep_alive", "GET / HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n", 0},
        HeadCase{"bare_line_ends", "GET / HTTP/1.1\nHost: a\n\n", 0},
        HeadCase{"blank_lines_first", "\r\n\r\nGET / HTTP/1.1\r\n\r\n", 0},
        HeadCase{"whole_address", "GET http://h.example/p?q=1 HTTP/1.1\r\n\r\n", 0},
        HeadCase{"body_closes", "POST / HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", 0, false, true},
        HeadCase{"chunked_closes",
                 "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n",
                 0,
                 false,
                 true},
        HeadCase{"empty_body_stays_open", "POST / HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 0},
        HeadCase{"line_too_long", kLongTarget, 414},
        HeadCase{"line_too_long_unended", kLongTarget.left(70), 414},
        HeadCase{"head_too_large", kLongHead, 431},
        HeadCase{"head_too_large_unended", "GET / HTTP/1.1\r\nX-A: " + QByteArray(200, 'a'), 431},
        HeadCase{"http2", "GET / HTTP/2.0\r\n\r\n", 505},
        HeadCase{"no_version", "GET /\r\n\r\n", 400},
        HeadCase{"two_blanks", "GET  / HTTP/1.1\r\n\r\n", 400},
        HeadCase{"relative_target", "GET lotto HTTP/1.1\r\n\r\n", 400},
        HeadCase{"folded_header", "GET / HTTP/1.1\r\nX-A: 1\r\n 2\r\n\r\n", 400},
        HeadCase{"escape_in_header", "GET / HTTP/1.1\r\nHost: a\x1b[2J\r\n\r\n", 400},
        HeadCase{"two_lengths",
                 "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n",
                 400},
        HeadCase{"length_not_a_number", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400}),
    [](const ::testing::TestParamInfo<HeadCase>& paramInfo) {
        // Each instance is named after its case, such as http11_close.
        return std::string(paramInfo.param.name);
    });

TEST(HttpRequestReader, ReadsRequestsOneAfterTheOtherFromPiecesOfAnySize)
{
    // Two requests in one stream; the second has no Host header.
    const QByteArray two = "GET /lotto/a?x=1 HTTP/1.1\r\nHost: h.example\r\n\r\n"
                           "GET /scripts/b.txt HTTP/1.1\r\n\r\n";
    HttpRequestReader reader;
    QList<QByteArray> targets;
    // A byte at a time: every piece leaves the reader incomplete or complete, never failed.
    for (const char c : two) {
        reader.append(QByteArrayView(&c, 1));
        // After each byte all completed requests are drained, then the reader must wait for more.
        for (State state = reader.parse(); state == State::Complete; state = reader.parse())
            targets.append(reader.request().target);
        ASSERT_EQ(reader.parse(), State::Incomplete);
    }
    EXPECT_EQ(targets, (QList<QByteArray>{"/lotto/a?x=1", "/scripts/b.txt"}));
    // Once both requests are taken, no bytes remain buffered.
    EXPECT_FALSE(reader.holdsBytes());

    // All at once, with the start of a third: the first two complete, the third waits.
    reader.append(two + "GET /c HT");
    EXPECT_EQ(reader.parse(), State::Complete);
    EXPECT_EQ(reader.request().host, "h.example");
    // The URL path leaves out the query "?x=1" that the target keeps.
    EXPECT_EQ(reader.request().url.path(), u"/lotto/a"_s);
    EXPECT_EQ(reader.parse(), State::Complete);
    // The second request had no Host header, so host is empty rather than carried over from the
    // first.
    EXPECT_EQ(reader.request().host, QByteArray());
    EXPECT_EQ(reader.parse(), State::Incomplete);
    EXPECT_TRUE(reader.holdsBytes());
}

TEST(HttpRequestReader, HoldsNoMoreThanItsCapsWhateverComes)
{
    // Blank lines without end are dropped as they come; an endless line ends at its cap.
    HttpRequestReader reader;
    // 10000 times 8 bytes, 80000 bytes of blank lines in all, must never leave more than 8 bytes
    // held.
    for (int i = 0; i < 10000; ++i) {
        reader.append("\r\n\r\n\r\n\r\n");
        ASSERT_EQ(reader.parse(), State::Incomplete);
    }
    EXPECT_LE(reader.heldBytes(), 8);
    HttpRequestReader endless;
    State state = State::Incomplete;
    qsizetype sent = 0;
    // sent counts every chunk including the one that fails, so at most 9 KiB means failure within
    // nine chunks of 1000 bytes, long before the 1 MiB limit of the loop.
    for (; state == State::Incomplete && sent < 1024 * 1024; sent += 1000) {
        endless.append(QByteArray(1000, 'a'));
        state = endless.parse();
    }
    EXPECT_EQ(state, State::Failed);
    EXPECT_EQ(endless.failureStatus(), 414);
    EXPECT_LE(sent, 9 * 1024);
}

} // namespace
} // namespace divoziz
