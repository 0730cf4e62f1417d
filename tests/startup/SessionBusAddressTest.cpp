// Every form of bus address a client can connect to, as the bus library reads it: escapes,
// abstract names, the runtime folder's bus, TCP, lists; and those it refuses to a client.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "sorvel/forms/SessionBus.h"

using namespace Sorvel;

namespace {

// A server that answers the first line of each connection, on a socket bound by the caller.
class TAnsweringBus {
public:
    TAnsweringBus(int Domain, const sockaddr* Address, socklen_t Length) : FListen(socket(Domain, SOCK_STREAM, 0))
    {
        EXPECT_EQ(bind(FListen, Address, Length), 0) << std::strerror(errno);
        EXPECT_EQ(listen(FListen, 4), 0);
        FServe = std::thread([this] {
            for (int Fd; (Fd = accept(FListen, nullptr, nullptr)) >= 0; close(Fd)) {
                char Line[256];
                if (read(Fd, Line, sizeof Line) > 0) (void)!write(Fd, "REJECTED EXTERNAL\r\n", 19);
            }
        });
    }
    ~TAnsweringBus()
    {
        shutdown(FListen, SHUT_RDWR);
        FServe.join();
        close(FListen);
    }
    int Port() const
    {
        sockaddr_in A{};
        socklen_t L = sizeof A;
        getsockname(FListen, reinterpret_cast<sockaddr*>(&A), &L);
        return ntohs(A.sin_port);
    }

private:
    int FListen;
    std::thread FServe;
};

sockaddr_un UnixAddress(const std::string& Path, bool Abstract, socklen_t& Length)
{
    sockaddr_un A{};
    A.sun_family = AF_UNIX;
    std::memcpy(A.sun_path + (Abstract ? 1 : 0), Path.data(), Path.size());
    Length = socklen_t(offsetof(sockaddr_un, sun_path) + Path.size() + (Abstract ? 1 : 0));
    return A;
}

class SessionBusAddress : public testing::Test {
protected:
    void SetUp() override
    {
        char Template[] = "/tmp/sorvel-bus-XXXXXX";
        ASSERT_NE(mkdtemp(Template), nullptr);
        Dir = Template;
    }
    void TearDown() override
    {
        for (const char* Name : {"/bus+x y", "/bus", "/nonce"}) unlink((Dir + Name).c_str());
        rmdir(Dir.c_str());
    }
    std::string Dir;
};

TEST_F(SessionBusAddress, EveryFormAClientConnectsTo)
{
    socklen_t Length = 0;
    const sockaddr_un Escaped = UnixAddress(Dir + "/bus+x y", false, Length);
    const TAnsweringBus A(AF_UNIX, reinterpret_cast<const sockaddr*>(&Escaped), Length);
    const std::string Name = "sorvel-test-" + std::to_string(getpid());
    const sockaddr_un Abstract = UnixAddress(Name, true, Length);
    const TAnsweringBus B(AF_UNIX, reinterpret_cast<const sockaddr*>(&Abstract), Length);
    const sockaddr_un Runtime = UnixAddress(Dir + "/bus", false, Length);
    const TAnsweringBus C(AF_UNIX, reinterpret_cast<const sockaddr*>(&Runtime), Length);
    sockaddr_in Loopback{};
    Loopback.sin_family = AF_INET;
    Loopback.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const TAnsweringBus D(AF_INET, reinterpret_cast<const sockaddr*>(&Loopback), sizeof Loopback);
    const std::string Port = std::to_string(D.Port());
    setenv("XDG_RUNTIME_DIR", Dir.c_str(), 1);
    if (std::FILE* Nonce = std::fopen((Dir + "/nonce").c_str(), "wb")) {
        std::fputs("0123456789abcdef", Nonce);
        std::fclose(Nonce);
    }

    const std::string Reached[] = {
        "unix:path=" + Dir + "/bus%2bx%20y",
        "unix:path=" + Dir + "/bus%2Bx%20y,guid=0123456789abcdef0123456789abcdef",
        "unix:abstract=" + Name,
        "unix:runtime=yes",
        "tcp:host=127.0.0.1,port=" + Port,
        "tcp:host=127.0.0.1,port=" + Port + ",family=ipv4",
        "nonce-tcp:host=127.0.0.1,port=" + Port + ",noncefile=" + Dir + "/nonce",
        // The first address that takes the connection is the bus.
        "unix:path=/nonexistent/bus;autolaunch:;tcp:host=127.0.0.1,port=" + Port,
    };
    for (const std::string& Address : Reached) EXPECT_TRUE(SessionBusAnswers(Address.c_str(), 2000)) << Address;

    const std::string Refused[] = {
        "unix:path=" + Dir + "/bus+x%2",  // a broken escape
        // Where a server listens, which the library refuses to a client, as Qt's connection would.
        "unix:dir=" + Dir,
        "unix:tmpdir=" + Dir,
        "unix:",
        "nonce-tcp:host=127.0.0.1,port=" + Port + ",noncefile=/nonexistent",
        "nosuch:x=1",
        "no colon",
    };
    for (const std::string& Address : Refused) EXPECT_FALSE(SessionBusAnswers(Address.c_str(), 500)) << Address;

    // The program keeps an escaped bus, and its accessibility with it, saying nothing.
    setenv("DBUS_SESSION_BUS_ADDRESS", Reached[0].c_str(), 1);
    testing::internal::CaptureStderr();
    SkipSilentSessionBus("trycal");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), Reached[0]);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
