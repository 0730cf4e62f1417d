// A Qt program that knows nothing of the component: it loads the plugin named on its command line
// and asks it for a date, starting on 23 May 1992. Prints the date picked, or "Cancelled" (exit 1);
// exit 2 when the plugin does not load.
#include <QApplication>
#include <cstdio>
#include <dlfcn.h>

int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    if (argc != 2) return 2;
    void* Plugin = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!Plugin) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    using TPickDate = bool (*)(int*, int*, int*);
    const auto PickDate = reinterpret_cast<TPickDate>(dlsym(Plugin, "PickDate"));
    if (!PickDate) return 2;
    int Year = 1992, Month = 5, Day = 23;
    if (!PickDate(&Year, &Month, &Day)) {
        std::puts("Cancelled");
        return 1;
    }
    std::printf("%d-%02d-%02d\n", Year, Month, Day);
    return 0;
}
