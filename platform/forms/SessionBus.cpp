/*
 * Finds out whether the session bus really replies by opening a raw socket to it and speaking the
 * start of the D-Bus authentication. SkipSilentSessionBus takes the address list from the
 * environment and hands it to SessionBusAnswers, which tries the entries in order through Connect
 * and puts the question with Answers. One deadline, fixed at the start, is passed down, so the
 * poll waits share a single time budget. The outcome is kept in the environment variable alone, so
 * it reaches only code that reads the variable afterwards.
 */
#include "sorvel/forms/SessionBus.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "sorvel/runtime/SysUtils.h"

namespace Sorvel {

namespace {

using TSteadyClock = std::chrono::steady_clock;

int MsLeft(TSteadyClock::time_point Deadline)
{
    // Never negative, since poll takes a negative timeout as no limit; with 0 it only looks at the
    // present state.
    const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - TSteadyClock::now()).count();
    return Left > 0 ? int(Left) : 0;
}

// The value of Key in "key=value,key=value".
std::string Field(const std::string& Fields, const std::string& Key)
{
    // The '=' is compared too, so "port" finds 4000 in "host=localhost,port=4000" but would not
    // match a key that merely starts with "port".
    for (const std::string& Pair : Split(Fields, ','))
        if (Pair.compare(0, Key.size() + 1, Key + "=") == 0) return Pair.substr(Key.size() + 1);
    return {};
}

// A connected, non-blocking socket to one address, or -1.
int Connect(const std::string& Entry, TSteadyClock::time_point Deadline)
{
    const size_t Colon = Entry.find(':');
    if (Colon == std::string::npos) return -1;
    const std::string Transport = Entry.substr(0, Colon), Fields = Entry.substr(Colon + 1);
    int Fd = -1;
    if (Transport == "unix") {
        sockaddr_un Address{};
        Address.sun_family = AF_UNIX;
        std::string Path = Field(Fields, "path");
        socklen_t Length = 0;
        if (!Path.empty()) {
            // A path as long as the array is refused, as its closing NUL must fit; the zeroed
            // Address already holds that NUL, and Length counts it.
            if (Path.size() >= sizeof Address.sun_path) return -1;
            std::memcpy(Address.sun_path, Path.data(), Path.size());
            Length = socklen_t(offsetof(sockaddr_un, sun_path) + Path.size() + 1);
        } else if (const std::string Name = Field(Fields, "abstract"); !Name.empty()) {
            if (Name.size() + 1 > sizeof Address.sun_path) return -1;
            std::memcpy(Address.sun_path + 1, Name.data(), Name.size());  // a leading NUL: abstract
            // An abstract name ends where Length says, so no closing NUL is counted: it would
            // become part of the name. "bus" gives the offset plus 1 plus 3.
            Length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + Name.size());
        } else {
            return -1;
        }
        Fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (Fd < 0) return -1;
        if (connect(Fd, reinterpret_cast<sockaddr*>(&Address), Length) == 0) return Fd;
    } else if (Transport == "tcp") {
        addrinfo Hints{};
        Hints.ai_socktype = SOCK_STREAM;
        addrinfo* Found = nullptr;
        if (getaddrinfo(Field(Fields, "host").c_str(), Field(Fields, "port").c_str(), &Hints, &Found) != 0) return -1;
        Fd = socket(Found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const bool Done = Fd >= 0 && connect(Fd, Found->ai_addr, Found->ai_addrlen) == 0;
        // Freed only after connect, which reads the address out of this list.
        freeaddrinfo(Found);
        if (Fd < 0) return -1;
        if (Done) return Fd;
    } else {
        return -1;
    }
    // Connecting in progress: wait for it within the time left.
    pollfd Wait{Fd, POLLOUT, 0};
    int Error = 0;
    socklen_t Size = sizeof Error;
    // errno is tested first, before poll can change it. A writable socket only means the attempt
    // has ended; SO_ERROR tells whether it succeeded.
    if (errno != EINPROGRESS || poll(&Wait, 1, MsLeft(Deadline)) != 1 ||
        getsockopt(Fd, SOL_SOCKET, SO_ERROR, &Error, &Size) != 0 || Error != 0) {
        close(Fd);
        return -1;
    }
    return Fd;
}

// Sends the first line of the bus's authentication and waits for any line back.
bool Answers(int Fd, TSteadyClock::time_point Deadline)
{
    char Uid[32];
    std::snprintf(Uid, sizeof Uid, "%u", unsigned(getuid()));
    // The protocol starts with a NUL byte, then the user id as the hex of its decimal digits: 1000
    // goes out as 31303030.
    std::string Hello(1, '\0');
    Hello += "AUTH EXTERNAL ";
    for (const char* C = Uid; *C; ++C) {
        char Hex[3];
        std::snprintf(Hex, sizeof Hex, "%02x", unsigned(static_cast<unsigned char>(*C)));
        Hello += Hex;
    }
    Hello += "\r\n";
    size_t Sent = 0;
    while (Sent < Hello.size()) {
        // MSG_NOSIGNAL turns a connection closed by the bus into an error here instead of a
        // SIGPIPE that would end the program.
        const ssize_t N = send(Fd, Hello.data() + Sent, Hello.size() - Sent, MSG_NOSIGNAL);
        if (N > 0) {
            Sent += size_t(N);
            continue;
        }
        pollfd Wait{Fd, POLLOUT, 0};
        if (N < 0 && errno != EAGAIN && errno != EINTR) return false;
        if (poll(&Wait, 1, MsLeft(Deadline)) != 1) return false;
    }
    std::string Reply;
    // The line end may arrive split over two reads, so the search covers all that has come. A
    // refusal counts as an answer too.
    while (Reply.find("\r\n") == std::string::npos) {
        pollfd Wait{Fd, POLLIN, 0};
        if (poll(&Wait, 1, MsLeft(Deadline)) != 1) return false;
        char Buffer[256];
        const ssize_t N = recv(Fd, Buffer, sizeof Buffer, 0);
        if (N <= 0 && !(N < 0 && (errno == EAGAIN || errno == EINTR))) return false;
        if (N > 0) Reply.append(Buffer, size_t(N));
    }
    return true;
}

}  // namespace

bool SessionBusAnswers(const char* Address, int TimeoutMs)
{
    const auto Deadline = TSteadyClock::now() + std::chrono::milliseconds(TimeoutMs);
    const std::string All = Address ? Address : "";
    size_t At = 0;
    // With <=, an empty list or a trailing ';' gives one more, empty entry, which Connect refuses;
    // At then passes the size and the loop ends.
    while (At <= All.size()) {
        size_t End = All.find(';', At);
        if (End == std::string::npos) End = All.size();
        // As the bus library does: the first address that takes the connection is the bus.
        const int Fd = Connect(All.substr(At, End - At), Deadline);
        if (Fd >= 0) {
            const bool Answered = Answers(Fd, Deadline);
            close(Fd);
            return Answered;
        }
        if (MsLeft(Deadline) == 0) return false;
        At = End + 1;
    }
    return false;
}

void SkipSilentSessionBus(const char* ProgramName)
{
    const char* Address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!Address || !*Address || std::strncmp(Address, "disabled:", 9) == 0) return;
    // A desktop's bus answers in well under a millisecond; a loaded one within this.
    constexpr int TimeoutMs = 2000;
    if (SessionBusAnswers(Address, TimeoutMs)) return;
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    // A screen reader's user is told why the window does not speak.
    std::fprintf(stderr,
                 "%s: the session bus did not answer within %d s; going on without it and without accessibility\n",
                 ProgramName && *ProgramName ? ProgramName : "sorvel", TimeoutMs / 1000);
}

}  // namespace Sorvel
