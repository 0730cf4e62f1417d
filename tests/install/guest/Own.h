#pragma once
// Names of this program's own in the global namespace, each one that the component's library
// once defined there as well (the same kind of name, and for StrToInt, Date and Application the
// same symbol): beside the component they must compile, link and keep their own meaning.
#include <exception>
#include <string>

struct String {
    std::string Text;
};

// An error class of its own, with its virtual function defined in Own.cpp, so that its vtable and
// type information are emitted there under the plain name Exception.
class Exception : public std::exception {
public:
    explicit Exception(std::string Message);
    const char* what() const noexcept override;

private:
    std::string FMessage;
};

String Date();                       // today, as YYYY-MM-DD
int StrToInt(const std::string& S);  // -1 for anything but digits
extern const char* Application;      // the program's name
