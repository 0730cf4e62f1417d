#include "sorvel/forms/SessionBus.h"

#include <dlfcn.h>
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
#include <functional>
#include <string>

namespace Sorvel {

namespace {

using TSteadyClock = std::chrono::steady_clock;

int MsLeft(TSteadyClock::time_point Deadline)
{
    const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - TSteadyClock::now()).count();
    return Left > 0 ? int(Left) : 0;
}

// The bus library's own address parser, found in the process (Qt's bus module links it) or
// loaded: its escapes and fields are what Qt's connection will read. No header of it is needed
// for four functions whose entries stay opaque.
struct TAddressParser {
    using TEntry = void;
    int (*Parse)(const char*, TEntry***, int*, void*) = nullptr;
    const char* (*Method)(TEntry*) = nullptr;
    const char* (*Value)(TEntry*, const char*) = nullptr;
    void (*Free)(TEntry**) = nullptr;

    TAddressParser()
    {
        void* Library = dlopen("libdbus-1.so.3", RTLD_LAZY | RTLD_NOLOAD);
        if (!Library) Library = dlopen("libdbus-1.so.3", RTLD_LAZY);
        if (!Library) return;
        Parse = reinterpret_cast<decltype(Parse)>(dlsym(Library, "dbus_parse_address"));
        Method = reinterpret_cast<decltype(Method)>(dlsym(Library, "dbus_address_entry_get_method"));
        Value = reinterpret_cast<decltype(Value)>(dlsym(Library, "dbus_address_entry_get_value"));
        Free = reinterpret_cast<decltype(Free)>(dlsym(Library, "dbus_address_entries_free"));
    }
    bool Loaded() const { return Parse && Method && Value && Free; }

    static const TAddressParser& Get()
    {
        static const TAddressParser Parser;
        return Parser;
    }
};

// One address, its escapes undone: the transport and its fields.
struct TBusAddress {
    std::string Method;
    std::function<std::string(const char* Key)> Field;
    // What is sent before the authentication: a nonce-tcp server's nonce.
    std::string Preamble;
};

int Await(int Fd, TSteadyClock::time_point Deadline)
{
    // Connecting in progress: wait for it within the time left.
    pollfd Wait{Fd, POLLOUT, 0};
    int Error = 0;
    socklen_t Size = sizeof Error;
    if (errno != EINPROGRESS || poll(&Wait, 1, MsLeft(Deadline)) != 1 ||
        getsockopt(Fd, SOL_SOCKET, SO_ERROR, &Error, &Size) != 0 || Error != 0) {
        close(Fd);
        return -1;
    }
    return Fd;
}

int ConnectUnix(const TBusAddress& A, TSteadyClock::time_point Deadline)
{
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    std::string Path = A.Field("path");
    const std::string Name = A.Field("abstract");
    // As a client connects: "runtime=yes" is the runtime folder's bus; "dir" and "tmpdir" only
    // name where a server listens, and the library refuses them to a client.
    if (Path.empty() && Name.empty() && A.Field("runtime") == "yes")
        if (const char* Run = std::getenv("XDG_RUNTIME_DIR"); Run && *Run) Path = std::string(Run) + "/bus";
    socklen_t Length = 0;
    if (!Path.empty()) {
        if (Path.size() >= sizeof Address.sun_path) return -1;
        std::memcpy(Address.sun_path, Path.data(), Path.size());
        Length = socklen_t(offsetof(sockaddr_un, sun_path) + Path.size() + 1);
    } else if (!Name.empty()) {
        if (Name.size() + 1 > sizeof Address.sun_path) return -1;
        std::memcpy(Address.sun_path + 1, Name.data(), Name.size());  // a leading NUL: abstract
        Length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + Name.size());
    } else {
        return -1;
    }
    const int Fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (Fd < 0) return -1;
    if (connect(Fd, reinterpret_cast<sockaddr*>(&Address), Length) == 0) return Fd;
    return Await(Fd, Deadline);
}

int ConnectTcp(const TBusAddress& A, TSteadyClock::time_point Deadline)
{
    addrinfo Hints{};
    Hints.ai_socktype = SOCK_STREAM;
    const std::string Family = A.Field("family");
    Hints.ai_family = Family == "ipv4" ? AF_INET : Family == "ipv6" ? AF_INET6 : AF_UNSPEC;
    const std::string Host = A.Field("host"), Port = A.Field("port");
    addrinfo* Found = nullptr;
    if (getaddrinfo(Host.empty() ? "localhost" : Host.c_str(), Port.c_str(), &Hints, &Found) != 0) return -1;
    int Fd = -1;
    for (const addrinfo* At = Found; At && Fd < 0 && MsLeft(Deadline) > 0; At = At->ai_next) {
        Fd = socket(At->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (Fd >= 0 && connect(Fd, At->ai_addr, At->ai_addrlen) != 0) Fd = Await(Fd, Deadline);
    }
    freeaddrinfo(Found);
    return Fd;
}

// A connected, non-blocking socket to one address, or -1.
int Connect(const TBusAddress& A, TSteadyClock::time_point Deadline)
{
    if (A.Method == "unix") return ConnectUnix(A, Deadline);
    if (A.Method == "tcp") return ConnectTcp(A, Deadline);
    return -1;
}

// A nonce-tcp server closes a connection whose first 16 bytes are not the nonce in its file.
bool ReadNonce(TBusAddress& A)
{
    std::FILE* File = std::fopen(A.Field("noncefile").c_str(), "rbe");
    if (!File) return false;
    char Nonce[16];
    const bool Read = std::fread(Nonce, 1, sizeof Nonce, File) == sizeof Nonce;
    std::fclose(File);
    if (Read) A.Preamble.assign(Nonce, sizeof Nonce);
    return Read;
}

// Sends the first line of the bus's authentication and waits for any line back.
bool Answers(int Fd, const std::string& Preamble, TSteadyClock::time_point Deadline)
{
    char Uid[32];
    std::snprintf(Uid, sizeof Uid, "%u", unsigned(getuid()));
    std::string Hello = Preamble + '\0';
    Hello += "AUTH EXTERNAL ";
    for (const char* C = Uid; *C; ++C) {
        char Hex[3];
        std::snprintf(Hex, sizeof Hex, "%02x", unsigned(static_cast<unsigned char>(*C)));
        Hello += Hex;
    }
    Hello += "\r\n";
    size_t Sent = 0;
    while (Sent < Hello.size()) {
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
    const TAddressParser& Parser = TAddressParser::Get();
    // Without the library Qt has no bus to wait on.
    if (!Parser.Loaded()) return true;
    TAddressParser::TEntry** Entries = nullptr;
    int Count = 0;
    if (!Address || !Parser.Parse(Address, &Entries, &Count, nullptr)) return false;
    bool Answered = false;
    for (int i = 0; i < Count; ++i) {
        TAddressParser::TEntry* Entry = Entries[i];
        TBusAddress One{Parser.Method(Entry),
                        [&](const char* Key) {
                            const char* Value = Parser.Value(Entry, Key);
                            return std::string(Value ? Value : "");
                        },
                        {}};
        if (One.Method == "nonce-tcp") One.Method = ReadNonce(One) ? "tcp" : "";
        // As the bus library does: the first address that takes the connection is the bus.
        if (const int Fd = Connect(One, Deadline); Fd >= 0) {
            Answered = Answers(Fd, One.Preamble, Deadline);
            close(Fd);
            break;
        }
        if (MsLeft(Deadline) == 0) break;
    }
    Parser.Free(Entries);
    return Answered;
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
