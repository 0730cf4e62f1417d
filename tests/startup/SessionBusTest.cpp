// The session bus probe against servers of our own: one that answers, one that takes the
// connection and never answers, and none at all.
#include "sorvel/forms/SessionBus.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

using namespace Sorvel;

namespace {

// A Unix socket server that answers each connection's first line, or never does.
class TBus {
public:
    explicit TBus(bool Answer)
        : FPath(std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/sorvel-bus-" +
                std::to_string(getpid()) + (Answer ? "-a" : "-s"))
    {
        FListen = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un Address{};
        Address.sun_family = AF_UNIX;
        std::strncpy(Address.sun_path, FPath.c_str(), sizeof Address.sun_path - 1);
        unlink(FPath.c_str());
        EXPECT_EQ(bind(FListen, reinterpret_cast<sockaddr*>(&Address), sizeof Address), 0);
        EXPECT_EQ(listen(FListen, 4), 0);
        FServe = std::thread([this, Answer] {
            for (;;) {
                const int Fd = accept(FListen, nullptr, nullptr);
                if (Fd < 0 || FStop) {
                    if (Fd >= 0) close(Fd);
                    return;
                }
                if (Answer) {
                    char Line[256];
                    if (read(Fd, Line, sizeof Line) > 0) (void)!write(Fd, "REJECTED EXTERNAL\r\n", 19);
                }
                FHeld.push_back(Fd);  // a silent server keeps it open and says nothing
            }
        });
    }
    ~TBus()
    {
        FStop = true;
        shutdown(FListen, SHUT_RDWR);
        FServe.join();
        for (int Fd : FHeld) close(Fd);
        close(FListen);
        unlink(FPath.c_str());
    }
    std::string Address() const { return "unix:path=" + FPath; }

private:
    std::string FPath;
    int FListen = -1;
    std::thread FServe;
    std::vector<int> FHeld;
    std::atomic<bool> FStop{false};
};

TEST(SessionBus, AnsweringSilentAndMissingServers)
{
    const TBus Answering(true), Silent(false);
    EXPECT_TRUE(SessionBusAnswers(Answering.Address().c_str(), 2000));
    EXPECT_FALSE(SessionBusAnswers(Silent.Address().c_str(), 200));
    EXPECT_FALSE(SessionBusAnswers("unix:path=/nonexistent/bus", 200));
    // The first address that takes the connection is the bus; others are tried only before it.
    EXPECT_TRUE(SessionBusAnswers(("unix:path=/nonexistent/bus;nosuch:x=1;" + Answering.Address()).c_str(), 2000));
    EXPECT_FALSE(SessionBusAnswers((Silent.Address() + ";" + Answering.Address()).c_str(), 200));
    EXPECT_FALSE(SessionBusAnswers("", 200));
}

TEST(SessionBus, ASilentBusIsTurnedOffForTheProcess)
{
    const TBus Answering(true), Silent(false);
    setenv("DBUS_SESSION_BUS_ADDRESS", Answering.Address().c_str(), 1);
    testing::internal::CaptureStderr();
    SkipSilentSessionBus("trycal");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), Answering.Address());
    setenv("DBUS_SESSION_BUS_ADDRESS", Silent.Address().c_str(), 1);
    testing::internal::CaptureStderr();
    SkipSilentSessionBus("trycal");
    // One line saying why the window will not speak to a screen reader.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "trycal: the session bus did not answer within 2 s; going on without it and without accessibility\n");
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
