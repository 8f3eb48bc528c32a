/*
 * Sends web requests to a server in the same process, which answers only when Serve is called, so
 * a test decides how long it stays silent.
 */
#include "platform/WebRequest.h"

#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace {

WebRequest Finished(WebRequest request, LoopbackServer& server) {
    while (!request.Poll()) server.Serve();
    return request;
}

TEST(WebRequests, NeverWaitForASilentServerAndCarryTheirForm) {
    LoopbackServer server;
    server.body = "pong";
    WebRequest request = WebRequest::Post(server.Url() + "/ping", {{"name", "a&b ü"}});
    // The server is not served yet, so a Poll that waited for the answer would hang here for good.
    for (int frame = 0; frame < 100; ++frame) ASSERT_FALSE(request.Poll());

    request = Finished(std::move(request), server);
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.Body(), "pong");
    EXPECT_THAT(server.requests[0],
                testing::AllOf(testing::StartsWith("POST /ping "), testing::EndsWith("name=a%26b%20%C3%BC")));
}

TEST(WebRequests, FailOnABadStatusOrAnAddressThatIsNotTheWebs) {
    LoopbackServer server;
    server.status = 404;
    // Apart from the 404, a file address and an empty one must end in an error, not in a body.
    for (const std::string& url : {server.Url(), std::string("file:///etc/hostname"), std::string()})
        EXPECT_NE(Finished(WebRequest::Get(url), server).Error(), "") << url;
}

}  // namespace
