#pragma once
// The Turkish locale for a test: there the C library's tolower leaves 'I' as it is (its lower
// case is the dotless i, which is no single byte), the locale that broke names in any case.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <unistd.h>

// Sets LC_ALL to tr_TR.UTF-8 for its lifetime. Where the system has not generated the locale it
// is made with localedef (from Debian's locales package) into a folder of this process's own.
class TTurkishLocale {
public:
    TTurkishLocale() : FOld(std::setlocale(LC_ALL, nullptr))
    {
        if (std::setlocale(LC_ALL, Name)) return;
        FFolder = testing::TempDir() + "sorvel-locale-" + std::to_string(getpid());
        const std::string Make = "mkdir -p '" + FFolder + "' && localedef -c -i tr_TR -f UTF-8 '" + FFolder + "/" +
                                 Name + "' >/dev/null 2>&1";
        if (std::system(Make.c_str()) != 0) return;
        // Read when a locale is loaded; once loaded it stays, so the variable goes again at once.
        setenv("LOCPATH", FFolder.c_str(), 1);
        std::setlocale(LC_ALL, Name);
        unsetenv("LOCPATH");
    }
    ~TTurkishLocale()
    {
        std::setlocale(LC_ALL, FOld.c_str());
        if (!FFolder.empty()) std::system(("rm -rf '" + FFolder + "'").c_str());
    }
    TTurkishLocale(const TTurkishLocale&) = delete;
    TTurkishLocale& operator=(const TTurkishLocale&) = delete;

    bool Active() const
    {
        const char* Now = std::setlocale(LC_ALL, nullptr);
        return Now && std::string(Now) == Name;
    }

    static constexpr const char* Name = "tr_TR.UTF-8";
    static constexpr const char* Missing =
        "tr_TR.UTF-8 is not generated and localedef cannot make it: install Debian's locales package";

private:
    std::string FOld, FFolder;
};
