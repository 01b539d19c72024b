/*
 * Drives WebRequest and its pump, WebRequests, against servers on the loopback interface and
 * against local files. The fixture registers the routes and starts the server; a test then builds
 * a request, hands it to the pump and polls until some condition holds. Run wraps that cycle for
 * tests with nothing to check in between. Stalling routes wait on the server's gate, so a test can
 * look at a transfer while it is held and then open the gate to let it finish.
 */
#include "engine/web/WebRequest.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/web/WebRequests.h"
#include "tests/engine/support/ScratchFolder.h"
#include "tests/engine/web/LoopbackServer.h"

namespace Engine {
namespace {

using Testing::PollUntil;

// 8388608 bytes, an exact multiple of the 64 KiB chunks below: 128 chunks in all, with the half
// reached after 64.
constexpr size_t LARGE_SIZE = 8 * 1024 * 1024;

// Byte i of a large body; not periodic in any power of two, so a lost or repeated chunk shows.
char LargeByte(size_t i) { return static_cast<char>((i * 7 + i / 251) & 0xFF); }

// The body a client should end up with, built from the same LargeByte that the server uses chunk
// by chunk, so the two can be compared directly.
std::string LargeBody(size_t size) {
    std::string body(size, '\0');
    for (size_t i = 0; i < size; ++i) body[i] = LargeByte(i);
    return body;
}

class WebRequestTest : public testing::Test {
protected:
    // Registers all routes before Start, since the server begins to answer on its own thread as
    // soon as it listens.
    void SetUp() override {
        httplib::Server& routes = server.Routes();
        routes.Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Answer", "42");
            // A request without X-Player is answered with "hello " and nothing after it, which the
            // redirect case relies on.
            response.set_content("hello " + request.get_header_value("X-Player"), "text/plain");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such page", "text/plain");
        });
        routes.Get("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
        });
        routes.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("X-Hop", "first");
            // Answers with status 302 by default; X-Hop marks this first answer so a test can see
            // whether its headers leak into the final one.
            response.set_redirect("/hello");
        });
        routes.Get("/to-a-file", [](const httplib::Request&, httplib::Response& response) {
            // A web server must not be able to steer the client to local files, so this redirect
            // is expected to fail.
            response.set_redirect("file:///etc/hostname");
        });
        routes.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            // Writes back what the server saw, one item per line. The has_header results show as 0
            // or 1, and the body comes last because it may hold line breaks itself.
            std::string seen =
                "type=" + request.get_header_value("Content-Type") +
                "\nid=" + request.get_header_value("X-Request-Id") +
                "\nlength=" + request.get_header_value("Content-Length") +
                "\nchunked=" + std::to_string(request.has_header("Transfer-Encoding")) +
                "\nexpect=" + std::to_string(request.has_header("Expect")) +
                "\nbody=" + request.body;
            response.set_content(seen, "text/plain");
        });
        routes.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
            std::string seen;
            // The server has already decoded the form into params, which are sorted by name and
            // not kept in the order sent.
            for (const auto& [name, value] : request.params)
                seen += "[" + name + "]=[" + value + "]";
            response.set_content(seen, "text/plain");
        });
        routes.Post("/count", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(std::to_string(request.body.size()), "text/plain");
        });
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // The result is not looked at: if nobody opens the gate, the answer goes out after ten
            // seconds anyway.
            server.Release().WaitOpen();
            response.set_content("late", "text/plain");
        });
        // Sends half of a large body, then holds the rest back until released.
        routes.Get("/large", [this](const httplib::Request&, httplib::Response& response) {
            // Passing the total size makes the server send a Content-Length, so the client can
            // work out its progress. The provider is called again with a growing offset until that
            // size is reached.
            response.set_content_provider(LARGE_SIZE, "application/octet-stream",
                                          [this](size_t offset, size_t, httplib::DataSink& sink) {
                                              return SendLargeChunk(offset, sink);
                                          });
        });
        routes.Get("/large-unsized", [this](const httplib::Request&, httplib::Response& response) {
            // Sent in chunks without a total size, so the client learns the length only at the
            // end. The provider itself has to say when that is, by calling done.
            response.set_chunked_content_provider("application/octet-stream",
                                                  [this](size_t offset, httplib::DataSink& sink) {
                                                      if (offset == LARGE_SIZE) {
                                                          sink.done();
                                                          return true;
                                                      }
                                                      return SendLargeChunk(offset, sink);
                                                  });
        });
        server.Start();
    }

    // Sends the next piece of the large body, up to 64 KiB, and blocks at the half until the gate
    // opens. At offset 0 it sends bytes 0 to 65535; at 4194304 it waits first. Returning false
    // breaks the transfer off, which happens if the gate stays shut for ten seconds or the write
    // fails.
    bool SendLargeChunk(size_t offset, httplib::DataSink& sink) {
        if (offset == LARGE_SIZE / 2 && !server.Release().WaitOpen()) return false;
        size_t end = std::min(LARGE_SIZE, offset + 64 * 1024);
        // No chunk may cross the half, or the offset would jump past the value that the wait above
        // compares with. With the present sizes the boundary is met anyway; this keeps it so if
        // either changes.
        if (offset < LARGE_SIZE / 2) end = std::min(end, LARGE_SIZE / 2);
        std::string chunk(end - offset, '\0');
        for (size_t i = offset; i < end; ++i) chunk[i - offset] = LargeByte(i);
        return sink.write(chunk.data(), chunk.size());
    }

    // Sends the request and polls until it is done and its handler has run.
    std::shared_ptr<WebRequest> Run(std::shared_ptr<WebRequest> request) {
        bool handled = false;
        // Run sets a done handler of its own, so tests that need theirs send and poll by
        // themselves.
        request->SetOnDone([&handled](WebRequest&) { handled = true; });
        pump.Send(request);
        EXPECT_TRUE(PollUntil(pump, [&] { return handled; })) << request->Url();
        return request;
    }

    // Declared before the pump and so destroyed after it: the client drops its open transfers
    // first, and then the server stops.
    Testing::LoopbackServer server;
    WebRequests pump;
};

TEST_F(WebRequestTest, GetReturnsTheAnswerWithItsHeaders) {
    auto request = WebRequest::Get(server.Url("/hello"));
    request->SetRequestHeader("X-Player", "Ann");
    int calls = 0;
    request->SetOnDone([&](WebRequest& done) {
        ++calls;
        EXPECT_EQ(&done, request.get());
    });
    pump.Send(request);
    ASSERT_TRUE(PollUntil(pump, [&] { return calls > 0; }));
    // Further polls after the end, to show that the handler is not called a second time.
    for (int frame = 0; frame < 3; ++frame) pump.Poll();

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->Result(), WebResult::Success);
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Body(), "hello Ann");
    // Asked for in lower case although the server sent "X-Answer": header names are matched
    // without regard to case.
    EXPECT_EQ(request->ResponseHeader("x-answer"), "42");
    EXPECT_EQ(request->ResponseHeader("Content-Type"), "text/plain");
    EXPECT_EQ(request->ResponseHeader("X-Missing"), std::nullopt);
    // The server may compress: the count is of the bytes that came over the wire.
    EXPECT_EQ(std::to_string(request->DownloadedBytes()),
              request->ResponseHeader("Content-Length"));
    EXPECT_EQ(request->DownloadProgress(), 1.0);
    EXPECT_EQ(pump.PendingCount(), 0u);
}

// One row for each way a request can end. A code of 0 means that no HTTP status was received,
// which is also the case for a file that was read successfully; the refused redirect keeps the 302
// it had got.
TEST_F(WebRequestTest, EachWayOfEndingHasItsResultAndError) {
    struct Case {
        std::string url;
        WebResult result;
        long code;
        // A part of the message that must appear. Left empty it matches anything, so those rows
        // only check whether there is an error at all. "onnect" lacks its first letter to fit
        // either case.
        std::string errorFragment;
        std::string body;
    };
    Testing::ResettingServer resetting;
    Testing::ScratchFolder scratch;
    Testing::WriteFileForTest(scratch / "language.txt", "zht\n");
    const Case cases[] = {
        {server.Url("/missing"), WebResult::ProtocolError, 404, "HTTP/1.1 404 Not Found",
         "no such page"},
        {server.Url("/broken"), WebResult::ProtocolError, 500, "HTTP/1.1 500 Internal Server Error",
         ""},
        {server.Url("/moved"), WebResult::Success, 200, "", "hello "},
        {server.Url("/to-a-file"), WebResult::ConnectionError, 302, "file", ""},
        {Testing::RefusedUrl(), WebResult::ConnectionError, 0, "onnect", ""},
        {resetting.Url(), WebResult::ConnectionError, 0, "", ""},
        {"file://" + (scratch / "language.txt").string(), WebResult::Success, 0, "", "zht\n"},
        {"file://" + (scratch / "absent.txt").string(), WebResult::ConnectionError, 0, "absent.txt",
         ""},
        {"ftp://127.0.0.1/", WebResult::ConnectionError, 0, "ftp", ""},
        {"not an address", WebResult::ConnectionError, 0, "", ""},
    };
    for (const Case& c : cases) {
        auto request = Run(WebRequest::Get(c.url));
        // Compares names instead of enum values, so a failure prints something readable; the
        // std::string makes it compare the text and not two pointers.
        EXPECT_EQ(WebResultName(request->Result()), std::string(WebResultName(c.result))) << c.url;
        EXPECT_EQ(request->ResponseCode(), c.code) << c.url;
        EXPECT_NE(request->Error().find(c.errorFragment), std::string::npos)
            << c.url << ": " << request->Error();
        // Holds in both directions: a success has no error text, and every other result has some.
        EXPECT_EQ(request->Error().empty(), c.result == WebResult::Success)
            << c.url << ": " << request->Error();
        EXPECT_EQ(request->Body(), c.body) << c.url;
    }
}

TEST_F(WebRequestTest, RedirectKeepsOnlyTheLastAnswersHeaders) {
    auto request = Run(WebRequest::Get(server.Url("/moved")));
    EXPECT_EQ(request->ResponseHeader("X-Hop"), std::nullopt);
    EXPECT_EQ(request->ResponseHeader("X-Answer"), "42");
}

TEST_F(WebRequestTest, FormFieldsArriveAsTheyWereGiven) {
    WebForm form;
    // The value contains "&", "=", "+", "%" and a space, each of which would change the form if it
    // were sent unescaped.
    form.AddField("P", "{\"version\":110,\"udid\":\"a b&c=d+e%f\"}");
    form.AddField("user name", "金币");
    auto request = Run(WebRequest::PostForm(server.Url("/form"), form));
    EXPECT_EQ(request->Body(),
              "[P]=[{\"version\":110,\"udid\":\"a b&c=d+e%f\"}][user name]=[金币]");

    auto echoed = Run(WebRequest::PostForm(server.Url("/echo"), form));
    EXPECT_NE(echoed->Body().find("type=application/x-www-form-urlencoded\n"), std::string::npos)
        << echoed->Body();
}

TEST_F(WebRequestTest, RawBodyGoesWholeWithItsHeadersAndLength) {
    // The length is given because the text has a zero byte in third place, where a plain C string
    // would end: 4 bytes and then the 6 of "binary" make 10. The literal is split because the "b"
    // would otherwise be read as another hex digit of \x01.
    const std::string body(
        "x\x9c\0\x01"
        "binary",
        10);
    auto request = WebRequest::Post(server.Url("/echo"), body, "application/json");
    request->SetRequestHeader("X-Request-Id", "7");
    Run(request);
    // The body goes with a plain Content-Length, neither chunked nor announced with an Expect
    // header that would make the client wait for a go-ahead.
    EXPECT_EQ(request->Body(),
              "type=application/json\nid=7\nlength=10\nchunked=0\nexpect=0\nbody=" + body);
    EXPECT_EQ(request->UploadedBytes(), 10u);
}

TEST_F(WebRequestTest, HeadersThatCouldSmuggleLinesAreRefused) {
    auto request = WebRequest::Get(server.Url("/hello"));
    EXPECT_THROW(request->SetRequestHeader("X-Player", "Ann\r\nX-Admin: 1"), std::invalid_argument);
    // The explicit length of 4 keeps the zero byte in the value; without it the string would be
    // just "Ann" and acceptable.
    EXPECT_THROW(request->SetRequestHeader("X-Player", std::string("Ann\0", 4)),
                 std::invalid_argument);
    EXPECT_THROW(request->SetRequestHeader("X Player", "Ann"), std::invalid_argument);
    EXPECT_THROW(request->SetRequestHeader("X-Player:", "Ann"), std::invalid_argument);
    EXPECT_THROW(request->SetRequestHeader("", "Ann"), std::invalid_argument);
    // A refused header leaves nothing behind, not even its name.
    EXPECT_TRUE(request->RequestHeaders().empty());
}

TEST_F(WebRequestTest, ARequestIsSetUpBeforeAndSentOnlyOnce) {
    auto request = WebRequest::Get(server.Url("/hello"));
    pump.Send(request);
    // Nothing has been polled yet, so it is Send itself that closes the request to changes and to
    // a second sending.
    EXPECT_THROW(pump.Send(request), std::logic_error);
    EXPECT_THROW(request->SetTimeout(1), std::logic_error);
    EXPECT_THROW(request->SetRequestHeader("X-Player", "Ann"), std::logic_error);
    EXPECT_THROW(request->SetOnDone(nullptr), std::logic_error);

    auto aborted = WebRequest::Get(server.Url("/hello"));
    // Aborting works on a request that was never sent: the result is there at once, and the
    // request can no longer be sent.
    aborted->Abort();
    EXPECT_EQ(aborted->Result(), WebResult::Aborted);
    EXPECT_THROW(pump.Send(aborted), std::logic_error);
}

TEST_F(WebRequestTest, SlowAnswerTimesOutWhileOneWithoutATimeOutWaits) {
    auto hurried = WebRequest::Get(server.Url("/slow"));
    // The time is in seconds, so this gives up after 200 ms, well before the gate's ten seconds.
    // Zero, as used for the other request, means no limit.
    hurried->SetTimeout(0.2);
    auto patient = WebRequest::Get(server.Url("/slow"));
    patient->SetTimeout(0);
    int hurriedCalls = 0;
    hurried->SetOnDone([&](WebRequest&) { ++hurriedCalls; });
    pump.Send(hurried);
    pump.Send(patient);

    ASSERT_TRUE(PollUntil(pump, [&] { return hurriedCalls > 0; }));
    EXPECT_EQ(hurried->Result(), WebResult::TimedOut);
    EXPECT_NE(hurried->Error().find("imed out"), std::string::npos) << hurried->Error();
    // Both requests wait on the same gate, so one timing out must not end or disturb the other.
    EXPECT_FALSE(patient->IsDone());

    server.Release().Open();
    ASSERT_TRUE(PollUntil(pump, [&] { return patient->IsDone(); }));
    EXPECT_EQ(patient->Result(), WebResult::Success);
    EXPECT_EQ(patient->Body(), "late");
    // The polling for the patient request went on after the time-out, and the hurried one's
    // handler still ran just once.
    EXPECT_EQ(hurriedCalls, 1);
}

// Runs the same test on both large routes, with the route's path as the parameter.
class LargeDownload : public WebRequestTest, public testing::WithParamInterface<const char*> {};

TEST_P(LargeDownload, ReportsItsProgress) {
    const bool sized = std::string(GetParam()) == "/large";
    auto request = WebRequest::Get(server.Url(GetParam()));
    pump.Send(request);

    ASSERT_TRUE(PollUntil(pump, [&] { return request->DownloadedBytes() >= LARGE_SIZE / 2; }));
    // Exact equality is possible because the server holds at the half: the 4194304 bytes are all
    // that can have arrived until the gate opens.
    EXPECT_EQ(request->DownloadedBytes(), LARGE_SIZE / 2);
    if (sized) {
        EXPECT_EQ(request->DownloadProgress(), 0.5);
    } else {
        EXPECT_EQ(request->DownloadProgress(), std::nullopt) << "the size is not known yet";
    }
    EXPECT_FALSE(request->IsDone());

    server.Release().Open();
    ASSERT_TRUE(PollUntil(pump, [&] { return request->IsDone(); }));
    EXPECT_EQ(request->Result(), WebResult::Success) << request->Error();
    EXPECT_EQ(request->DownloadedBytes(), LARGE_SIZE);
    // Holds for the unsized route too: once the transfer is complete, its progress is known to be
    // whole.
    EXPECT_EQ(request->DownloadProgress(), 1.0);
    // Written as a plain truth check so that a failure does not print two bodies of 8 MiB.
    EXPECT_TRUE(request->Body() == LargeBody(LARGE_SIZE));
}

INSTANTIATE_TEST_SUITE_P(SizedAndUnsized, LargeDownload,
                         testing::Values("/large", "/large-unsized"));

TEST_F(WebRequestTest, LargeUploadIsCounted) {
    // 3145733 bytes: large enough to go out in many pieces, and the odd 5 keeps it from being a
    // multiple of a round buffer size.
    const size_t size = 3 * 1024 * 1024 + 5;
    auto request =
        Run(WebRequest::Post(server.Url("/count"), LargeBody(size), "application/octet-stream"));
    EXPECT_EQ(request->Body(), std::to_string(size));
    EXPECT_EQ(request->UploadedBytes(), size);
    EXPECT_EQ(request->UploadProgress(), 1.0);
}

TEST_F(WebRequestTest, AbortStopsATransferHalfWay) {
    auto request = WebRequest::Get(server.Url("/large"));
    int calls = 0;
    request->SetOnDone([&](WebRequest& done) {
        ++calls;
        EXPECT_EQ(done.Result(), WebResult::Aborted);
    });
    pump.Send(request);
    // The server is now held at the half, so the request cannot finish by itself before the abort.
    ASSERT_TRUE(PollUntil(pump, [&] { return request->DownloadedBytes() >= LARGE_SIZE / 2; }));

    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), WebResult::Aborted);
    EXPECT_EQ(request->Error(), "Request aborted");
    EXPECT_EQ(calls, 0) << "the handler runs in the next poll, not inside Abort";

    // A second abort changes nothing, and the two polls after it must bring one handler call in
    // total.
    request->Abort();
    pump.Poll();
    pump.Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(pump.PendingCount(), 0u);
    EXPECT_LT(request->Body().size(), LARGE_SIZE);
}

TEST_F(WebRequestTest, AFailingHandlerDoesNotStopTheOthers) {
    LogRecorder log;
    // Both requests use the held route, so neither can end by itself before it is aborted.
    auto failing = WebRequest::Get(server.Url("/slow"));
    failing->SetOnDone([](WebRequest&) { throw std::runtime_error("handler broke"); });
    auto later = WebRequest::Get(server.Url("/slow"));
    bool laterCalled = false;
    later->SetOnDone([&](WebRequest&) { laterCalled = true; });
    pump.Send(failing);
    pump.Send(later);
    // Aborted requests are reported together in the next poll, in the order they ended.
    failing->Abort();
    later->Abort();

    // One poll has to report both: the exception from the first handler is caught and logged, and
    // the second handler still runs.
    pump.Poll();
    EXPECT_TRUE(laterCalled);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "handler broke"));
}

TEST_F(WebRequestTest, AHandlerMaySendTheNextRequest) {
    std::shared_ptr<WebRequest> followUp;
    auto first = WebRequest::Get(server.Url("/hello"));
    // This handler runs from inside Poll, so Send must be able to take a new request while the
    // pump is reporting finished ones.
    first->SetOnDone([&](WebRequest&) {
        followUp = WebRequest::Get(server.Url("/hello"));
        pump.Send(followUp);
    });
    pump.Send(first);

    // followUp is empty until the first handler has run, so it is tested before it is used.
    ASSERT_TRUE(PollUntil(pump, [&] { return followUp && followUp->IsDone(); }));
    EXPECT_EQ(followUp->Result(), WebResult::Success);
}

TEST(WebRequestsLifetime, RequestsStillRunningWhenThePumpGoesAreAborted) {
    Testing::LoopbackServer server;
    server.Routes().Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        server.Release().WaitOpen();
        response.set_content("late", "text/plain");
    });
    server.Start();
    auto request = WebRequest::Get(server.Url("/slow"));
    bool called = false;
    request->SetOnDone([&](WebRequest&) { called = true; });
    {
        // The pump lives only in this inner block, while the request outlives it; leaving the
        // block destroys the pump with the transfer still held at the gate.
        WebRequests pump;
        pump.Send(request);
        pump.Poll();
    }
    EXPECT_EQ(request->Result(), WebResult::Aborted);
    // Destroying the pump sets the result but does not call the handler, which may refer to things
    // that are already gone.
    EXPECT_FALSE(called);
    request->Abort();  // harmless now that its pump is gone
}

}  // namespace
}  // namespace Engine
